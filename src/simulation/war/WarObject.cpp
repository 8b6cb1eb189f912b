/*
 * Runs a war from its start to victory or defeat and builds the vehicles that supply it. Departing
 * vehicles add their orcs to the count in the player record, and reaching the needed count wins.
 * Victory and a timeout both end in the timer's `Available` phase, where `OnCD` clears the record
 * and tells the observers. What tells them apart is whether the war was entered as finished before
 * that phase.
 */
#include "simulation/war/WarObject.h"

#include "engine/scene/Fields.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/player/ValueSystem.h"
#include "simulation/CampTap.h"
#include "simulation/war/ExpeditionObject.h"
#include "simulation/war/WarReward.h"
#include "ui/UIStation.h"
#include "ui/popups/war/PopupMap.h"
#include "ui/popups/war/WarResultPopups.h"

#include <array>

namespace tuskhold {
namespace {

// One parking place per vehicle in table order, 25 units apart along x. `at` throws if the table
// lists more than four.
const std::array<Vec3, 4> ExpeditionPos{{{-93, 0, -167}, {-118, 0, -167}, {-143, 0, -167}, {-168, 0, -167}}};

/// Lets the last vehicle drive off before the victory is announced.
constexpr float VictoryDelay = 2;

const WarValueState& RunningWar() {
    return PlayerDataSystem::Instance().GetWarValueState();
}

int NeedCount() {
    return ResourceStation::LoadJson<WarTable>().NeedCount(RunningWar().ID);
}

/// The counters stay behind until the victory popup sends the reward flying.
void Credit(const WarReward& reward) {
    if (reward.type == ItemType::Gem) {
        ValueSystem::Instance().AddGem(reward.amount.ToInt(), false);
    } else {
        ValueSystem::Instance().AddMoney(reward.amount, false);
    }
}

} // namespace

void WarObject::Declare(Fields& fields) {
    fields.Required("ObjectTips", objectTips);
}

void WarObject::Awake() {
    // Registered before `Init` starts the timer, so that the first phase is already reported to
    // `OnCD`.
    warCDSystem.RegisterCD(*this);
}

void WarObject::OnTap(const PointerEvent& event) {
    if (AcceptCampTap(event)) {
        UIStation::Instance().AddToLine(eUI::Map, &PopupMap::PopShow);
        objectTips->SetActive(false);
    }
}

void WarObject::OnCD(eCoolDownStateNow stateNow, std::type_index /*type*/) {
    PlayerDataSystem& record = PlayerDataSystem::Instance();
    if (stateNow == eCoolDownStateNow::Available) {
        // A won war is already listed as finished, so only one that ran out of time brings up the
        // defeat. The check must precede the reset below, which removes the ID it reads.
        if (record.IsWar() && !record.IsFinishWar(RunningWar().ID)) {
            WarFail();
        }
        record.SetWarValueState({});
    }
    // Sent after the reset, so observers that look at the record find the same answer as the one
    // they are given.
    NotifyWar(record.IsWar());
}

void WarObject::Init() {
    // The war's timer is settled before the vehicles are built, because each vehicle's `Init`
    // clears its seats when the record shows no war.
    warCDSystem.Init();
    if (warCDSystem.IsRunning()) {
        SetWarData();
    }
    BuildVehicles();
    GameSystem::Instance().CheckExpedtionShowGo();
}

void WarObject::BuildVehicles() {
    for (const std::string& id : ResourceStation::LoadJson<ExpeditionTable>().GetListID()) {
        SceneObject& object = ResourceStation::LoadObject(eBundle::Game, "ExpeditionObject", &Object());
        object.SetName(id);
        // The map's size before insertion serves as the index: the first vehicle gets place 0, the
        // second place 1.
        object.SetPosition(ExpeditionPos.at(expeditionObjects.size()));
        auto& vehicle = object.Require<ExpeditionObject>();
        vehicle.Init(id);
        expeditionObjects[id] = &vehicle;
    }
}

bool WarObject::CanStart(std::string_view warID) {
    const PlayerDataSystem& record = PlayerDataSystem::Instance();
    // Only a won war is barred from being started again; a lost one is never entered as finished.
    return !record.IsWar() && !record.IsFinishWar(warID);
}

void WarObject::ActiveWar(const std::string& warID) {
    if (CanStart(warID)) {
        warCDSystem.DoActive(warID);
        SetWarData();
    }
}

void WarObject::AddNowCount(int addCount) {
    PlayerDataSystem& record = PlayerDataSystem::Instance();
    // Orcs that arrive without a war, or after the goal was met, add nothing, so a war cannot be
    // won and paid twice.
    if (!record.IsWar() || RunningWar().NowCount >= NeedCount()) {
        return;
    }
    record.AddWarValueStateNowCount(addCount);
    NotifyWarCount(RunningWar().NowCount, NeedCount());
    // The count may pass the goal: with 20 needed and 18 there, a vehicle of 5 wins the war.
    if (RunningWar().NowCount >= NeedCount()) {
        EndWar();
    }
}

// The ID and the reward are copied first, since the record is reset before the popup opens. The
// war must be listed as finished before the phase changes, or `OnCD` would report a defeat. The
// reward is credited at once and does not wait for the delayed popup.
void WarObject::EndWar() {
    const std::string warID = RunningWar().ID;
    const WarReward reward = WarReward::Of(warID);
    PlayerDataSystem::Instance().AddFinishWar(warID);
    Credit(reward);
    Common::Timer(VictoryDelay, [warID, reward] {
        UIStation::Instance().AddToLine(eUI::WarFinish, [warID, reward] { PopupWarFinish::PopShow(warID, reward); });
    });
    warCDSystem.SetState(eCoolDownStateNow::Available);
}

void WarObject::WarFail() {
    // The ID is captured by value because `OnCD` resets the record right after this call, possibly
    // before the popup is shown.
    UIStation::Instance().AddToLine(eUI::WarFail, [warID = RunningWar().ID] { PopupWarFail::PopShow(warID); });
}

void WarObject::SetWarData() {
    NotifyWarCount(RunningWar().NowCount, NeedCount());
}

void WarObject::UpdateCD() {
    warCDSystem.UpdateCD();
    for (const auto& [id, vehicle] : expeditionObjects) {
        vehicle->ExpeditionCDSystem().UpdateCD();
    }
}

bool WarObject::IsAnyExpedition() const {
    // Only vehicles that are fully away count, not those driving out or in.
    return std::ranges::any_of(expeditionObjects,
                               [](const auto& entry) { return entry.second->StateNow() == eExpeditionState::StayOut; });
}

bool WarObject::IsAnyFull() const {
    return std::ranges::any_of(expeditionObjects, [](const auto& entry) { return entry.second->IsFull(); });
}

} // namespace tuskhold
