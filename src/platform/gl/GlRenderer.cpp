/*
 * Draws a frame by running two passes over one `DrawList`. The world and the batches of the world
 * layer come first, then the multisampled picture is resolved, and the remaining batches are
 * painted over it. Both passes add to the same statistics, which `Draw` resets. `Take` and
 * `ReadPicture` use the screen size that the latest `Draw` stored.
 */
#include "platform/gl/GlRenderer.h"

#include "platform/gl/DeviceWorldPass.h"
#include "platform/gl/PaintPass.h"
#include "platform/gl/ProcessorWorldPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string_view>

namespace tuskhold {

struct GlRenderer::Passes {
    std::unique_ptr<WorldPass> world;
    // Declared before `paint`, which refers to it and so must be built after it and destroyed
    // before it.
    GlTextures textures;
    PaintPass paint{textures};
};

GlRenderer::eWorldDrawer GlRenderer::FastestDrawer() {
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These are Mesa's two drivers that draw on the processor.
    const bool isSoftware = device.starts_with("llvmpipe") || device.starts_with("softpipe");
    return isSoftware ? eWorldDrawer::Processor : eWorldDrawer::Device;
}

GlRenderer::GlRenderer(eWorldDrawer drawer) : passes(std::make_unique<Passes>()) {
    if (drawer == eWorldDrawer::Device) {
        passes->world = std::make_unique<DeviceWorldPass>();
    } else {
        passes->world = std::make_unique<ProcessorWorldPass>();
    }
    // GL has dithering on from the start, and it may alter colours according to their place on the
    // screen.
    glDisable(GL_DITHER);
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Draw(const DrawList& list) {
    size = list.GetView().ScreenSize();
    stats = {};
    const std::vector<PaintBatch>& batches = list.Batches();
    // A binary search, which is right only if the batches of the world layer all come first.
    const auto firstFlat = std::ranges::partition_point(
        batches, [](const PaintBatch& batch) { return batch.sorting.layer == eSortingLayer::World; });

    passes->textures.DropOrphans();
    // Sends the vertices of all batches at once, so it has to precede both calls of `Paint`.
    passes->paint.Start(list);
    passes->world->Draw(list, stats);
    passes->paint.Paint({batches.begin(), firstFlat}, stats);

    // Sprites and glyphs bring their own soft edges, so they are painted after the resolve at a quarter of the cost.
    passes->world->Resolve();
    passes->paint.Paint({firstFlat, batches.end()}, stats);
}

bool GlRenderer::Holds(const Texture& texture) const {
    return passes->textures.Holds(texture);
}

void GlRenderer::Take(const Texture& texture, std::span<const std::uint8_t> texels) {
    // Pictures are made to be drawn this many texels to the width of the screen, or more.
    constexpr float TexelsAcross = 1080;
    // A screen 540 wide gives 0.5. Before the first `Draw` the width is 0, and `Bind` later
    // replaces a copy that proves too small.
    passes->textures.Upload(texture, texels, static_cast<float>(size.x) / TexelsAcross);
}

void GlRenderer::WaitUntilDrawn() {
    glFinish();
}

Bitmap GlRenderer::ReadPicture() const {
    const std::ptrdiff_t rowBytes = size.x * Bitmap::Channels;
    Bitmap picture{size, std::vector<std::uint8_t>(rowBytes * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());

    // GL counts rows from the bottom.
    const auto rowAt = [&](int row) { return picture.bytes.begin() + row * rowBytes; };
    // With 5 rows, 0 changes places with 4 and 1 with 3, while the middle one stays.
    for (int row = 0; row < size.y / 2; ++row) {
        std::swap_ranges(rowAt(row), rowAt(row + 1), rowAt(size.y - 1 - row));
    }
    return picture;
}

} // namespace tuskhold
