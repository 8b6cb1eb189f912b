/*
 * Paints a sprite or a plain colour into a rectangle, cut to the filled share and optionally
 * shaded by a gradient. `Paint` works out the visible part and the colour once, hands them to a
 * `Brush`, and chooses between one patch and nine. Every patch is cut to the visible part before
 * it reaches the draw list. Areas are in the object's own space with y up, while texels are
 * counted from the top down.
 */
#include "engine/widgets/Image.h"

#include "engine/draw/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Branch.h"

#include <algorithm>
#include <array>

namespace tuskhold {
namespace {

/// Paints the pieces of one image.
struct Brush {
    /// Stretches `texels` over `area`, and paints what lies in `visible`.
    void Patch(const Box2& area, const Box2& texels) const {
        const Box2 part = area.Intersection(visible);
        // Pieces without width or height end here, which also keeps `texelAt` from dividing by a
        // zero size.
        if (part.min.x >= part.max.x || part.min.y >= part.max.y) {
            return;
        }
        // Texels are looked up for the cut part, so an image filled to a half shows half of its
        // sprite and not the whole one squeezed. The y share is measured from the top edge.
        const auto texelAt = [&](float x, float y) {
            return texels.At(Vec2(x - area.min.x, area.max.y - y) / area.Size());
        };
        Quad quad = Quad::Of(toScreen, part, {texelAt(part.min.x, part.max.y), texelAt(part.max.x, part.min.y)}, color);
        if (gradient != nullptr) {
            // Sampled at the corners of the cut part, so the gradient still spans the whole
            // rectangle when only some of it is painted.
            quad.colors = {color * gradient->At(part.min), color * gradient->At({part.min.x, part.max.y}),
                           color * gradient->At(part.max), color * gradient->At({part.max.x, part.min.y})};
        }
        list.PaintQuad(texture, quad);
    }

    /// Nine patches, whose corners shrink together when the area is too small for them.
    void Sliced(const Box2& area, const Sprite& sprite, float borderScale) const {
        const Vec4& border = sprite.border;
        // The scale at which opposite borders would just meet, on each axis. The lower bound
        // avoids a division by zero for a sprite without borders, where only the middle patch has
        // any area.
        const Vec2 room = area.Size() / glm::max(Vec2(border.x + border.z, border.y + border.w), 1e-3F);
        // Borders of 20 and 20 in an area 30 wide give a room of 0.75. Unless another limit is
        // smaller, each side becomes 15 wide and the middle column vanishes. One scale for both
        // axes keeps the corners' shape.
        const Box2 inner = area.Inset(border * std::min({sprite.scale * borderScale, room.x, room.y}));
        const Box2& texels = sprite.texels;

        const std::array xs{area.min.x, inner.min.x, inner.max.x, area.max.x};
        // Listed from the top, to pair with the texel rows in `vs`.
        const std::array ys{area.max.y, inner.max.y, inner.min.y, area.min.y};
        const std::array us{texels.min.x, texels.min.x + border.x, texels.max.x - border.z, texels.max.x};
        const std::array vs{texels.min.y, texels.min.y + border.y, texels.max.y - border.w, texels.max.y};
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                Patch({{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}},
                      {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}});
            }
        }
    }

    DrawList& list;
    const Mat4& toScreen;
    const Texture* texture;
    const Gradient* gradient;
    Color color;
    Box2 visible;
};

} // namespace

void Image::Declare(Fields& fields) {
    Graphic::Declare(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("fit", fit);
    fields.Optional("borderScale", borderScale);
    fields.Optional("fill", fill);
    fields.Optional("fillFrom", fillFrom);
}

void Image::Paint(DrawList& list, const Branch& branch) {
    const Sprite* shown = standIn != nullptr ? standIn : sprite;
    const Gradient* gradient = Object().Get<Gradient>();
    const Brush brush{.list = list,
                      .toScreen = branch.toScreen,
                      .texture = shown == nullptr ? nullptr : shown->texture,
                      .gradient = gradient != nullptr && gradient->IsEnabled() ? gradient : nullptr,
                      .color = GetColor() * branch.tint,
                      .visible = FilledPart()};
    const Box2 bounds = Area().Bounds();
    if (shown == nullptr) {
        brush.Patch(bounds, {});
    } else if (fit == eFit::Stretch) {
        brush.Sliced(bounds, *shown, borderScale);
    } else {
        // For a sprite of 100 by 50 in a rectangle of 200 by 200 the room is 2 and 4. Contain
        // takes 2 and paints 200 by 100; Cover takes 4 and paints 400 by 200, of which the brush
        // cuts off the overhang.
        const Vec2 room = bounds.Size() / shown->Size();
        const Vec2 half =
            shown->Size() / 2.0F * (fit == eFit::Contain ? std::min(room.x, room.y) : std::max(room.x, room.y));
        brush.Patch({bounds.Center() - half, bounds.Center() + half}, shown->texels);
    }
}

void Image::SetNativeSize() {
    if (sprite != nullptr) {
        Area().SetSize(sprite->Size());
    }
}

Tween Image::TweenFill(float to, float seconds) {
    return Tweens::Number(Object(), fill, to, seconds, [this](float share) { fill = share; });
}

Box2 Image::FilledPart() const {
    Box2 part = Area().Bounds();
    const int axis = fillFrom == eEdge::Left || fillFrom == eEdge::Right ? 0 : 1;
    // A width of 200 at a fill of 0.25 leaves 150 empty, taken from the side opposite `fillFrom`.
    const float empty = part.Size()[axis] * (1 - std::clamp(fill, 0.0F, 1.0F));
    if (fillFrom == eEdge::Left || fillFrom == eEdge::Bottom) {
        part.max[axis] -= empty;
    } else {
        part.min[axis] += empty;
    }
    return part;
}

void Gradient::Declare(Fields& fields) {
    Widget::Declare(fields);
    fields.Optional("from", from);
    fields.Optional("to", to);
    fields.Optional("direction", direction);
}

void Gradient::SetColors(const Color& first, const Color& second) {
    from = first;
    to = second;
}

Color Gradient::At(Vec2 point) const {
    const Box2 bounds = Area().Bounds();
    const Vec2 share = (point - bounds.min) / bounds.Size();
    // With y up, the share is turned round so that `from` lies at the top.
    return Mix(from, to, direction == eDirection::Right ? share.x : 1 - share.y);
}

} // namespace tuskhold
