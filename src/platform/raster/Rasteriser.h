#pragma once

#include "platform/process/WorkerPool.h"
#include "platform/raster/Band.h"

namespace tuskhold {

class DrawList;
class View;

/// Draws the lit world of a draw list on the processor's cores. The picture does not depend on how many there are.
///
/// The world is only flat colours under an orthographic camera, and knowing that makes this several times faster than
/// the general rasteriser which stands in for a missing graphics card.
class Rasteriser {
public:
    /// Answers with the number of triangles.
    std::size_t Draw(const DrawList& list);

    // The picture drawn last, in rows from the bottom.
    std::span<const std::uint32_t> Colors() const { return colors; }
    std::span<const std::uint16_t> Depths() const { return depths; }

private:
    /// The faces of each of the lists in `Triangles` that reach into one band.
    struct Bin {
        std::vector<Face> solid;
        std::vector<Face> shadows;
        std::vector<Face> blended;
    };

    /// A stretch of the draw list, placed on the screen.
    struct Share {
        Triangles triangles;
        std::vector<Bin> bins;
    };

    static constexpr std::size_t SceneryShares = 4;
    static constexpr std::size_t MeshShares = 12;

    void Prepare(const DrawList& list, std::size_t share);
    void DrawBand(const View& view, std::size_t index, Band& band);

    std::array<Share, SceneryShares + MeshShares> shares;
    std::vector<std::uint32_t> colors;
    std::vector<std::uint16_t> depths;
    WorkerPool workers;
    std::vector<Band> bands{workers.Hands()};
};

} // namespace tuskhold
