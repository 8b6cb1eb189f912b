/*
 * Flies pooled coin and gem icons to their targets and then passes the amount to ValueSystem. Send
 * takes an icon from the pool, and its Fly stores the amount before FlyObject::Fly starts the move
 * and registers the icon for ticks. DoAfterMoveComplete undoes this and calls Triggered, which
 * leads to the subclass's TweenValue.
 */
#include "ui/effects/FlyObject.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/sprites/SpriteRenderer.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/PoolSystem.h"
#include "foundation/player/ValueSystem.h"

namespace tuskhold {
namespace {

/// The camera size at which an icon has its own scale.
constexpr float OrthoOrg = 10;

} // namespace

void FlyObject::Declare(Fields& fields) {
    fields.Required("subject", subject);
    fields.Required("duration", duration);
    fields.Required("view", view);
}

void FlyObject::Awake() {
    // Turns the icon to face the camera. It is copied once, so a later turn of the camera is not
    // followed.
    Object().SetLocalRotation(GameSystem::Instance().CameraMain().Object().LocalRotation());
}

void FlyObject::UpdateDo() {
    const float osize = GameSystem::Instance().CameraMain().OrthographicSize();
    if (osize != orthoCurr) {
        orthoCurr = osize;
        // Keeps the icon's size on screen while the camera zooms: at a camera size of 15 it is
        // scaled by 1.5.
        Object().SetLocalScale(scaleOrg * osize / OrthoOrg);
        ChangeStartValue(Object().Position());
    }
}

void FlyObject::ChangeEndValue(const Vec3& newEnd) {
    if (!IsSamePlace(tweenerCore.EndValue(), newEnd)) {
        // Starts from the present position, so a moving target bends the flight without a jump. An
        // unchanged target leaves the tween alone.
        tweenerCore.Redirect(Object().Position(), newEnd);
    }
}

void FlyObject::ChangeStartValue(const Vec3& newStart) {
    if (!IsSamePlace(tweenerCore.StartValue(), newStart)) {
        tweenerCore.Redirect(newStart, tweenerCore.EndValue());
    }
}

void FlyObject::Triggered() {
    // The amount counts once a flight: if this was called before the landing, the landing adds
    // nothing.
    if (!std::exchange(triggered, true)) {
        TweenValue();
    }
}

void FlyObject::SetSortingLayer(eSortingLayer layer) const {
    view->SetSortingLayer(layer);
}

void FlyObject::Fly(const Vec3& startPos, const Vec3& target, eSortingLayer layer) {
    // The icon is reused, so the flag of its last flight must go. The position has to be set
    // before the tween, which starts from it, and the tween has to exist before UpdateDo, which
    // may redirect it.
    triggered = false;
    Object().SetPosition(startPos);
    tweenerCore = Tweens::Move(Object(), target, duration).OnComplete([this] { DoAfterMoveComplete(); });
    GameSystem::Instance().RegisterCanvasMain(subject, *this);
    UpdateSystem::Instance().AddToList(*this);
    SetSortingLayer(layer);
    // Its sender may run after this frame's ticks, and it must not be drawn once at the wrong size.
    UpdateDo();
}

void FlyObject::DoAfterMoveComplete() {
    PoolSystem::Instance().Recover(Object());
    GameSystem::Instance().UnRegisterCanvasMain(subject, *this);
    // Otherwise an icon at rest in the pool would go on being ticked.
    UpdateSystem::Instance().RemoveFormList(*this);
    Triggered();
}

void FlyCoin::Send(const BigAmount& addMoney, const Vec3& startPos, eSortingLayer layer) {
    auto& coin = PoolSystem::Instance().Get<FlyCoin>(eBundle::Game, "FlyCoin", nullptr);
    coin.Fly(addMoney, startPos, GameSystem::Instance().CoinPos(), layer);
}

void FlyCoin::Awake() {
    FlyObject::Awake();
    // Done once per object, not per flight, so a pooled coin keeps hearing about popups between
    // flights.
    UIStation::Instance().RegisterUIOpen(*this);
}

void FlyCoin::SwitchObserver(bool isAnyOpen) {
    // Every coin hears the state again each time a new one registers.
    if (std::exchange(haveAnyPopupOpen, isAnyOpen) != isAnyOpen) {
        SetSortingLayer(LayerFor(isAnyOpen));
    }
}

void FlyCoin::Fly(const BigAmount& addMoney, const Vec3& startPos, const Vec3& target, eSortingLayer layer) {
    // Stored first, since the landing reads it.
    addValue = addMoney;
    FlyObject::Fly(startPos, target, layer);
}

void FlyCoin::TweenValue() {
    ValueSystem::Instance().ReadyMoneyTween(addValue);
}

void FlyGem::Send(int addGem, const Vec3& startPos) {
    auto& gem = PoolSystem::Instance().Get<FlyGem>(eBundle::Game, "FlyGem", nullptr);
    // A gem's layer is fixed here, while a coin's is up to its sender.
    gem.Fly(addGem, startPos, GameSystem::Instance().GemPos(), Common::SortingLayer_Loading);
}

void FlyGem::Fly(int addGem, const Vec3& startPos, const Vec3& target, eSortingLayer layer) {
    addValue = addGem;
    FlyObject::Fly(startPos, target, layer);
}

void FlyGem::TweenValue() {
    ValueSystem::Instance().ReadyGemTween(addValue);
}

} // namespace tuskhold
