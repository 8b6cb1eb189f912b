/*
 * Keeps the camp's gates running: it dresses and opens the bought ones, holds a queue of orcs for
 * each and plays the door animations. gateLines is the shared state, with one queue per open gate,
 * and the queue questions, the choice of a gate and the door changes go through it. Init has to
 * run before an orc asks for a gate, because MinCountGate needs at least one entry. Arriving orcs
 * enter with AddInLine and leave with MoveOutLine, which tells those behind to move up. Scene
 * pieces lie in table order, so IndexOf turns an id into their position.
 */
#include "simulation/gates/GateObject.h"

#include "boosts/ExpressSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/text/WorldText.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/EpicBonus.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "simulation/CampTap.h"
#include "ui/UIStation.h"
#include "ui/popups/camp/PopupGate.h"

namespace tuskhold {
namespace {

constexpr std::string_view DoorOpen = "DoorOpen";
constexpr std::string_view DoorOpenStill = "DoorOpenStill";
constexpr std::string_view DoorClose = "DoorClose";

const std::vector<std::string>& ListGateID() {
    return ResourceStation::LoadJson<GateTable>().GetListID();
}

bool IsBought(std::string_view id) {
    return PlayerDataSystem::Instance().GetGateValueState(id).IsUnlock;
}

} // namespace

float GateObject::WaitTime(std::string_view id) {
    constexpr float TimeAtLevelOne = 12;
    constexpr float TimeSavedByLevel = 0.2F;
    // Level 1 is the unimproved gate and saves nothing. Level 6 has 5 upgrades, so the time is 12
    // - 0.2 * 5 = 11 seconds before the epic bonus is applied.
    const int upgrades = PlayerDataSystem::Instance().GetGateValueState(id).TimeLevel - 1;
    return EpicBonus::Duration(eEpicUpgrades::GateTime,
                               TimeAtLevelOne - TimeSavedByLevel * static_cast<float>(upgrades));
}

void GateObject::Declare(Fields& fields) {
    fields.Required("LabelOrcCount", labelOrcCount);
    fields.Required("ObjectTipsUnlcok", objectTipsUnlcok);
    fields.Required("GateLocks", gateLocks);
    fields.Required("GateTorch1", gateTorch1);
    fields.Required("GateTorch2", gateTorch2);
    fields.Required("GateLine", gateLine);
    fields.Required("GateBone", gateBone);
    fields.Required("AnimatorsDoor", animatorsDoor);
    for (const char* name : {"LineG0_1", "LineG0_2", "TorchG0_1_1", "TorchG0_1_2", "TorchG0_2_1", "TorchG0_2_2"}) {
        fields.Required(name, firstGateDress.emplace_back());
    }
}

void GateObject::Awake() {
    ValueSystem::Instance().RegisterOrcCount(*this);
}

void GateObject::OnTap(const PointerEvent& event) {
    if (AcceptCampTap(event)) {
        ShowPopupGate();
    }
}

void GateObject::ShowPopupGate() {
    UIStation::Instance().AddToLine(eUI::Gate, &PopupGate::PopShow);
}

void GateObject::Init() {
    // Recorded before the loop, so that IsBought finds the first gate too and it gets its queue in
    // the same way as the others.
    PlayerDataSystem::Instance().UnlockGate(DefaultUnlockGate);
    for (const std::string& id : ListGateID()) {
        if (IsBought(id)) {
            UnlockGate(id);
        }
    }
    GameSystem::ExpressSystem().RegisterCD(*this);
    ValueSystem::Instance().RegisterMoney(*this);
    // Sets the tip from the money already held, without waiting for the next change.
    OnMoneyChange(ValueSystem::Instance().Money());
}

// The row of a gate in the table. An unknown id gives the length of the list, which the at() calls
// of a list with one entry per row answer with an exception.
std::size_t GateObject::IndexOf(std::string_view id) {
    return std::ranges::find(ListGateID(), id) - ListGateID().begin();
}

void GateObject::UnlockGate(std::string_view id) {
    // The insertion succeeds just once per id, so opening a gate again neither empties its queue
    // nor replays its looks.
    if (gateLines.try_emplace(std::string(id)).second) {
        ShowAsOpen(id);
    }
}

void GateObject::ShowAsOpen(std::string_view id) {
    const std::size_t index = IndexOf(id);
    gateBone.at(index)->SetActive(true);
    if (id == DefaultUnlockGate) {
        for (SceneObject* piece : firstGateDress) {
            piece->SetActive(true);
        }
        return;
    }
    gateLocks.at(index)->SetActive(false);
    gateTorch1.at(index)->SetActive(true);
    gateTorch2.at(index)->SetActive(true);
    gateLine.at(index)->SetActive(true);
    // While the boost runs, open gates hold their doors open. A gate bought in the middle of it
    // missed that change and has to catch up here.
    if (GameSystem::ExpressSystem().IsAct()) {
        animatorsDoor.at(index)->Play(DoorOpenStill);
    }
}

const std::string& GateObject::MinCountGate() const {
    // The comparison is strict and min_element returns the first smallest entry, so with lengths
    // 3, 1, 1 the second gate wins.
    const auto isShorter = [](const auto& left, const auto& right) { return left.second.size() < right.second.size(); };
    return std::min_element(gateLines.begin(), gateLines.end(), isShorter)->first;
}

int GateObject::GateLineCount(std::string_view id) const {
    return IsUnlockGate(id) ? static_cast<int>(gateLines.at(id).size()) : 0;
}

int GateObject::IndexInLine(std::string_view id, const Orc& orc) const {
    if (!IsUnlockGate(id)) {
        return -1;
    }
    const std::deque<Orc*>& line = gateLines.at(id);
    const auto found = std::ranges::find(line, &orc);
    return found == line.end() ? -1 : static_cast<int>(found - line.begin());
}

void GateObject::AddInLine(std::string_view id, Orc& orc) {
    if (IsUnlockGate(id)) {
        gateLines.at(id).push_back(&orc);
    }
}

void GateObject::MoveOutLine(const std::string& id) {
    if (IsLineHaveObject(id)) {
        // The head goes before the notice, because the observers look up their new index while
        // they are being told.
        gateLines.at(id).pop_front();
        NotifyGateLine(id);
    }
}

void GateObject::OpenDoor(std::string_view id) {
    if (!GameSystem::ExpressSystem().IsAct()) {
        animatorsDoor.at(IndexOf(id))->Play(DoorOpen);
    }
}

void GateObject::OnCD(eCoolDownStateNow stateNow, std::type_index /*type*/) {
    if (stateNow == eCoolDownStateNow::Active) {
        PlayOnOpenDoors(DoorOpenStill);
    } else if (stateNow == eCoolDownStateNow::CoolDown) {
        PlayOnOpenDoors(DoorClose);
    }
}

void GateObject::PlayOnOpenDoors(std::string_view state) {
    for (const auto& [id, line] : gateLines) {
        animatorsDoor.at(IndexOf(id))->Play(state);
    }
}

void GateObject::OnOrcCountChange(int orcCount) {
    labelOrcCount->SetText(fmt::format("{}/{}", orcCount, ValueSystem::MaxOrcCount));
}

void GateObject::OnMoneyChange(const BigAmount& money) {
    const auto canBeBought = [&money](const std::string& id) {
        // A price that is met exactly counts as affordable: 500 in hand lights the tip for a gate
        // that costs 500.
        return !IsBought(id) && money >= ResourceStation::LoadJson<GateTable>().UnlcokCost(id);
    };
    objectTipsUnlcok->SetActive(std::ranges::any_of(ListGateID(), canBeBought));
}

} // namespace tuskhold
