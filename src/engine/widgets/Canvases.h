#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace tuskhold {

class Canvas;
class DrawList;
class Rect;
class Widget;

/// Every live root canvas of the run: keeps them laid out, draws them, and finds what a pointer is on.
class Canvases {
public:
    /// Stands the canvases in front of the camera and runs the layouts that were asked for. The frame does this.
    void LayOut();

    void Draw(DrawList& list) const;

    /// The frontmost rectangle at a screen point that takes taps, or null.
    Rect* RectAt(Vec2 pixel) const;

private:
    friend class Canvas;
    friend class Widget;

    /// All that the canvases' placement depends on.
    struct Stage {
        Mat4 camera{0};
        float cameraSize = 0;
        glm::ivec2 screen{0};

        bool operator==(const Stage&) const = default;
    };

    static Stage CurrentStage();
    void PlaceAll();

    std::vector<Canvas*> roots;
    std::vector<Widget*> awaitingLayout;
    Stage placedFor;
};

} // namespace tuskhold
