/*
 * Turns a short description of what has been bought into the JSON of a saved game. ToJson writes
 * only the values it cares about and passes them to Records::NewGame, which makes the full record.
 */
#include "harness/CampRecord.h"

#include "harness/Records.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tuskhold {

CampRecord CampRecord::Busy() {
    return {.shipTime = 40,
            .shipSeats = 20,
            .gates = 8,
            .gateTime = 30,
            .grounds = {"T1", "T2", "T3", "T4", "T5", "T6", "T7"},
            .reward = 12,
            .time = 40,
            .capacity = 8,
            .line = 10};
}

std::string CampRecord::ToJson() const {
    nlohmann::json record{{"FeatureTip", 7},
                          {"Money", money},
                          {"ShipValueState", {{"TimeLevel", shipTime}, {"CountLevel", shipSeats}}},
                          {"EpicUpgradesValueState", epics}};
    // Gates are numbered from 0, so two gates give G0 and G1. With none, the key GateValueStates
    // is left out altogether.
    for (int gate = 0; gate < gates; ++gate) {
        record["GateValueStates"][fmt::format("G{}", gate)] = {{"IsUnlock", true}, {"TimeLevel", gateTime}};
    }
    const nlohmann::json levels{{"IsUnlock", true},
                                {"RewardLevel", reward},
                                {"TimeLevel", time},
                                {"SpaceLevel", capacity},
                                {"LineLevel", line}};
    // Written whatever grounds holds; naming T101 there too would just store the same levels
    // again.
    record["TrainingValueStates"]["T101"] = levels;
    for (const std::string& ground : grounds) {
        record["TrainingValueStates"][ground] = levels;
    }
    return Records::NewGame(record.dump());
}

} // namespace tuskhold
