#pragma once

#include "engine/draw/Triangles.h"

namespace tuskhold {

/// A few rows of the picture while they are drawn, with four samples a pixel: small enough to stay in a core's cache.
///
/// Its triangles are given in pixels from the picture's lower left corner, with the depth in clip space as z. Two that
/// share an edge leave no sample between them and have none in common.
class Band {
public:
    static constexpr int Rows = 16;

    /// Starts on the rows from `bottom` up, in a picture of that size.
    void Clear(glm::ivec2 pictureSize, int bottom, glm::u8vec4 background);

    // In this order, each with some of the faces of a list.
    void DrawSolid(const TriangleList& list, std::span<const Face> faces);
    void MarkShadows(const TriangleList& list, std::span<const Face> faces);
    void DarkenShadows();
    void DrawBlended(const TriangleList& list, std::span<const Face> faces);

    /// Writes its own rows of the picture: the mean colour of each pixel, and its depth from 0 to the type's most.
    void Resolve(std::span<std::uint32_t> colors, std::span<std::uint16_t> depths) const;

    // One value for each sample of a pixel. The compiler works on all four at once.
    using Floats = float __attribute__((vector_size(16)));
    using Ints = std::int32_t __attribute__((vector_size(16)));

private:
    struct Pixel {
        Floats depths;
        Ints colors;
    };

    /// Calls `shade` for the pixels along a face, with the mask of the samples where it lies in front, and its depths.
    template <class Shade>
    void Scan(const TriangleList& list, const Face& face, const Shade& shade);

    int width = 0;
    int firstRow = 0;
    int endRow = 0;
    std::vector<Pixel> pixels;
};

} // namespace tuskhold
