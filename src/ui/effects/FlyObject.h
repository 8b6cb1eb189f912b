#pragma once

#include "engine/tween/Tween.h"
#include "foundation/core/Common.h"
#include "foundation/core/UpdateSystem.h"
#include "ui/UIStation.h"
#include "ui/effects/Follow.h"

namespace tuskhold {

class SpriteRenderer;

/// A pooled icon that flies to a counter of the HUD and makes it count up, exactly once a flight. It keeps its size on
/// screen. The real balance is its sender's business.
class FlyObject : public UpdateMono<>, public iFollowObserver {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void UpdateDo() override;

    void ChangeEndValue(const Vec3& newEnd) override;
    void ChangeStartValue(const Vec3& newStart);

    /// It has reached its counter. Only the first call of a flight counts.
    void Triggered();

    void SetSortingLayer(eSortingLayer layer) const;

protected:
    explicit FlyObject(const Vec3& scaleAtReference) : scaleOrg(scaleAtReference) {}

    void Fly(const Vec3& startPos, const Vec3& target, eSortingLayer layer);

    /// Starts the counter's count-up.
    virtual void TweenValue() = 0;

private:
    void DoAfterMoveComplete();

    eFollowedSubject subject = eFollowedSubject::Coin;
    float duration = 1;
    SpriteRenderer* view = nullptr;
    Tween tweenerCore;
    bool triggered = false;
    Vec3 scaleOrg;
    float orthoCurr = 0; ///< The camera size that its scale is right for.
};

class FlyCoin : public FlyObject, public IUIOpenObserver {
public:
    /// Sends a pooled coin to the money counter.
    static void Send(const BigAmount& addMoney, const Vec3& startPos,
                     eSortingLayer layer = Common::SortingLayer_Loading);

    /// Behind the popups, or in front of everything.
    static eSortingLayer LayerFor(bool isBehindPopup) {
        return isBehindPopup ? Common::SortingLayer_FlyObject : Common::SortingLayer_Loading;
    }

    FlyCoin() : FlyObject(Vec3(0.6F)) {}

    void Awake() override;

    /// It keeps the layer that its sender chose until a popup opens or the last one closes.
    void SwitchObserver(bool isAnyOpen) override;

    void Fly(const BigAmount& addMoney, const Vec3& startPos, const Vec3& target, eSortingLayer layer);

private:
    void TweenValue() override;

    BigAmount addValue;
    bool haveAnyPopupOpen = false;
};

class FlyGem : public FlyObject {
public:
    /// Sends a pooled gem to the gem counter.
    static void Send(int addGem, const Vec3& startPos);

    FlyGem() : FlyObject({0.8F, 0.8F, 1}) {}

    void Fly(int addGem, const Vec3& startPos, const Vec3& target, eSortingLayer layer);

private:
    void TweenValue() override;

    int addValue = 0;
};

} // namespace tuskhold
