/*
 * Plays the camp one decision at a time. Act prices the wares if it holds no choices, sees to the
 * war, then tries an offer, a mission reward, a gem purchase and a money purchase in that order,
 * and rests if none comes off. Buy empties `choices`, so the next call prices everything again,
 * because one purchase shifts the forecast for the others. The war steps take no time, while
 * `hands` steps the frames in which the camp earns.
 */
#include "pacing/AutoPlayer.h"

#include "boosts/Boost.h"
#include "boosts/achievements/AchievementManager.h"
#include "boosts/achievements/AchievementTable.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "pacing/Forecast.h"
#include "simulation/war/ExpeditionObject.h"
#include "simulation/war/WarObject.h"

#include <algorithm>
#include <limits>

namespace tuskhold {
namespace {

/// Seconds of income that the player spends without asking what comes back: on anything, and on a mission or a vehicle.
constexpr double SmallChange = 1;
constexpr double ErrandMoney = 45;

/// A war is begun when it looks like taking no more than this share of its time.
constexpr double SafeShareOfWar = 0.7;

PlayerDataSystem& Record() {
    return PlayerDataSystem::Instance();
}

const WarTable& Wars() {
    return ResourceStation::LoadJson<WarTable>();
}

bool IsAffordable(const Ware& ware) {
    return ware.price <= Balance(ware.currency);
}

bool IsAskedByMission(const Ware& ware) {
    return std::ranges::any_of(AchievementManager::Instance().GetList(), [&ware](const std::string& mission) {
        return ResourceStation::LoadJson<AchievementTable>().Type(mission) == ware.counter;
    });
}

// The forecast takes no ware, so the level is raised for the question and put back after it.
// Otherwise later forecasts would include this ware.
double IncomeWith(const Ware& ware) {
    ware.Pretend(1);
    const double income = Forecast::Income();
    ware.Pretend(-1);
    return income;
}

/// A vehicle leaves when it is full, or when those aboard are enough to win.
void SendVehicles() {
    // Each vehicle is judged by itself. With 100 orcs needed and 80 there, one with 20 aboard
    // leaves, but two with 10 each wait.
    for (const auto& [id, vehicle] : GameSystem::Instance().WarObject().ExpeditionObjects()) {
        const WarValueState& war = Record().GetWarValueState();
        if (vehicle->IsFull() || war.NowCount + vehicle->NowCount() >= Wars().NeedCount(war.ID)) {
            vehicle->CheckExpeditionGo();
        }
    }
}

} // namespace

void AutoPlayer::Act() {
    if (choices.empty()) {
        LookAtPrices();
    }
    WageWar();
    if (!TakeOffer() && !ClaimMission() && !SpendGems() && !SpendMoney()) {
        hands.Rest();
    }
}

bool AutoPlayer::HasFinished() {
    return AchievementManager::Instance().GetList().empty() && Record().FinishWarCount() == Wars().Count();
}

bool AutoPlayer::TakeOffer() {
    const std::vector<Boost*> boosts = GameSystem::Boosts();
    const auto offered = std::ranges::find(boosts, eCoolDownStateNow::Available, &Boost::StateNow);
    if (offered != boosts.end()) {
        hands.Accept(**offered);
    }
    return offered != boosts.end();
}

bool AutoPlayer::ClaimMission() {
    const AchievementManager& missions = AchievementManager::Instance();
    for (const std::string& id : missions.GetList()) {
        if (missions.AchievementState(id) == eAchievementState::Achieved) {
            // The copy keeps the name valid through the call, even if claiming takes the mission
            // off the list.
            hands.Claim(std::string(id));
            return true;
        }
    }
    return false;
}

bool AutoPlayer::SpendGems() {
    // The cheapest first, but with a third of the wars won it saves up for the vehicle.
    auto wanted = std::ranges::min_element(gemWares, {}, &Ware::price);
    const auto vehicle = std::ranges::find(gemWares, eWare::Vehicle, &Ware::kind);
    // From here on cheaper gem wares wait, even if there are gems enough for them. With 9 wars
    // this starts at 3 won.
    if (vehicle != gemWares.end() && Record().FinishWarCount() >= Wars().Count() / 3) {
        wanted = vehicle;
    }
    if (wanted == gemWares.end() || !IsAffordable(*wanted)) {
        return false;
    }
    Buy(*wanted);
    return true;
}

bool AutoPlayer::SpendMoney() {
    const double secondsInHand = Balance(ItemType::Money).ToDouble() / Forecast::Income();
    // Time to save up plus time to earn the price back. With 100 seconds in hand, a ware of 40
    // with a payback of 300 scores 300, and one of 160 with a payback of 200 scores 60 + 200 =
    // 260. The second wins, and the player saves for it.
    const auto secondsToProfit = [secondsInHand](const Choice& choice) {
        return std::max(choice.incomeSpent - secondsInHand, 0.0) + choice.payback;
    };
    auto chosen = std::ranges::min_element(choices, {}, secondsToProfit);
    if (const auto whim = std::ranges::find_if(choices, IsWorthAWhim); whim != choices.end()) {
        chosen = whim;
    }
    if (chosen == choices.end() || !IsAffordable(chosen->ware)) {
        return false;
    }
    Buy(chosen->ware);
    return true;
}

bool AutoPlayer::IsWorthAWhim(const Choice& choice) {
    const bool isErrand = choice.ware.Works() == eWorks::Vehicles || IsAskedByMission(choice.ware);
    return choice.incomeSpent <= (isErrand ? ErrandMoney : SmallChange) && IsAffordable(choice.ware);
}

void AutoPlayer::Buy(Ware ware) {
    hands.Buy(ware);
    choices.clear();
}

void AutoPlayer::LookAtPrices() {
    const double income = Forecast::Income();
    gemWares.clear();
    for (const Ware& ware : WaresOnSale()) {
        if (ware.currency == ItemType::Gem) {
            gemWares.push_back(ware);
            continue;
        }
        const double price = ware.price.ToDouble();
        const double gain = IncomeWith(ware) - income;
        // At an income of 30, a ware for 600 that adds 2 a second has a payback of 300 and costs
        // 20 seconds of income. One that adds nothing gets an endless payback, so it ranks last
        // unless it passes as a whim.
        choices.push_back({ware, gain > 0 ? price / gain : std::numeric_limits<double>::infinity(), price / income});
    }
}

void AutoPlayer::WageWar() {
    SendVehicles();
    if (!Record().IsWar()) {
        // Must come before StartWar, which appends a new entry, as the war that ended is looked
        // for at the back.
        NoteEndOfWar();
        StartWar();
    }
}

void AutoPlayer::NoteEndOfWar() {
    if (!diary.wars.empty() && !diary.wars.back().end) {
        Diary::War& war = diary.wars.back();
        war.end = diary.Now();
        war.isWon = Record().IsFinishWar(war.id);
    }
}

void AutoPlayer::StartWar() {
    const std::vector<std::string>& ids = Wars().GetListID();
    const auto next = std::ranges::find_if(ids, [](const std::string& id) {
        return WarObject::CanStart(id) && Wars().UnlockCount(id) <= Record().FinishWarCount();
    });
    // A war that looks too long is waited for, and later ones are not tried. At 0.5 troops a
    // second, a war of 60 minutes may need up to 0.5 * 3600 * 0.7 = 1260 orcs.
    if (next != ids.end() &&
        Wars().NeedCount(*next) <= Forecast::Troops() * Wars().Time(*next) * Diary::Minute * SafeShareOfWar) {
        GameSystem::Instance().WarObject().ActiveWar(*next);
        diary.wars.push_back({.id = *next, .start = diary.Now()});
    }
}

} // namespace tuskhold
