/*
 * Checks the missions from the counters that feed them to the popup where they are claimed.
 * Several tests use a table of five missions, so that the three rows on show and the order in
 * which others follow are known. Count drives a counter, Badge and Rows read back what the player
 * sees, and Claim taps. One test plays real trainings, and the last goes through the shipped table
 * in two languages and holds it against what the counters can reach.
 */
#include "boosts/achievements/AchievementManager.h"
#include "boosts/achievements/AchievementTable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "foundation/assets/AtlasStation.h"
#include "foundation/assets/ResourceStation.h"
#include "harness/Opening.h"
#include "simulation/Camp.h"
#include "ui/PopupPlay.h"

#include <gmock/gmock.h>

#include <map>

namespace tuskhold {
namespace {

using namespace PopupPlay;
using testing::ElementsAre;

/// The table holds Seats (2 seats for 700 coins), Few and More (1 and 2 trainings for 7 and 12 gems), Reached (1
/// frequency level) and Last (3 trainings).
GameSetup FewMissions(std::string_view changes = "{}") {
    return {.record = Records::OpeningDone(changes), .overlays = {"tests/boosts/few-missions"}};
}

void Count(const std::string& type, int times = 1) {
    for (int done = 0; done < times; ++done) {
        AchievementManager::Instance().AddRecordValue(type);
    }
}

/// 0 while it is transparent.
int Badge() {
    const Image& badge = Game::Find<Image>("//Missions/Tip");
    // The number is read back by comparing the sprite with Tip_1 to Tip_3, so a picture outside
    // those gives 0 as well.
    for (int count = 1; count <= 3 && badge.GetColor().a > 0; ++count) {
        if (badge.GetSprite() == AtlasStation::GetSprite(eBundle::IconSpriteAtlas, fmt::format("Tip_{}", count))) {
            return count;
        }
    }
    return 0;
}

std::vector<std::string> Rows() {
    std::vector<std::string> names;
    for (const SceneObject* row : Game::Find("//PopupAchievements/Panel/List/Content").Children()) {
        if (row->IsActiveSelf()) {
            names.push_back(row->Name());
        }
    }
    return names;
}

void Claim(Game& game, const std::string& id) {
    game.Tap("//Content/" + id + "/Claim");
}

TEST(Missions, AClaimPaysOnceAndOpensTheNextEvenOnTheFirstShowing) {
    Game game(FewMissions());
    Count("Ship_Seats");
    EXPECT_EQ(Badge(), 0);
    // Makes three in all where the mission asks for two: the badge shows it as met, and the
    // progress in the popup has to stop at 2.
    Count("Ship_Seats", 2);
    EXPECT_EQ(Badge(), 1);

    TapAndWait(game, "//Missions");
    EXPECT_EQ(Badge(), 0);
    EXPECT_THAT(Rows(), ElementsAre("Seats", "Few", "More"));
    EXPECT_EQ(TextAt("//Content/Seats/Detail"), "Raise Seats to Lv3");
    EXPECT_EQ(TextAt("//Content/Seats/Progress/Count/Now"), "2") << "no more than the target";
    EXPECT_EQ(TextAt("//Content/More/Detail"), "Finish 2 trainings");

    // Fixed before the first tap, so that the second falls on the same place whatever has become
    // of the button by then.
    const Spot button("//Content/Seats/Claim");
    game.sounds.Take();
    game.Tap(button);
    game.Tap(button);
    EXPECT_FALSE(AchievementManager::Instance().Complete("Seats"));
    game.Run(2);
    EXPECT_THAT(Rows(), ElementsAre("Few", "More", "Reached"));
    EXPECT_THAT(game.sounds.Take(), testing::Contains("AchievementFinish").Times(1));
    // The record starts with 2000, and the double tap pays the 700 once.
    EXPECT_EQ(Money(), 2700);
    EXPECT_EQ(ValueSystem::Instance().ShowMoney(), 2700);
}

TEST(Missions, TrainingsCountAnewOnceNoMissionWatchesThemAndTheListRunsOut) {
    Game game(FewMissions());
    Count("Ship_Frequency");
    // Few and More share this counter. Claiming Few leaves it at 2, as More still watches it, and
    // so More is met at once. With More claimed no open mission asks for trainings, so the count
    // is dropped and Last begins at 0. The two claims pay 7 and 12 gems, 19 together.
    Count("Orc_Trained", 2);
    TapAndWait(game, "//Missions");

    Claim(game, "Few");
    EXPECT_EQ(AchievementManager::NowValue("Orc_Trained"), 2);
    EXPECT_TRUE(Game::Find<Button>("//Content/Reached/Claim").IsInteractable()) << "met before it opened";
    Claim(game, "More");
    EXPECT_EQ(TextAt("//Content/Last/Progress/Count/Now"), "0");
    game.Run(2);
    EXPECT_EQ(TextAt("//Gems/Number"), "19");

    game.Back();
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
    EXPECT_EQ(Badge(), 1);

    // Gems are saved at once, and the missions with them.
    game.Kill();
    game.Restart();
    EXPECT_EQ(Badge(), 1);
    TapAndWait(game, "//Missions");
    EXPECT_THAT(Rows(), ElementsAre("Seats", "Reached", "Last"));
    Claim(game, "Reached");
    EXPECT_THAT(Rows(), ElementsAre("Seats", "Last"));
}

TEST(Missions, AFinishedTrainingCountsOnlyWhileAMissionAsksForIt) {
    Camp camp({.grounds = {"T1"}, .time = 50});
    const auto train = [&camp] {
        const Orc& orc = Camp::AtGround("T1");
        camp.Await(orc, eOrcState::MoveToTrainingEnter);
    };
    AchievementManager& missions = AchievementManager::Instance();
    ASSERT_TRUE(missions.IsNowMission(eAchievementTypeTitle::Orc, eAchievementTypeContent::Trained));
    train();
    EXPECT_EQ(AchievementManager::NowValue("Orc_Trained"), 1);

    // Enough to meet what the mission asks. Completing it, the last in the list, leaves none that
    // asks for trainings, and the next training must then leave the counter at 0.
    Count("Orc_Trained", 1000);
    ASSERT_TRUE(missions.Complete(missions.GetList().back()));
    train();
    EXPECT_EQ(AchievementManager::NowValue("Orc_Trained"), 0);
}

TEST(Missions, TheOpeningLeavesOneToClaimAndTheSideColumnInPlace) {
    Game game;
    Opening::Play(game);
    game.Run(2);
    EXPECT_EQ(Badge(), 1);
    EXPECT_EQ(Spot("//Buttons/Offline").pixel, Spot("//Main/Right/Places/Offline").pixel);
}

TEST(Missions, ASavedMissionThatTheTableLacksIsLoggedKeptAndIgnored) {
    Game game(FewMissions(R"({"AchievementNowStates": {"Gone": {"RewardState": 1}}})"));
    EXPECT_THAT(game.log.warnings, ElementsAre(testing::HasSubstr("Gone")));
    EXPECT_EQ(Badge(), 0);
    TapAndWait(game, "//Missions");
    EXPECT_THAT(Rows(), ElementsAre("Seats", "Few", "More"));
    game.Quit();
    // The unknown entry has to be written back with the rest, or a save would lose it by being
    // opened with this table.
    EXPECT_THAT(game.Stored("GameSave1"), testing::HasSubstr("Gone"));
}

TEST(Missions, TheShippedOnesUseEveryCounterAndEachCanBeMetAndFitsItsRow) {
    for (const eSystemLanguage language : {eSystemLanguage::English, eSystemLanguage::Japanese}) {
        Game game({.record = Records::TopLevel(), .language = language});
        const auto& table = ResourceStation::LoadJson<AchievementTable>();
        EXPECT_GE(table.Count(), 60);

        // How far a player can bring each counter.
        const auto key = &AchievementManager::AchievementType;
        using enum eAchievementTypeContent;
        // Levels start at 1, so a top level of n allows n - 1 upgrades. Trainings are not tied to
        // a level here and get a plain large number.
        std::map<std::string, int> most{{"Orc_Trained", 10'000},
                                        {"Gate_Build", 7},
                                        {"Ship_Seats", Record().GetShipValueState().CountLevel - 1},
                                        {"Ship_Frequency", Record().GetShipValueState().TimeLevel - 1}};
        for (const std::string gate : {"G0", "G1", "G2", "G3", "G4", "G5", "G6", "G7"}) {
            most[key(TitleOfGate(gate), Frequency)] = Record().GetGateValueState(gate).TimeLevel - 1;
        }
        for (const auto& [id, ground] : GameSystem::Instance().TrainingObjects()) {
            const TrainingValueState& top = Record().GetTrainingValueState(id);
            most[key(TitleOfGround(id), Value)] = top.RewardLevel - 1;
            most[key(TitleOfGround(id), Speed)] = top.TimeLevel - 1;
            most[key(TitleOfGround(id), Capacity)] = top.SpaceLevel - 1;
            most[key(TitleOfGround(id), Size)] = top.LineLevel - 1;
            most[key(TitleOfGround(id), Build)] = 1;
        }
        // The sizes are compared at the end, so a counter that no mission uses must not stay in
        // the map.
        most.erase("Orc_Build");

        TapAndWait(game, "//Missions");
        for (const std::string& id : table.GetListID()) {
            SCOPED_TRACE(id);
            // A type that the map lacks makes at() throw, so the table can have no counter beyond
            // these. Together with the equal sizes checked at the end, that makes the two sets of
            // counters the same.
            ASSERT_LE(table.Times(id), most.at(table.Type(id)));
            EXPECT_NE(Game::Find<Image>("//Content/" + id + "/Tile/Icon").GetSprite(), nullptr);
            for (const char* part : {"/Title", "/Detail"}) {
                Text& text = Game::Find<Text>("//Content/" + id + part);
                EXPECT_FALSE(text.GetText().empty() || text.Layout().overflows) << text.GetText();
            }
            // Set one short and then counted once, so that the mission is met by an ordinary step.
            // Raising clicked claims it without a tap, so the row need not be within reach of one.
            Record().AchievementRecords()[table.Type(id)] = table.Times(id) - 1;
            Count(table.Type(id));
            Game::Find<Button>("//Content/" + id + "/Claim").clicked.Raise();
        }
        EXPECT_EQ(table.DistinctTypes().size(), most.size());
        EXPECT_THAT(Rows(), testing::IsEmpty());
    }
}

} // namespace
} // namespace tuskhold
