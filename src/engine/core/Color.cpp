/*
 * Reads colours from hexadecimal text and blends them channel by channel.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace tuskhold {

std::optional<Color> Color::FromHex(std::string_view hex) {
    std::uint32_t bits = 0;
    // Parsing must consume the whole text, so a stray letter or a "0x" prefix gives nothing.
    if ((hex.size() != 6 && hex.size() != 8) || std::from_chars(hex.begin(), hex.end(), bits, 16).ptr != hex.end()) {
        return std::nullopt;
    }
    if (hex.size() == 6) {
        // Six digits get an opaque alpha: FF8000 becomes FF8000FF.
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// An amount outside 0 to 1 extrapolates.
Color Mix(const Color& from, const Color& to, float amount) {
    return {std::lerp(from.r, to.r, amount), std::lerp(from.g, to.g, amount), std::lerp(from.b, to.b, amount),
            std::lerp(from.a, to.a, amount)};
}

} // namespace tuskhold
