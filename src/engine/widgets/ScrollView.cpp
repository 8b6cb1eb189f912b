/*
 * Moves content up and down in answer to drags and the wheel. The offset lives only in the
 * content's anchored position, and `grip` decides who moves it. While a pointer holds on, `OnDrag`
 * sets the offset and `Update` just measures its speed; after release, `Update` lets that speed
 * carry on in `Coast` until it rests within the range.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/Application.h"
#include "engine/scene/Fields.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tuskhold {
namespace {

// Each rate is that of an exponential approach, per second.
constexpr float FrictionRate = 4;
constexpr float SpringRate = 16;
constexpr float VelocityTrackingRate = 25;

/// The share of the pointer's way that the content follows beyond its ends.
constexpr float Give = 0.35F;

// In canvas units.
constexpr float WheelStep = 200;
constexpr float RestingSpeed = 8;
constexpr float RestingDistance = 0.5F;

float Remaining(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

} // namespace

void ScrollView::Declare(Fields& fields) {
    Widget::Declare(fields);
    Area().SetTakesTaps(true);
    fields.Required("content", content);
    fields.Optional("hugUpTo", hugUpTo);
}

void ScrollView::Update() {
    const float seconds = App().Time().unscaledDelta;
    if (seconds <= 0) {
        return;
    }
    if (grip) {
        const float moved = Offset() - std::exchange(lastOffset, Offset());
        // Smooths the measured speed independently of frame rate: a frame of 0.04 s keeps about
        // 37% of the old value and takes 63% of the new.
        velocity = glm::mix(moved / seconds, velocity, Remaining(VelocityTrackingRate, seconds));
    } else if (velocity != 0 || Offset() != Clamped(Offset())) {
        Coast(seconds);
    }
}

void ScrollView::OnDisable() {
    Widget::OnDisable();
    grip.reset();
    velocity = 0;
}

void ScrollView::LayOut() {
    if (hugUpTo) {
        // The height follows the content up to the limit: with a limit of 500, content of 200
        // gives 200 and content of 900 gives 500.
        Area().SetSize({Area().Size().x, std::min(content->Size().y, *hugUpTo)});
    }
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    if (!grip) {
        const float inside = Clamped(Offset());
        // Undoes `Give`, so that grabbing content beyond an end does not make it jump: an offset
        // of -35 is held as -100, which `OnDrag` turns back into -35.
        grip = {event.pointer, Area().ScreenToLocal(event.position).y, inside + (Offset() - inside) / Give};
        lastOffset = Offset();
        velocity = 0;
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (grip && grip->pointer == event.pointer) {
        const float wanted = grip->offset + Area().ScreenToLocal(event.position).y - grip->pointerY;
        SetOffset(glm::mix(Clamped(wanted), wanted, Give));
    }
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (grip && grip->pointer == event.pointer) {
        grip.reset();
    }
}

// Starts from where the present glide would end, so quick notches add up. From rest, a notch of -1
// aims 200 further down, at a speed of 800.
void ScrollView::OnWheel(float notches) {
    // Just the speed that friction uses up by the time it gets there.
    const float destination = Clamped(Offset() + velocity / FrictionRate - notches * WheelStep);
    velocity = (destination - Offset()) * FrictionRate;
}

float ScrollView::Range() const {
    return std::max(content->Size().y - Area().Size().y, 0.0F);
}

void ScrollView::ScrollTo(float offset) {
    // A drag still under way has no effect after this until a new one begins.
    grip.reset();
    velocity = 0;
    SetOffset(Clamped(offset));
}

void ScrollView::SetOffset(float offset) {
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
}

float ScrollView::Clamped(float offset) const {
    return std::clamp(offset, 0.0F, Range());
}

void ScrollView::Coast(float seconds) {
    const float rate = Offset() == Clamped(Offset()) ? FrictionRate : SpringRate;
    // The exact distance covered while the speed decays, so it does not depend on how time is
    // split into frames.
    const float reached = Offset() + velocity * (1 - Remaining(rate, seconds)) / rate;
    velocity *= Remaining(rate, seconds);
    if (std::abs(velocity) < RestingSpeed) {
        velocity = 0;
    }
    // An overshoot of 40 shrinks to about 18 in 0.05 s.
    const float beyond = (reached - Clamped(reached)) * Remaining(SpringRate, seconds);
    SetOffset(Clamped(reached) + (std::abs(beyond) < RestingDistance ? 0 : beyond));
}

} // namespace tuskhold
