#pragma once

#include "engine/animation/PropertyTrack.h"
#include "engine/draw/Box2.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace tuskhold {

class Widget;

/// A rectangle in its object's xy plane, held by anchors in the rectangle of the parent object. It is in canvas units
/// with y up, and the object stands at its pivot.
///
/// Setting the object's position moves it as well. Given a new parent with `eKeep::World` it keeps its place and size
/// on screen; with `eKeep::Local` it keeps its anchored position and follows its anchors.
class Rect : public Component, public Animatable {
public:
    void Declare(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnReparented(bool keptWorld) override;
    void OnChildrenChanged() override;

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Tween TweenAnchoredPosition(Vec2 to, float seconds);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize);

    /// Corners as shares of the parent's rectangle. Along an axis on which they differ, it stretches with the parent.
    void SetAnchors(const Box2& shares);

    /// In its object's own space.
    Box2 Bounds() const { return {-pivot * size, (1.0F - pivot) * size}; }

    /// Where a point of the screen lies in its object's own space.
    Vec2 ScreenToLocal(Vec2 pixel) const;

    /// The screen point of its middle.
    Vec2 ScreenCenter() const;

    /// Whether pointers land on it, and so on nothing behind it. Off unless a control or the template turns it on.
    bool TakesTaps() const { return takesTaps; }
    void SetTakesTaps(bool takes) { takesTaps = takes; }
    Box2 TapBounds() const { return Bounds().Grown(tapMargin); }

    /// The components beside it that draw in it or arrange it.
    const std::vector<Widget*>& Widgets() const { return widgets; }

    bool HasProperty(eProperty property) const override { return property == eProperty::AnchoredPosition; }
    void SetProperty(eProperty /*property*/, const Vec3& value) override { SetAnchoredPosition(value); }

private:
    friend class Canvas;
    friend class Widget;

    Rect* ParentRect() const;
    Box2 AnchorBox() const;
    void Resize(Vec2 newSize);
    void TellWidgets() const;
    void TellParent() const;

    Box2 anchors{Vec2(0.5F), Vec2(0.5F)};
    Vec2 pivot{0.5F};
    Vec4 inset{0};
    Vec2 sizeBeyondAnchors{0};
    Vec2 size{0};
    Vec2 anchored{0};
    Vec2 placedAt{0}; ///< The local position that `anchored` led to; anything else means that the object was moved.
    float tapMargin = 0;
    bool takesTaps = false;
    bool isRoot = false; ///< Then its canvas places it.
    std::vector<Widget*> widgets;
};

} // namespace tuskhold
