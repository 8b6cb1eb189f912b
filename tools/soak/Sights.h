#pragma once

#include "engine/core/Names.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

// What there is to see in the running game. None of it changes anything.

namespace tuskhold {
class Orc;
}

namespace tuskhold::soak {

template <Enumeration E>
std::vector<E> MembersOf() {
    std::vector<E> members;
    for (int value = 0; value <= HighestEnumValue<E>; ++value) {
        if (!EnumName(static_cast<E>(value)).empty()) {
            members.push_back(static_cast<E>(value));
        }
    }
    return members;
}

/// Every orc that is not in the pool.
std::vector<const Orc*> OrcsAbout();

/// The real and the shown balances, for a message.
std::string BalancesText();

/// What is active and answers taps, whether or not it is in view or covered.
struct Tappables {
    static Tappables Find();

    std::vector<const SceneObject*> widgets;
    std::vector<const SceneObject*> inCamp;
};

} // namespace tuskhold::soak
