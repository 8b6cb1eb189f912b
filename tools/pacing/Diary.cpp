/*
 * Keeps the record of a play in one bucket of sums a minute. NoteFrame adds each frame to the
 * bucket of the current minute and then moves the time on. Between adds buckets up again, and the
 * resulting Stretch turns the sums into averages and names what held the camp back. Storing sums
 * instead of rates is what lets minutes be joined into longer stretches.
 */
#include "pacing/Diary.h"

#include "foundation/GameSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "simulation/gates/GateObject.h"
#include "simulation/training/TrainingObject.h"

#include <algorithm>

namespace tuskhold {
namespace {

const TrainingObject& BestGround() {
    const auto pay = [](const auto& entry) -> const BigAmount& {
        return PlayerDataSystem::Instance().GetTrainingValueState(entry.first).MoneyPer;
    };
    const auto& grounds = GameSystem::Instance().TrainingObjects();
    const auto paysLess = [&pay](const auto& left, const auto& right) { return pay(left) < pay(right); };
    // There must be at least one ground, as the result is dereferenced unchecked.
    return *std::max_element(grounds.begin(), grounds.end(), paysLess)->second;
}

/// A ground that trains in crews may have free seats that nobody can take, so a full line counts too.
bool HasNoRoom(const TrainingObject& ground) {
    return ground.IsTrainFull() || ground.IsLineUpFull();
}

bool AreAllGatesBusy() {
    const GateObject& gates = GameSystem::Instance().GateObject();
    return std::ranges::all_of(ResourceStation::LoadJson<GateTable>().GetListID(), [&gates](const std::string& id) {
        // A locked gate counts as busy, so that it does not pass for an idle one.
        return !gates.IsUnlockGate(id) || gates.IsLineHaveObject(id);
    });
}

std::size_t MinuteOf(double time) {
    // Second 59.9 belongs to minute 0 and second 60 to minute 1. Negative times are raised to 0,
    // since they cannot be converted to an unsigned index.
    return static_cast<std::size_t>(std::max(time, 0.0) / Diary::Minute);
}

} // namespace

eWorks Diary::Stretch::Bottleneck() const {
    // A ground that gets orcs just as fast as it trains them is full three quarters of the time. Gates get theirs in
    // rushes, and so turn orcs away although they stand idle in between.
    constexpr double GroundKeepsUp = 0.75;
    constexpr double GatesKeepUp = 0.5;
    // Grounds are asked first, so loads of 0.8 and 0.9 name the grounds although the gates are
    // busy too. An empty stretch has loads of 0 and names the ship.
    if (GroundLoad() > GroundKeepsUp) {
        return eWorks::Grounds;
    }
    return GateLoad() > GatesKeepUp ? eWorks::Gates : eWorks::Ship;
}

Diary::Stretch Diary::Between(double from, double to) const {
    Stretch sum;
    // The minute of `to` is left out, so adjoining stretches share none: from 120 to 240 takes
    // minutes 2 and 3. Minutes not yet played add nothing.
    for (std::size_t index = MinuteOf(from); index < std::min(MinuteOf(to), minutes.size()); ++index) {
        const Stretch& minute = minutes[index];
        sum.seconds += minute.seconds;
        sum.earned += minute.earned;
        sum.orcSeconds += minute.orcSeconds;
        sum.groundFullSeconds += minute.groundFullSeconds;
        sum.gatesBusySeconds += minute.gatesBusySeconds;
    }
    return sum;
}

std::vector<Diary::Purchase> Diary::PurchasesOf(eWare kind) const {
    std::vector<Purchase> matches;
    std::ranges::copy_if(purchases, std::back_inserter(matches),
                         [kind](const Purchase& purchase) { return purchase.ware.kind == kind; });
    return matches;
}

void Diary::NoteFrame(double seconds, double earned) {
    // Time does not run backwards, so this adds buckets and drops none, and the last is the
    // current one. A frame counts wholly towards the minute it starts in.
    minutes.resize(MinuteOf(now) + 1);
    Stretch& minute = minutes.back();
    minute.seconds += seconds;
    minute.earned += earned;
    // Weighted by time: 40 orcs for a quarter of a second add 10.
    minute.orcSeconds += seconds * ValueSystem::Instance().OrcCount();
    minute.groundFullSeconds += HasNoRoom(BestGround()) ? seconds : 0;
    minute.gatesBusySeconds += AreAllGatesBusy() ? seconds : 0;

    now += seconds;
    if (earned > 0 && !firstCoin) {
        firstCoin = now;
    }
}

std::string ClockText(double seconds) {
    const std::chrono::hh_mm_ss clock{std::chrono::seconds(static_cast<int>(seconds))};
    // Hours do not wrap at a day, so 90000 seconds read 25:00:00.
    return fmt::format("{}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

} // namespace tuskhold
