#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tuskhold::soak {

/// Sees that the memory of one launch stops growing.
///
/// The game keeps whatever it has once made, so a camp that grows takes more. The gauge therefore holds the scene's
/// objects against the orcs ever made, and the heap against the objects.
class MemoryGauge {
public:
    /// Throws an `Error` when there has been too much growth. Answers the figures, for a message.
    std::string Check();

private:
    struct Reading {
        static Reading Take();

        std::int64_t heapBytes = 0;
        std::int64_t objects = 0;
        std::int64_t orcs = 0;
    };

    std::optional<Reading> warm;
};

} // namespace tuskhold::soak
