/*
 * Checks that preferences read back at once, reach the files, and behave predictably when a write
 * fails. Reads answer from the current values while the disk may still be busy, so the tests
 * compare both the live values and those found after a restart. Failures are injected through the
 * in-memory files, and are seen either in the callback given to SetInOrder or as a warning in the
 * log.
 */
#include "engine/device/Preferences.h"

#include "engine/core/Error.h"
#include "harness/Game.h"

#include <gmock/gmock.h>

#include <latch>

namespace tuskhold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::vector<std::string> Keys{"First", "Second", "Flag"};

GameSetup WithOldValues() {
    return {.scene = "", .preferences = {{"First", "old"}, {"Second", "old"}, {"Flag", "old"}}};
}

// The callback keeps a reference to `failures` and may run in a later frame, so the list must
// outlive the pending writes.
void SetAllTo(const std::string& value, std::vector<std::string>& failures) {
    ThePreferences().SetInOrder({{Keys[0], value}, {Keys[1], value}, {Keys[2], value}},
                                [&failures](const std::string& reason) { failures.push_back(reason); });
}

std::vector<std::string> Values() {
    return {ThePreferences().GetString(Keys[0]), ThePreferences().GetString(Keys[1]),
            ThePreferences().GetString(Keys[2])};
}

TEST(Preferences, ReadBackAtOnceAndInTheNextRun) {
    // A trailing newline is tolerated, so "7\n" reads as 7. "7up" is not wholly a number and
    // 9999999999 does not fit a 32-bit int, so both give the default 3.
    Game game({.scene = "", .preferences = {{"Edited", "7\n"}, {"Gone", "1"}, {"Word", "7up"}, {"Big", "9999999999"}}});
    ThePreferences().SetInt("Count", -12);
    ThePreferences().DeleteKey("Gone");
    // The first round reads the values just set; the second reads what the restarted game found in
    // the files.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(ThePreferences().GetInt("Count"), -12);
        EXPECT_EQ(ThePreferences().GetInt("Edited"), 7);
        EXPECT_EQ(ThePreferences().GetInt("Word", 3), 3);
        EXPECT_EQ(ThePreferences().GetInt("Big", 3), 3);
        EXPECT_FALSE(ThePreferences().HasKey("Gone"));
        EXPECT_EQ(ThePreferences().GetString("Gone", "fallback"), "fallback");
        game.Restart();
    }
    EXPECT_EQ(game.files.Get("prefs/Count"), "-12");
}

TEST(Preferences, AFailureAtAnyOperationIsReportedAndLeavesWholeValuesInOrder) {
    constexpr int OperationsPerKey = 2;
    for (const auto breakDisk : {&MemoryFiles::FailAfter, &MemoryFiles::CutOffAfter}) {
        for (int allowed = 0; allowed <= 3 * OperationsPerKey; ++allowed) {
            SCOPED_TRACE(allowed);
            // A key counts as stored only when both of its operations went through. With 3
            // allowed, 3 / 2 = 1, so First is "brand new" while Second and Flag stay "old"; with 6
            // allowed nothing fails.
            const int written = allowed / OperationsPerKey;
            std::vector<std::string> expected(Keys.size(), "old");
            std::fill_n(expected.begin(), written, "brand new");

            Game game(WithOldValues());
            std::vector<std::string> failures;
            (game.files.*breakDisk)(allowed);
            SetAllTo("brand new", failures);
            game.Pause();
            // One broken batch gives one report, however many keys were left unwritten.
            EXPECT_EQ(failures.size(), written < 3 ? 1U : 0U);
            EXPECT_THAT(failures, Each(HasSubstr("No space left")));
            // The live values must fall back to match the files, which the same check after the
            // restart confirms.
            EXPECT_EQ(Values(), expected);

            game.Restart();
            EXPECT_EQ(Values(), expected);
        }
    }
}

TEST(Preferences, ASettingThatCannotBeStoredHoldsForTheRun) {
    Game game({.scene = ""});
    game.files.FailAfter(0);
    ThePreferences().SetInt("IsMuteBGM", 1);
    game.Step();
    // Unlike a failed SetInOrder, a failed SetInt keeps the new value in memory.
    EXPECT_EQ(ThePreferences().GetInt("IsMuteBGM"), 1);
    EXPECT_THAT(game.log.warnings, ElementsAre(HasSubstr("IsMuteBGM")));
}

/// A disk that does nothing until it is let go.
struct SlowFiles : MemoryFiles {
    void Write(const std::string& name, std::string_view bytes) override {
        // Blocks the writing thread until the latch opens; after that, later writes pass straight
        // through, since a latch does not close again.
        letGo.wait();
        MemoryFiles::Write(name, bytes);
    }

    std::latch letGo{1};
};

TEST(Preferences, FramesGoOnWhileTheDiskIsBusyAndAFailureDoesNotUndoALaterChange) {
    // Declared before the game, which holds a pointer to it, so that it is destroyed after the
    // game.
    SlowFiles disk;
    Game game({.scene = "", .dataFolder = &disk});
    std::vector<std::string> failures;
    disk.FailAfter(0);
    SetAllTo("failed", failures);
    // The injected failure strikes once: it breaks the first batch, and the second is stored.
    // Undoing the first must not overwrite "later".
    SetAllTo("later", failures);
    App().Frame(Game::FrameSeconds);
    EXPECT_THAT(Values(), testing::Each("later"));

    // The latch has to open before Quit, which waits for the outstanding writes.
    disk.letGo.count_down();
    game.Quit();
    EXPECT_EQ(failures.size(), 1U);
    EXPECT_EQ(disk.Get("prefs/Flag"), "later");
    EXPECT_THAT(Values(), testing::Each("later"));
}

TEST(Preferences, AnUnreadableFileIsSetAsideUnderANameThatIsNeverReused) {
    const std::string huge(Preferences::LongestValue + 1, 'x');
    Game game({.scene = "", .preferences = {{"Save", huge}}});
    EXPECT_TRUE(ThePreferences().HasKey("Save"));
    // The key exists, so the result is an empty text and not the fallback, which is for absent
    // keys.
    EXPECT_EQ(ThePreferences().GetString("Save", "fallback"), "");

    game.files.FailAfter(0);
    EXPECT_THROW(ThePreferences().SetAside("Save"), Error);
    // The failed attempt left the key in place and used up no number.
    EXPECT_EQ(ThePreferences().SetAside("Save"), "/data/Save.unreadable-1");
    EXPECT_FALSE(ThePreferences().HasKey("Save"));
    EXPECT_EQ(ThePreferences().SetAside("Save"), std::nullopt);

    ThePreferences().SetString("Save", "broken too");
    EXPECT_EQ(ThePreferences().SetAside("Save"), "/data/Save.unreadable-2");
    // The second set-aside must leave the first file as it was.
    EXPECT_EQ(game.files.Get("Save.unreadable-1").size(), huge.size());
    EXPECT_EQ(game.files.Get("Save.unreadable-2"), "broken too");
}

} // namespace
} // namespace tuskhold
