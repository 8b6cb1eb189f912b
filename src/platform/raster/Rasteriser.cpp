/*
 * Draws the world in two rounds of jobs on the worker pool. First each share gathers its part of
 * the scenery or the meshes, moves it to the screen and sorts its faces into bins by band; then
 * each band is drawn from the bins of all shares. The second round needs the first complete, which
 * holds because `Run` returns only when its jobs are done. No locks are needed here, as each job
 * writes only its own share, or its own rows and its hand's band.
 */
#include "platform/raster/Rasteriser.h"

#include "engine/draw/DrawList.h"

namespace tuskhold {
namespace {

// Rounds up, so that a last, partly filled band counts: 1080 rows give (1080 + 15) / 16 = 68
// bands, the last with 8 rows.
std::size_t BandCount(const View& view) {
    return (view.ScreenSize().y + Band::Rows - 1) / Band::Rows;
}

/// One of `count` even stretches.
template <class T>
std::span<const T> Stretch(const std::vector<T>& all, std::size_t index, std::size_t count) {
    // Multiplying before dividing makes neighbours meet without gap or overlap: 10 items in 4
    // stretches start at 0, 2, 5 and 7.
    return {all.data() + all.size() * index / count, all.data() + all.size() * (index + 1) / count};
}

/// Takes a list from the world to the screen, and hands each face to the bands that it reaches into.
template <class Bin>
void Deal(TriangleList& list, const View& view, std::vector<Bin>& bins, std::vector<Face> Bin::* pass) {
    const Mat4 toScreen = view.WorldToScreen();
    for (TriangleList::Vertex& vertex : list.vertices) {
        vertex.position = toScreen * Vec4(vertex.position, 1);
    }
    for (Bin& bin : bins) {
        (bin.*pass).clear();
    }
    const Box2 screen{{0, 0}, view.ScreenSize()};
    // Faces may reach beyond the picture, so heights are held within it to keep the band a valid
    // index. With 1080 rows, -5 gives band 0 and 2000 gives 1079 / 16 = 67.
    const auto bandAt = [top = screen.max.y - 1](float y) {
        return static_cast<int>(std::min(top, std::max(0.0F, y))) / Band::Rows;
    };
    for (const Face& face : list.faces) {
        Box2 bounds = Box2::Empty();
        for (const std::uint32_t corner : face) {
            bounds.TakeIn(list.vertices[corner].position);
        }
        if (bounds.Overlaps(screen)) {
            for (int band = bandAt(bounds.min.y), last = bandAt(bounds.max.y); band <= last; ++band) {
                (bins[band].*pass).push_back(face);
            }
        }
    }
}

} // namespace

std::size_t Rasteriser::Draw(const DrawList& list) {
    const View& view = list.GetView();
    colors.resize(view.ScreenSize().x * view.ScreenSize().y);
    depths.resize(colors.size());
    workers.Run(shares.size(), [&](std::size_t share, std::size_t /*hand*/) { Prepare(list, share); });
    workers.Run(BandCount(view), [&](std::size_t index, std::size_t hand) { DrawBand(view, index, bands[hand]); });

    std::size_t faces = 0;
    for (const Share& share : shares) {
        faces += share.triangles.FaceCount();
    }
    return faces;
}

void Rasteriser::Prepare(const DrawList& list, std::size_t share) {
    const View& view = list.GetView();
    auto& [triangles, bins] = shares[share];
    triangles.Clear();
    if (share < SceneryShares) {
        for (const Triangles* area : Stretch(list.SceneryAreas(), share, SceneryShares)) {
            triangles.Append(*area);
        }
    } else {
        for (const PlacedMesh& placed : Stretch(list.Meshes(), share - SceneryShares, MeshShares)) {
            triangles.Add(placed, view.Forward());
        }
    }
    bins.resize(BandCount(view));
    Deal(triangles.solid, view, bins, &Bin::solid);
    Deal(triangles.shadows, view, bins, &Bin::shadows);
    Deal(triangles.blended, view, bins, &Bin::blended);
}

void Rasteriser::DrawBand(const View& view, std::size_t index, Band& band) {
    const Color& background = view.Background();
    // The half makes the cut to whole bytes round to the nearest: 0.5 becomes 127.5 + 0.5 = 128.
    band.Clear(view.ScreenSize(), static_cast<int>(index) * Band::Rows,
               Vec4(background.r, background.g, background.b, 1) * 255.0F + 0.5F);
    // Every share finishes a pass before the next pass begins, since shadows are tested against
    // the depths of all solid faces, and blending goes over colours that are already darkened.
    for (const auto& [triangles, bins] : shares) {
        band.DrawSolid(triangles.solid, bins[index].solid);
    }
    for (const auto& [triangles, bins] : shares) {
        band.MarkShadows(triangles.shadows, bins[index].shadows);
    }
    band.DarkenShadows();
    for (const auto& [triangles, bins] : shares) {
        band.DrawBlended(triangles.blended, bins[index].blended);
    }
    band.Resolve(colors, depths);
}

} // namespace tuskhold
