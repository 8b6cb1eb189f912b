/*
 * Checks the text and the step logic of the tutorial. One test cuts plain strings into typing
 * stages without a Game; the others start a Game and tap through lines, measure them in four
 * languages, or swap in a small step table. The recorded sounds tell how many taps were taken, so
 * they are emptied with Take before the part that counts.
 */
#include "engine/widgets/Text.h"
#include "foundation/tables/LocalizationTable.h"
#include "harness/Opening.h"
#include "tutorial/TutorialSystem.h"
#include "tutorial/Typewriter.h"
#include "ui/UIStation.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string& StepNow() {
    return TutorialSystem::Instance().CurrStep().Step;
}

TEST(Typewriter, SplitsNeitherACharacterNorATag) {
    // Each stage holds the whole visible text, with the untyped rest in a fully transparent
    // colour, so the layout need not shift. Three visible characters give three stages, although
    // the last two take three and four bytes in UTF-8; tags add none.
    EXPECT_THAT(TypingStages("a<color=#FF0000FF>牙</color>𠮷"),
                ElementsAre("a<color=#00000000>牙𠮷</color>", "a<color=#FF0000FF>牙<color=#00000000>𠮷</color>",
                            "a<color=#FF0000FF>牙</color>𠮷<color=#00000000></color>"));
    EXPECT_THAT(TypingStages(""), ElementsAre());
}

TEST(Theater, OneTapCompletesALineAndOnlyTheNextAdvances) {
    Game game;
    game.Run(1.2);
    const auto& line = Game::Find<Text>("Theater//Line");
    EXPECT_THAT(line.GetText(), HasSubstr("<color=#00000000>"));
    game.Tap(Game::ScreenCenter());
    game.Run(1);
    // Neither a second of waiting nor the back key may move past the finished line.
    game.Back();
    EXPECT_EQ(line.GetText(), Localized("Tutorial_Welcome_1"));
    EXPECT_TRUE(Opening::WantedTap());

    game.sounds.Take();
    game.Tap(Game::ScreenCenter());
    EXPECT_THAT(game.sounds.Take(), ElementsAre("ButtonNo"));
    EXPECT_FALSE(Opening::WantedTap());
}

TEST(Theater, EveryLineFitsInEveryLanguage) {
    for (const auto language : {eSystemLanguage::English, eSystemLanguage::ChineseTraditional,
                                eSystemLanguage::ChineseSimplified, eSystemLanguage::Japanese}) {
        Game game({.language = language});
        while (Opening::AwaitTap(game)) {
            for (Text* text : Game::Find("Theater").GetInChildren<Text>()) {
                if (text->IsLive()) {
                    EXPECT_FALSE(text->Layout().overflows) << text->GetText();
                    EXPECT_THAT(text->Layout().missing, testing::IsEmpty()) << text->GetText();
                }
            }
            // Move comes after the measuring, since it takes the tap that ends the present line.
            Opening::Move(game);
        }
    }
}

TEST(TutorialSystem, FollowsTheRulesOfItsTable) {
    // The rows chain by NextStep: Skipped, Auto, Waits, Stalled. The other two stay out of the
    // chain, Unreadable because its ID is no number.
    Game game({.assetFiles = {{"Table/TutorialTable.json", R"({
        "Unreadable": {"ID": "first"},
        "NotDue": {"ID": "00000004", "HadTip": "3"},
        "Skipped": {"ID": "00000001", "Event": "ClickClose", "TouchCondition": "A", "TouchParameter2": "x", "NextStep": "Auto"},
        "Auto": {"ID": "00000001", "Event": "Theater", "Parameter1": "Act1_1", "Parameter2": "tRUE",
                 "TouchCondition": "Act1_1", "NextStep": "Waits"},
        "Waits": {"ID": "00000001", "TouchCondition": "B", "TouchTip": "1", "NextStep": "Stalled"},
        "Stalled": {"ID": "00000002", "HadTip": "4", "TouchCondition": "C", "TouchParameter2": "x"}})"}}});
    TutorialSystem& tutorial = TutorialSystem::Instance();
    game.sounds.Take();
    Opening::PlayTo(game, "Waits");
    EXPECT_THAT(game.sounds.Take(), ElementsAre("ButtonNo", "ButtonNo")) << "The third line needs no tap.";
    EXPECT_FALSE(UIStation::IsExist(eUI::Training)) << "A step that is skipped performs nothing.";
    EXPECT_TRUE(game.log.Has("tip id : first Try Parse error !!!"));

    // Conditions match by case, and tips alone do not finish a step, so Waits stays until B.
    tutorial.DoneStep("b");
    tutorial.ActiveTipTask("UnlockTraining");
    tutorial.ActiveTipTask(eFeatureTip::GameOpening);
    EXPECT_EQ(StepNow(), "Waits");

    tutorial.DoneStep("B");
    game.Run(1);
    EXPECT_TRUE(game.log.Has("TouchTip(UnlockTraining) : UnlockTraining"));
    EXPECT_EQ(StepNow(), "Stalled");
    EXPECT_TRUE(tutorial.IsTeaching());
}

} // namespace
} // namespace tuskhold
