/*
 * Lines up child rectangles along one axis, as a block aligned within the padded area. `LayOut`
 * measures the block, resizes its own rectangle if it hugs, then places each item.
 */
#include "engine/widgets/Stack.h"

#include "engine/scene/Fields.h"

namespace tuskhold {

void Stack::Declare(Fields& fields) {
    Widget::Declare(fields);
    fields.Optional("spacing", spacing);
    fields.Optional("padding", padding);
    fields.Optional("align", align);
    fields.Optional("stretch", stretches);
    fields.Optional("hug", hugs);
}

void Stack::LayOut() {
    const std::vector<Rect*> items = Items();
    const float length = LengthOf(items);
    if (hugs) {
        Vec2 size = Area().Size();
        // Keeps the padding: 300 wide with 280 inside and items of 200 becomes 220.
        size[axis] += length - Area().Bounds().Inset(padding).Size()[axis];
        Area().SetSize(size);
    }

    // Read only now, because hugging may have changed the bounds.
    const Box2 room = Area().Bounds().Inset(padding);
    const Vec2 share = ShareOf(align);
    const bool runsDown = axis == 1;
    const float start = room.At(share)[axis] - length * share[axis];
    float used = 0;
    for (Rect* item : items) {
        if (stretches) {
            Vec2 size = room.Size();
            size[axis] = item->Size()[axis];
            item->SetSize(size);
        }
        Vec2 corner = room.At(share) - item->Size() * share;
        // With y up, the first item of a column takes the top end of the block.
        corner[axis] = start + (runsDown ? length - used - item->Size().y : used);
        // The object stands at its pivot, so the corner is shifted by the pivot's distance from
        // it.
        item->Object().SetLocalPosition(Vec3(corner - item->Bounds().min, 0));
        used += item->Size()[axis] + spacing;
    }
}

std::vector<Rect*> Stack::Items() const {
    std::vector<Rect*> items;
    for (const SceneObject* child : Object().Children()) {
        if (auto* rect = child->IsActiveSelf() ? child->Get<Rect>() : nullptr) {
            items.push_back(rect);
        }
    }
    return items;
}

float Stack::LengthOf(const std::vector<Rect*>& items) const {
    // Cancels the surplus gap: three items of 50 spaced by 10 make 170.
    float length = items.empty() ? 0 : -spacing;
    for (const Rect* item : items) {
        length += item->Size()[axis] + spacing;
    }
    return length;
}

} // namespace tuskhold
