#pragma once

#include "engine/draw/SortingLayer.h"
#include "ui/DpiSystem.h"
#include "ui/effects/Follow.h"

namespace tuskhold {

class Animator;
class Canvas;
class CanvasTop;
class CanvasTopLeft;
class CanvasTopRight;
class CanvasTopStretch;
class TopCanvas;

/// The root of the HUD. It shows and hides its parts, and keeps the flying icons aimed at their counters.
class CanvasMain : public Component, public IDpiObserver {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void UpdateDPI(const DpiValue& dpiValue) override;

    Vec3 CoinPosition() const;
    Vec3 GemPosition() const;

    void Register(eFollowedSubject subject, iFollowObserver& icon) { FollowersOf(subject).Add(icon); }
    void UnRegister(eFollowedSubject subject, iFollowObserver& icon) { FollowersOf(subject).Remove(icon); }
    void NotifyChange();

    /// Lifts the top bar above the popups, or puts it back.
    void ChangeAllTopCanvasLayer(bool change) const;

    /// The buttons at the sides and at the bottom.
    void ShowCanvasMain(bool show) const;
    void ShowCanvasTop(bool show) const;

    void CheckExpedtionShowGo() const;

private:
    Observers<iFollowObserver>& FollowersOf(eFollowedSubject subject) {
        return followers.at(static_cast<std::size_t>(subject));
    }
    std::array<TopCanvas*, 4> TopCanvases() const;

    Canvas* scalerThis = nullptr;
    CanvasTopStretch* canvasTopStretch = nullptr;
    CanvasTopLeft* canvasTopLeft = nullptr;
    CanvasTop* canvasTop = nullptr;
    CanvasTopRight* canvasTopRight = nullptr;
    Animator* animatorMain = nullptr;
    std::array<Observers<iFollowObserver>, 2> followers; ///< The flying icons, by the counter that they fly to.
};

} // namespace tuskhold
