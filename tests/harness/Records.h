#pragma once

#include <string>
#include <string_view>

/// Saved games to start a test from, made to fit the real tables. None of them has been away, so none earns offline.
///
/// `changes` is JSON that is merged over the record, member by member:
///
///     Game game({.record = Records::OpeningDone(R"({"Gem":50,"TrainingValueStates":{"T1":{"LineLevel":4}}})")});
namespace tuskhold::Records {

/// Before the opening.
std::string NewGame(std::string_view changes = "{}");

/// As the opening leaves it: the first gate, the golem, and the first ground with two spots. The money is 2000.
std::string OpeningDone(std::string_view changes = "{}");

/// Every ground, gate and vehicle, with the levels of `OpeningDone`. Its money and gems buy any first level.
std::string AllUnlocked(std::string_view changes = "{}");

/// The same with every level, epic ones included, as high as it is sold. No war is won yet.
std::string TopLevel(std::string_view changes = "{}");

} // namespace tuskhold::Records
