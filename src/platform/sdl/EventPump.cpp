/*
 * Empties SDL's event queue on each call and turns the events into calls on the application or
 * into input pushed to the shared `TheInput()`. Mouse and finger positions both end up as pixels
 * counted from the bottom left, though SDL counts from the top. A finger is followed from press to
 * release through `fingers`, which gives it a small pointer number and which minimising or losing
 * focus clears.
 */
#include "platform/sdl/EventPump.h"

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "platform/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace tuskhold {

void EventPump::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Take(event);
    }
    // Asked for on every call, so a resize needs no case of its own in the switches below.
    app.SetScreenSize(window.PixelSize());
}

void EventPump::Take(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        app.RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        TakeWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
        // A key that is held down sends repeats; only the first press counts.
        if (event.key.repeat == 0) {
            const bool isBack = event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK;
            TheInput().Push(isBack ? InputEvent::Back() : InputEvent::Key());
        }
        break;
    case SDL_MOUSEMOTION:
        TheInput().Push(InputEvent::Move(PixelAt(event.motion.x, event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        TakeButton(event.button);
        break;
    case SDL_MOUSEWHEEL:
        TheInput().Push(InputEvent::Wheel(PixelAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TakeFinger(event.tfinger);
        break;
    default:
        break;
    }
}

void EventPump::TakeWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!app.IsPaused()) {
            // The releases may never arrive once the window is minimised, so nothing is left
            // pressed when the pause begins.
            CancelPointers();
            app.Pause();
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // Either event can also reach a window that was never paused, and `Resume` has to stay
        // paired with `Pause`.
        if (app.IsPaused()) {
            app.Resume();
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        app.Focus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        CancelPointers();
        app.Focus(false);
        break;
    default:
        break;
    }
}

void EventPump::TakeButton(const SDL_MouseButtonEvent& event) const {
    const bool isDown = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) {
        const Vec2 pixel = PixelAt(event.x, event.y);
        TheInput().Push(isDown ? InputEvent::Down(pixel) : InputEvent::Up(pixel));
    } else if (isDown) {
        TheInput().Push(InputEvent::Key());
    }
}

void EventPump::TakeFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad's fingers already move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // SDL gives a finger's place as shares of the window from 0 to 1. In 1080 by 1920 pixels a
    // touch at (0.25, 0.25) becomes (270, 1440).
    const Vec2 pixel = Vec2(event.x, 1 - event.y) * Vec2(window.PixelSize());
    const auto found = fingers.find(event.fingerId);
    if (found == fingers.end()) {
        // Movement or release of an unknown finger, such as one cancelled while still down, is
        // dropped until it presses anew.
        if (event.type == SDL_FINGERDOWN) {
            fingers[event.fingerId] = LowestFreePointer();
            TheInput().Push(InputEvent::Down(pixel, fingers[event.fingerId]));
        }
    } else if (event.type == SDL_FINGERUP) {
        TheInput().Push(InputEvent::Up(pixel, found->second));
        fingers.erase(found);
    } else {
        TheInput().Push(InputEvent::Move(pixel, found->second));
    }
}

// Numbers are used again: with 0 and 1 down and 0 lifted, the next finger becomes 0, not 2.
int EventPump::LowestFreePointer() const {
    int pointer = 0;
    while (std::ranges::any_of(fingers, [pointer](const auto& finger) { return finger.second == pointer; })) {
        ++pointer;
    }
    return pointer;
}

void EventPump::CancelPointers() {
    TheInput().Push(InputEvent::Cancel());
    for (const auto& [finger, pointer] : std::exchange(fingers, {})) {
        TheInput().Push(InputEvent::Cancel(pointer));
    }
}

Vec2 EventPump::PixelAt(int x, int y) const {
    // The half aims at the middle of the point. With 540 by 960 points on 1080 by 1920 pixels, (0,
    // 0) becomes (1, 1919).
    const Vec2 share = (Vec2(x, y) + 0.5F) / Vec2(window.PointSize());
    return Vec2(share.x, 1 - share.y) * Vec2(window.PixelSize());
}

} // namespace tuskhold
