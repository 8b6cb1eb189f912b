#include "pacing/Forecast.h"

#include "boosts/AirshipSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/EpicBonus.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "simulation/gates/GateObject.h"
#include "simulation/ship/ShipObject.h"
#include "simulation/training/TrainingObject.h"

#include <algorithm>
#include <cmath>

namespace tuskhold::Forecast {
namespace {

// Seconds, as a player with a stopwatch would find them.
constexpr double LandingTime = 0.75;
constexpr double MooringTime = 3.5;
constexpr double StepUpTime = 0.8;
constexpr double WalkToSpotTime = 4;
constexpr double WalkToVehicleTime = 60;
constexpr double OfferInterval = 155;

/// The instructor is there for nearly half of the time.
constexpr double InstructorPace = 1.4;

/// The airship brings its orcs in a rush, of which the gates turn many away.
constexpr double AirshipShare = 0.5;

/// A gate's queue evens out less than its length suggests, since orcs come by the shipload.
constexpr int GateBuffer = 3;

/// What the treasure and the dragon rider pay together, in trainings at every ground.
constexpr double OfferTrainings = 6.5;

/// A training pays twice the reward that its popup shows, and a graduate a tenth of that again.
constexpr double PayFactor = 2;
constexpr double GraduationShare = 0.1;

PlayerDataSystem& Record() {
    return PlayerDataSystem::Instance();
}

/// Orcs a second through a place with so many spots and so long a line, which turns away those who find it full.
double Throughput(double arrivals, double secondsEach, int spots, int line) {
    double weight = 1;
    double weights = 1;
    for (int present = 1; present <= spots + line; ++present) {
        weight *= arrivals * secondsEach / std::min(present, spots);
        weights += weight;
    }
    return arrivals * (1 - (weight / weights));
}

double Landings() {
    const double seats = ShipObject::CloneCount();
    const double roundTrip = ShipObject::MaxTime() + (seats * LandingTime) + MooringTime;
    return (seats / roundTrip) + (AirshipShare * Airship::CloneCount() / OfferInterval);
}

double Recruits() {
    int open = 0;
    double capacity = 0;
    for (const std::string& id : ResourceStation::LoadJson<GateTable>().GetListID()) {
        if (Record().GetGateValueState(id).IsUnlock) {
            ++open;
            capacity += 1 / (GateObject::WaitTime(id) + StepUpTime);
        }
    }
    return Throughput(Landings(), open / capacity, open, GateBuffer);
}

double GroundIncome(const std::string& id, double recruits) {
    const TrainingValueState& levels = Record().GetTrainingValueState(id);
    const double training = EpicBonus::Duration(eEpicUpgrades::TrainingTime, //
                                                TrainingObject::TrainingTimeAt(levels.TimeLevel));
    const double trainings =
        Throughput(recruits, (training / InstructorPace) + WalkToSpotTime, levels.SpaceLevel, levels.LineLevel);
    const double bonus = EpicBonus::Factor(eEpicUpgrades::TrainingProfit) *
                         (1 + (GraduationShare * EpicBonus::Factor(eEpicUpgrades::GraduationProfit)));
    const double pay = PayFactor * TrainingObject::BaseReward(id).ToDouble();
    return pay * ((trainings * bonus) + (OfferTrainings / OfferInterval));
}

} // namespace

double Income() {
    const double recruits = Recruits();
    double income = recruits * PayFactor * ResourceStation::LoadJson<ValueTable>().OrcBaseReward();
    for (const std::string& id : ResourceStation::LoadJson<TrainingTable>().GetListID()) {
        if (Record().GetTrainingValueState(id).IsUnlock) {
            income += GroundIncome(id, recruits);
        }
    }
    return income;
}

double Troops() {
    const auto& values = ResourceStation::LoadJson<ValueTable>();
    const double away = std::chrono::duration<double>(std::chrono::minutes(values.ExpeditionComeBackTime())).count();
    const double recruits = Recruits();
    double troops = 0;
    for (const std::string& id : ResourceStation::LoadJson<ExpeditionTable>().GetListID()) {
        if (const ExpeditionValueState& vehicle = Record().GetExpeditionValueState(id); vehicle.IsUnlock) {
            const double seats = values.ExpeditionBaseCount() + vehicle.CountLevel;
            troops += seats / ((seats / recruits) + WalkToVehicleTime + away);
        }
    }
    return std::min(troops, recruits);
}

} // namespace tuskhold::Forecast
