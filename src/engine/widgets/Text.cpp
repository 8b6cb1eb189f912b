/*
 * Paints a text block in its rectangle and, when it hugs, fits one axis of that rectangle to the
 * writing.
 */
#include "engine/widgets/Text.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Branch.h"

namespace tuskhold {

void Text::Declare(Fields& fields) {
    Graphic::Declare(fields);
    block.Declare(fields);
    fields.Optional("hug", hug);
}

void Text::OnEnable() {
    OnAreaChanged();
}

void Text::Paint(DrawList& list, const Branch& branch) {
    block.Paint(list, branch.toScreen, Area().Bounds(), GetColor(), branch.tint);
}

void Text::OnAreaChanged() {
    if (hug != eHug::None) {
        RequestLayout();
    }
}

void Text::LayOut() {
    const int axis = hug == eHug::Width ? 0 : 1;
    Vec2 size = Area().Size();
    // Unbounded along the hugged axis, the block reports its natural extent there.
    size[axis] = TextLayout::Unbounded;
    size[axis] = block.Layout(size).extent[axis];
    // A changed size asks for another layout through `OnAreaChanged`; that one measures the same
    // extent, so `Rect` ignores it and the cycle ends.
    Area().SetSize(size);
}

void Text::SetText(std::string_view content) {
    if (block.SetText(content)) {
        OnAreaChanged();
    }
}

void Text::SetFont(std::string_view name) {
    block.SetFont(name);
    OnAreaChanged();
}

const TextLayout& Text::Layout() {
    return block.Layout(Area().Size());
}

} // namespace tuskhold
