#pragma once

/// What a player would expect of the camp at the levels in the record. It is a rough picture of queues, good enough to
/// compare two purchases; what the camp really earns is only ever measured.
namespace tuskhold::Forecast {

/// Money a second, with every offer taken.
double Income();

/// Orcs a second that the vehicles can take to a war.
double Troops();

} // namespace tuskhold::Forecast
