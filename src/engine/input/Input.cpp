/*
 * Gathers pushed events and, once a frame, turns them into the state that the rest of the frame
 * reads. BeginFrame drops the last frame's news, takes over the queue and hands each event to the
 * mouse or the touch side by its pointer id. Held buttons, positions and touches carry over from
 * frame to frame.
 */
#include "engine/input/Input.h"

#include "engine/Application.h"

#include <algorithm>

namespace tuskhold {

using eKind = InputEvent::eKind;

Input& TheInput() {
    return App().Get<Input>();
}

void Input::BeginFrame() {
    news = {};
    // Began and Moved last for one frame, so they are reset before the new events are taken.
    for (Touch& touch : touches) {
        touch.phase = Touch::ePhase::Resting;
    }
    events.clear();
    // The queue gets the emptied vector back, and whatever is pushed from here on waits for the
    // next frame.
    events.swap(queued);

    for (const InputEvent& event : events) {
        news.backWentDown |= event.kind == eKind::Back;
        news.anyKeyWentDown |= event.kind == eKind::Back || event.kind == eKind::Key || event.kind == eKind::Down;
        if (event.pointer == InputEvent::Mouse) {
            TakeMouseEvent(event);
        } else {
            TakeTouchEvent(event);
        }
    }
}

void Input::TakeMouseEvent(const InputEvent& event) {
    switch (event.kind) {
    case eKind::Down:
        news.mouseWentDown = true;
        isMouseHeld = true;
        isTouchInUse = false;
        break;
    case eKind::Wheel:
        news.wheelNotches += event.notches;
        isTouchInUse = false;
        break;
    case eKind::Up:
        isMouseHeld = false;
        break;
    case eKind::Move:
        break;
    case eKind::Cancel:
        // A Cancel carries a zero position, which must not reach the mouse position below.
        isMouseHeld = false;
        return;
    case eKind::Back:
    case eKind::Key:
        return;
    }
    mousePosition = event.position;
}

void Input::TakeTouchEvent(const InputEvent& event) {
    const auto touch = std::ranges::find(touches, event.pointer, &Touch::id);
    if (touch != touches.end()) {
        // A Down with a known id also lands here: the stale touch goes, and a new one is added
        // below.
        if (event.kind != eKind::Move) {
            touches.erase(touch);
        } else if (touch->position != event.position) {
            touch->position = event.position;
            touch->phase = touch->phase == Touch::ePhase::Began ? Touch::ePhase::Began : Touch::ePhase::Moved;
        }
    }
    if (event.kind == eKind::Down) {
        touches.push_back({event.pointer, event.position});
        isTouchInUse = true;
    }
}

} // namespace tuskhold
