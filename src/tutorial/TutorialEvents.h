#pragma once

#include <string_view>

namespace tuskhold {

class TutorialStage;
struct TutorialData;

/// The words that `TutorialTable` is written in, and what each does to the game. An unknown one does nothing.
namespace TutorialEvents {

/// Hides the HUD and takes the camp's taps away. The touch condition "Act3_2" gives both back.
void BeginOpening();

/// A step's `Event`, as the step starts.
void Perform(const TutorialData& step, TutorialStage& stage);

/// The effects of a step's `TouchCondition`, as the step finishes.
void Finish(std::string_view condition, TutorialStage& stage);

} // namespace TutorialEvents

} // namespace tuskhold
