#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/widgets/Group.h"

#include <optional>

namespace tuskhold {

/// A window onto taller content, which hangs from its top edge. It is dragged, flung and wheeled up and down, and
/// springs back from beyond its ends.
class ScrollView : public Crop, public PressHandler, public DragHandler, public WheelHandler {
public:
    void Declare(Fields& fields) override;
    void Update() override;
    void OnEnable() override { RequestLayout(); }
    void OnDisable() override;
    void OnAreaChanged() override { RequestLayout(); }
    void LayOut() override;

    void OnPress(const PointerEvent& /*event*/) override { velocity = 0; }
    void OnRelease(const PointerEvent& /*event*/) override {}
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    /// The parent of the rows.
    Rect& Content() const { return *content; }

    /// How far the content has moved up, from 0 to `Range`.
    float Offset() const { return content->AnchoredPosition().y; }
    float Range() const;

    /// Goes there at once and stops.
    void ScrollTo(float offset);
    void ScrollToTop() { ScrollTo(0); }

private:
    struct Grip {
        int pointer;
        float pointerY;
        float offset;
    };

    void SetOffset(float offset);
    float Clamped(float offset) const;
    void Coast(float seconds);

    Rect* content = nullptr;
    std::optional<float> hugUpTo;
    std::optional<Grip> grip;
    float velocity = 0;
    float lastOffset = 0;
};

} // namespace tuskhold
