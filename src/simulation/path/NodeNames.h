#pragma once

#include <string>

/// The path nodes that the game knows by name. Each gate, ground and vehicle also has a node under its own id.
namespace tuskhold::NodeNames {

inline constexpr const char* ShipLanding = "Start1";
inline constexpr const char* AirshipLanding = "Start2";
inline constexpr const char* ShipMeetingPoint = "Gate";
inline constexpr const char* AirshipMeetingPoint = "Gate2";
inline constexpr const char* TurnedAwayExit = "Leave2";
inline constexpr const char* Station = "Station";
inline constexpr const char* GraduateExit = "End1";

/// Where the walk to a gate ends, just beyond the tail of its queue.
inline std::string GateFront(const std::string& gateID) {
    return gateID + "S";
}

} // namespace tuskhold::NodeNames
