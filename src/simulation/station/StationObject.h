#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/BigAmount.h"
#include "simulation/station/StationGrid.h"

#include <vector>

namespace tuskhold {

class AudioSource;
class Orc;

/// The members of a graduating group, in order of arrival.
using StationValue = std::vector<Orc*>;

/// Where orcs graduate, fifteen at a time. Every group has all the places to itself, so a new one may begin to gather
/// while the one before still stands there.
class StationObject : public Component {
public:
    /// What an orc pays when it leaves, by graduating or by going to war.
    static BigAmount GraduationProfit(const Orc& orc);

    void Declare(Fields& fields) override;

    /// Puts an orc into the newest group and gives it its `stationPos`.
    void AddInStation(Orc& orc);

    /// A copy of the group that an orc is in; empty when it is in none.
    StationValue OrcInStationValue(const Orc& orc) const;

    /// Pays for a group, sets it cheering and forgets it.
    void DoGraduation(const StationValue& group);

private:
    void AddNewStationValue();
    void ShowParticleOut() const;

    StationGrid grid;
    Vec3 particlePos{0};
    AudioSource* soundSourceThis = nullptr;
    std::vector<StationValue> stationValues; ///< Oldest first.
};

} // namespace tuskhold
