/*
 * Starts a task for each group of assets, and for each picture, and counts how many have finished.
 * `Begin` raises one counter and wraps the load in `Count`, which raises the other when the load
 * is done. `Progress` is the ratio of the two, and the load that makes them equal sets the flag
 * behind `Preloaded`.
 */
#include "foundation/startup/PreLoadSystem.h"

#include "engine/assets/DataNode.h"
#include "engine/audio/AudioClip.h"
#include "engine/model/ModelAsset.h"
#include "engine/sprites/PreloadPicture.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/PreloadGlyphs.h"
#include "engine/text/Typeface.h"
#include "foundation/assets/ResourceStation.h"

namespace tuskhold {
namespace {

// Held by the application object, so the static `Preloaded` can answer without a `PreLoadSystem`
// at hand.
struct PreloadState {
    bool preloaded = false;
};

} // namespace

bool PreLoadSystem::Preloaded() {
    return App().Get<PreloadState>().preloaded;
}

void PreLoadSystem::Preload() {
    using enum eBundle;
    Begin(ResourceStation::asyncPreLoadAllAsset<TextAsset>(Table));
    Begin(ResourceStation::asyncPreLoadAllAsset<DataNode>(DataAsset));
    Begin(ResourceStation::asyncPreLoadAllAsset<AudioClip>(BGM));
    Begin(ResourceStation::asyncPreLoadAllAsset<AudioClip>(Sound));
    Begin(ResourceStation::asyncPreLoadAllAsset<Typeface>(Font));
    Begin(PreloadGlyphs());
    for (const eBundle templates : {Game, TrainingOrc, CommonOrc, UI, Element, Particle}) {
        Begin(ResourceStation::asyncPreLoadAllTemplate(templates));
    }
    Begin(ResourceStation::asyncPreLoadAllAsset<SpriteAtlas>(IconSpriteAtlas));
    Begin(ResourceStation::asyncPreLoadAllAsset<SpriteAtlas>(TrainingBackSpriteAtlas));
    Begin(ResourceStation::asyncWarmFolder<ModelAsset>("Model/", ".glb"));
    for (const char* folder : {"Picture/", "SpriteAtlas/"}) {
        for (const std::string& address : App().Assets().List(folder, ".png")) {
            Begin(PreloadPicture(address));
        }
    }
}

float PreLoadSystem::Progress() const {
    // Before `Preload` the answer is 0, which avoids dividing by zero; 3 of 12 loads give 0.25.
    return begun == 0 ? 0 : static_cast<float>(completed) / static_cast<float>(begun);
}

void PreLoadSystem::Begin(Task load) {
    ++begun;
    StartTask(Count(std::move(load)));
}

Task PreLoadSystem::Count(Task load) {
    // A load takes a frame at least, so all of them have begun before the first completes.
    co_await load;
    // Of 12 loads, the eleventh to finish still stores false and the twelfth stores true. A load
    // that throws never gets here, so the flag stays false.
    App().Get<PreloadState>().preloaded = ++completed == begun;
}

} // namespace tuskhold
