#pragma once

#include "harness/Game.h"

#include <optional>

/// Plays the opening as a new player does: by tapping to get the next line, and otherwise only where the hand points.
///
///     Game game;
///     Opening::Play(game);
namespace tuskhold::Opening {

/// The pixel that the hand taps; nothing while it is away or still on its way there.
std::optional<Vec2> HandPoint();

/// Where the game asks for a tap just now: under the hand, or on the arrow after a line.
std::optional<Vec2> WantedTap();

/// Whether the camp is the player's.
bool IsOver();

/// Runs until a tap is asked for. Answers false when the opening is over instead.
bool AwaitTap(Game& game);

/// One frame, with the tap that is asked for, if any.
void Move(Game& game, double frameSeconds = Game::FrameSeconds);

/// Until the step of that name in TutorialTable has become the current one. Not getting there is an `Error`.
void PlayTo(Game& game, std::string_view step);

/// To the end, from wherever it stands. Getting stuck is an `Error`.
void Play(Game& game, double frameSeconds = Game::FrameSeconds);

} // namespace tuskhold::Opening
