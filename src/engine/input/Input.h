#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace tuskhold {

/// One thing that the player did. Positions are in pixels from the screen's lower left corner.
struct InputEvent {
    enum class eKind {
        Down,
        Move,
        Up,
        Cancel, ///< The pointer was taken away: it lets go of what it holds, and taps nothing.
        Wheel,
        Back,
        Key,
    };

    /// The pointer id of the mouse's left button. A finger's is 0 or more.
    static constexpr int Mouse = -1;

    static InputEvent Down(Vec2 at, int pointer = Mouse) { return {eKind::Down, at, pointer}; }
    static InputEvent Move(Vec2 to, int pointer = Mouse) { return {eKind::Move, to, pointer}; }
    static InputEvent Up(Vec2 at, int pointer = Mouse) { return {eKind::Up, at, pointer}; }
    static InputEvent Cancel(int pointer = Mouse) { return {eKind::Cancel, Vec2(0), pointer}; }

    /// Turning the wheel away from the player is positive.
    static InputEvent Wheel(Vec2 at, float notches) { return {eKind::Wheel, at, Mouse, notches}; }
    static InputEvent Back() { return {eKind::Back}; }

    /// Any other key or button went down.
    static InputEvent Key() { return {eKind::Key}; }

    eKind kind = eKind::Key;
    Vec2 position{0};
    int pointer = Mouse;
    float notches = 0;
};

/// A finger that is on the screen.
struct Touch {
    enum class ePhase { Began, Moved, Resting };

    int id = 0;
    Vec2 position{0};
    ePhase phase = ePhase::Began;
};

/// What the player's hands do, as it stands in this frame. Reach it with `TheInput()`.
class Input {
public:
    static constexpr float WheelAxisPerNotch = 0.4F;

    /// Queues an event for the next frame.
    void Push(const InputEvent& event) { queued.push_back(event); }

    /// Takes in the queue. Once a frame, before the pointers are served.
    void BeginFrame();

    /// This frame's events, oldest first.
    std::span<const InputEvent> Events() const { return events; }

    /// Whether the screen was touched more recently than the mouse was pressed or its wheel turned.
    bool IsTouchInUse() const { return isTouchInUse; }

    /// In the order in which they came down.
    const std::vector<Touch>& Touches() const { return touches; }

    Vec2 MousePosition() const { return mousePosition; }
    bool IsMouseHeld() const { return isMouseHeld; }

    // These tell of this frame alone.
    bool MouseWentDown() const { return news.mouseWentDown; }
    bool BackWentDown() const { return news.backWentDown; }
    bool AnyKeyWentDown() const { return news.anyKeyWentDown; } ///< A key, a button or a finger.
    float WheelAxis() const { return news.wheelNotches * WheelAxisPerNotch; }

private:
    struct News {
        bool mouseWentDown = false;
        bool backWentDown = false;
        bool anyKeyWentDown = false;
        float wheelNotches = 0;
    };

    void TakeMouseEvent(const InputEvent& event);
    void TakeTouchEvent(const InputEvent& event);

    std::vector<InputEvent> queued;
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    News news;
    Vec2 mousePosition{0};
    bool isMouseHeld = false;
    bool isTouchInUse = false;
};

Input& TheInput();

} // namespace tuskhold
