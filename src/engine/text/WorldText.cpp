/*
 * Reads a text's settings and paints its block through the object's world matrix and then the
 * view's, so the writing follows its object.
 */
#include "engine/text/WorldText.h"

#include "engine/scene/Fields.h"

namespace tuskhold {

void WorldText::Declare(Fields& fields) {
    block.Declare(fields);
    block.Unbox();
    fields.Optional("color", color);
    fields.Optional("sortingLayer", sorting.layer);
    fields.Optional("order", sorting.order);
}

void WorldText::Draw(DrawList& list) {
    list.SetSorting(sorting);
    block.Paint(list, list.GetView().WorldToScreen() * Object().WorldMatrix(), {}, color, Color::White());
}

} // namespace tuskhold
