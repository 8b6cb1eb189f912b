#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerEvent.h"
#include "engine/widgets/Widget.h"

namespace tuskhold {

/// A value in a range, shown from left to right: a progress bar, or, when it takes taps, a control.
class Slider : public Widget, public PressHandler, public DragHandler {
public:
    void Declare(Fields& fields) override;
    void Awake() override;

    void OnPress(const PointerEvent& event) override { MoveTo(event.position); }
    void OnRelease(const PointerEvent& /*event*/) override {}
    void OnDragBegin(const PointerEvent& /*event*/) override {}
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }
    void OnDragEnd(const PointerEvent& /*event*/) override {}

    float Value() const { return value; }
    float Min() const { return min; }
    float Max() const { return max; }

    /// Each keeps the value within the range.
    void SetValue(float newValue);
    void SetMin(float newMin);
    void SetMax(float newMax);

    Signal<float> changed;

private:
    void MoveTo(Vec2 pixel);
    void Show();

    Rect* fill = nullptr;
    Rect* handle = nullptr;
    float min = 0;
    float max = 1;
    float value = 0;
    bool isWhole = false;
};

} // namespace tuskhold
