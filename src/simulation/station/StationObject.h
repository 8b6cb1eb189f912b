#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/BigAmount.h"
#include "simulation/station/StationGrid.h"

#include <vector>

namespace tuskhold {

class AudioSource;
class Orc;

/// Where orcs graduate, fifteen at a time. Every group has all the places to itself, so a new one may begin to gather
/// while the one before still stands there.
class StationObject : public Component {
public:
    /// What an orc pays when it leaves, by graduating or by going to war.
    static BigAmount GraduationProfit(const Orc& orc);

    void Declare(Fields& fields) override;

    /// Puts an orc into the newest group and gives it its `stationPos`.
    void AddInStation(Orc& orc);

    /// Graduates an orc's group if that is full and all its members stand at their places.
    void GraduateIfReady(const Orc& orc);

private:
    /// The members of a group, in order of arrival.
    using StationValue = std::vector<Orc*>;

    void DoGraduation(const StationValue& group);

    StationGrid grid;
    Vec3 particlePos{0};
    AudioSource* soundSourceThis = nullptr;
    std::vector<StationValue> stationValues; ///< Oldest first.
};

} // namespace tuskhold
