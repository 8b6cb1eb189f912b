/*
 * Brings the dragon rider into the camp for an offer and sends it off afterwards.
 * `ShowDragonRider` borrows the object when it is first needed and passes the call to `Show`,
 * which plays the animation and sets a timer in `flight`. A tap goes back to the system as
 * `DoAsk`.
 */
#include "boosts/DragonRiderSystem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/PoolSystem.h"
#include "foundation/core/Common.h"
#include "foundation/player/EpicBonus.h"

namespace tuskhold {
namespace {

constexpr float TakeOffSeconds = 10;

} // namespace

void DragonRider::Declare(Fields& fields) {
    fields.Required("AnimatorDragonRider", animatorDragonRider);
}

void DragonRider::OnTap(const PointerEvent& event) {
    if (isShow && !Common::IsClickMoveOver(event)) {
        GameSystem::DragonRiderSystem().DoAsk();
    }
}

void DragonRider::Show(bool show) {
    // Drops the timer of the opposite move. Otherwise a dragon called back within the 10 seconds
    // of its take-off would still be switched off by the old timer.
    flight.Dispose();
    if (show) {
        Object().SetActive(true);
        flight = Common::Timer(LandingSeconds, [this] { isShow = true; });
    } else {
        // Taps stop counting at once, while the object stays active until the take-off has played.
        isShow = false;
        flight = Common::Timer(TakeOffSeconds, [this] { Object().SetActive(false); });
    }
    animatorDragonRider->Play(show ? "Enter" : "TakeOff");
}

float DragonRiderSystem::EpicDragonPorfit() {
    return EpicBonus::Factor(eEpicUpgrades::DragonPorfit);
}

void DragonRiderSystem::ShowDragonRider(bool show) {
    // Hiding a dragon that was never borrowed needs no work, so it is not loaded for that.
    if (show || dragonRider != nullptr) {
        LoadDragonRider().Show(show);
    }
}

DragonRider& DragonRiderSystem::LoadDragonRider() {
    if (dragonRider == nullptr) {
        dragonRider = &PoolSystem::Instance().Get<DragonRider>(eBundle::Game, "DragonRider", nullptr);
    }
    return *dragonRider;
}

} // namespace tuskhold
