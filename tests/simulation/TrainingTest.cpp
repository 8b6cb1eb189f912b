/*
 * Plays orcs through the training grounds of a simulated camp and checks where they stand, what
 * they wear, how long they take and what they pay. A test first builds a Camp or Game from a small
 * record. It then puts orcs at a ground through Camp's static functions and moves time on with
 * Step, Run or Await until an orc is in the state it wants to look at. Time stands still between
 * those calls, so orcs sent in a row arrive together, and a Step between two of them can change
 * what the second one finds. The tests at the end leave the orcs aside and cover how grounds are
 * unlocked and when the tip shows.
 */
#include "boosts/InstructorSystem.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "simulation/Camp.h"
#include "simulation/path/PathNodeTable.h"
#include "simulation/training/TraingBaseObject.h"
#include "simulation/training/TrainingObject.h"
#include "ui/effects/FlyObject.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

using testing::ElementsAre;

// Element i is the orc that was sent i-th, and the tests rely on that order when they expect a
// certain spot or line place. The pointers own nothing.
std::vector<Orc*> SendTo(const std::string& ground, int count) {
    std::vector<Orc*> orcs(count);
    std::ranges::generate(orcs, [&] { return &Camp::AtGround(ground); });
    return orcs;
}

// An index past the last spot throws from at(), which fails the test instead of reading beyond the
// list.
Vec3 SpotPos(const std::string& ground, int index) {
    return Camp::Ground(ground).TrainingPos().at(index)->Position();
}

// A dot product above 0.999 allows an angle of about 2.5 degrees. Height counts too, and the place
// must differ from the orc's own position, or there is no direction to normalize.
bool LooksAt(const Orc& orc, const Vec3& place) {
    return glm::dot(FacingOf(orc), glm::normalize(place - orc.Position())) > 0.999F;
}

TEST(Training, EveryGroundHasTheSpotsForItsHighestCapacity) {
    const Camp camp(CampRecord::Busy());
    const auto& table = ResourceStation::LoadJson<TrainingTable>();
    // ElementsAre fixes the order as well as the content. A new ground therefore fails here first,
    // and it also needs an entry in the maps of the tests below that go through all grounds.
    EXPECT_THAT(table.GetListID(), ElementsAre("T1", "T2", "T3", "T4", "T5", "T6", "T7", "T101"));
    for (const std::string& id : table.GetListID()) {
        SCOPED_TRACE(id);
        const std::vector<SceneObject*>& spots = Camp::Ground(id).TrainingPos();
        EXPECT_EQ(Camp::Ground(id).ID(), id);
        EXPECT_EQ(ResourceStation::LoadJson<PathNodeTable>().NodeType(id), eNodeType::Training);
        // These two have exactly two markers whatever their SpaceMax, so the count and spacing
        // checks further down cannot apply to them.
        if (id == "T2" || id == "T6") {
            // Every rider enters at the first and comes out at the second.
            ASSERT_EQ(spots.size(), 2);
            EXPECT_EQ(spots[0]->Name(), "Entry");
            EXPECT_EQ(spots[1]->Name(), "Exit");
            EXPECT_GT(glm::distance(spots[0]->Position(), spots[1]->Position()), 1);
            continue;
        }
        // Has to be an ASSERT, since the loops below index the spots up to SpaceMax - 1. Spare
        // spots are allowed.
        ASSERT_GE(std::ssize(spots), table.SpaceMax(id));
        // Two orcs never share a spot, however full the ground.
        for (int one = 0; one < table.SpaceMax(id); ++one) {
            // Staying below `one` visits each pair once and never compares a spot with itself:
            // three spots give (1, 0), (2, 0) and (2, 1).
            for (int other = 0; other < one; ++other) {
                EXPECT_GT(glm::distance(spots[one]->Position(), spots[other]->Position()), 1) << one << ", " << other;
            }
        }
    }
}

TEST(Training, EachLineBendsItsOwnWayAndItsOrcsComeToRestOnIt) {
    // Place 8 of each line, in places from the ground's node.
    const std::map<std::string, Vec2> ninthPlaces{{"T1", {6, 2}},  {"T2", {4, 4}},    {"T3", {2, -6}},
                                                  {"T4", {6, -2}}, {"T5", {1, -5}},   {"T6", {-2, 6}},
                                                  {"T7", {4, 4}},  {"T101", {-3, -5}}};
    // A line of 10 has room for all nine orcs that are sent to wait, so none is turned away.
    Camp camp({.grounds = CampRecord::Busy().grounds, .line = 10});
    std::map<std::string, std::vector<Orc*>> lines;
    for (const auto& [id, place] : ninthPlaces) {
        // This orc occupies the ground, so that the nine after it queue at places 0 to 8. The step
        // lets it be taken in before they arrive, which matters at T101, where orcs that come
        // together train together.
        Camp::AtGround(id);
        camp.Step();
        lines[id] = SendTo(id, 9);
        // From the front, so that those behind the bend have to find their way round it.
        for (const Orc* orc : lines[id]) {
            orc->Object().SetPosition(NodePos(id));
        }
    }
    camp.Run(8, Coarse);
    for (const auto& [id, place] : ninthPlaces) {
        SCOPED_TRACE(id);
        // Places are 2.2 apart, so {6, 2} for T1 means 13.2 along x and 4.4 along z from the node.
        // The sum is done in floats, hence the tolerance, while the check against GetLinePos below
        // is exact because an orc has to end right on its place.
        EXPECT_LT(glm::distance(lines[id][8]->Position(), NodePos(id) + 2.2F * Vec3(place.x, 0, place.y)), 1e-3F);
        for (int index = 0; index < 9; ++index) {
            EXPECT_EQ(lines[id][index]->Position(), Camp::Ground(id).GetLinePos(index));
        }
        EXPECT_TRUE(LooksAt(*lines[id][1], NodePos(id)));
    }
}

// With two spots and two line places, five orcs split into two that train, two that wait and one
// that goes on to the station. Raising the level then lets the third orc in while the first two
// are still busy, so it has to get slot 2.
TEST(Training, SlotsAreTakenLowestFirstAndAFullGroundIsDropped) {
    Camp camp({.grounds = {"T1"}, .capacity = 2, .line = 2});
    const std::vector<Orc*> orcs = SendTo("T1", 5);
    EXPECT_EQ(Camp::Count(eOrcState::MoveToTrainingSpot), 2);
    EXPECT_EQ(Camp::Count(eOrcState::WaitTrainingLine), 2);
    EXPECT_EQ(orcs[4]->StateNow(), eOrcState::MoveToStation);

    const SceneObject& thirdProp = *Camp::Ground("T1").TrainingPos()[2]->Parent();
    EXPECT_FALSE(thirdProp.IsActiveSelf());
    camp.Run(15, Coarse);
    // The level is written straight into the player's record, so CheckSpace has to be called for
    // the ground to take it up and show the third prop.
    PlayerDataSystem::Instance().GetTrainingValueState("T1").SpaceLevel = 3;
    Camp::Ground("T1").CheckSpace();
    EXPECT_TRUE(thirdProp.IsActiveSelf());
    camp.Await(*orcs[2], eOrcState::DoTraining);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(orcs[index]->Position(), SpotPos("T1", index));
    }
    EXPECT_TRUE(LooksAt(*orcs[2], thirdProp.Position()));

    camp.Await(*orcs[3], eOrcState::MoveToTrainingSpot);
    // Read as soon as the fourth orc is called up, when a slot has just come free. If the first
    // orc has finished nothing yet, it still holds slot 0 and the free one must be 1. If it has
    // finished, 0 is the lowest free slot, whether or not the second is done too.
    const int freed = orcs[0]->finishTrainings.empty() ? 1 : 0;
    camp.Await(*orcs[3], eOrcState::DoTraining);
    EXPECT_EQ(orcs[3]->Position(), SpotPos("T1", freed));
}

TEST(Training, AnOrcTurnsAwayAtTheJunctionWhenItsGroundHasFilled) {
    Camp camp({.grounds = {"T1"}});
    Orc& late = Camp::AtGate("G0");
    camp.Await(late, eOrcState::MoveToTraining);
    EXPECT_THAT(late.trainings, testing::UnorderedElementsAre("T1", "T101"));

    // Both grounds that the late orc could choose are filled while it walks. Two orcs are enough
    // for T1. At T101 the step starts the first orc's batch, so the second has to take the line.
    SendTo("T1", 2);
    Camp::AtGround("T101");
    camp.Step();
    Camp::AtGround("T101");
    camp.Await(late, eOrcState::MoveToStation);
    // Which of its two grounds it was heading for is left open, so either junction will do. What
    // counts is that it turned off there without having trained.
    EXPECT_TRUE(late.IsAt(NodePos("Avenue0")) || late.IsAt(NodePos("Avenue1")));
    EXPECT_TRUE(late.finishTrainings.empty());
}

TEST(Training, EachKindTrainsInItsOwnModelAndPaysTwiceItsReward) {
    const std::map<std::string, std::string> models{{"T1", "orc_chop"},    {"T2", "orc_swamp"}, {"T3", "orc_boxing"},
                                                    {"T4", "orc_archery"}, {"T5", "orc_p"},     {"T6", "orc_wolf_run"},
                                                    {"T7", "orc_magic"},   {"T101", ""}};
    Camp camp({.grounds = CampRecord::Busy().grounds, .time = 50});
    for (const auto& [id, model] : models) {
        SCOPED_TRACE(id);
        // Read anew for each ground, so that the pay of earlier grounds does not count towards
        // this one.
        const BigAmount before = ValueSystem::Instance().Money();
        const Orc& orc = Camp::AtGround(id);
        camp.Await(orc, eOrcState::DoTraining);
        EXPECT_THAT(ModelOf(orc), testing::StartsWith(model));
        EXPECT_FALSE(orc.Object().Find("//Walker")->IsActiveSelf());

        // Await answers the seconds that it took. Time moves in coarse steps here, so the start
        // and the end may each be off by one, which gives the tolerance of two steps.
        EXPECT_NEAR(camp.Await(orc, eOrcState::MoveToTrainingEnter), 20.8, 2 * Coarse);
        EXPECT_EQ(ValueSystem::Instance().Money() - before,
                  2 * ResourceStation::LoadJson<TrainingTable>().RewardValue(id) *
                      ResourceStation::LoadJson<TrainingRewardTable>().RewardValue(1));
        EXPECT_NE(TheScene().FindComponent<FlyCoin>(), nullptr);
        EXPECT_EQ(ModelOf(orc), "");
        EXPECT_TRUE(orc.Object().Find("//Walker")->IsActiveSelf());
        EXPECT_TRUE(IsSamePlace(orc.EndTraining_ParticleCoinPos(), orc.Position() + Vec3(0, 5.5F, 0)));

        camp.Await(orc, eOrcState::MoveToStation);
        EXPECT_EQ(orc.Position(), NodePos(id));
        EXPECT_THAT(orc.finishTrainings, ElementsAre(id));
    }
    // The money is booked at once, but the shown amount only catches up as the flying coins land.
    // The run gives the last of them time to do so.
    camp.Run(5, Coarse);
    EXPECT_EQ(ValueSystem::Instance().ShowMoney(), ValueSystem::Instance().Money()) << "every coin has arrived";
    EXPECT_THAT(camp.log.errors, testing::IsEmpty());
}

TEST(Training, AMageFacesItsTargetAndAnArcherTheRange) {
    Camp camp({.grounds = {"T4", "T7"}, .capacity = 3});
    const Orc& archer = Camp::AtGround("T4");
    const std::vector<Orc*> mages = SendTo("T7", 3);
    camp.Run(10, Coarse);
    // The archer is held to a fixed heading and not to a target object, so the check does not
    // depend on where it stands.
    EXPECT_GT(glm::dot(FacingOf(archer), Euler({0, -84.5F, 0}) * AxisForward), 0.999F);

    SceneObject& circle = Camp::Ground("T7").Object();
    // The numbers in the target names do not follow the slots: slots 0, 1 and 2 face targets 2, 3
    // and 1.
    EXPECT_TRUE(LooksAt(*mages[0], circle.Find("//Target2")->Position()));
    EXPECT_TRUE(LooksAt(*mages[1], circle.Find("//Target3")->Position()));
    EXPECT_TRUE(LooksAt(*mages[2], circle.Find("//Target1")->Position()));
}

TEST(Training, ARidersTimerRidesAlongFacingTheCamera) {
    Camp camp({.grounds = {"T6"}});
    const Orc& rider = Camp::AtGround("T6");
    const SceneObject& timer = *rider.Object().Find("Timer");
    camp.Await(rider, eOrcState::DoTraining);
    EXPECT_EQ(rider.Position(), Camp::Ground("T6").Object().Position() + Vec3(0, 0, 8));

    const Vec3 start = timer.Position();
    camp.Run(12, Coarse);
    camp.RunFrames(2);
    EXPECT_GT(glm::distance(timer.Position(), start), 5);
    // The expected rotation is fixed in the world. A timer that simply turned with its rider would
    // fail here, as the rider has moved on by then.
    EXPECT_GT(glm::dot(timer.Rotation() * AxisForward, Euler({33.5F, -130, 0}) * AxisForward), 0.999F);

    camp.Await(rider, eOrcState::MoveToTrainingEnter);
    EXPECT_EQ(rider.Position(), SpotPos("T6", 1));
}

TEST(Training, TheInstructorDoublesThePaceOnlyWhileHeIsThere) {
    Camp camp({.grounds = {"T1"}});
    const Orc& orc = Camp::AtGround("T1");
    const Animator& golem = Camp::Ground("T101").Object().Find("//Golem")->Require<Animator>();
    camp.Await(orc, eOrcState::DoTraining);

    // Fifteen seconds at double pace do thirty seconds' worth of training. The thirty that are
    // expected after the boost ends make sixty in all, so a boost that lasted too long or was lost
    // would shift the result.
    GameSystem::InstructorSystem().DoActive();
    camp.Run(15, Coarse);
    EXPECT_FLOAT_EQ(orc.AnimatorOrcTraining()->Speed(), 2);
    EXPECT_FLOAT_EQ(golem.Speed(), 2);

    GameSystem::InstructorSystem().SetState(eCoolDownStateNow::CoolDown);
    EXPECT_FLOAT_EQ(golem.Speed(), 1);
    EXPECT_NEAR(camp.Await(orc, eOrcState::MoveToTrainingEnter), 30, 3 * Coarse);
}

TEST(Training, TheGolemTakesABatchAndLatecomersWaitForTheNext) {
    Camp camp({.time = 50, .capacity = 4, .line = 12});
    const std::vector<Orc*> orcs = SendTo("T101", 3);
    camp.Step();
    // There is a seat left, as capacity is 4 and only three came. The late orc must wait all the
    // same, because the batch closed in the step before.
    const Orc& late = Camp::AtGround("T101");
    const SceneObject& figure = *Camp::Ground("T101").TrainingPos()[0]->Parent();
    EXPECT_FALSE(figure.IsActiveSelf());

    camp.Await(*orcs[0], eOrcState::DoTraining);
    EXPECT_EQ(Camp::Count(eOrcState::DoTraining), 3);
    EXPECT_TRUE(figure.IsActiveSelf());
    EXPECT_EQ(late.Position(), Camp::Ground("T101").GetLinePos(0));

    camp.Await(*orcs[0], eOrcState::MoveToTrainingEnter);
    EXPECT_EQ(Camp::Count(eOrcState::DoTraining), 0);
    EXPECT_FALSE(figure.IsActiveSelf());
    camp.Await(late, eOrcState::DoTraining);
    EXPECT_EQ(late.Position(), SpotPos("T101", 0));
}

TEST(Training, TheSecondCatapultTakesWhatCapacityIsLeftAndBothThrowEveryNineSeconds) {
    Camp camp({.grounds = {"T5"}, .capacity = 6, .line = 8});
    const std::vector<Orc*> orcs = SendTo("T5", 9);
    // All nine arrive before any time passes, so the line fills up with eight and the ninth is
    // dropped although six seats are empty. Once those six are taken, two are left waiting.
    EXPECT_EQ(orcs[8]->StateNow(), eOrcState::MoveToStation) << "the line was full, whatever the seats";
    camp.WaitFor([] { return Camp::Count(eOrcState::DoTraining) == 6; }, 30, Coarse);
    for (int seat = 0; seat < 6; ++seat) {
        EXPECT_EQ(orcs[seat]->Position(), SpotPos("T5", seat));
    }
    EXPECT_EQ(Camp::Count(eOrcState::WaitTrainingLine), 2);

    const auto catapults = Camp::Ground("T5").Object().GetInChildren<Animator>();
    const auto isHeld = [](const Animator* animator) { return !animator->IsEnabled(); };
    camp.WaitFor([&] { return std::ranges::any_of(catapults, isHeld); });
    const Animator& held = **std::ranges::find_if(catapults, isHeld);
    // Waits for the catapult to be held and only then for its release, so the time returned is
    // that of a throw. With the second wait alone, a call made while the animator runs would
    // return at once.
    const auto nextThrow = [&] {
        camp.WaitFor([&] { return !held.IsEnabled(); });
        camp.WaitFor([&] { return held.IsEnabled(); });
        return App().Time().now;
    };
    // Kept in a variable because C++ does not say which side of a minus is evaluated first.
    const double first = nextThrow();
    EXPECT_NEAR(nextThrow() - first, 9, 0.1);
}

TEST(Training, OnlyTheModelThatAnOrcWearsIsDrivenAndItComesFresh) {
    Camp camp({.grounds = {"T1"}, .time = 50});

    // An orc at the golem wears nothing. The outfit that it landed in has gone on to some recruit.
    const Orc& fighter = Camp::AtGround("T101");
    camp.Await(fighter, eOrcState::DoTraining);
    for (int recruits = 0; recruits < 40; ++recruits) {
        Orc::Spawn(false);
    }
    camp.RunFrames(2);
    for (const Orc* orc : Camp::Orcs()) {
        // The fighter is let through before its animator is asked for, since it wears no outfit to
        // be driven.
        EXPECT_TRUE(orc == &fighter || orc->AnimatorOrcTraining()->Speed() == 1);
    }

    Orc& recruit = *Camp::Orcs().back();
    const std::string outfit = ModelOf(recruit);
    // Leaves the outfit in another state and at another speed before it is taken off, so that
    // anything carried over to the next wearing would show below.
    recruit.PlayStandBy(true, true);
    recruit.SetOrcSpeed(0.25F);
    recruit.ChangeOrcObject(nullptr);
    const Animator& again = recruit.AttachModel(eBundle::CommonOrc, outfit).Require<Animator>();
    EXPECT_EQ(again.CurrentState(), "Walk");
    EXPECT_EQ(again.Speed(), 1);
    recruit.PlayStandBy(true, true);
    EXPECT_EQ(again.CurrentState(), "StandBy");
}

TEST(TrainingBase, ANewGameGetsTheGolemOnceAndKeepsIt) {
    Game game({.record = R"({"FeatureTip":7})"});
    EXPECT_EQ(GameSystem::Instance().TrainingObjects().size(), 1);
    game.Restart();
    EXPECT_TRUE(GameSystem::Instance().TrainingObjects().contains("T101"));
    // The count covers both sessions, so a second unlock after the restart would make it 2.
    EXPECT_EQ(std::ranges::count(game.AnalyticsEvents(), "UnlockTraining_T101"), 1);
}

TEST(TrainingBase, UnlockingBuildsAGroundOnceAndShowsIt) {
    Camp camp;
    TraingBaseObject& base = GameSystem::Instance().TraingBaseObject();
    base.UnlockTraining("T1");
    EXPECT_FALSE(Game::Find("TrainingBase/Plots/T1").IsActiveSelf());
    EXPECT_TRUE(Game::Find("TrainingBase/Plots/T2").IsActiveSelf());
    camp.Run(1.1);
    EXPECT_EQ(&base.FirstTrainingObject(), &Camp::Ground("T1"));
    EXPECT_LT(
        glm::distance(Camera::Main()->WorldToScreen(Camp::Ground("T1").Object().Position()), Game::ScreenCenter()), 2);

    base.UnlockTraining("T1");
    // The text has to match the logged message letter for letter.
    EXPECT_THAT(camp.log.errors, ElementsAre("T1 is already unlcock"));
    EXPECT_EQ(base.TrainingObjects().size(), 2);
}

TEST(TrainingBase, TheTipShowsWhileALockedGroundIsAffordable) {
    const Camp camp({.grounds = {"T1"}});
    const BigAmount price = ResourceStation::LoadJson<TrainingTable>().UnlockCost("T2");
    ValueSystem::Instance().SetMoney(price);
    EXPECT_TRUE(Game::Find("TrainingBase/Tip").IsActiveSelf());
    // One below the price must hide the tip, which also means that no other locked ground may cost
    // less than T2.
    ValueSystem::Instance().SetMoney(price - 1);
    EXPECT_FALSE(Game::Find("TrainingBase/Tip").IsActiveSelf());
}

} // namespace
} // namespace tuskhold
