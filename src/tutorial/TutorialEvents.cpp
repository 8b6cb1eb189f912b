/*
 * Maps the table's words to calls on the stage and the game. `Perform` sets a step up when it
 * starts, and `Finish` takes it down again when its touch condition is met. The two match
 * different words: what the event "ClickCapacity" puts up, the condition "UpgradeCapacity"
 * removes, so the table must pair them properly. Camera steps need no player, since a timer
 * reports their condition.
 */
#include "tutorial/TutorialEvents.h"

#include "boosts/Boost.h"
#include "foundation/GameSystem.h"
#include "simulation/ship/ShipObject.h"
#include "simulation/training/TraingBaseObject.h"
#include "simulation/training/TrainingObject.h"
#include "tutorial/TutorialSystem.h"
#include "tutorial/TutorialTheater.h"
#include "ui/popups/camp/PopupTraining.h"
#include "ui/popups/camp/PopupTrainingBase.h"

#include <algorithm>
#include <cctype>

namespace tuskhold {
namespace {

using Pointing = TutorialStage::Pointing;

// `Perform` raises the mask numbered here and `Finish` hides it by the same constant, so both must
// keep using the same one for a button.
constexpr Pointing AtUnlock{.mask = 1, .fingerOffset = {75, 0}, .flip = false};
constexpr Pointing AtCapacity{.mask = 3, .fingerOffset = {75, 0}, .flip = false};
constexpr Pointing AtClose{.mask = 4, .fingerOffset = {-90, -70}, .flip = true};

constexpr float PopupOpeningTime = 0.6F;
constexpr float CampFingerScale = 1.2F;
constexpr float WholeGlide = 1;
constexpr float HalfGlide = 0.5F;
constexpr Vec3 ShipToLanding{-20.5F, 0, 4.75F};

SceneObject& TrainingBase() {
    return GameSystem::Instance().TraingBaseObject().Object();
}

SceneObject& FirstTraining() {
    return GameSystem::Instance().TraingBaseObject().FirstTrainingObject().Object();
}

// Ignores case, so "TRUE" and "True" count, while "1" and an empty text do not. Taking letters as
// unsigned char keeps `tolower` within its valid range.
bool SaysTrue(std::string_view text) {
    return std::ranges::equal(text, std::string_view("true"), {},
                              [](unsigned char letter) { return std::tolower(letter); });
}

/// The step before has centred the camera on the object.
void PointAtObject(TutorialStage& stage, SceneObject& object) {
    stage.ObjectClickable(true, object);
    stage.ShowFinger({0, 0}, CampFingerScale, false);
}

void PointOnceOpen(TutorialStage& stage, SceneObject& button, const Pointing& pointing) {
    // The stage and the button are captured by reference and must outlive the wait; `pointing` is
    // copied.
    Common::Timer(PopupOpeningTime, [&stage, &button, pointing] { stage.LiftButton(button, pointing); });
}

void StopPointing(TutorialStage& stage, const Pointing& pointing) {
    // The mask number comes from the constant, but the button from the stage's own record, so this
    // must follow the lift it undoes.
    stage.HideMask(pointing.mask);
    stage.ButtonClickable(false);
}

void MoveCamera(const Vec3& position, float secondsUntilDone) {
    GameSystem::Instance().CameraFollow(position);
    // The step ends by the clock, not by the camera's arrival. If the current step waits for
    // another condition by then, `DoneStep` ignores the report.
    Common::Timer(secondsUntilDone, [] { TutorialSystem::Instance().DoneStep("MoveCamera"); });
}

void HandOver(bool isPlayers) {
    GameSystem& game = GameSystem::Instance();
    // With the tutorial mask set, a camp object gets taps only once `ObjectClickable` has moved it
    // to the tutorial layer.
    game.SetEventMask(isPlayers ? Common::LAYERMASK_ClickObject : Common::LAYERMASK_Tutorial);
    game.ShowCanvasMain(isPlayers);
    game.ShowCanvasTop(isPlayers);
}

/// An earlier step has recorded `GameOpening`, or the boosts and the camera would go back to rest.
void EndOpening(TutorialStage& stage) {
    stage.HideTheater();
    for (Boost* boost : GameSystem::Boosts()) {
        boost->Init();
    }
    GameSystem::Instance().Camera_Idle();
    HandOver(true);
}

} // namespace

void TutorialEvents::BeginOpening() {
    HandOver(false);
}

void TutorialEvents::Perform(const TutorialData& step, TutorialStage& stage) {
    const std::string& event = step.Event;
    if (event == "Theater") {
        stage.Theater().Act(step.Parameter1, SaysTrue(step.Parameter2));
    } else if (event == "ClickTrainingBase") {
        PointAtObject(stage, TrainingBase());
    } else if (event == "ClickFirstTraining") {
        PointAtObject(stage, FirstTraining());
    } else if (event == "UnlockFirstTraining") {
        PointOnceOpen(stage, *UIStation::Canvas<PopupTrainingBase>().TransformFirstUnlockButton(), AtUnlock);
    } else if (event == "ClickCapacity") {
        PointOnceOpen(stage, UIStation::Canvas<PopupTraining>().TransformCapacityButton(), AtCapacity);
    } else if (event == "ClickClose") {
        // There is no opening delay here, unlike for the other two buttons: the lift happens
        // within this call.
        stage.LiftButton(UIStation::Canvas<PopupTraining>().TransformCloseButton(), AtClose);
    } else if (event == "MoveCameraTrainingBase") {
        MoveCamera(TrainingBase().Position(), HalfGlide);
    } else if (event == "MoveCameraTraining") {
        MoveCamera(FirstTraining().Position(), WholeGlide);
    } else if (event == "MoveCameraShip") {
        ShipObject& ship = GameSystem::Instance().ShipObject();
        // The target is worked out before `Init` runs, so nothing that does to the ship can shift
        // it. A ship at (30, 0, 10) sends the camera to (9.5, 0, 14.75).
        MoveCamera(ship.Object().Position() + ShipToLanding, WholeGlide);
        ship.Init();
    }
}

// Runs while the finished step is still the current one and before its own `TouchTip` is recorded.
void TutorialEvents::Finish(std::string_view condition, TutorialStage& stage) {
    const GameSystem& game = GameSystem::Instance();
    if (condition == "ShowPopupTrainingBase") {
        stage.ObjectClickable(false, TrainingBase());
        game.ShowCanvasTop(true);
    } else if (condition == "ShowPopupTraining") {
        stage.ObjectClickable(false, FirstTraining());
        // The top canvas stays up through "UpgradeCapacity", which leaves it alone, until
        // "ClickClose" hides it.
        game.ShowCanvasTop(true);
    } else if (condition == "UnlockFirstTraining") {
        StopPointing(stage, AtUnlock);
        game.ShowCanvasTop(false);
    } else if (condition == "UpgradeCapacity") {
        StopPointing(stage, AtCapacity);
    } else if (condition == "ClickClose") {
        StopPointing(stage, AtClose);
        game.ShowCanvasTop(false);
    } else if (condition == "Act3_2") {
        EndOpening(stage);
    }
}

} // namespace tuskhold
