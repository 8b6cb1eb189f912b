#include "platform/raster/Band.h"

#include "engine/draw/Sun.h"

#include <bit>
#include <limits>

namespace tuskhold {
namespace {

using Floats = Band::Floats;
using Ints = Band::Ints;

/// The channels of the four samples, two at a time in sixteen bits: red and blue, or else green and alpha.
using ChannelPairs = std::uint16_t __attribute__((vector_size(16)));

// Where the samples lie in a pixel: the turned grid that graphics cards use.
constexpr Floats SampleX{0.375F, 0.875F, 0.125F, 0.625F};
constexpr Floats SampleY{0.125F, 0.375F, 0.625F, 0.875F};

constexpr float FarDepth = 1;
constexpr int FullChannel = 255;

/// The picture is opaque, which leaves a sample's alpha free to say that no shadow has reached it.
constexpr auto AlphaBits = std::bit_cast<std::int32_t>(std::array<std::uint8_t, 4>{0, 0, 0, FullChannel});

Floats Spread(float value) {
    return Floats{value, value, value, value};
}

Ints Spread(glm::u8vec4 color) {
    return Ints{} + std::bit_cast<std::int32_t>(color);
}

Floats Min(Floats a, Floats b) {
    return a < b ? a : b;
}

Floats Max(Floats a, Floats b) {
    return a > b ? a : b;
}

float Least(Floats values) {
    const Floats pairs = Min(values, __builtin_shufflevector(values, values, 2, 3, 0, 1));
    return std::min(pairs[0], pairs[1]);
}

/// The first whole number from `low` to `high` that is not below `value`, or else `high`.
int CeilWithin(float value, int low, int high) {
    const float held = std::min(static_cast<float>(high), std::max(static_cast<float>(low), value));
    const int whole = static_cast<int>(held);
    return whole + (static_cast<float>(whole) < held ? 1 : 0);
}

/// The colours of four samples, with room in each channel for the product of two.
struct WideColors {
    static WideColors Of(Ints colors) {
        const auto pairs = std::bit_cast<ChannelPairs>(colors);
        return {pairs & FullChannel, pairs >> 8};
    }

    WideColors operator+(const WideColors& other) const { return {even + other.even, odd + other.odd}; }
    WideColors operator*(const WideColors& other) const { return {even * other.even, odd * other.odd}; }

    /// Brings products back to the range of a channel, rounding to the nearest.
    Ints Narrowed() const {
        const auto narrowed = [](ChannelPairs products) { return (products + 128 + ((products + 128) >> 8)) >> 8; };
        return std::bit_cast<Ints>(narrowed(even) | narrowed(odd) << 8);
    }

    std::int32_t Mean() const {
        const auto mean = [](ChannelPairs samples) {
            samples += __builtin_shufflevector(samples, samples, 4, 5, 6, 7, 0, 1, 2, 3);
            samples += __builtin_shufflevector(samples, samples, 2, 3, 0, 1, 6, 7, 4, 5);
            return (samples + 2) >> 2;
        };
        return std::bit_cast<Ints>(mean(even) | mean(odd) << 8)[0];
    }

    ChannelPairs even;
    ChannelPairs odd;
};

/// An edge from its lower end to its upper, so that both faces beside it reckon it alike.
class Edge {
public:
    Edge(const Vec3& low, const Vec3& high)
        : startX(low.x - SampleX), startY(low.y), slope((high.x - low.x) / (high.y - low.y)) {}

    /// For samples at those heights, the column in which each would lie just on the edge.
    Floats ColumnsAt(Floats heights) const { return startX + (heights - startY) * slope; }

private:
    Floats startX;
    float startY;
    float slope;
};

} // namespace

template <class Shade>
void Band::Scan(const TriangleList& list, const Face& face, const Shade& shade) {
    // The corners are ranked by counting, since a sort's branches could never be predicted.
    const auto heightOf = [&](int corner) { return list.vertices[face[corner]].position.y; };
    const int firstOverSecond = heightOf(0) > heightOf(1) ? 1 : 0;
    const int firstOverThird = heightOf(0) > heightOf(2) ? 1 : 0;
    const int secondOverThird = heightOf(1) > heightOf(2) ? 1 : 0;
    Face ranked{};
    ranked[firstOverSecond + firstOverThird] = face[0];
    ranked[1 - firstOverSecond + secondOverThird] = face[1];
    ranked[2 - firstOverThird - secondOverThird] = face[2];
    const Vec3 low = list.vertices[ranked[0]].position;
    const Vec3 middle = list.vertices[ranked[1]].position;
    const Vec3 high = list.vertices[ranked[2]].position;

    const Vec3 normal = glm::cross(middle - low, high - low);
    if (normal.z == 0) {
        return;
    }
    const Vec2 depthSlope = Vec2(normal) / -normal.z;
    const Floats leftDepths = low.z + (SampleX - low.x) * depthSlope.x;
    const Edge whole(low, high);
    const Edge lower(low, middle);
    const Edge upper(middle, high);

    const int rowsEnd = CeilWithin(high.y - SampleY[0], firstRow, endRow);
    for (int row = CeilWithin(low.y - SampleY[3], firstRow, endRow); row < rowsEnd; ++row) {
        const Floats heights = static_cast<float>(row) + SampleY;
        const Floats oneSide = whole.ColumnsAt(heights);
        const Floats otherSide = heights < middle.y ? lower.ColumnsAt(heights) : upper.ColumnsAt(heights);
        const Ints isMet = (heights >= low.y) & (heights < high.y);
        const Floats from = isMet ? Min(oneSide, otherSide) : Spread(static_cast<float>(width));
        const Floats to = isMet ? Max(oneSide, otherSide) : Floats{};
        const Floats rowDepths = leftDepths + (heights - low.y) * depthSlope.y;

        const int first = CeilWithin(Least(from), 0, width);
        Pixel* const rowPixels = &pixels[(row - firstRow) * width];
        Pixel* const end = rowPixels + CeilWithin(-Least(-to), 0, width);
        Floats column = Spread(static_cast<float>(first));
        for (Pixel* pixel = rowPixels + first; pixel < end; ++pixel, column += 1) {
            const Floats depths = rowDepths + column * depthSlope.x;
            shade(*pixel, (column >= from) & (column < to) & (depths < pixel->depths), depths);
        }
    }
}

void Band::Clear(glm::ivec2 pictureSize, int bottom, glm::u8vec4 background) {
    width = pictureSize.x;
    firstRow = bottom;
    endRow = std::min(bottom + Rows, pictureSize.y);
    pixels.assign((endRow - firstRow) * width, {Spread(FarDepth), Spread(background) | AlphaBits});
}

void Band::DrawSolid(const TriangleList& list, std::span<const Face> faces) {
    for (const Face& face : faces) {
        const Ints color = Spread(list.vertices[face[2]].color) | AlphaBits;
        Scan(list, face, [color](Pixel& pixel, Ints shows, Floats depths) {
            pixel = {shows ? depths : pixel.depths, shows ? color : pixel.colors};
        });
    }
}

void Band::MarkShadows(const TriangleList& list, std::span<const Face> faces) {
    for (const Face& face : faces) {
        Scan(list, face, [](Pixel& pixel, Ints shows, Floats) { pixel.colors &= ~(shows & AlphaBits); });
    }
}

void Band::DarkenShadows() {
    const WideColors tint = WideColors::Of(Spread(glm::u8vec4(Sun::ShadowTint * float{FullChannel} + 0.5F, 0)));
    for (Pixel& pixel : pixels) {
        pixel.colors =
            (pixel.colors & AlphaBits) == 0 ? (WideColors::Of(pixel.colors) * tint).Narrowed() : pixel.colors;
    }
}

void Band::DrawBlended(const TriangleList& list, std::span<const Face> faces) {
    for (const Face& face : faces) {
        const glm::u8vec4 color = list.vertices[face[2]].color;
        const WideColors added = WideColors::Of(Spread(color)) * WideColors::Of(Spread(glm::u8vec4(color.a)));
        const WideColors kept = WideColors::Of(~Spread(glm::u8vec4(color.a)));
        Scan(list, face, [&](Pixel& pixel, Ints shows, Floats) {
            pixel.colors = shows ? (WideColors::Of(pixel.colors) * kept + added).Narrowed() : pixel.colors;
        });
    }
}

void Band::Resolve(std::span<std::uint32_t> colors, std::span<std::uint16_t> depths) const {
    constexpr float HalfRange = std::numeric_limits<std::uint16_t>::max() / 2.0F;
    std::size_t place = firstRow * width;
    for (const Pixel& pixel : pixels) {
        colors[place] = WideColors::Of(pixel.colors).Mean() | AlphaBits;
        depths[place++] = static_cast<std::uint16_t>(std::max(pixel.depths[0] + 1, 0.0F) * HalfRange);
    }
}

} // namespace tuskhold
