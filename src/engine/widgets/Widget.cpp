/*
 * Ties a widget to the `Rect` beside it and manages its place in the layout queue.
 */
#include "engine/widgets/Widget.h"

#include "engine/Application.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Canvases.h"

#include <algorithm>

namespace tuskhold {

void Widget::Declare(Fields& fields) {
    if (Object().Get<Rect>() == nullptr) {
        fields.Fail("", "it needs a Rect beside it");
    }
    JoinArea();
}

void Widget::Awake() {
    JoinArea();
}

void Widget::OnDisable() {
    // Keeps a disabled widget out of the queue, so overrides must call this.
    std::erase(App().Get<Canvases>().awaitingLayout, this);
}

void Widget::RequestLayout() {
    std::vector<Widget*>& waiting = App().Get<Canvases>().awaitingLayout;
    if (IsLive() && std::ranges::find(waiting, this) == waiting.end()) {
        waiting.push_back(this);
    }
}

void Widget::JoinArea() {
    // Both `Declare` and `Awake` come here; the check registers the widget once.
    if (area == nullptr) {
        area = &Object().Require<Rect>();
        area->widgets.push_back(this);
    }
}

} // namespace tuskhold
