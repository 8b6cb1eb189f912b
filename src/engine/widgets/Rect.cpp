/*
 * Works out where a rectangle stands and how large it is from its anchors in the parent's
 * rectangle. Most changes run through `SetAnchoredPosition`, which moves the object and calls
 * `Resize`; that in turn places the children again and tells the widgets here and on the parent.
 * `anchored` and `placedAt` must be set together, because their pairing is how a move of the
 * object itself is noticed.
 */
#include "engine/widgets/Rect.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Align.h"
#include "engine/widgets/Canvas.h"

namespace tuskhold {

/// Begins with the members of `eAlign`, in their order.
enum class eAnchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopEdge,
    Across,
    BottomEdge,
    LeftEdge,
    RightEdge,
    Fill,
};

namespace {

Box2 AnchorsOf(eAnchor anchor) {
    switch (anchor) {
    case eAnchor::TopEdge:
        return {{0, 1}, {1, 1}};
    case eAnchor::Across:
        return {{0, 0.5F}, {1, 0.5F}};
    case eAnchor::BottomEdge:
        return {{0, 0}, {1, 0}};
    case eAnchor::LeftEdge:
        return {{0, 0}, {0, 1}};
    case eAnchor::RightEdge:
        return {{1, 0}, {1, 1}};
    case eAnchor::Fill:
        return {{0, 0}, {1, 1}};
    default:
        const Vec2 point = ShareOf(static_cast<eAlign>(anchor));
        // Both corners coincide, so the size does not stretch with the parent.
        return {point, point};
    }
}

} // namespace

void Rect::Declare(Fields& fields) {
    // A template that gives a size is centred unless it names an anchor; one without a size fills
    // its parent.
    eAnchor anchor = fields.Optional("size", sizeBeyondAnchors) ? eAnchor::Center : eAnchor::Fill;
    fields.Optional("width", sizeBeyondAnchors.x);
    fields.Optional("height", sizeBeyondAnchors.y);
    fields.Optional("anchor", anchor);
    anchors = AnchorsOf(anchor);
    fields.Optional("anchorMin", anchors.min);
    fields.Optional("anchorMax", anchors.max);
    // The pivot follows the named anchor, not `anchorMin` and `anchorMax`: `TopRight` gives (1,
    // 1), `TopEdge` gives (0.5, 1).
    pivot = AnchorsOf(anchor).Center();
    fields.Optional("pivot", pivot);
    fields.Optional("inset", inset);
    fields.Optional("takesTaps", takesTaps);
    fields.Optional("tapMargin", tapMargin);

    Vec2 position{0};
    fields.Optional("at", position);
    // Comes last, since it reads the anchors, pivot, inset and size set above.
    SetAnchoredPosition(position);
}

void Rect::OnEnable() {
    TellParent();
}

void Rect::OnDisable() {
    TellParent();
}

void Rect::OnReparented(bool keptWorld) {
    if (keptWorld) {
        // The reverse of `SetAnchoredPosition`: place and size stay, and the values that lead to
        // them under the new parent are worked out.
        const Box2 box = AnchorBox();
        sizeBeyondAnchors = size - box.Size();
        placedAt = Object().LocalPosition();
        anchored = placedAt - box.At(pivot);
    } else {
        SetAnchoredPosition(AnchoredPosition());
    }
    TellParent();
}

void Rect::OnChildrenChanged() {
    TellWidgets();
}

Vec2 Rect::AnchoredPosition() const {
    // If `anchored` is 10 and `placedAt` 60, an object since moved to 65 reads as 15.
    return anchored + (Vec2(Object().LocalPosition()) - placedAt);
}

void Rect::SetAnchoredPosition(Vec2 position) {
    if (isRoot) {
        return;
    }
    const Box2 box = AnchorBox();
    anchored = position;
    placedAt = box.At(pivot) + position;
    Object().SetLocalPosition(Vec3(placedAt, Object().LocalPosition().z));
    // Anchors across a parent 400 wide with -40 beyond them give a width of 360.
    Resize(box.Size() + sizeBeyondAnchors);
}

Tween Rect::TweenAnchoredPosition(Vec2 to, float seconds) {
    return Tweens::Vector(Object(), Vec3(AnchoredPosition(), 0), Vec3(to, 0), seconds,
                          [this](const Vec3& position) { SetAnchoredPosition(position); });
}

void Rect::SetSize(Vec2 newSize) {
    // Only the difference from the anchor box is stored, so a stretched rectangle goes on
    // following its parent after this.
    sizeBeyondAnchors = newSize - AnchorBox().Size();
    SetAnchoredPosition(AnchoredPosition());
}

void Rect::SetAnchors(const Box2& shares) {
    anchors = shares;
    SetAnchoredPosition(AnchoredPosition());
}

Vec2 Rect::ScreenToLocal(Vec2 pixel) const {
    const Canvas* canvas = Canvas::RootOf(Object());
    return canvas == nullptr ? Vec2(0) : Vec2(Object().InverseTransformPoint(canvas->ScreenToWorld(pixel)));
}

Vec2 Rect::ScreenCenter() const {
    const Canvas* canvas = Canvas::RootOf(Object());
    return canvas == nullptr ? Vec2(0) : canvas->WorldToScreen(Object().TransformPoint(Vec3(Bounds().Center(), 0)));
}

Rect* Rect::ParentRect() const {
    return Object().Parent() == nullptr ? nullptr : Object().Parent()->Get<Rect>();
}

Box2 Rect::AnchorBox() const {
    const Rect* parent = ParentRect();
    const Box2 room = (parent == nullptr ? Box2{} : parent->Bounds()).Inset(inset);
    return {room.At(anchors.min), room.At(anchors.max)};
}

void Rect::Resize(Vec2 newSize) {
    // Rounding alone must not set layouts going again.
    constexpr float Tolerance = 1e-3F;
    newSize = glm::max(newSize, 0.0F);
    if (glm::distance(newSize, size) < Tolerance) {
        // `size` keeps its old value here, so tiny changes add up until they pass the tolerance.
        return;
    }
    // Must be stored before the children are placed, as their anchor boxes are read from this
    // rectangle's bounds.
    size = newSize;
    for (SceneObject* child : Object().Children()) {
        if (auto* rect = child->Get<Rect>()) {
            rect->SetAnchoredPosition(rect->AnchoredPosition());
        }
    }
    TellWidgets();
    // A `Stack` on the parent places its items by their sizes, so it has to hear of this one.
    TellParent();
}

void Rect::TellWidgets() const {
    for (Widget* widget : widgets) {
        widget->OnAreaChanged();
    }
}

void Rect::TellParent() const {
    if (const Rect* parent = ParentRect()) {
        parent->TellWidgets();
    }
}

} // namespace tuskhold
