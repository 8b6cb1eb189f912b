/*
 * Shortens the expeditions under way, and holds back the next offer while there are none.
 * `EnterCoolDown` puts in a cooldown phase of its own, whose loop checks the war object as well as
 * the clock.
 */
#include "boosts/ShipSpeedUpSystem.h"

#include "foundation/GameSystem.h"
#include "foundation/player/PlayerDataSystem.h"
#include "simulation/war/ExpeditionObject.h"
#include "simulation/war/WarObject.h"

namespace tuskhold {
namespace {

constexpr std::chrono::minutes TimeSaved{2};

class ShipSpeedUpStateCoolDown : public BoostStateCoolDown {
public:
    using BoostStateCoolDown::BoostStateCoolDown;

private:
    Task RunCoolDown() override {
        UpdateCD();
        // Both conditions must be met: once the count has reached 0 it stays there, and the phase
        // ends in the first frame with an expedition.
        while (cdSecond > 0 || !GameSystem::Instance().WarObject().IsAnyExpedition()) {
            cdSecond = std::max(cdSecond - DeltaTime(), 0.0);
            co_await NextFrame();
        }
        coolDownSystem.SetState(NextState());
    }
};

void ShipSpeedUp() {
    for (const auto& [id, vehicle] : GameSystem::Instance().WarObject().ExpeditionObjects()) {
        if (ExpeditionCDSystem& timer = vehicle->ExpeditionCDSystem(); timer.IsRunning()) {
            // An `EffectTime` of 12:10 becomes a `ComeBackTime` of 12:08, which is already past if
            // less than two minutes were left. The record is written before `UpdateCD` is called
            // on the timer.
            PlayerDataSystem::Instance().GetExpeditionValueState(id).ComeBackTime = timer.EffectTime() - TimeSaved;
            timer.UpdateCD();
        }
    }
}

} // namespace

void ShipSpeedUpSystem::AdsActCallBack() {
    ShipSpeedUp();
    SetState(eCoolDownStateNow::CoolDown);
}

void ShipSpeedUpSystem::EnterCoolDown(bool isFirstTime) {
    Enter<ShipSpeedUpStateCoolDown>(*this, isFirstTime);
}

} // namespace tuskhold
