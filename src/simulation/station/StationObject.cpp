/*
 * Gathers orcs into groups of up to fifteen, each orc standing on the grid place of its arrival
 * number, and turns a group into money. New orcs go only into the last group of the list, so an
 * earlier one can wait to graduate undisturbed. Graduating adds up the rewards of the members,
 * pays them as one amount and drops the group.
 */
#include "simulation/station/StationObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/core/Common.h"
#include "foundation/player/EpicBonus.h"
#include "foundation/player/ValueSystem.h"
#include "foundation/sound/MusicSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "simulation/orc/Orc.h"
#include "simulation/training/TrainingObject.h"
#include "ui/effects/Particle.h"

namespace tuskhold {

BigAmount StationObject::GraduationProfit(const Orc& orc) {
    constexpr int TrainingsInOneReward = 10;
    BigAmount total = ResourceStation::LoadJson<ValueTable>().OrcBaseReward();
    // Each finished training adds a tenth of its base reward, floored after the bonus and before
    // the sum: a part of 5.5 counts as 5.
    for (const std::string& id : orc.finishTrainings) {
        const BigAmount part = TrainingObject::BaseReward(id) / TrainingsInOneReward;
        total += EpicBonus::Profit(eEpicUpgrades::TrainingProfit, part).Floor();
    }
    return (2 * EpicBonus::Profit(eEpicUpgrades::GraduationProfit, total)).Round();
}

void StationObject::Declare(Fields& fields) {
    grid.Declare(fields);
    fields.Required("ParticlePos", particlePos);
    fields.Required("SoundSourceThis", soundSourceThis);
}

void StationObject::AddInStation(Orc& orc) {
    if (stationValues.empty() || stationValues.back().size() == StationGrid::Places) {
        AddNewStationValue();
    }
    StationValue& group = stationValues.back();
    // Read before the push, the size is the newcomer's own number: the first orc gets place 0, the
    // fifteenth place 14.
    orc.stationPos = grid.StandPos(static_cast<int>(group.size()));
    group.push_back(&orc);
}

void StationObject::AddNewStationValue() {
    stationValues.emplace_back();
}

StationValue StationObject::OrcInStationValue(const Orc& orc) const {
    const auto holdsOrc = [&orc](const StationValue& group) { return std::ranges::count(group, &orc) > 0; };
    const auto group = std::ranges::find_if(stationValues, holdsOrc);
    return group != stationValues.end() ? *group : StationValue{};
}

void StationObject::DoGraduation(const StationValue& group) {
    constexpr float CoinTextHeight = 4;
    BigAmount total;
    for (const Orc* member : group) {
        total += GraduationProfit(*member);
    }
    ValueSystem::Instance().AddMoney(total, true);
    for (Orc* member : group) {
        member->SetState(eOrcState::GraduationRaise);
    }
    MusicSystem::PlaySound(SoundName::March, *soundSourceThis);
    // Groups are compared by content, so a copy from `OrcInStationValue` still finds the stored
    // one.
    std::erase(stationValues, group);
    ShowParticleOut();
    ShowParticleWithText(Object().Position() + AxisUp * CoinTextHeight, Common::BigNumberString(total));
}

void StationObject::ShowParticleOut() const {
    Particle::Show("ParticleOut", particlePos);
}

} // namespace tuskhold
