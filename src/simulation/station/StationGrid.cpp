/*
 * Turns an arrival number into a standing place: ranks step along x and files along z, so index 7
 * lands in rank 1, file 2.
 */
#include "simulation/station/StationGrid.h"

#include "engine/scene/Fields.h"

namespace tuskhold {

void StationGrid::Declare(Fields& fields) {
    fields.Required("StartX", startX);
    fields.Required("StartZ", startZ);
    fields.Required("SpaceX", spaceX);
    fields.Required("SpaceZ", spaceZ);
}

Vec3 StationGrid::StandPos(int index) const {
    const int rank = index / RankLength;
    const int file = index % RankLength;
    return {startX + spaceX * static_cast<float>(rank), 0, startZ + spaceZ * static_cast<float>(file)};
}

} // namespace tuskhold
