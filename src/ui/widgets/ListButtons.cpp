#include "ui/widgets/ListButtons.h"

#include "engine/Application.h"
#include "engine/input/Pointers.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/ScrollView.h"

#include <cmath>
#include <utility>

namespace tuskhold {

void Button_Brex::OnTap(const PointerEvent& event) {
    Button::OnRelease(event);
    Button::OnTap(event);
}

void DragScroll_Brex::Declare(Fields& fields) {
    fields.Required("scrollView", scrollView);
    fields.Optional("Threshold", threshold);
}

void DragScroll_Brex::OnDragBegin(const PointerEvent& event) {
    scrollView->OnDragBegin(event);
    currPos = event.position;

    // A quick pointer has already left the button that it pressed.
    const SceneObject* pressed = Pointers::ObjectAt(event.pressPosition);
    if (button_Brex != nullptr) {
        button_Brex->Scroll_OnEndDrag(event);
    }
    button_Brex = pressed == nullptr ? nullptr : pressed->Get<Button_Brex>();
}

void DragScroll_Brex::OnDrag(const PointerEvent& event) {
    scrollView->OnDrag(event);
}

void DragScroll_Brex::OnDragEnd(const PointerEvent& event) {
    scrollView->OnDragEnd(event);
    // However the drag ends, the button must not stay down.
    if (Button_Brex* pressed = std::exchange(button_Brex, nullptr)) {
        pressed->Scroll_OnEndDrag(event);
    }
    // The content follows the pointer, but less so beyond the ends of the list, where it would make a nudge a tap.
    const float tapHeight = threshold * static_cast<float>(App().ScreenSize().y);
    if (event.under != nullptr && std::abs(event.position.y - currPos.y) < tapHeight) {
        if (auto* button = event.under->Get<Button>()) {
            button->OnTap(event);
        }
    }
}

} // namespace tuskhold
