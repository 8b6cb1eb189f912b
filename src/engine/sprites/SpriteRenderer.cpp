/*
 * Reads a sprite's looks from scene fields and paints it as one quad centred on its object.
 */
#include "engine/sprites/SpriteRenderer.h"

#include "engine/scene/Fields.h"
#include "engine/sprites/Sprite.h"

namespace tuskhold {

void SpriteRenderer::Declare(Fields& fields) {
    fields.Optional("sprite", sprite);
    fields.Optional("size", size);
    fields.Optional("color", color);
    fields.Optional("sortingLayer", sorting.layer);
    fields.Optional("order", sorting.order);
}

void SpriteRenderer::Draw(DrawList& list) {
    const Mat4& world = Object().WorldMatrix();
    // The culling radius is half the diagonal, scaled: a 3 by 4 sprite at scale 2 has 5 / 2 * 2 =
    // 5.
    if (sprite == nullptr || !list.GetView().Sees(world[3], glm::length(size) / 2 * LargestScale(world))) {
        return;
    }
    const Quad quad =
        Quad::Of(list.GetView().WorldToScreen() * world, {-size / 2.0F, size / 2.0F}, sprite->texels, color);
    list.SetSorting(sorting);
    list.PaintArc(sprite->texture, quad, material.Slice());
}

} // namespace tuskhold
