#pragma once

#include "engine/core/Math.h"

namespace tuskhold {

/// The course of a ground's waiting line: a leg that starts at the ground's path node, a corner, and a second leg.
struct LineShape {
    static constexpr float LineSpace = 2.2F;

    /// Place `index` of a line that starts at `origin`; the front is 0.
    Vec3 Slot(const Vec3& origin, int index) const;
    Vec3 Corner(const Vec3& origin) const { return Slot(origin, turnI); }

    /// Whether an orc that is bound for `slot` on the second leg has to go by the corner first.
    bool IsOffBentLeg(const Vec3& position, const Vec3& corner, const Vec3& slot) const;

    Vec2 firstLeg;  ///< The (x, z) step from one place to the next, in units of `LineSpace`.
    int turnI;      ///< Index of the corner.
    Vec2 secondLeg; ///< Like `firstLeg`. One that slants takes its first step straight aside.

private:
    bool Slants() const { return secondLeg.x != 0 && secondLeg.y != 0; }
};

namespace LineShapes {

inline constexpr LineShape Axe{{1, 0}, 6, {0, 1}};
inline constexpr LineShape Bow{{1, 0}, 6, {0, -1}};
inline constexpr LineShape Catapult{{1, 0}, 3, {-0.5F, -1}};
inline constexpr LineShape Desert{{0, 1}, 6, {-1, 0}};
inline constexpr LineShape Fist{{0, -1}, 6, {1, 0}};
inline constexpr LineShape Golem{{0, -1}, 5, {-1, 0}};
inline constexpr LineShape Magic{{0, 1}, 4, {1, 0}};
inline constexpr LineShape Swamp{{0, 1}, 4, {1, 0}};

} // namespace LineShapes

} // namespace tuskhold
