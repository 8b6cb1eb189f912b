/*
 * Checks how JSON tables become typed rows, and what the economy, bonus and language lookups
 * answer from them. Most tests go through ResourceStation, which loads a table once and hands out
 * the same object again. Where a test needs its own rows, it lays files over the project's assets
 * through assetFiles. The last two tests read the real tables to keep their contents consistent.
 */
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/EpicBonus.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "foundation/tables/LocalizationTable.h"
#include "harness/Game.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Has one field for each kind of column: number, enum, big amount, vector and list. The initial
// values are what a row keeps for a column it lacks, as the empty row "1" shows with its Count of
// 0.
struct SampleData {
    void Read(const TableRow& row) {
        row.Column("Count", Count);
        row.Column("Kind", Kind);
        row.Column("Price", Price);
        row.Column("Place", Place);
        row.Column("Links", Links);
    }

    int Count = 0;
    ItemType Kind = ItemType::Money;
    BigAmount Price;
    Vec3 Place{0};
    std::vector<std::string> Links;
};

TEST(Tables, KeepTheFilesOrderAndReadEveryKindOfColumn) {
    const Game game({.scene = ""});
    // The ids are in neither numeric nor alphabetical order, so only the order of the file can
    // give 9, 10, 1. Kind is written once by name and once as 1, both meaning Gem. Place has no y,
    // which stays 0, and the unknown column Extra is passed over without an error.
    const TableBase<SampleData> table(R"({"9": {"Kind": "Gem", "Price": "2.5", "Extra": null},
        "10": {"Count": 4, "Kind": 1, "Place": {"z": 3, "x": 1.5}, "Links": ["a", "b"]}, "1": {}})");
    EXPECT_THAT(table.GetListID(), ElementsAre("9", "10", "1"));
    EXPECT_EQ(table.Data("9").Kind, ItemType::Gem);
    EXPECT_EQ(table.Data("9").Price * 2, 5);
    EXPECT_EQ(table.Data("10").Kind, ItemType::Gem);
    EXPECT_EQ(table.Data("10").Place, Vec3(1.5F, 0, 3));
    EXPECT_THAT(table.Data("10").Links, ElementsAre("a", "b"));
    EXPECT_EQ(table.Data("1").Count, 0);
    EXPECT_TRUE(game.log.errors.empty());
}

TEST(Tables, AnswerAMissingIdWithDefaultsAndOnlyDataLogsIt) {
    const Game game({.scene = ""});
    const auto& grounds = ResourceStation::LoadJson<TrainingTable>();
    // The same address twice means that the table is kept after the first load, not read again.
    EXPECT_EQ(&grounds, &ResourceStation::LoadJson<TrainingTable>());
    EXPECT_EQ(grounds.BGColor1("T0"), Color::Black());
    EXPECT_EQ(ResourceStation::LoadJson<EpicUpgradesTable>().IconColor("T0"), Color::White());
    EXPECT_EQ(ResourceStation::LoadJson<GateTimeCostTable>().Cost(1000), 0);
    EXPECT_EQ(grounds.Data("T0").Asset, "");
    // Three column lookups with unknown ids came before Data, yet there is one error: they fall
    // back to their defaults silently.
    EXPECT_THAT(game.log.errors, ElementsAre("Not ContainsKey : T0"));
}

TEST(Tables, OfTheWrongShapeNameTheFileAndThePlace) {
    const Game game({.scene = "",
                     .assetFiles = {{"Table/GateTable.json", R"({"G0": {"UnlcokCost": 5}})"},
                                    {"Table/WarTable.json", "[]"},
                                    {"Table/ShipTable.json", "{}"}}});
    // The function is passed without being called, because the matcher has to call it to catch the
    // exception.
    EXPECT_THAT(ResourceStation::LoadJson<GateTable>,
                ThrowsMessage<Error>(HasSubstr(R"(Table/GateTable.json: row "G0", column UnlcokCost)")));
    // Loading again after a failure must throw again, not hand out a half-read table.
    EXPECT_THROW(ResourceStation::LoadJson<GateTable>(), Error);
    EXPECT_THROW(ResourceStation::LoadJson<WarTable>(), Error);
    // A table without rows is an error too, even though its JSON is valid.
    EXPECT_THROW(ResourceStation::LoadJson<ShipTable>(), Error);
}

// Level 3 at 10 per level makes 30 percent. A profit of 100 grows to 130, a duration of 20 shrinks
// to 20 / 1.3 = 15.38, and the count is 30 itself. The value 7 of the other row would give 121
// instead. MoveSpeed has no level in the record, so its factor is 1.
TEST(EpicBonus, GrowsWithTheLevel) {
    using enum eEpicUpgrades;
    const Game game(
        {.scene = "",
         .record = R"({"EpicUpgradesValueState": {"GateTime": 3}})",
         .assetFiles = {{"Table/EpicUpgradesTable.json", R"({"2": {"UpgradeValue": 7}, "5": {"UpgradeValue": 10}})"}}});
    PlayerDataSystem::Instance().Init();
    EXPECT_EQ(EpicBonus::Profit(GateTime, 100), 130);
    EXPECT_NEAR(EpicBonus::Duration(GateTime, 20), 15.38, 0.01);
    EXPECT_EQ(EpicBonus::Count(GateTime), 30);
    EXPECT_EQ(EpicBonus::Factor(MoveSpeed), 1);
}

TEST(Localization, SpeaksTheDevicesLanguageForTheWholeRun) {
    // Plain Chinese is treated as Traditional. In the English text "[r]" becomes a line break and
    // {0} the argument; the other texts have no placeholder and ignore the 5.
    const std::tuple<eSystemLanguage, const char*, const char*> cases[] = {
        {eSystemLanguage::Other, "en\n5", "Utility Pro"},
        {eSystemLanguage::Chinese, "tw", "GenJyuuGothic-P-Bold"},
        {eSystemLanguage::ChineseTraditional, "tw", "GenJyuuGothic-P-Bold"},
        {eSystemLanguage::ChineseSimplified, "ch", "FZHei"},
        {eSystemLanguage::Japanese, "jp", "GenJyuuGothic-P-Bold"},
    };
    for (const auto& [language, text, font] : cases) {
        const Game game({.scene = "",
                         .language = language,
                         .assetFiles = {{"Table/LocalizationTable.json",
                                         R"({"A": {"EN": "en[r]{0}", "ZH_TW": "tw", "ZH_CH": "ch", "JP": "jp"}})"}}});
        PlayerPrefsSystem::SwitchLanguage();
        EXPECT_EQ(ResourceStation::LoadJson<LocalizationTable>().DefaultFont(), font);

        // The table has already been loaded, so this change must not show: a Japanese device still
        // gets "jp" below.
        PlayerPrefsSystem::SetNowLanguage(eLanguage::EN);
        EXPECT_EQ(Localized("A", 5), text);
        EXPECT_EQ(Localized("B"), "");
    }
}

/// A second row of the same id would silently win over the first.
TEST(Localization, HasOneRowALineAndNoIdTwice) {
    const Game game({.scene = ""});
    const std::string file = AssetStore({ProjectFolder() / "assets"}).ReadFile("Table/LocalizationTable.json");
    // The opening and the closing brace have a line each. Three rows therefore make five line
    // ends, and 5 - 2 = 3; this needs a line end after the closing brace as well.
    constexpr int LinesOfBraces = 2;
    EXPECT_EQ(ResourceStation::LoadJson<LocalizationTable>().Count(), std::ranges::count(file, '\n') - LinesOfBraces);
}

TEST(Localization, HasEveryTextThatTheEconomyNames) {
    const Game game({.scene = ""});
    // The table type is deduced from the member pointer, so naming a column is enough to load the
    // right table. A text id without a row gets a default row with empty texts and fails like an
    // untranslated one.
    const auto expectTexts = []<class Table>(const std::string& (Table::*column)(std::string_view) const) {
        const auto& table = ResourceStation::LoadJson<Table>();
        for (const std::string& id : table.GetListID()) {
            const LocalizationData& row = ResourceStation::LoadJson<LocalizationTable>().Data((table.*column)(id));
            EXPECT_THAT((std::array{row.EN, row.ZH_TW, row.ZH_CH, row.JP}), testing::Each(testing::Ne(""))) << id;
        }
    };
    expectTexts(&TrainingTable::LocalName);
    expectTexts(&TrainingTable::LocalInfo);
    expectTexts(&EpicUpgradesTable::LocalName);
    expectTexts(&EpicUpgradesTable::LocalInfo);
    expectTexts(&WarTable::LocalName);
}

} // namespace
} // namespace tuskhold
