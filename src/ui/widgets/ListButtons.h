#pragma once

#include "engine/widgets/Button.h"

namespace tuskhold {

class ScrollView;

/// A button in a scroll list. It stays down while the list is dragged, until `DragScroll_Brex` clicks or releases it.
class Button_Brex : public Button {
public:
    void OnRelease(const PointerEvent& /*event*/) override {}
    void OnTap(const PointerEvent& event) override;

    /// Comes up without a click.
    void Scroll_OnEndDrag(const PointerEvent& event) { Button::OnRelease(event); }
};

/// Passes the drags that start on or below its object to a scroll view, and counts one that hardly moved up or down as
/// a tap.
class DragScroll_Brex : public Component, public DragHandler {
public:
    void Declare(Fields& fields) override;

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    ScrollView* scrollView = nullptr;

    /// As a share of the screen's height, so that it is the same at every zoom of the camp, whose camera the canvases
    /// follow: half a world unit at the zoom that the camp opens with.
    float threshold = 1.0F / 160;
    Vec2 currPos{0}; ///< The pointer's, where the drag began.
    Button_Brex* button_Brex = nullptr;
};

} // namespace tuskhold
