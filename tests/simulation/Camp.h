#pragma once

#include "foundation/GameSystem.h"
#include "harness/CampRecord.h"
#include "harness/Game.h"
#include "simulation/orc/Orc.h"

#include <iosfwd>

namespace tuskhold {

/// Frames for tests that wait long and need not be exact.
inline constexpr double Coarse = 0.1;

/// The running game, with ways to put orcs where a test needs them.
class Camp : public Game {
public:
    enum class eShip { Stays, Sails };

    /// Unless it sails, the ship stays off shore, deaf to taps, and the only orcs are the test's.
    explicit Camp(const CampRecord& record = {}, eShip ship = eShip::Stays, std::vector<std::string> overlays = {});

    static TrainingObject& Ground(std::string_view id) { return *GameSystem::Instance().TrainingObjects().at(id); }

    /// Every orc that is not in the pool.
    static std::vector<Orc*> Orcs();
    static int Count(eOrcState state);

    /// A new orc that has just reached the front of a gate's queue lane.
    static Orc& AtGate(const std::string& gate);

    /// A new orc that has just reached the tail of a ground's line, and has no other ground to visit.
    static Orc& AtGround(const std::string& id);

    /// A new orc that has just reached the station's node, with these trainings behind it.
    static Orc& AtStation(const std::vector<std::string>& trained = {});

    /// A new orc at a ground's node that has these trainings behind it and none ahead, and has just chosen its road.
    static Orc& AtLastGround(const std::string& id, const std::vector<std::string>& trained);

    /// Runs until the orc is in that state, and answers how many seconds that took.
    double Await(const Orc& orc, eOrcState state, double frameSeconds = Coarse);

private:
    static Orc& Inside(const std::string& node);
};

void PrintTo(eOrcState state, std::ostream* stream);

/// The name of the model that an orc wears; "" when it wears none.
std::string ModelOf(const Orc& orc);

/// The direction in which an orc looks.
Vec3 FacingOf(const Orc& orc);

} // namespace tuskhold
