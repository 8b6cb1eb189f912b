#pragma once

#include "harness/Game.h"

namespace tuskhold {

/// The same setup with cheat mode switched on in the game's scene.
inline GameSetup InCheatMode(GameSetup setup) {
    const std::string address = "Scene/Game.yaml";
    const std::string off = "CanCheat: false";
    std::string scene = AssetStore({ProjectFolder() / "assets"}).ReadFile(address);
    setup.assetFiles[address] = scene.replace(scene.find(off), off.size(), "CanCheat: true");
    return setup;
}

} // namespace tuskhold
