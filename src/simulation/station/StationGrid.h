#pragma once

#include "engine/core/Math.h"

namespace tuskhold {

class Fields;

/// Where the members of a graduating group stand: three ranks of five.
class StationGrid {
public:
    static constexpr int Ranks = 3;
    static constexpr int RankLength = 5;
    static constexpr int Places = Ranks * RankLength;

    void Declare(Fields& fields);

    /// The place of the member that arrives as number `index`, counting from 0.
    Vec3 StandPos(int index) const;

private:
    float startX = 0;
    float startZ = 0;
    float spaceX = 0;
    float spaceZ = 0;
};

} // namespace tuskhold
