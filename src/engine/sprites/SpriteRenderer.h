/*
 * Puts one sprite into the world, with looks set by fields, by setters or, for its alpha, by
 * animation.
 */
#pragma once

#include "engine/animation/PropertyTrack.h"
#include "engine/draw/DrawSystem.h"
#include "engine/sprites/Material.h"

namespace tuskhold {

struct Sprite;

/// A sprite in the world, centred on its object and lying in that object's xy plane.
class SpriteRenderer : public Drawable, public Animatable {
public:
    void Declare(Fields& fields) override;
    void Draw(DrawList& list) override;

    bool HasProperty(eProperty property) const override { return property == eProperty::Alpha; }
    // The property goes unchecked, so ask HasProperty first: another one would overwrite alpha
    // with its x.
    void SetProperty(eProperty /*property*/, const Vec3& value) override { color.a = value.x; }

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* shown) { sprite = shown; }

    const Color& GetColor() const { return color; }
    void SetColor(const Color& tint) { color = tint; }

    eSortingLayer SortingLayer() const { return sorting.layer; }
    void SetSortingLayer(eSortingLayer layer) { sorting.layer = layer; }

    Material& GetMaterial() { return material; }
    void SetMaterial(const Material& drawnWith) { material = drawnWith; }

private:
    // Not owned; while it is null, nothing is drawn.
    const Sprite* sprite = nullptr;
    // In the object's own units. The sprite is stretched to it, whatever its own Size() says.
    Vec2 size{1};
    Color color;
    Sorting sorting;
    Material material;
};

} // namespace tuskhold
