#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <iterator>

namespace tuskhold::soak {

/// The player's own random numbers, apart from the game's.
class Dice : public Random {
public:
    using Random::Random;

    bool OneIn(int times) { return Range(0, times) == 0; }

    /// The choices must not be empty.
    const auto& Pick(const auto& choices) { return choices[Range(0, static_cast<int>(std::size(choices)))]; }

    /// Each as often as its member `weight` says.
    const auto& PickByWeight(const auto& choices) {
        int total = 0;
        for (const auto& choice : choices) {
            total += choice.weight;
        }
        int roll = Range(0, total);
        return *std::ranges::find_if(choices, [&roll](const auto& choice) { return (roll -= choice.weight) < 0; });
    }

    void Shuffle(auto& items) {
        for (int left = static_cast<int>(items.size()); left > 1; --left) {
            std::swap(items[left - 1], items[Range(0, left)]);
        }
    }
};

} // namespace tuskhold::soak
