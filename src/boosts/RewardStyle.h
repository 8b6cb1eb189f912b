#pragma once

namespace tuskhold {

/// Which boost an offer is for. Sprites and analytics events are named after the members.
enum class eRewardStyle { None, Treasure, DragonRider, Express, Instructor, Airship, ShipSpeedUp };

} // namespace tuskhold
