#include "foundation/player/ValueSystem.h"

#include "foundation/player/PlayerDataSystem.h"

namespace tuskhold {
namespace {

/// A count-up takes this many steps, or fewer steps of 1 for a smaller amount.
constexpr int SpaceCount = 10;
constexpr double TweenShowMoneyTime = 0.25;
constexpr double WaitSeconds = TweenShowMoneyTime / SpaceCount;

/// One running and two waiting: with each wait rounded up to whole frames, the counter stays within a second.
constexpr std::size_t MostMoneyTweens = 3;

/// Stops at the ends of the range, so that no gift can turn a balance negative.
int Sum(int left, int right) {
    return (BigAmount(left) + right).ToInt();
}

} // namespace

void ValueSystem::Init() {
    SetMoney(PlayerDataSystem::Instance().GetMoney());
    SetShowMoney(money);
    SetGem(PlayerDataSystem::Instance().GetGem());
    SetShowGem(gem);
    SetOrcCount(0);
    isInit = true;
}

void ValueSystem::SetMoney(BigAmount amount) {
    money = std::move(amount);
    NotifyMoney();
    if (isInit) {
        PlayerDataSystem::Instance().SetMoney(money);
    }
}

void ValueSystem::SetShowMoney(BigAmount amount) {
    showMoney = std::move(amount);
    NotifyShowMoney();
}

void ValueSystem::AddMoney(BigAmount addMoney, bool withTween) {
    SetMoney(money + addMoney);
    if (withTween) {
        ReadyMoneyTween(addMoney);
    }
}

void ValueSystem::MinusMoney(BigAmount minusMoney) {
    SetMoney(std::max(money - minusMoney, BigAmount()));
    TakeFromShowMoney(minusMoney);
}

void ValueSystem::TakeFromShowMoney(const BigAmount& amount) {
    BigAmount left = showMoney - amount;
    if (left < 0) {
        negative += std::exchange(left, 0);
    }
    SetShowMoney(std::move(left));
}

void ValueSystem::ReadyMoneyTween(const BigAmount& diff) {
    if (moneyTweens.size() == MostMoneyTweens) {
        moneyTweens.back() += diff;
        return;
    }
    moneyTweens.push_back(diff);
    if (moneyTweens.size() == 1) {
        StartTask(RunMoneyTweens());
    }
}

Task ValueSystem::RunMoneyTweens() {
    for (; !moneyTweens.empty(); moneyTweens.pop_front()) {
        const BigAmount diff = moneyTweens.front();
        const int count = std::clamp(diff.ToInt(), 0, SpaceCount);
        const BigAmount step = count < SpaceCount ? 1 : (diff.WholePart() / SpaceCount).Round();
        for (int done = 0; done < count; ++done) {
            SetShowMoney(showMoney + step);
            co_await Seconds(WaitSeconds);
        }
        // The remainder carries any fraction too, so that the shown money never drifts from the real.
        SetShowMoney(showMoney + diff - step * count);
        if (negative < 0) {
            TakeFromShowMoney(-std::exchange(negative, 0));
        }
    }
}

void ValueSystem::SetGem(int count) {
    gem = count;
    NotifyGem();
    if (isInit) {
        PlayerDataSystem::Instance().SetGem(gem);
    }
}

void ValueSystem::SetShowGem(int count) {
    showGem = count;
    NotifyShowGem();
}

void ValueSystem::AddGem(int addGem, bool withTween) {
    SetGem(Sum(gem, addGem));
    if (withTween) {
        ReadyGemTween(addGem);
    }
}

void ValueSystem::MinusGem(int minusGem) {
    // Never below 0 even for a moment, since each change is saved and such a record could not be read back.
    SetGem(std::max(gem - minusGem, 0));
    SetShowGem(showGem - minusGem);
}

void ValueSystem::ReadyGemTween(int diff) {
    StartTask(RunGemTween(diff));
}

Task ValueSystem::RunGemTween(int diff) {
    const int count = std::clamp(diff, 0, SpaceCount);
    const int step = count < SpaceCount ? 1 : diff / SpaceCount;
    for (int done = 0; done < count; ++done) {
        SetShowGem(Sum(showGem, step));
        co_await Seconds(WaitSeconds);
    }
    SetShowGem(Sum(showGem, diff - step * count));
}

void ValueSystem::SetOrcCount(int count) {
    orcCount = count;
    NotifyOrcCount();
}

} // namespace tuskhold
