#pragma once

#include "engine/widgets/Text.h"
#include "foundation/GameSystem.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/player/ValueSystem.h"
#include "harness/Game.h"
#include "harness/Records.h"
#include "simulation/gates/GateObject.h"
#include "simulation/ship/ShipObject.h"
#include "simulation/training/TraingBaseObject.h"
#include "simulation/training/TrainingObject.h"
#include "ui/UIStation.h"

#include <gtest/gtest.h>

/// What the tests of the popups do again and again.
namespace tuskhold::PopupPlay {

/// Long enough for any popup to come or go.
inline constexpr double SlideTime = 0.6;

inline const std::string& TextAt(const std::string& path) {
    return Game::Find<Text>(path).GetText();
}

inline bool IsShown(const std::string& path) {
    return Game::Find(path).IsActiveInHierarchy();
}

inline const BigAmount& Money() {
    return ValueSystem::Instance().Money();
}

inline PlayerDataSystem& Record() {
    return PlayerDataSystem::Instance();
}

inline TrainingObject& Ground(std::string_view id) {
    return *GameSystem::Instance().TrainingObjects().at(id);
}

inline void TapAndWait(Game& game, Spot spot) {
    game.Tap(spot);
    game.Run(SlideTime);
}

/// Brings something in the camp to the middle of the screen.
inline void LookAt(Game& game, const Component& building) {
    GameSystem::Instance().CameraMove(building.Object().Position());
    game.Step();
}

/// Opens a building's popup as a player does.
inline void Visit(Game& game, const Component& building) {
    LookAt(game, building);
    TapAndWait(game, building);
}

inline void Open(Game& game, eUI kind, UiLineUp::OpenAction open) {
    UIStation::Instance().AddToLine(kind, std::move(open));
    game.Run(SlideTime);
}

inline void GoBack(Game& game) {
    game.Back();
    game.Run(SlideTime);
}

} // namespace tuskhold::PopupPlay
