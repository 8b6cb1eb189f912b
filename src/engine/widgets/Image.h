#pragma once

#include "engine/widgets/Graphic.h"

namespace tuskhold {

struct Sprite;

/// A sprite in a rectangle; with no sprite, a plain colour.
class Image : public Graphic {
public:
    enum class eFit {
        Stretch, ///< A sprite with a border is sliced, so that its corners keep their shape.
        Contain, ///< As large as fits without distortion.
        Cover,   ///< Fills the rectangle without distortion, and is cut at its edges.
    };
    enum class eEdge { Left, Right, Bottom, Top };

    void Declare(Fields& fields) override;
    void Paint(DrawList& list, const Branch& branch) override;

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* newSprite) { sprite = newSprite; }

    /// Shown in place of its own sprite until it is set back to null.
    void SetStandIn(const Sprite* other) { standIn = other; }

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    /// The share that is shown, from the edge that the template names.
    float Fill() const { return fill; }
    void SetFill(float share) { fill = share; }
    Tween TweenFill(float to, float seconds);

private:
    Box2 FilledPart() const;

    const Sprite* sprite = nullptr;
    const Sprite* standIn = nullptr;
    eFit fit = eFit::Stretch;
    float borderScale = 1;
    float fill = 1;
    eEdge fillFrom = eEdge::Left;
};

/// Shades the `Image` beside it from one colour to another.
class Gradient : public Widget {
public:
    enum class eDirection { Right, Down };

    void Declare(Fields& fields) override;

    const Color& From() const { return from; }
    const Color& To() const { return to; }
    void SetColors(const Color& first, const Color& second);

    /// At a point of its object's own space.
    Color At(Vec2 point) const;

private:
    Color from;
    Color to;
    eDirection direction = eDirection::Right;
};

} // namespace tuskhold
