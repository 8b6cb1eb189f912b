#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace tuskhold {

struct Bitmap;

/// A window whose OpenGL ES 3 context is current for as long as it lives. One at a time.
class Window {
public:
    static constexpr glm::ivec2 UsualSize{540, 960};

    enum class ePlace { OnDisplay, Offscreen };

    /// Without a size it takes the usual one, or as much of that as the display has room for.
    /// Throws an `Error` when there is no display or no GL.
    Window(const std::string& title, std::optional<glm::ivec2> size, ePlace place = ePlace::OnDisplay);

    /// In pixels, of which a dense display has more than it has points.
    glm::ivec2 PixelSize() const;
    glm::ivec2 PointSize() const;

    void SetIcon(const Bitmap& icon);

    /// Shows what was drawn. The window appears only with its first picture, and so is never seen black.
    void Present();

private:
    /// Holds SDL's video side open.
    struct Video {
        explicit Video(ePlace place);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool hasAppeared = false;
};

} // namespace tuskhold
