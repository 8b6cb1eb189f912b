#pragma once

#include "harness/Game.h"
#include "soak/Dice.h"

namespace tuskhold::soak {

enum class eStart { New, Middle, Late };

/// The starts take turns, so any three seeds in a row have them all.
constexpr eStart StartOf(std::uint64_t seed) {
    return static_cast<eStart>(seed % 3);
}

/// The seed's saved game, language and screen.
GameSetup SetupFor(std::uint64_t seed, Dice& dice);

glm::ivec2 AnyScreen(Dice& dice);

} // namespace tuskhold::soak
