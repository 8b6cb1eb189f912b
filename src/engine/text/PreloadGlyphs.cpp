/*
 * Asks the atlas for each glyph of the default face, which makes its field, and rests a frame
 * after every 64.
 */
#include "engine/text/PreloadGlyphs.h"

#include "engine/Application.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"

namespace tuskhold {

Task PreloadGlyphs() {
    constexpr int GlyphsAFrame = 64;
    // Keeps StartTask from doing any of the work itself.
    co_await NextFrame();
    if (App().Outside().renderer == nullptr) {
        co_return;
    }
    int made = 0;
    for (const auto& entry : App().Get<Fonts>().Face(Fonts::DefaultName).Glyphs()) {
        App().Get<GlyphAtlas>().EntryFor(entry.second);
        if (++made % GlyphsAFrame == 0) {
            co_await NextFrame();
        }
    }
}

} // namespace tuskhold
