/*
 * Fits root canvases to the screen and converts between pixels, canvas units and the world. Enlist
 * runs whenever a canvas is enabled, disabled or moved in the tree, and keeps the shared list of
 * roots up to date. Place then gives a root its size, position and scale, while Shape hands
 * sorting and tap settings down to what lies below.
 */
#include "engine/widgets/Canvas.h"

#include "engine/Application.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Branch.h"
#include "engine/widgets/Canvases.h"

#include <algorithm>

namespace tuskhold {
namespace {

/// In world units. All canvases share one plane, so a widget can move between them.
constexpr float DistanceFromCamera = 30;

Vec2 ScreenMiddle() {
    return Vec2(App().ScreenSize()) / 2.0F;
}

} // namespace

void Canvas::Declare(Fields& fields) {
    Widget::Declare(fields);
    fields.Optional("reference", reference);
    if (reference.x <= 0 || reference.y <= 0) {
        fields.Fail("reference", "expected a width and a height above 0");
    }
    fields.Optional("sortingLayer", layer);
    fields.Optional("order", order);
    fields.Optional("catchesTaps", catchesTaps);

    // Its children wake before it does, and should find their sizes and places settled.
    if (IsRoot()) {
        Place();
    }
}

void Canvas::OnEnable() {
    Enlist();
}

void Canvas::OnDisable() {
    Enlist();
}

void Canvas::OnReparented(bool /*keptWorld*/) {
    Enlist();
}

void Canvas::Shape(Branch& branch) const {
    if (layer) {
        // Replaces the whole sorting, so orders from above stop counting. Without a layer, this
        // canvas's order adds to theirs.
        branch.sorting = {*layer};
    }
    branch.sorting.order += order;
    // Can only switch taps off: a canvas inside one that lets them pass cannot catch them again.
    branch.catchesTaps &= catchesTaps;
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
    reference = resolution;
    if (IsRoot()) {
        // PlaceAll reaches only the listed roots, so a disabled one must be placed separately.
        App().Get<Canvases>().PlaceAll();
        Place();
    }
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    // Asks the parents first, so the topmost canvas wins. The object's own canvas counts only if
    // there is none above.
    Canvas* above = object.Parent() == nullptr ? nullptr : RootOf(*object.Parent());
    return above != nullptr ? above : object.Get<Canvas>();
}

float Canvas::PixelsPerUnit() const {
    // A 1080 by 2400 screen with a 1080 by 1920 reference fits 1 and 1.25 times, so the scale is 1
    // and the canvas grows to 2400 units high. The lower limit of one pixel keeps the scale above
    // zero for an empty screen.
    const Vec2 fit = glm::max(Vec2(App().ScreenSize()), 1.0F) / reference;
    return std::min(fit.x, fit.y);
}

Vec3 Canvas::ScreenToWorld(Vec2 pixel) const {
    return Object().TransformPoint(Vec3((pixel - ScreenMiddle()) / PixelsPerUnit(), 0));
}

Vec2 Canvas::WorldToScreen(const Vec3& world) const {
    return Vec2(Object().InverseTransformPoint(world)) * PixelsPerUnit() + ScreenMiddle();
}

Mat4 Canvas::ToScreen() const {
    // Leads straight from canvas units to pixels without the camera, and flattens depth to 0.
    return Compose(Vec3(ScreenMiddle(), 0), NoRotation, Vec3(PixelsPerUnit(), PixelsPerUnit(), 0));
}

void Canvas::Enlist() {
    auto& canvases = App().Get<Canvases>();
    // Removed first, so a canvas is never listed twice, and one that is no longer a live root
    // stays out.
    std::erase(canvases.roots, this);
    Area().isRoot = IsRoot();
    if (IsLive() && IsRoot()) {
        canvases.roots.push_back(this);
        canvases.PlaceAll();
    }
}

void Canvas::Place() {
    const Vec2 screen = glm::max(Vec2(App().ScreenSize()), 1.0F);
    Area().isRoot = true;
    Area().Resize(screen / PixelsPerUnit());

    SceneObject& object = Object();
    if (const Camera* camera = Camera::Main()) {
        object.SetPosition(camera->Object().TransformPoint(AxisForward * DistanceFromCamera));
        object.SetRotation(camera->Object().Rotation());
        // The view is twice the orthographic size high. At size 5, 1000 pixels and 2 pixels per
        // unit, a canvas unit measures 2 * 2 * 5 / 1000 = 0.02 in the world.
        object.SetLocalScale(Vec3(PixelsPerUnit() * 2 * camera->OrthographicSize() / screen.y));
    } else {
        // Without a camera, one world unit stands for one pixel.
        object.SetPosition(Vec3(ScreenMiddle(), 0));
        object.SetRotation(NoRotation);
        object.SetLocalScale(Vec3(PixelsPerUnit()));
    }
}

} // namespace tuskhold
