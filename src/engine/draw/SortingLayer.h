#pragma once

#include <compare>

namespace tuskhold {

/// From back to front. Only `World` is tested against depth; each later layer simply paints over those before it.
enum class eSortingLayer { World, Default, Info, FlyObject, Popup, UI, Tutorial, Loading, Overlay };

/// A place in the order of painting. Within a layer, a higher `order` is in front.
struct Sorting {
    eSortingLayer layer = eSortingLayer::Default;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

} // namespace tuskhold
