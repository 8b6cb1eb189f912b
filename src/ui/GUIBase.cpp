/*
 * Opens and closes popups by moving them between two parents, and animates their panel and
 * backdrop. The parent is the sole record of being open, so SetAbleCanvas has to come before Show
 * and Hide. Hide here takes effect at once; a popup that slides out calls it from the action of
 * HidePopupMoveDown.
 */
#include "ui/GUIBase.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "foundation/assets/DataAssets.h"
#include "foundation/sound/MusicSystem.h"

namespace tuskhold {
namespace {

constexpr float ScaleDuration = 0.3F;

// Running tweens go first, or they would fight the new position. The panel then jumps to fromY,
// wherever an interrupted slide had left it.
void Slide(Rect& popup, float fromY, float toY, const Curve& ease, std::function<void()> action) {
    Tweens::KillAll(popup.Object());
    popup.SetAnchoredPosition({0, fromY});
    popup.TweenAnchoredPosition({0, toY}, GUIBase::MoveDuration).SetEase(ease).OnComplete(std::move(action));
}

} // namespace

void GUIBase::Declare(Fields& fields) {
    fields.Optional("isFullScreen", isFullScreen);
    fields.Optional("ImageBackdrop", imageBackdrop);
}

void GUIBase::Show() {
    Object().SetParent(enableCanvas, SceneObject::eKeep::Local);
    // The order of siblings decides which popup gets the back key: the last one.
    Object().SetAsLastSibling();
    MusicSystem::Instance().SetVolumeDown(true);
}

void GUIBase::Hide() {
    Object().SetParent(disableCanvas, SceneObject::eKeep::Local);
    MusicSystem::Instance().SetVolumeDown(false);
}

bool GUIBase::IsOpen() const {
    return Object().Parent() == enableCanvas;
}

void GUIBase::SetAbleCanvas(SceneObject& enable, SceneObject& disable) {
    enableCanvas = &enable;
    disableCanvas = &disable;
    // Read before any fade, while the colour is still the template's. Later fades are shares of
    // it: with an alpha of 0.6, a share of 1 means 0.6.
    backdropAlpha = imageBackdrop != nullptr ? imageBackdrop->GetColor().a : 1;
    Object().SetParent(disableCanvas, SceneObject::eKeep::Local);
}

void GUIBase::ShowPopupScale(Rect& popup, std::function<void()> action) {
    Tweens::KillAll(popup.Object());
    popup.Object().SetLocalScale(Vec3(0));
    // OutBack overshoots the full size a little before it settles.
    Tweens::Scale(popup.Object(), Vec3(1), ScaleDuration).SetEase(eEase::OutBack).OnComplete(std::move(action));
    FadeBackdrop(0, 1, ScaleDuration);
}

void GUIBase::ShowPopupMoveUp(Rect& popup, std::function<void()> action, float disappearY) {
    // The length is positive and the slide starts below: 920 runs from -920 up to 0.
    Slide(popup, -SlideLength(disappearY), 0, AnimationCurveAsset::Get().PopupMoveUp, std::move(action));
    FadeBackdrop(0, 1, MoveDuration);
}

void GUIBase::HidePopupMoveDown(Rect& popup, std::function<void()> action, float disappearY) {
    Slide(popup, 0, -SlideLength(disappearY), AnimationCurveAsset::Get().PopupMoveDown, std::move(action));
    FadeBackdrop(1, 0, MoveDuration);
}

void GUIBase::ShowPopupAtRest(Rect& popup) {
    Tweens::KillAll(popup.Object());
    popup.SetAnchoredPosition({0, 0});
    // Equal shares over no time set the full backdrop and stop a fade that was still running.
    FadeBackdrop(1, 1, 0);
}

float GUIBase::SlideLength(float disappearY) const {
    // ScreenHeight is 0 and stands for "measure it", so a real length of 0 cannot be asked for.
    if (disappearY != ScreenHeight) {
        return disappearY;
    }
    // A small window has fewer pixels than its canvas has units.
    return std::max(static_cast<float>(App().ScreenSize().y), enableCanvas->Require<Rect>().Size().y);
}

void GUIBase::FadeBackdrop(float fromShare, float toShare, float seconds) {
    if (imageBackdrop != nullptr) {
        Tweens::KillAll(imageBackdrop->Object());
        imageBackdrop->SetAlpha(backdropAlpha * fromShare);
        imageBackdrop->TweenAlpha(backdropAlpha * toShare, seconds);
    }
}

} // namespace tuskhold
