/*
 * Turns a seed into the setup a game is launched with: a language, a screen and, unless the start
 * is new, a saved record. The record is built as JSON changes that are dumped to text and handed
 * to one of the makers in Records. All choices are drawn from the caller's dice, so adding,
 * removing or reordering a draw shifts the ones after it.
 */
#include "soak/Starts.h"

#include "foundation/core/Json.h"
#include "harness/Records.h"

#include <array>

namespace tuskhold::soak {
namespace {

constexpr int Wars = 12;

// A count of 3 gives W1, W2 and W3. Starting from an explicit array keeps a count of 0 an empty
// list instead of null.
Json WarsWon(int count) {
    Json won = Json::array();
    for (int war = 1; war <= count; ++war) {
        won.push_back(fmt::format("W{}", war));
    }
    return won;
}

/// Some of the gates and grounds, each at levels of its own, and anything from small change to a fortune.
std::string MiddleRecord(Dice& dice) {
    const int size = dice.Range(2, 7);
    // Money is a 1 followed by zeros, with bounds that grow with size: 4 and 10 zeros for size 2,
    // 9 and 25 for size 7. It is written as text because the largest don't fit a 64-bit integer.
    Json changes = {{"Money", "1" + std::string(dice.Range(size + 2, (3 * size) + 4), '0')},
                    {"Gem", dice.Range(0, 500)},
                    {"FinishWar", WarsWon(dice.Range(0, size))},
                    {"ShipValueState", {{"TimeLevel", dice.Range(5, 30)}, {"CountLevel", dice.Range(3, 15)}}}};
    // Gates are numbered from 0 and grounds from 1, so size 2 unlocks G0, G1, T1 and T2.
    for (int index = 0; index < size; ++index) {
        changes["GateValueStates"][fmt::format("G{}", index)] = {{"IsUnlock", true}, {"TimeLevel", dice.Range(1, 40)}};
        changes["TrainingValueStates"][fmt::format("T{}", index + 1)] = {{"IsUnlock", true},
                                                                         {"RewardLevel", dice.Range(1, 100)},
                                                                         {"TimeLevel", dice.Range(1, 40)},
                                                                         {"SpaceLevel", dice.Range(2, 7)},
                                                                         {"LineLevel", dice.Range(1, 8)}};
    }
    return Records::OpeningDone(changes.dump());
}

std::string LateRecord(Dice& dice) {
    Json changes = {{"FinishWar", WarsWon(dice.Range(0, Wars))}};
    if (!dice.OneIn(3)) {
        // Slow walkers crowd a camp, as long as there are no gems to hurry them with.
        changes["Gem"] = 0;
        changes["EpicUpgradesValueState"]["MoveSpeed"] = 0;
    }
    return dice.OneIn(3) ? Records::AllUnlocked(changes.dump()) : Records::TopLevel(changes.dump());
}

} // namespace

GameSetup SetupFor(std::uint64_t seed, Dice& dice) {
    constexpr std::array Languages{eSystemLanguage::English, eSystemLanguage::ChineseTraditional,
                                   eSystemLanguage::ChineseSimplified, eSystemLanguage::Japanese};
    GameSetup setup{.language = dice.Pick(Languages), .screen = AnyScreen(dice), .seed = seed};
    // Seed 3 is a new start and leaves the record unset, seed 4 gets a middle record and seed 5 a
    // late one.
    if (StartOf(seed) != eStart::New) {
        setup.record = StartOf(seed) == eStart::Middle ? MiddleRecord(dice) : LateRecord(dice);
    }
    return setup;
}

glm::ivec2 AnyScreen(Dice& dice) {
    constexpr std::array<glm::ivec2, 5> Screens{{{540, 960}, {480, 1120}, {720, 960}, {1080, 1920}, {360, 720}}};
    return dice.Pick(Screens);
}

} // namespace tuskhold::soak
