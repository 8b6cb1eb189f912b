/*
 * Hands a picture's texture to the renderer ahead of its use, with the unpacking done in the
 * background over as many frames as it takes.
 */
#include "engine/sprites/PreloadPicture.h"

#include "engine/Application.h"
#include "engine/assets/AssetStore.h"
#include "engine/draw/Renderer.h"
#include "engine/sprites/Sprite.h"

namespace tuskhold {

Task PreloadPicture(std::string address) {
    const Texture& texture = *App().Assets().Load<Picture>(address).AsSprite().texture;

    // What is on the screen already reaches the renderer during this frame.
    co_await NextFrame();
    Renderer* renderer = App().Outside().renderer;
    if (renderer == nullptr || renderer->Holds(texture)) {
        co_return;
    }

    std::vector<std::uint8_t> texels;
    BackgroundLoad unpacking = App().Assets().InBackground([&] { texels = texture.Texels(); });
    // The work writes to a local of this coroutine, so the coroutine must not end before it.
    while (!unpacking.IsDone()) {
        co_await NextFrame();
    }
    renderer->Take(texture, texels);
}

} // namespace tuskhold
