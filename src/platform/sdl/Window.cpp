/*
 * Starts SDL's video side, then makes a hidden window and its OpenGL ES 3 context, and throws if
 * one of these fails. The members are declared in that order, so they are torn down in reverse,
 * also when the constructor throws halfway: context, window, then SDL. SDL places the window and
 * the mouse in points, while drawing is measured in pixels.
 */
#include "platform/sdl/Window.h"

#include "engine/core/Error.h"
#include "engine/draw/Bitmap.h"
#include "platform/process/Environment.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace tuskhold {
namespace {

constexpr glm::ivec2 SmallestSize{180, 240};

/// Room for the title bar and the frame, in points.
constexpr int DecorationRoom = 48;

bool IsUnseen() {
    // Needs video to be initialised: before that SDL answers with null, from which no
    // `string_view` can be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

glm::ivec2 FittedToDisplay(glm::ivec2 size) {
    SDL_Rect room{};
    if (IsUnseen() || SDL_GetDisplayUsableBounds(0, &room) != 0) {
        return size;
    }
    // The 1 keeps a roomy display from enlarging the window. With 1366 by 768 usable points, 720
    // remain in height, the share is 0.75 and 540 by 960 becomes 405 by 720.
    const Vec2 share = Vec2(room.w, room.h - DecorationRoom) / Vec2(size);
    return glm::round(Vec2(size) * std::min({share.x, share.y, 1.0F}));
}

SDL_Window* OpenWindow(const std::string& title, glm::ivec2 size) {
    // SDL chooses the window's pixel format from these attributes, so they are set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

Window::Video::Video(ePlace place) {
    // Without this SDL would turn an interrupt or termination signal into a quit event. The hints
    // come before the start of video, which reads some of them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise each finger would arrive twice, as a touch and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // An idle game stays open for hours beside other work, and must leave the desktop as it is.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (place == ePlace::Offscreen) {
        // The override wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }

    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error("cannot open a display: {}", SDL_GetError());
    }
    // With no display SDL falls back on a driver that shows nothing, which only one who asked for it can want.
    if (IsUnseen() && place == ePlace::OnDisplay && EnvironmentValue("SDL_VIDEODRIVER").empty()) {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // by hand.
        SDL_Quit();
        throw Error("cannot open a display: none answers at DISPLAY or WAYLAND_DISPLAY");
    }
    SDL_StopTextInput();
}

Window::Video::~Video() {
    // Ends all of SDL and not just video, including the haptic side that `SdlDevice` opens.
    SDL_Quit();
}

Window::Window(const std::string& title, std::optional<glm::ivec2> size, ePlace place)
    : video(place), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    const QuietStandardError quiet;
    const glm::ivec2 points = size ? *size : FittedToDisplay(UsualSize);
    window.reset(OpenWindow(title, points));
    context.reset(window ? SDL_GL_CreateContext(window.get()) : nullptr);
    if (!context) {
        throw Error("cannot open a window with OpenGL ES 3: {}", SDL_GetError());
    }
    // A window asked for smaller than the limit keeps its own size as the limit: 100 by 300 gives
    // 100 by 240.
    const glm::ivec2 smallest = glm::min(points, SmallestSize);
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);

    // In step with the display; where it can be had, a late frame is shown at once and not held for the next refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    }
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

glm::ivec2 Window::PointSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // Never zero, because `EventPump` divides by it.
    return glm::max(size, 1);
}

void Window::SetIcon(const Bitmap& icon) {
    // The surface borrows these bytes and wants them writable, so the copy has to live until the
    // surface is freed. SDL keeps its own copy of the icon.
    std::vector<std::uint8_t> pixels = icon.bytes;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.size.x, icon.size.y, 8 * Bitmap::Channels,
                                           icon.size.x * Bitmap::Channels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Present() {
    if (!std::exchange(hasAppeared, true)) {
        SDL_ShowWindow(window.get());
    }
    SDL_GL_SwapWindow(window.get());
}

} // namespace tuskhold
