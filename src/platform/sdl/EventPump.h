#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <map>

union SDL_Event;
struct SDL_MouseButtonEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace tuskhold {

class Application;
class Window;

/// Passes what happens to the window on to the application: input, size, focus, minimising and closing.
class EventPump {
public:
    EventPump(const Window& source, Application& target) : window(source), app(target) {}

    /// Passes on all that is waiting.
    void Pump();

private:
    void Take(const SDL_Event& event);
    void TakeWindowEvent(const SDL_WindowEvent& event);
    void TakeButton(const SDL_MouseButtonEvent& event) const;
    void TakeFinger(const SDL_TouchFingerEvent& event);
    int LowestFreePointer() const;
    void CancelPointers();
    Vec2 PixelAt(int x, int y) const;

    const Window& window;
    Application& app;
    std::map<std::int64_t, int> fingers; ///< From the system's ids to the lowest free pointer id.
};

} // namespace tuskhold
