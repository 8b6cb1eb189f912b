/*
 * Plays a busy camp for minutes or an hour and checks its books after every frame. An auditor
 * watches orcs change state, works out from the tables what each change should have earned, and
 * compares its own totals with the game's head count and money. Frame lengths come from a
 * function, either steady or ragged, so that rounding and skipped time get a chance to show.
 */
#include "boosts/AirshipSystem.h"
#include "boosts/ExpressSystem.h"
#include "boosts/InstructorSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/ValueSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "foundation/tables/EpicUpgradesTable.h"
#include "simulation/Camp.h"

#include <gmock/gmock.h>

#include <set>

namespace tuskhold {
namespace {

// These levels go both into the played record and into the auditor's sums, which would disagree if
// only one side changed.
constexpr int ProfitLevel = 3;
constexpr int GraduationLevel = 1;

CampRecord BusyCamp(int capacity, int line) {
    CampRecord record = CampRecord::Busy();
    record.shipSeats = 40;
    record.capacity = capacity;
    record.line = line;
    record.epics = {{"TrainingProfit", ProfitLevel},
                    {"GraduationProfit", GraduationLevel},
                    {"TrainingTime", 2},
                    {"MoveSpeed", 10},
                    {"AirShipCount", 10},
                    {"GateTime", 1}};
    return record;
}

/// Watches every orc from outside, and keeps its own books from the tables.
class Auditor {
public:
    // Has to run after every frame, because earnings are booked from changes between two looks. A
    // training that began and ended unseen would never be booked.
    void Look() {
        int inside = 0;
        for (const Orc* orc : Camp::Orcs()) {
            const eOrcState state = orc->StateNow();
            // Relies on the order of the enum: states from ChooseTraining on count as inside the
            // camp.
            inside += state >= eOrcState::ChooseTraining ? 1 : 0;
            // An orc seen for the first time gets an entry with state None, so its first look
            // counts as a change and starts its clock.
            Stay& stay = stays[orc];
            if (stay.state != state || stay.node != orc->currentNodeKey) {
                // Comes before the entry is overwritten, as it needs the state that was left.
                Book(*orc, stay.state);
                stay = {state, orc->currentNodeKey, App().Time().now};
            }
            ASSERT_LT(App().Time().now - stay.since, LongestStay) << EnumName(state) << " at " << stay.node;
        }
        ASSERT_EQ(ValueSystem::Instance().OrcCount(), inside);
        // Exact, with no tolerance, so the auditor must round at the same points as the game.
        ASSERT_EQ(ValueSystem::Instance().Money(), earned);
        mostInside = std::max(mostInside, inside);
    }

    std::set<std::string> groundsUsed;
    int graduates = 0;
    int mostInside = 0;

private:
    static constexpr double LongestStay = 120;

    struct Stay {
        eOrcState state = eOrcState::None;
        std::string node;
        double since = 0;
    };

    static BigAmount Bonus(const char* row, int level) {
        // Percent per level: a table value of 5 at level 3 gives 1 + 15 / 100 = 1.15.
        return 1 + BigAmount(ResourceStation::LoadJson<EpicUpgradesTable>().UpgradeValue(row) * level) / 100;
    }

    static BigAmount Reward(const std::string& ground) {
        return ResourceStation::LoadJson<TrainingTable>().RewardValue(ground) *
               ResourceStation::LoadJson<TrainingRewardTable>().RewardValue(CampRecord::Busy().reward) *
               Bonus("0", ProfitLevel);
    }

    void Book(const Orc& orc, eOrcState left) {
        if (left == eOrcState::DoTraining) {
            // Rounded down before doubling: a reward of 7.6 earns 14, not 15. The ground just
            // finished is the last in the list.
            earned += 2 * Reward(orc.finishTrainings.back()).Floor();
            groundsUsed.insert(orc.finishTrainings.back());
        }
        // Paid on entering this state, for the whole visit. Each ground adds a tenth of its
        // reward, rounded down, so 57 adds 5; the doubled and boosted sum is rounded once at the
        // end.
        if (orc.StateNow() == eOrcState::GraduationRaise) {
            BigAmount worth = ResourceStation::LoadJson<ValueTable>().OrcBaseReward();
            for (const std::string& ground : orc.finishTrainings) {
                worth += (Reward(ground) / 10).Floor();
            }
            earned += (2 * worth * Bonus("6", GraduationLevel)).Round();
            ++graduates;
        }
    }

    std::map<const Orc*, Stay> stays;
    BigAmount earned;
};

/// Plays a busy camp, with the boosts that touch it now and then, and audits it after every frame.
void RunAudited(const CampRecord& record, double seconds, const std::function<double()>& nextFrame) {
    constexpr double BoostInterval = 200;
    Camp camp(record, Camp::eShip::Sails);
    Auditor auditor;
    // The first boosts come after 100 seconds and the next ones 200 apart, so a five-minute run
    // gets them too.
    for (double nextBoost = BoostInterval / 2; App().Time().now < seconds;) {
        camp.Step(nextFrame());
        // A fatal assertion only leaves Look itself. This wrapper ends the run as well, at the
        // first frame that doesn't add up.
        ASSERT_NO_FATAL_FAILURE(auditor.Look()) << "after " << App().Time().now << " s";
        if (App().Time().now > nextBoost) {
            GameSystem::ExpressSystem().DoActive();
            GameSystem::InstructorSystem().DoActive();
            GameSystem::AirshipSystem().DoActive();
            nextBoost += BoostInterval;
        }
    }
    EXPECT_THAT(camp.log.errors, testing::IsEmpty());
    // Guards against a run that passes because little happened: all eight grounds were used, and
    // at least one full group of 15 graduated.
    EXPECT_EQ(auditor.groundsUsed.size(), 8);
    EXPECT_GE(auditor.graduates, 15);
    testing::Test::RecordProperty("graduates", auditor.graduates);
    testing::Test::RecordProperty("mostInside", auditor.mostInside);
}

/// Frames of no length, stalls beyond the longest frame, and everything between.
std::function<double()> Ragged(float usualLongest) {
    // The generator lives inside the function with a fixed seed, so each run gets the same
    // sequence and a failure can be repeated.
    return [dice = Random(7), usualLongest]() mutable -> double {
        const int roll = dice.Range(0, 20);
        return roll == 0 ? 0 : roll == 1 ? 0.5 : dice.Range(0.001F, usualLongest);
    };
}

// Small grounds turn most orcs away, so that some graduate in a short time.
TEST(LongRun, FiveMinutesOfRaggedFramesAddUp) {
    RunAudited(BusyCamp(5, 3), 300, Ragged(0.33F));
}

// Run these in a release build, with --gtest_also_run_disabled_tests.
TEST(LongRun, DISABLED_AnHourOfSteadyFramesAddsUp) {
    RunAudited(BusyCamp(8, 10), 3600, [] { return Game::FrameSeconds; });
}

TEST(LongRun, DISABLED_AnHourOfRaggedFramesAddsUp) {
    RunAudited(BusyCamp(8, 10), 3600, Ragged(0.05F));
}

} // namespace
} // namespace tuskhold
