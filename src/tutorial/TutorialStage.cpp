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
    if (theater == nullptr) {
        theater = &ResourceStation::LoadObject(eBundle::Tutorial, "Theater", nullptr).Require<TutorialTheater>();
    }
    return *theater;
}

Finger& TutorialStage::Finger() {
    if (finger == nullptr) {
        SceneObject& made = ResourceStation::LoadObject(eBundle::Tutorial, "Finger", &Theater().Object());
        finger = &made.Require<tuskhold::Finger>();
    }
    return *finger;
}

void TutorialStage::ShowFinger(Vec2 position, float scale, bool flip) {
    Finger().Set(true, position, scale, flip, PointingState);
    Finger().Object().SetAsLastSibling();
}

void TutorialStage::HideFinger() {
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
    object.SetLayer(clickable ? Common::LAYER_Tutorial : Common::LAYER_ClickObject);
}

void TutorialStage::LiftButton(SceneObject& button, const Pointing& pointing) {
    const std::vector<SceneObject*>& siblings = button.Parent()->Children();
    const auto& area = button.Require<Rect>();
    lifted = {.button = &button,
              .parent = button.Parent(),
              .siblingIndex = static_cast<std::size_t>(std::ranges::find(siblings, &button) - siblings.begin()),
              .anchoredPosition = area.AnchoredPosition(),
              .position = button.LocalPosition(),
              .scale = button.LocalScale(),
              .fingerOffset = pointing.fingerOffset};
    button.SetParent(&Theater().Object(), SceneObject::eKeep::World);
    Theater().SetMask(true, pointing.mask, &area);
    ShowFinger(Vec2(button.LocalPosition()) + pointing.fingerOffset, 1, pointing.flip);
    keepingUp.Dispose();
    keepingUp = EveryFrame([this] { KeepUpWithPopup(); });
}

void TutorialStage::KeepUpWithPopup() {
    lifted->button->SetPosition(lifted->parent->TransformPoint(lifted->position));
    finger->Object().SetLocalPosition(lifted->button->LocalPosition() + Vec3(lifted->fingerOffset, 0));
}

void TutorialStage::ReturnButton() {
    if (!lifted) {
        return;
    }
    keepingUp.Dispose();
    SceneObject& button = *lifted->button;
    button.SetParent(lifted->parent, SceneObject::eKeep::Local);
    button.SetSiblingIndex(lifted->siblingIndex);
    button.SetLocalPosition(lifted->position);
    button.SetLocalScale(lifted->scale);
    button.Require<Rect>().SetAnchoredPosition(lifted->anchoredPosition);
    lifted.reset();
}

} // namespace tuskhold
