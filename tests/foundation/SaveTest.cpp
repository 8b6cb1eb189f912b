/*
 * Checks that the player's record survives being written, read, damaged, interrupted and killed.
 * The record is kept twice, as GameSave1 and GameSave2, and the flag IsLoadBackupData tells which
 * copy is read first. Tests put texts into an in-memory file store, load them through
 * PlayerDataSystem, change something, and then kill or quit and restart the game to see what was
 * kept. Some use a bare engine with the record loaded by hand; others play the real scene, where
 * saves come with time, purchases, pauses and quits.
 */
#include "engine/device/Preferences.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/player/PlayerPrefsSystem.h"
#include "harness/Game.h"
#include "harness/Records.h"
#include "ui/PopupPlay.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace tuskhold {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Holds the record's members in the order in which they are written. The values are picked to show
// losses: IDs out of alphabetical order, fractions of a second down to a ten-millionth, a count
// beyond 32 bits, and money with more digits than a double can hold.
constexpr const char* FullRecord =
    R"({"AppVersion":"1.2","CloseAppTime":"2021-03-04T05:06:07.25+08:00",)"
    R"("CloseAppBoot":"3c6d1c4e-5d2a-4b8e-9f0a-1b2c3d4e5f60","CloseAppSinceBoot":360000000001,)"
    R"("FeatureTip":7,"Money":"123456789012345678901.5","Gem":12,"ShipValueState":{"TimeLevel":2,"CountLevel":3},)"
    R"("GateValueStates":{"G3":{"IsUnlock":true,"TimeLevel":4},"G0":{"IsUnlock":false,"TimeLevel":1}},)"
    R"("TrainingValueStates":{"T1":{"IsUnlock":true,"RewardLevel":5,"TimeLevel":6,"SpaceLevel":7,"LineLevel":8,)"
    R"("MoneyPer":"90"}},"FinishWar":["W2","W1"],)"
    R"("WarValueState":{"ID":"W3","NowCount":9,"WarEndTime":"2021-03-04T06:00:00+08:00"},)"
    R"("ExpeditionValueStates":{"EC1":{"IsUnlock":true,"CountLevel":2,"NowCount":1,)"
    R"("ComeBackTime":"2021-03-04T05:10:00.0000001+08:00"}},"AchievementRecords":{"Orc_Trained":5000000000},)"
    R"("AchievementNowStates":{"A1":{"RewardState":2}},"EpicUpgradesValueState":{"MoveSpeed":3,"TrainingProfit":0},)"
    R"("OfflineGetGem":"0001-01-01T00:00:00","OfflineWatchAds":["2021-03-03T23:00:00+08:00"]})";

/// Puts the process in a time zone for as long as it lives.
class InZone {
public:
    explicit InZone(const char* zone) {
        if (const char* present = std::getenv("TZ")) {
            // Copied into a string because the text behind getenv's pointer may change with the
            // setenv below.
            before = present;
        }
        setenv("TZ", zone, 1);
        // The C library takes over a changed TZ for certain only after tzset.
        tzset();
    }
    ~InZone() {
        // A variable that wasn't set before is removed again, since an empty TZ would mean
        // something else than none.
        before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> before;
};

// Asks for the instance at each call, so no reference is carried over a restart.
PlayerDataSystem& Player() {
    return PlayerDataSystem::Instance();
}

/// The engine alone, with the record loaded from those files.
class Saves : public Game {
public:
    explicit Saves(std::map<std::string, std::string> preferences = {})
        : Game({.scene = "", .preferences = std::move(preferences)}) {
        // With an empty scene the tests load the record themselves.
        Player().Init();
    }

    void Reload() {
        // The order matters: a planned file fault holds until the first run is dead, and is lifted
        // before the next one starts and reads.
        Kill();
        files.Mend();
        Restart();
        Player().Init();
    }
};

TEST(Record, IsWrittenBackLetterForLetter) {
    // POSIX zones count westwards, so -8 means eight hours ahead of UTC.
    const InZone zone("<+08>-8");
    const Saves game;
    EXPECT_EQ(PlayerData::FromJson(FullRecord).ToJson(), FullRecord);
    // A new record takes its times from the device's clock, while the empty OfflineGetGem is the
    // least date and bears no offset.
    EXPECT_EQ(PlayerData().ToJson(),
              R"({"AppVersion":"","CloseAppTime":"2025-03-01T20:00:00+08:00","CloseAppBoot":"","CloseAppSinceBoot":0,)"
              R"("FeatureTip":0,"Money":"2000","Gem":0,)"
              R"("ShipValueState":{"TimeLevel":1,"CountLevel":1},"GateValueStates":{},"TrainingValueStates":{},)"
              R"("FinishWar":[],"WarValueState":{"ID":"","NowCount":0,"WarEndTime":"2025-03-01T20:00:00+08:00"},)"
              R"("ExpeditionValueStates":{},"AchievementRecords":{},"AchievementNowStates":{},)"
              R"("EpicUpgradesValueState":{},"OfflineGetGem":"0001-01-01T00:00:00","OfflineWatchAds":[]})");
}

TEST(Record, KeepsItsInstantsInAnotherTimeZone) {
    const Saves game;
    const InZone zone("<-05>5");
    const PlayerData record = PlayerData::FromJson(FullRecord);
    // 05:06 at +08:00 is 21:06 UTC on the day before, and so 16:06 at -05:00. The text changes
    // with the zone, the instant doesn't.
    EXPECT_THAT(record.ToJson(), HasSubstr(R"("CloseAppTime":"2021-03-03T16:06:07.25-05:00")"));
    EXPECT_EQ(PlayerData::FromJson(record.ToJson()).warValueState.WarEndTime, DateTime::Parse("2021-03-03T22:00:00Z"));
    // The least date must not be shifted by the zone, or it would no longer compare equal.
    EXPECT_EQ(PlayerData::FromJson(record.ToJson()).OfflineGetGem, DateTime::Min());
}

TEST(Record, MayLackMembersAndHaveUnknownOnes) {
    const Saves game;
    const PlayerData record = PlayerData::FromJson(
        R"({"Pets":[null,{}],"ShipValueState":{"CountLevel":4,"Hull":1},"EpicUpgradesValueState":{"2":3,"Luck":1}})");
    EXPECT_EQ(record.Money, 2000);
    EXPECT_EQ(record.shipValueState.TimeLevel, 1);
    EXPECT_EQ(record.shipValueState.CountLevel, 4);
    // An upgrade may be keyed by its number as well as by its name, so "2" is read as MoveSpeed;
    // the unknown name is dropped without spoiling the rest.
    EXPECT_THAT(record.EpicUpgradesValueState, ElementsAre(std::pair(eEpicUpgrades::MoveSpeed, 3)));
    EXPECT_NO_THROW(PlayerData::FromJson(PlayerData::FromJson(Records::TopLevel()).ToJson()));
}

std::vector<std::string> UnusableTexts() {
    // Nesting this deep would exhaust the stack of a parser that calls itself for each level.
    constexpr std::size_t Million = 1'000'000;
    std::string manyMembers = "{";
    for (int member = 0; member < 200'000; ++member) {
        manyMembers += fmt::format(R"("{}":0,)", member);
    }
    // The first eight texts are also put into other preferences by a later test, so an entry that
    // is bad only as a record belongs after them. The later ones are well-formed JSON with a wrong
    // type, range or date: 4294967297, for one, would turn into 1 if cut to 32 bits. The length 5
    // keeps the zero byte inside the string.
    return {
        "",
        std::string(FullRecord).substr(0, 200),
        std::string("\xff\xfe\0\x01{", 5),
        std::string(Million, '['),
        R"({"a":)" + std::string(Million, '[') + std::string(Million, ']') + R"(,"b":1,"c":2})",
        manyMembers + R"("last":0})",
        std::string(Preferences::LongestValue + 1, ' '),
        R"({"Money":")" + std::string(Million, '9') + R"("})",
        "null",
        "[]",
        "7",
        R"({"Money":"lots"})",
        R"({"Money":5})",
        R"({"Money":null})",
        R"({"Money":"-1"})",
        R"({"Gem":-1})",
        R"({"Gem":1.5})",
        R"({"Gem":4294967297})",
        R"({"Gem":1e999})",
        R"({"FeatureTip":"all"})",
        R"({"CloseAppTime":"2021-02-30T00:00:00"})",
        R"({"ShipValueState":null})",
        R"({"ShipValueState":{"TimeLevel":0}})",
        R"({"GateValueStates":{"G0":null}})",
        R"({"GateValueStates":{"G0":{"TimeLevel":0}}})",
        R"({"TrainingValueStates":{"T1":{"SpaceLevel":-3}}})",
        R"({"TrainingValueStates":{"T1":{"MoneyPer":""}}})",
        R"({"ExpeditionValueStates":{"EC1":{"CountLevel":0}}})",
        R"({"WarValueState":{"ID":null}})",
        R"({"FinishWar":[1]})",
        R"({"EpicUpgradesValueState":{"MoveSpeed":-1}})",
        R"({"OfflineWatchAds":["yesterday"]})",
    };
}

TEST(Load, FallsBackOnTheBackupWhenThePrimaryIsUnusable) {
    for (const std::string& bad : UnusableTexts()) {
        // Some texts are a million characters long, so the trace shows only their beginning.
        SCOPED_TRACE(bad.substr(0, 60));
        Saves game({{"GameSave1", bad}, {"GameSave2", FullRecord}});
        // Gems tell where the record came from: 12 are in the full record and 0 in a new one.
        EXPECT_EQ(Player().GetGem(), 12);
        EXPECT_TRUE(game.log.Has("Load Root GameSave1"));
        EXPECT_TRUE(game.log.Has("Load Root Backup GameSave2"));
    }
}

TEST(Load, FindsTheGoodCopyWhateverTheOtherPreferencesHold) {
    const std::vector<std::string> texts = UnusableTexts();
    // A bad flag must not lead away from the good copy, and the other settings fall back to their
    // defaults.
    for (const std::string& bad : std::span(texts).first(8)) {
        SCOPED_TRACE(bad.substr(0, 60));
        const Saves game({{"GameSave1", FullRecord},
                          {"GameSave2", bad},
                          {"IsLoadBackupData", bad},
                          {"IsMuteBGM", bad},
                          {"NowLanguage", bad}});
        EXPECT_EQ(Player().GetGem(), 12);
        EXPECT_FALSE(PlayerPrefsSystem::IsMuteBGM());
        EXPECT_EQ(PlayerPrefsSystem::NowLanguage(), eLanguage::ZH_TW);
    }
    // The flag points to a second copy that doesn't exist, so the first one has to be used.
    const Saves game({{"GameSave1", FullRecord}, {"IsLoadBackupData", "1"}});
    EXPECT_EQ(Player().GetGem(), 12);
}

TEST(Load, KeepsTwoUnreadableCopiesAndTellsThePlayerWhere) {
    Game game({.preferences = {{"GameSave1", "first"}, {"GameSave2", "second"}}});
    EXPECT_EQ(Player().GetMoney(), 2000);
    // Both texts are set aside before the new record can overwrite them, and the player is told
    // the paths.
    EXPECT_THAT(game.device.messages,
                ElementsAre(HasSubstr("/data/GameSave1.unreadable-1\n/data/GameSave2.unreadable-1")));
    EXPECT_THAT(game.log.errors, testing::Contains(HasSubstr("/data/GameSave2.unreadable-1")));

    game.Quit();
    game.files.Put("prefs/GameSave1", "third");
    game.files.Put("prefs/GameSave2", "fourth");
    game.Restart();
    EXPECT_EQ(game.files.Get("GameSave1.unreadable-1"), "first");
    EXPECT_EQ(game.files.Get("GameSave2.unreadable-1"), "second");
    // A second failure gets the next free number, so the files kept from the first one stay as
    // they were.
    EXPECT_EQ(game.files.Get("GameSave1.unreadable-2"), "third");
}

TEST(Save, WritesBothCopiesAndSwapsTheirRoles) {
    Saves game;
    Player().SetMoney(5);
    game.Step();
    // Money alone doesn't cause a save at once; it is written along with the next one.
    EXPECT_EQ(game.Stored("GameSave1"), "");

    // The flag flips with each save, so the copy to read first alternates, though both hold the
    // same text afterwards.
    for (const char* flag : {"1", "0", "1"}) {
        Player().SetGem(Player().GetGem() + 1);
        game.Step();
        EXPECT_EQ(game.Stored("IsLoadBackupData"), flag);
        EXPECT_EQ(game.Stored("GameSave1"), game.Stored("GameSave2"));
    }
    game.Reload();
    // Three saves leave the flag at 1, which makes the second copy the first to be read.
    EXPECT_TRUE(game.log.Has("Load Root GameSave2"));
    EXPECT_EQ(Player().GetMoney(), 5);
    EXPECT_EQ(Player().GetGem(), 3);
}

TEST(Save, LeavesAWholeRecordWhicheverFileOperationFails) {
    constexpr int OperationsOfASave = 6;
    constexpr int OperationsOfACopy = 2;
    for (const auto plan : {&MemoryFiles::FailAfter, &MemoryFiles::CutOffAfter}) {
        for (const char* primary : {FullRecord, "damaged"}) {
            // A save takes six file operations, and the first two complete one copy. With 0 or 1
            // done, the old record with 12 gems must load; from 2 on, the new one with 13. With 6
            // done nothing fails, which is the control case. The count starts after loading, so
            // reading doesn't use it up. Where the primary is damaged, GameSave2 is the sole good
            // copy, and the same numbers must hold.
            for (int done = 0; done <= OperationsOfASave; ++done) {
                SCOPED_TRACE(done);
                Saves game({{"GameSave1", primary}, {"GameSave2", FullRecord}});
                (game.files.*plan)(done);
                Player().SetGem(13);
                game.RunFrames(2);
                EXPECT_EQ(game.log.Has("Save failed"), done < OperationsOfASave);

                game.Reload();
                EXPECT_EQ(Player().GetGem(), done < OperationsOfACopy ? 12 : 13);
                // A part of the record that the save didn't change shows that the whole of it came
                // through.
                EXPECT_EQ(Player().FinishWarCount(), 2);
            }
        }
    }
}

TEST(Save, StopsForTheRunOnceTheRecordIsDeleted) {
    Saves game({{"GameSave1", FullRecord}, {"GameSave2", FullRecord}});
    Player().Delete();
    // A save asked for after the deletion must write nothing, or the record would come back at the
    // next start.
    Player().SaveData();
    game.Reload();
    EXPECT_EQ(Player().GetGem(), 0);
}

TEST(Save, AKillKeepsAPurchaseAndTheMoneyEarnedAMinuteBefore) {
    // The level costs more than the camp earns in those minutes, so the money of the record at the start is more.
    Game game({.record = Records::OpeningDone(R"({"ShipValueState":{"TimeLevel":3}})")});
    PopupPlay::Visit(game, GameSystem::Instance().ShipObject());
    game.Tap("//PopupShip//Frequency/Buy");
    PopupPlay::GoBack(game);
    const BigAmount afterPurchase = PopupPlay::Money();
    ASSERT_EQ(afterPurchase, 2000 - 234);

    game.WaitFor([&] { return PopupPlay::Money() > afterPurchase; }, 300, 0.25);
    const BigAmount earned = PopupPlay::Money();
    // Just over a minute of play, so a regular save must fall between the reading of the earned
    // money and the kill.
    game.Run(61, 0.25);
    const BigAmount atKill = PopupPlay::Money();
    game.Kill();
    game.Restart();
    EXPECT_EQ(Player().GetShipValueState().TimeLevel, 4);
    EXPECT_GE(PopupPlay::Money(), earned);
    // The upper bound matters because the record from the start, with 2000, would also pass the
    // lower one.
    EXPECT_LE(PopupPlay::Money(), atKill);
}

TEST(Save, AKilledGamePaysItsAbsenceFromTheLastSaveAndNotThePlayBeforeIt) {
    // An income of 7 a minute: ten minutes away pay 56, fourteen pay 78.
    Game game({.record = Records::OpeningDone(
                   R"({"Money":"0","TrainingValueStates":{"T1":{"MoneyPer":"4"},"T101":{"MoneyPer":"3"}}})")});
    game.Restart(10min);
    // Four fifths of the income are paid for an absence: 7 * 10 * 0.8 = 56, and 7 * 14 * 0.8 =
    // 78.4, cut to 78.
    ASSERT_EQ(PopupPlay::Money(), 56);
    game.Back();
    game.Run(270, 0.25);
    const PlayerData saved = PlayerData::FromJson(game.Stored("GameSave1"));
    EXPECT_EQ(game.Stored("GameSave2"), game.Stored("GameSave1"));
    ASSERT_GT(saved.Money, 56);

    game.Kill();
    game.Restart(10min);
    // Counting the absence from the first start instead would add the minutes played and pay about
    // 78.
    EXPECT_EQ(PopupPlay::Money(), saved.Money + 56);
}

TEST(Save, AQuitWhileMinimisedMakesTheFailedSaveOfThePauseAgain) {
    Game game({.record = Records::OpeningDone()});
    ValueSystem::Instance().AddMoney(77, false);
    // The pause's save fails at its first file operation, so nothing of it reaches the files.
    game.files.CutOffAfter(0);
    game.Pause();
    const DateTime paused = game.device.now;
    ASSERT_TRUE(game.log.Has("Save failed"));

    game.files.Mend();
    game.PassTime(2h);
    game.Quit();
    const PlayerData saved = PlayerData::FromJson(game.Stored("GameSave1"));
    EXPECT_EQ(saved.Money, 2077);
    // The repeated save keeps the time of the pause. With the time of the quit, the player would
    // lose two hours of absence.
    EXPECT_EQ(saved.CloseAppTime, paused);
    EXPECT_EQ(game.Stored("GameSave2"), game.Stored("GameSave1"));
}

TEST(PlayerDataSystem, SavesAtOnceOnlyWhatMustNotBeLost) {
    Saves game;
    // Tells whether an operation led to a write by the end of the next step, by comparing the
    // number of file changes before and after.
    const auto saves = [&game](const std::function<void()>& operation) {
        const int before = game.files.ChangeCount();
        operation();
        game.Step();
        return game.files.ChangeCount() > before;
    };
    EXPECT_TRUE(saves([] { Player().AddFinishWar("W1"); }));
    // Adding the same war again changes nothing, so there is nothing to save.
    EXPECT_FALSE(saves([] { Player().AddFinishWar("W1"); }));
    EXPECT_TRUE(saves([] { Player().SetWarValueState({.ID = "W2"}); }));
    EXPECT_TRUE(saves([] { Player().AddWarValueStateNowCount(2); }));
    EXPECT_TRUE(saves([] { Player().UnlockExpedition("EC1"); }));
    EXPECT_TRUE(saves([] { Player().SetExpedtionNowCount("EC1", 1); }));
    EXPECT_TRUE(saves([] { Player().SetExpedtionComeBackTime("EC1", Common::Now()); }));
    EXPECT_TRUE(saves([] { Player().UpgradeEpicUpgradesValueState(eEpicUpgrades::GateTime); }));
    // An unlock alone isn't written at once; it waits for a later save.
    EXPECT_FALSE(saves([] { Player().UnlockTraining("T1"); }));
}

TEST(PlayerDataSystem, SumsTheIncomeOfTheUnlockedGrounds) {
    const Game game(
        {.scene = "",
         .assetFiles = {{"Table/TrainingTable.json", R"({"A":{"RewardValue":"7"},"B":{"RewardValue":"100"}})"},
                        {"Table/TrainingRewardTable.json", R"({"1":{"Value":"1"},"2":{"Value":"1.5"}})"}}});
    EXPECT_EQ(Player().GetTrainingMoneyPer(), 0);

    // The reference is held while a hundred entries are added, so the container must not move its
    // elements when it grows.
    TrainingValueState& first = Player().GetTrainingValueState("A");
    for (int other = 0; other < 100; ++other) {
        // These grounds have no row in the table above, and so they add nothing to the sum.
        Player().UnlockTraining(std::to_string(other));
    }
    first = {.IsUnlock = true, .RewardLevel = 2, .MoneyPer = 0};
    Player().SetTrainingValueState("A", first);
    EXPECT_EQ(&first, &Player().GetTrainingValueState("A"));
    // 7 * 1.5 = 10.5 is cut to 10, although MoneyPer was handed in as 0: the setter works the
    // income out anew.
    EXPECT_EQ(Player().GetTrainingMoneyPer(), 10);

    Player().UnlockTraining("B");
    EXPECT_EQ(Player().GetTrainingMoneyPer(), 110);
}

TEST(PlayerDataSystem, RemembersSixOfflineVideosForADay) {
    Saves game;
    // Videos are noted at hours 0 to 6, and the seventh is refused because six are already held.
    for (int video = 0; video < 7; ++video) {
        Player().SetOfflineWatchAds(Common::Now());
        game.MoveClock(1h);
    }
    game.MoveClock(17h);
    // At hour 24 the first video is exactly a day old and still counts; a second later it doesn't.
    // Had the seventh pushed out the first, six would remain even then.
    EXPECT_EQ(Player().GetOfflineWatchAds(), 6);
    game.MoveClock(1s);
    EXPECT_EQ(Player().GetOfflineWatchAds(), 5);
    Player().SetOfflineWatchAds(Common::Now());
    EXPECT_EQ(Player().GetOfflineWatchAds(), 6);
}

} // namespace
} // namespace tuskhold
