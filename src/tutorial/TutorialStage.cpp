/*
 * Lets one thing at a time through the theater and puts it back afterwards. A camp object is let
 * through by changing its layer, a popup's button by hanging it on the theater while `lifted`
 * remembers its old place. As long as a button is lifted, a task run every frame holds it and the
 * finger where the popup would have it. That task reads `lifted` unchecked, so the two must begin
 * and end together.
 */
#include "tutorial/TutorialStage.h"

#include "engine/widgets/Rect.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/core/Common.h"
#include "tutorial/Finger.h"
#include "tutorial/TutorialTheater.h"

#include <algorithm>

namespace tuskhold {
namespace {

constexpr std::string_view PointingState = "Click";

} // namespace

TutorialTheater& TutorialStage::Theater() {
    CheckTheater();
    return *theater;
}

SceneObject& TutorialStage::TheaterRectTr() {
    return Theater().Object();
}

Finger& TutorialStage::Finger() {
    CheckFinger();
    return *finger;
}

void TutorialStage::CheckTheater() {
    if (theater == nullptr) {
        theater = &ResourceStation::LoadObject(eBundle::Tutorial, "Theater", nullptr).Require<TutorialTheater>();
    }
}

void TutorialStage::CheckFinger() {
    if (IsNotFingerExist()) {
        SceneObject& made = ResourceStation::LoadObject(eBundle::Tutorial, "Finger", &TheaterRectTr());
        finger = &made.Require<tuskhold::Finger>();
    }
}

void TutorialStage::ShowFinger(Vec2 position, float scale, bool flip) {
    Finger().Set(true, position, scale, flip, PointingState);
    // A button lifted after the finger was made would be a later sibling and cover it.
    Finger().Object().SetAsLastSibling();
}

void TutorialStage::HideFinger() {
    // Reads the member directly, so that hiding does not load a finger that was never shown.
    if (IsFingerExist()) {
        finger->Set(false, std::nullopt, 1, false, PointingState);
    }
}

void TutorialStage::HideMask(int no) {
    Theater().SetMask(false, no);
}

void TutorialStage::HideTheater() {
    Theater().Object().SetActive(false);
}

void TutorialStage::ObjectClickable(bool clickable, SceneObject& object) {
    Theater().EnableTapCatcher(!clickable);
    // The object goes back to the click layer whatever layer it had before, so pass only objects
    // that belong there.
    object.SetLayer(clickable ? Common::LAYER_Tutorial : Common::LAYER_ClickObject);
}

void TutorialStage::ButtonClickable(bool clickable, SceneObject* button) {
    if (clickable) {
        const std::vector<SceneObject*>& siblings = button->Parent()->Children();
        // Recorded before the move, because reparenting changes the parent's child list and the
        // local values. There is room for one button, so put the last one back before lifting
        // another.
        lifted = {.TransformOld = button,
                  .TransformOldParent = button->Parent(),
                  .siblingIndex = static_cast<std::size_t>(std::ranges::find(siblings, button) - siblings.begin()),
                  .anchoredPosition = button->Require<Rect>().AnchoredPosition(),
                  .position = button->LocalPosition(),
                  .scale = button->LocalScale(),
                  .fingerOffset = Vec2(0)};
        button->SetParent(&TheaterRectTr(), SceneObject::eKeep::World);
        return;
    }
    if (!lifted) {
        return;
    }
    // Stopped first, because the task dereferences `lifted`, which is cleared below.
    keepingUp.Dispose();
    SceneObject& old = *lifted->TransformOld;
    // The parent comes first: the sibling index and the local values below count relative to it.
    old.SetParent(lifted->TransformOldParent, SceneObject::eKeep::Local);
    old.SetSiblingIndex(lifted->siblingIndex);
    old.SetLocalPosition(lifted->position);
    old.SetLocalScale(lifted->scale);
    old.Require<Rect>().SetAnchoredPosition(lifted->anchoredPosition);
    lifted.reset();
}

void TutorialStage::LiftButton(SceneObject& button, const Pointing& pointing) {
    // This must come first: it fills `lifted` and makes the button's local position relative to
    // the theater, where the finger hangs too. A button then at (100, -40) with offset (75, 0)
    // puts the finger at (175, -40).
    ButtonClickable(true, &button);
    lifted->fingerOffset = pointing.fingerOffset;
    Theater().SetMask(true, pointing.mask, &button.Require<Rect>());
    ShowFinger(Vec2(button.LocalPosition()) + pointing.fingerOffset, 1, pointing.flip);
    keepingUp.Dispose();
    keepingUp = EveryFrame([this] { KeepUpWithPopup(); });
}

void TutorialStage::KeepUpWithPopup() {
    // The recorded position is local to the old parent, so converting it afresh follows the popup
    // wherever it moves.
    lifted->TransformOld->SetPosition(lifted->TransformOldParent->TransformPoint(lifted->position));
    finger->Object().SetLocalPosition(lifted->TransformOld->LocalPosition() + Vec3(lifted->fingerOffset, 0));
}

} // namespace tuskhold
