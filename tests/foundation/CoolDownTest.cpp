/*
 * Drives a small feature through its phases of waiting, being on offer, asking and being in
 * effect, and records what its observers hear. The fixture is the observer: it registers with the
 * feature, starts it and gathers the phases and the remaining seconds into lists. Most tests let
 * game time run and compare the lists, while the effect's end is set by the device's clock.
 */
#include "foundation/cooldown/CDStates.h"
#include "harness/Game.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using enum eCoolDownStateNow;

// Replaces a phase's computed length by a fixed one, so tests needn't depend on the game's tables,
// and keeps the rest of the phase as it is.
template <class Phase, int Length>
struct Lasting : Phase {
    using Phase::Phase;
    double CDSecondMath() override { return Length; }
};

/// Waits 10 s, is on offer for 3 s, and is in effect until `effectEnd`.
struct Feature : CoolDownSystem {
    DateTime EffectTime() const override { return effectEnd; }
    DateTime EndTime() const override { return effectEnd; }
    int AddActTime() const override { return 0; }
    void AdsActCallBack() override { SetState(Active); }

    // Each state enters a new phase object, also when the state is the present one, which is how a
    // restart begins its count afresh.
    void SetState(eCoolDownStateNow state) override {
        if (state == CoolDown) {
            Enter<Lasting<CDStateCoolDown, 10>>(*this);
        } else if (state == Available) {
            Enter<Lasting<CDStateAvailable, 3>>(*this);
        } else if (state == Asking) {
            Enter<CDStateAsking>(*this);
        } else {
            Enter<CDStateActive>(*this);
        }
    }

    DateTime effectEnd;
};

class Cooldowns : public testing::Test, public ICoolDownObserver, public IActiveTimeObserver {
protected:
    Cooldowns() {
        feature.RegisterCD(*this);
        // Registering twice must not bring each message twice; the exact lists of phases would
        // show it.
        feature.RegisterCD(*this);
        feature.RegisterActTime(*this);
        // Comes after the registration so that the first cooldown is already recorded.
        feature.Init();
    }

    void OnCD(eCoolDownStateNow stateNow, std::type_index type) override {
        EXPECT_EQ(type, typeid(Feature));
        phases.push_back(stateNow);
    }

    void OnActTime(eCoolDownStateNow /*stateNow*/, double second, std::type_index /*type*/) override {
        seconds.push_back(second);
        if (asksAtOnce) {
            // Ends the phase from within its own report of the time, so the phase is left while
            // its step is still running.
            feature.DoAsk();
        }
    }

    Game game{{.scene = ""}};
    Feature feature;
    std::vector<eCoolDownStateNow> phases;
    std::vector<double> seconds;
    bool asksAtOnce = false;
};

TEST_F(Cooldowns, AnOfferComesCountsDownAndRunsOut) {
    game.Run(9.9);
    EXPECT_THAT(phases, ElementsAre(CoolDown));
    EXPECT_TRUE(seconds.empty());

    game.Run(5);
    // After 14.9 s the wait has ended at 10 and the offer at 13, and a new wait is on.
    EXPECT_THAT(phases, ElementsAre(CoolDown, Available, CoolDown));
    // Three seconds at 60 steps each. Only the offer reports time; the wait is silent.
    EXPECT_NEAR(seconds.size(), 180, 1);
    EXPECT_TRUE(std::ranges::is_sorted(seconds, std::greater()));
    EXPECT_LE(seconds.back(), 0);
}

TEST_F(Cooldowns, ARestartTellsNobodyAndCountsScaledTimeAnew) {
    game.Run(9);
    feature.SetState(CoolDown);
    App().SetTimeScale(2);
    game.Run(4.9);
    // At double speed 4.9 s count as 9.8, just short of 10, and the next 0.2 s pass it. Had the
    // nine seconds before the restart counted, the wait would have been over long ago.
    EXPECT_THAT(phases, ElementsAre(CoolDown));
    game.Run(0.2);
    EXPECT_TRUE(feature.IsShow());
}

TEST_F(Cooldowns, AnEffectFollowsTheWallClockWhenAsked) {
    feature.DoActive();
    // The end of the effect still has its default value, which is past, so the effect is over as
    // soon as it begins.
    EXPECT_THAT(phases, ElementsAre(CoolDown, Active, CoolDown));
    EXPECT_TRUE(seconds.empty());

    feature.effectEnd = game.device.now + 1h;
    feature.DoActive();
    game.MoveClock(59min);
    // Moving the clock passes no game time, so the phase must be told to look at the clock again;
    // 60 of the 3600 seconds are left.
    feature.UpdateCD();
    game.Step();
    EXPECT_NEAR(seconds.back(), 60, 0.1);
}

TEST_F(Cooldowns, APhaseThatAnObserverEndsInItsFirstStepStopsCounting) {
    asksAtOnce = true;
    game.Run(20);
    EXPECT_THAT(phases, ElementsAre(CoolDown, Available, Asking));
    // A second report would mean that the phase went on counting after it had been left.
    EXPECT_EQ(seconds.size(), 1U);
}

} // namespace
} // namespace tuskhold
