/*
 * Passes requests for the whole HUD on to its parts and sends the counters' positions to the icons
 * in flight. An icon registers under its subject, and `NotifyChange` then gives it the place of
 * that counter alone. Layer and visibility changes of the top bar run over one list of its four
 * canvases.
 */
#include "ui/hud/CanvasMain.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Canvas.h"
#include "ui/hud/TopCanvases.h"

namespace tuskhold {

void CanvasMain::Declare(Fields& fields) {
    fields.Required("ScalerThis", scalerThis);
    fields.Required("CanvasTopStretch", canvasTopStretch);
    fields.Required("CanvasTopLeft", canvasTopLeft);
    fields.Required("CanvasTop", canvasTop);
    fields.Required("CanvasTopRight", canvasTopRight);
    fields.Required("AnimatorMain", animatorMain);
}

void CanvasMain::Awake() {
    DpiSystem::Instance().Register(*this);
}

void CanvasMain::UpdateDPI(const DpiValue& dpiValue) {
    scalerThis->SetReferenceResolution(dpiValue.Resolutions);
}

Vec3 CanvasMain::CoinPosition() const {
    return canvasTop->CoinPosition();
}

Vec3 CanvasMain::GemPosition() const {
    return canvasTopRight->GemPosition();
}

void CanvasMain::NotifyChange() {
    // The positions are read afresh at each call, so icons still hit a counter that has moved
    // since they took off.
    FollowersOf(eFollowedSubject::Coin).Notify(&iFollowObserver::ChangeEndValue, CoinPosition());
    FollowersOf(eFollowedSubject::Gem).Notify(&iFollowObserver::ChangeEndValue, GemPosition());
}

void CanvasMain::ChangeAllTopCanvasLayer(bool change) const {
    for (const TopCanvas* canvas : TopCanvases()) {
        canvas->ChangeAllTopCanvasLayer(change ? eSortingLayer::UI : eSortingLayer::Info);
    }
}

void CanvasMain::ShowCanvasMain(bool show) const {
    // "Main_Idle" serves as the hidden state here, just as "Idle" does for the top canvases.
    animatorMain->Play(show ? "Main_In" : "Main_Idle");
}

void CanvasMain::ShowCanvasTop(bool show) const {
    for (const TopCanvas* canvas : TopCanvases()) {
        canvas->ShowCanvasTop(show);
    }
}

void CanvasMain::CheckExpedtionShowGo() const {
    canvasTop->CheckExpedtionShowGo();
}

// A canvas missing from this list would miss both layer changes and showing or hiding. The
// pointers are filled through `Declare`, so the list is built on demand.
std::array<TopCanvas*, 4> CanvasMain::TopCanvases() const {
    return {canvasTopStretch, canvasTopLeft, canvasTop, canvasTopRight};
}

} // namespace tuskhold
