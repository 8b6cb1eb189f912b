/*
 * Keeps a text block together with its colour and sorting. The colour and sorting setters only
 * store values, which Draw reads whenever it runs.
 */
#pragma once

#include "engine/animation/PropertyTrack.h"
#include "engine/draw/DrawSystem.h"
#include "engine/text/TextBlock.h"

namespace tuskhold {

/// Writing in its object's xy plane, aligned about the object's position.
class WorldText : public Drawable, public Animatable {
public:
    void Declare(Fields& fields) override;
    void Draw(DrawList& list) override;

    const std::string& GetText() const { return block.GetText(); }
    void SetText(std::string_view content) { block.SetText(content); }

    const Color& GetColor() const { return color; }
    void SetColor(const Color& tint) { color = tint; }
    void SetSortingLayer(eSortingLayer layer) { sorting.layer = layer; }

    bool HasProperty(eProperty property) const override { return property == eProperty::Alpha; }
    // Alpha travels in x, while y and z are ignored. The property is not checked here, so ask
    // HasProperty first.
    void SetProperty(eProperty /*property*/, const Vec3& value) override { color.a = value.x; }

private:
    TextBlock block;
    Color color;
    Sorting sorting;
};

} // namespace tuskhold
