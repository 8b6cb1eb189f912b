/*
 * Compares the names that code, tables and templates ask for with those of the shipped files, and
 * loads the templates, fonts and texts to see that they work. The fixture gathers both sides anew
 * for each test: the Catalogue from the assets, the SourceFiles from the code. A test joins sets
 * with + and -, then hands what is shipped and what is asked for to ExpectToMatch, or compares
 * them outright where the match has to be exact. The last two tests look into the texts themselves
 * rather than their names.
 */
#include "assets/Catalogue.h"
#include "boosts/RewardStyle.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/sound/AnimationAudio.h"
#include "foundation/sound/MusicSystem.h"
#include "foundation/tables/LocalizationTable.h"
#include "harness/Game.h"
#include "ui/UIStation.h"

#include <gmock/gmock.h>

// Names are gathered from the sources and the assets themselves, and checked both ways: what is named is shipped, and
// what is shipped is named. So a name that is misspelt where no search expects one still shows, as an unused asset.
// Only the names that the code puts together as it runs are listed here; a new one fails as unused until it is added.

namespace tuskhold {
namespace {

using testing::IsEmpty;

// Both sets are taken by value, because merging takes names out of the second; the callers' sets
// stay whole.
NameSet operator+(NameSet names, NameSet more) {
    names.merge(more);
    return names;
}

NameSet operator-(NameSet names, const NameSet& known) {
    std::erase_if(names, [&known](const std::string& name) { return known.contains(name); });
    return names;
}

// Counts from one and includes the last: a stem of chop and a count of 3 give chop1, chop2 and
// chop3.
NameSet Numbered(const std::string& stem, int count) {
    NameSet names;
    for (int number = 1; number <= count; ++number) {
        names.insert(stem + std::to_string(number));
    }
    return names;
}

/// The names of an enumeration's members but `None`, each between two texts.
template <class E>
NameSet Members(const std::string& before = "", const std::string& after = "") {
    NameSet names;
    for (int value = 0; value <= HighestEnumValue<E>; ++value) {
        if (const std::string_view name = EnumName(static_cast<E>(value)); !name.empty() && name != "None") {
            names.insert(fmt::format("{}{}{}", before, name, after));
        }
    }
    return names;
}

NameSet ComposedSprites() {
    return Numbered("Tip_", 9) + Members<eRewardStyle>("", "Icon") +
           NameSet{"BGM_On", "BGM_Off", "Sound_On", "Sound_Off", "Vibration_On", "Vibration_Off"};
}

NameSet ComposedTexts() {
    return Numbered("Push_Leave", 6);
}

/// By the address of a template: the states that code plays on it through an orc, without knowing which one it is.
std::map<std::string, NameSet> StatesOfOrcModels() {
    std::map<std::string, NameSet> states{{"Template/Game/Orc.yaml", {"Walk", "StandBy"}},
                                          {"Template/TrainingOrc/orc_chop.yaml", Numbered("chop", 3)},
                                          {"Template/TrainingOrc/orc_boxing.yaml", Numbered("boxing", 5)},
                                          {"Template/TrainingOrc/orc_wolf_run.yaml", {"wolf_run"}},
                                          {"Template/TrainingOrc/orc_swamp.yaml", {"swamp"}},
                                          {"Template/TrainingOrc/orc_putstone.yaml", {"standby", "putstone"}},
                                          {"Template/TrainingOrc/orc_pull.yaml", {"standby", "pull"}}};
    for (const std::string& outfit : Numbered("orc_wear", 6)) {
        // The key is built as an address, like those above, because the test loads the template by
        // it.
        states[ResourceStation::Address(eBundle::CommonOrc, outfit)] = {"Walk", "StandBy"};
    }
    return states;
}

class AssetNames : public testing::Test {
protected:
    NameSet InCode(std::string_view lead) const {
        NameSet names;
        for (const SourceFile& file : sources) {
            names.merge(file.ArgumentsAfter(lead));
        }
        return names;
    }

    NameSet Literals() const {
        NameSet names;
        for (const SourceFile& file : sources) {
            names.merge(file.Literals());
        }
        return names;
    }

    /// What all tables hold in the columns whose names end so.
    NameSet InColumns(std::string_view ending) const {
        NameSet names;
        for (const auto& [column, values] : shipped.columns) {
            if (column.ends_with(ending)) {
                names.insert(values.begin(), values.end());
            }
        }
        return names;
    }

    /// Checks that everything asked for is there, and that code, a table or a template names everything there.
    void ExpectToMatch(const NameSet& there, const NameSet& askedFor) const {
        EXPECT_THAT(askedFor - there, IsEmpty()) << "These are named but not shipped.";
        // The way back is looser: any literal or field value counts as a use, wherever it stands.
        // The field called name does not, since that is where a template writes its own animator
        // states, and each would then vouch for itself.
        NameSet unused = there - askedFor - Literals() - InColumns("");
        for (const auto& [field, values] : shipped.fields) {
            unused = field == "name" ? unused : unused - values;
        }
        EXPECT_THAT(unused, IsEmpty()) << "These are shipped but never named.";
    }

    // The comma keeps to calls that pass the name right after the group.
    NameSet InGroup(eBundle group) const { return InCode(fmt::format("eBundle::{},", EnumName(group))); }

    /// Rows are loaded as the type of their component.
    NameSet ElementsInCode() const {
        NameSet names;
        for (const SourceFile& file : sources) {
            // The row's type differs from call to call, so the types used in a file are found
            // first and then give the text to search for.
            for (const std::string& type : file.NamesAfter("LoadElement<")) {
                names.merge(file.ArgumentsAfter("LoadElement<" + type + ">("));
            }
        }
        return names;
    }

    // Members are built in this order, and the Catalogue loads assets through the running app, so
    // the game has to stay first.
    Game game{{.scene = ""}};
    Catalogue shipped;
    std::vector<SourceFile> sources = SourceFile::OfTheGame();
};

TEST_F(AssetNames, EveryTemplateIsThereAndInstantiates) {
    using enum eBundle;
    const NameSet popups = Members<eUI>("Popup") - NameSet{"PopupRate"} + NameSet{"PopupRateUs"};
    // A group with nothing to add is still listed, because the loop below checks and instantiates
    // only the groups found here.
    const std::map<eBundle, NameSet> alsoAskedFor{{Game, shipped.columns.at("TrainingTable.Asset")},
                                                  {TrainingOrc, {}},
                                                  {CommonOrc, Numbered("orc_wear", 6)},
                                                  {UI, popups},
                                                  {Element, ElementsInCode()},
                                                  {Particle, InCode("Particle::Show(")},
                                                  {Tutorial, {}}};

    // Fields are read at once, but nothing wakes below an inactive object, so no piece needs the camp around it.
    SceneObject& shelf = TheScene().Create("Shelf");
    shelf.SetActive(false);
    NameSet nested;
    for (const std::string& name : shipped.fields.at("template")) {
        nested.insert("Template/" + name + ".yaml");
    }
    NameSet standAlone = Catalogue::Addresses("Scene", ".yaml");
    for (const auto& [group, names] : alsoAskedFor) {
        SCOPED_TRACE(EnumName(group));
        NameSet there = Catalogue::NamesIn(group);
        // Nested pieces are asked for by the template around them, not by code. The set holds
        // addresses, so each bare name is turned into one before the lookup.
        std::erase_if(
            there, [&, in = group](const auto& name) { return nested.contains(ResourceStation::Address(in, name)); });
        ExpectToMatch(there, InGroup(group) + names);
        const std::vector<std::string> addresses = ResourceStation::GetResourceLocations(group);
        standAlone.insert(addresses.begin(), addresses.end());
    }
    for (const std::string& address : standAlone) {
        EXPECT_NO_THROW(TheScene().Instantiate(App().Assets().Load<ObjectTemplate>(address), &shelf)) << address;
    }
    EXPECT_THAT(game.log.errors, IsEmpty());
    // What is left over belongs to no listed group, is no scene and is nested nowhere.
    EXPECT_THAT(shipped.templates - standAlone - nested, IsEmpty()) << "No template nests these pieces.";
}

TEST_F(AssetNames, EveryAnimatorStateIsOnAnAnimatorThatItsPlayerCanReach) {
    NameSet ofOrcs;
    for (const auto& [address, states] : StatesOfOrcModels()) {
        EXPECT_THAT(states - Catalogue::StatesOf(App().Assets().Load<ObjectTemplate>(address)), IsEmpty()) << address;
        ofOrcs.insert(states.begin(), states.end());
    }
    for (const SourceFile& file : sources) {
        // A file reaches the animators of the components that it defines, or else of those that it works with.
        const std::string member = file.Has("::Declare(") ? "::Declare(" : "::";
        // Orc states are struck off first, since the model they play on is known only at run time;
        // the loop above has checked them against the templates.
        NameSet missing = file.ArgumentsAfter("Play(") - ofOrcs;
        for (const auto& [type, states] : shipped.statesNear) {
            // The space before the type keeps Orc from matching within TrainingOrc::. A state is
            // struck off as soon as one such component has it on or below its object.
            missing = file.Has(fmt::format(" {}{}", type, member)) ? missing - states : missing;
        }
        EXPECT_THAT(missing, IsEmpty()) << file.Name();
    }
    // Nothing is asked for, so only the way back is checked: a state that no clip leads to must be
    // named by a literal, a table or a template.
    ExpectToMatch(shipped.statesForCode - ofOrcs, {});
}

TEST_F(AssetNames, EverySpritePictureAndModelIsThere) {
    using enum eBundle;
    ExpectToMatch(Catalogue::SpritesOf(IconSpriteAtlas), InGroup(IconSpriteAtlas) + ComposedSprites() +
                                                             InColumns("Icon") + InColumns("EpicUpgradesTable.Asset"));
    ExpectToMatch(Catalogue::SpritesOf(TrainingBackSpriteAtlas), InColumns("TrainingTable.Asset"));
    NameSet pictures;
    std::ranges::copy_if(Literals(), std::inserter(pictures, pictures.end()), [](const std::string& literal) {
        return literal.starts_with("Picture/") && literal.ends_with(".png");
    });
    ExpectToMatch(Catalogue::Addresses("Picture", ".png"), pictures);

    NameSet models;
    for (const std::string& file : shipped.fields.at("file")) {
        models.insert("Model/" + file + ".glb");
    }
    // Compared exactly, so a literal that happens to match does not excuse a model that no `file`
    // field names.
    EXPECT_EQ(Catalogue::Addresses("Model", ".glb"), models);
}

TEST_F(AssetNames, EverySoundIsThereAndSomeClipPlaysEachOfTheOrcs) {
    EXPECT_EQ(Catalogue::NamesIn(eBundle::BGM), Members<BGMName>());
    EXPECT_EQ(Catalogue::NamesIn(eBundle::Sound), Members<SoundName>() + Members<SoundName_Animation>());
    // The sounds in the clips must be this enumeration exactly: one that no clip plays fails, as
    // does a clip that asks for one of the others.
    EXPECT_EQ(shipped.clipSounds, Members<SoundName_Animation>());
    for (const std::string& address : Catalogue::Addresses("Music/Sound", ".wav")) {
        // A stereo clip could not be placed to the left or right.
        EXPECT_EQ(App().Assets().Load<AudioClip>(address).channels, 1) << address;
    }
}

TEST_F(AssetNames, EveryTextIdIsInTheTable) {
    // Ids come from code, from three kinds of column and from two template fields. `at` throws,
    // and so fails the test, once no template fills in one of those fields.
    ExpectToMatch(shipped.texts, InCode("Localized(") + ComposedTexts() + InColumns("LocalName") +
                                     InColumns("LocalInfo") + InColumns("LocalizationID") +
                                     shipped.fields.at("LocalizationID") + shipped.fields.at("StringContent"));
}

TEST_F(AssetNames, EveryFontHasEveryCharacterOfItsLanguage) {
    std::string ascii;
    // From space to tilde is printable ASCII, 95 characters. The last step reaches 127, which
    // still fits a signed char, so the loop ends.
    for (char character = ' '; character <= '~'; ++character) {
        ascii += character;
    }
    const NameSet inAnyLanguage = NameSet{ascii} + shipped.fields.at("text") + Literals();

    Fonts& fonts = App().Get<Fonts>();
    for (const std::string& language : Members<eLanguage>()) {
        // Has to come before the faces are fetched, since they depend on the language.
        fonts.SetLanguage(language);
        const NameSet texts = shipped.columns.at("LocalizationTable." + language) + inAnyLanguage;
        // Several fonts may share a face, and the set of pointers keeps it from being checked
        // twice.
        std::set<const Typeface*> faces;
        for (const DataNode& font : App().Assets().Load<DataNode>("Font/Fonts.json").items) {
            faces.insert(&fonts.Face(font.key));
        }
        for (const Typeface* face : faces) {
            for (const std::string& text : texts) {
                const TextLayout layout = TextLayout::Of(text, *face, {}, Vec2(TextLayout::Unbounded));
                EXPECT_THAT(layout.missing, IsEmpty()) << language << ": " << text << "\nRun art/build.py fonts.";
            }
        }
    }
}

TEST_F(AssetNames, EveryTextIsTranslatedWithTheSameBlanksToFill) {
    // Only opening braces are counted, so {0} of {1} has two blanks; their order and numbers are
    // not compared.
    const auto blanks = [](const std::string& text) { return std::ranges::count(text, '{'); };
    const auto& table = ResourceStation::LoadJson<LocalizationTable>();
    for (const std::string& id : shipped.texts) {
        const LocalizationData& row = table.Data(id);
        for (const std::string& text : {row.EN, row.ZH_TW, row.ZH_CH, row.JP}) {
            EXPECT_NE(text, "") << id;
            EXPECT_EQ(blanks(text), blanks(row.EN)) << id << ": " << text;
        }
    }
}

} // namespace
} // namespace tuskhold
