#include "boosts/OfflineSystem.h"

#include "foundation/player/PlayerDataSystem.h"
#include "foundation/player/ValueSystem.h"
#include "tutorial/TutorialSystem.h"
#include "ui/UIStation.h"
#include "ui/popups/rewards/OfflinePopups.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace tuskhold {
namespace {

constexpr float IncomeShare = 0.8F;

/// Negative when the clock has been set back.
std::chrono::minutes OfflineMinutes() {
    return std::chrono::duration_cast<std::chrono::minutes>(Common::Now() -
                                                            PlayerDataSystem::Instance().GetCloseAppTime());
}

/// Whether the player has answered for an earlier absence, and its popups have yet to go.
bool IsSettlingUp() {
    return UIStation::Instance().IsLiningUp(eUI::OfflineReward) ||
           (UIStation::IsOpen(eUI::Offline) && !UIStation::Canvas<PopupOffline>().AwaitsAnswer());
}

} // namespace

int OfflineSystem::TimeLimit() {
    return OFFLINE_TIME_LIMIT + (Common::MINUTES_PER_HOUR * PlayerDataSystem::Instance().GetOfflineWatchAds());
}

BigAmount OfflineSystem::Earnings(int minutes) {
    return PlayerDataSystem::Instance().GetTrainingMoneyPer() * minutes * BigAmount::FromFloat(IncomeShare);
}

void OfflineSystem::OfflineMoney() {
    const std::int64_t minutes = OfflineMinutes().count();
    if (TutorialSystem::Instance().IsUnforce() && minutes >= OFFLINE_TIME_MIN) {
        ShowOffline(static_cast<int>(std::min<std::int64_t>(minutes, TimeLimit())));
    }
}

void OfflineSystem::ShowOffline(int totalMin) {
    const BigAmount money = Earnings(totalMin).Round();
    if (money == 0) {
        return;
    }
    // Whichever save stores the money then also says that this absence is paid.
    PlayerDataSystem::Instance().SetCloseAppTime(App().Reading());
    ValueSystem::Instance().AddMoney(money, false);

    unannounced += money;
    announcing.Dispose();
    announcing = StartTask(Announce());
}

/// The queue drops a second request of a kind, so a second absence joins the first or waits for it to be over.
Task OfflineSystem::Announce() {
    while (IsSettlingUp()) {
        co_await NextFrame();
    }
    const auto handOver = [this] { PopupOffline::PopShow(std::exchange(unannounced, 0)); };
    if (UIStation::IsOpen(eUI::Offline)) {
        handOver();
    } else {
        UIStation::Instance().AddToLine(eUI::Offline, handOver);
    }
}

} // namespace tuskhold
