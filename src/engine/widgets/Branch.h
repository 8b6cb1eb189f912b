#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Box2.h"
#include "engine/draw/SortingLayer.h"

#include <optional>

namespace tuskhold {

/// How an object on a canvas is shown. It is handed down the tree, and each `Widget::Shape` on the way may change it.
struct Branch {
    Mat4 toScreen{1}; ///< From the object's own space to pixels.
    Color tint;
    Sorting sorting;
    std::optional<Box2> clip; ///< In pixels.
    bool catchesTaps = true;
    bool isForPicture = false; ///< Otherwise it is for a pointer, which ignores mere looks.
};

} // namespace tuskhold
