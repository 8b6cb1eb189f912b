/*
 * Builds the training grounds and keeps the tip that tells the player one can be bought. `Init`
 * loads the list of ids and builds what the player's record has unlocked; later unlocks go through
 * the same building step after being recorded. Every change of money, and every unlock, recomputes
 * the tip from the record, the table and the current balance. `Init` has to come after `Declare`
 * has supplied the scene objects.
 */
#include "simulation/training/TraingBaseObject.h"

#include "boosts/services/AnalyticsSystem.h"
#include "engine/scene/Fields.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "simulation/CampTap.h"
#include "simulation/training/TrainingObject.h"
#include "tutorial/TutorialSystem.h"
#include "ui/UIStation.h"
#include "ui/effects/Particle.h"
#include "ui/popups/camp/PopupTrainingBase.h"

namespace tuskhold {
namespace {

const TrainingTable& Grounds() {
    return ResourceStation::LoadJson<TrainingTable>();
}

bool IsUnlocked(std::string_view id) {
    return PlayerDataSystem::Instance().GetTrainingValueState(id).IsUnlock;
}

} // namespace

void TraingBaseObject::Declare(Fields& fields) {
    fields.Required("ObjectTipsUnlcok", objectTipsUnlcok);
    fields.Required("ObjectPlots", objectPlots);
}

void TraingBaseObject::Awake() {
    objectTipsUnlcok->SetActive(false);
    ValueSystem::Instance().RegisterMoney(*this);
}

void TraingBaseObject::OnTap(const PointerEvent& event) {
    if (AcceptCampTap(event)) {
        TutorialSystem::Instance().DoneStep("ShowPopupTrainingBase");
        UIStation::Instance().AddToLine(eUI::TrainingBase, &PopupTrainingBase::PopShow);
    }
}

// Before `Init` the list of ids is empty, so the tip stays hidden whatever the balance.
void TraingBaseObject::OnMoneyChange(const BigAmount& money) {
    const auto canBeBought = [&money](const std::string& id) {
        const std::string& unlockID = Grounds().UnlockID(id);
        // Two special values in the unlock column mark grounds that are not for sale; they never
        // raise the tip.
        const bool isOnSale = unlockID != TrainingTable::Lock && unlockID != TrainingTable::UnlockStart;
        return isOnSale && !IsUnlocked(id) && money >= Grounds().UnlockCost(id);
    };
    objectTipsUnlcok->SetActive(std::ranges::any_of(listIDTraining, canBeBought));
}

void TraingBaseObject::Init() {
    listIDTraining = Grounds().GetListID();
    for (const std::string& id : listIDTraining) {
        if (IsUnlocked(id)) {
            CloneTraining(id);
        }
    }
    // The list has only now been filled, so the tip is worked out anew instead of waiting for the
    // next change of money.
    OnMoneyChange(ValueSystem::Instance().Money());
    // This comes after the loop on purpose: unlocked any earlier, the ground would be in the
    // record when the loop reached it and would be built twice.
    if (!IsUnlocked(StartGround)) {
        UnlockTraining_NoCameraMove(StartGround);
    }
}

void TraingBaseObject::UnlockTraining(std::string_view id) {
    // Without a position nothing was unlocked, and the popup and the camera stay as they are.
    if (const std::optional<Vec3> position = UnlockTraining_NoCameraMove(id)) {
        UIStation::Canvas<PopupTrainingBase>().Hide();
        GameSystem::Instance().CameraFollow(*position);
    }
}

std::optional<Vec3> TraingBaseObject::UnlockTraining_NoCameraMove(std::string_view id) {
    if (IsUnlocked(id)) {
        Log::Error("{} is already unlcock", id);
        return std::nullopt;
    }
    // The record changes before the tip is recomputed, because `IsUnlocked` reads it; in the other
    // order this ground could still raise the tip.
    PlayerDataSystem::Instance().UnlockTraining(id);
    // The buyer pays first, and the tip counted this ground as still for sale.
    OnMoneyChange(ValueSystem::Instance().Money());
    const Vec3 position = CloneTraining(id);
    Particle::Show("ParticleSmoke", position);
    AnalyticsSystem::UnlockTraining(id);
    return position;
}

Vec3 TraingBaseObject::CloneTraining(std::string_view id) {
    if (SceneObject* plot = objectPlots->Find(id)) {
        plot->SetActive(false);
    }
    const SceneObject& built = ResourceStation::LoadObject(eBundle::Game, Grounds().Asset(id), nullptr);
    // Capacity is applied as soon as the ground exists, so it shows the right props from the
    // start. An asset without a `TrainingObject` is still placed but is not entered in the map.
    if (auto* ground = built.Get<TrainingObject>()) {
        ground->CheckSpace();
        trainingObjects.emplace(id, ground);
    }
    return built.Position();
}

TrainingObject& TraingBaseObject::FirstTrainingObject() const {
    return *trainingObjects.at(Grounds().GetListID().at(0));
}

} // namespace tuskhold
