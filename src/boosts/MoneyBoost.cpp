/*
 * Shows the boost's object in the camp and pays its money. `SetState` draws the reward on the way
 * into asking, `rewardNow` keeps it for the popup, and `AdsActCallBack` pays that same amount.
 */
#include "boosts/MoneyBoost.h"

#include "foundation/GameSystem.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/player/ValueSystem.h"
#include "ui/effects/Particle.h"

namespace tuskhold {
namespace {

constexpr int MostExtraTenths = 40;

/// From the money counter's icon to the burst of coins, roughly straight away from the camera.
constexpr Vec3 BurstOffset{-5, -5, -5};

void ShowParticle() {
    Particle::Show("ParticleCoinUI", GameSystem::Instance().CoinPos() + BurstOffset);
}

} // namespace

MoneyBoost::MoneyBoost(eRewardStyle style, Bonus epicPorfit, int leastExtraTenths)
    : Boost({.style = style, .offerSeconds = 180}), bonus(epicPorfit), leastTenths(leastExtraTenths) {}

void MoneyBoost::SetState(eCoolDownStateNow state) {
    if (state == eCoolDownStateNow::Asking) {
        // Must come before `Boost::SetState`, which queues the popup that shows the amount. The
        // object is left as it is while asking.
        SetRewardNow();
    } else {
        ShowInCamp(state == eCoolDownStateNow::Available);
    }
    Boost::SetState(state);
}

void MoneyBoost::AdsActCallBack() {
    ValueSystem::Instance().AddMoney(rewardNow, true);
    ShowParticle();
    SetState(eCoolDownStateNow::CoolDown);
}

void MoneyBoost::SetRewardNow() {
    // The upper end is left out, so the 1 added lets forty tenths come up. 10 tenths give a luck
    // of 2, and 40 give 5.
    const int tenths = App().Dice().Range(leastTenths, MostExtraTenths + 1);
    const BigAmount luck = BigAmount::FromFloat(1 + static_cast<float>(tenths) * 0.1F);
    const BigAmount income = PlayerDataSystem::Instance().GetTrainingMoneyPer();
    // With an income of 100, a luck of 2 and a bonus of 1 this is 400.
    rewardNow = (income * 2 * luck * BigAmount::FromFloat(bonus())).Round();
}

} // namespace tuskhold
