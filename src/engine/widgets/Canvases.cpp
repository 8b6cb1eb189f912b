/*
 * Lays out, draws and hit-tests the widgets of the listed root canvases. LayOut places the roots
 * again when the screen or camera has changed, then works off the widgets awaiting layout. Draw
 * and RectAt share Walk, which carries a Branch down the tree: the one paints each rectangle's
 * widgets, the other remembers the frontmost rectangle under a pixel.
 */
#include "engine/widgets/Canvases.h"

#include "engine/Application.h"
#include "engine/camera/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/widgets/Branch.h"
#include "engine/widgets/Canvas.h"

namespace tuskhold {
namespace {

/// Calls `visit(rect, branch)` for every rectangle that is shown on or below `object`, from back to front.
///
/// It multiplies local placements instead of reading world matrices, so nothing shivers while the camera moves.
template <class Visitor>
void Walk(const SceneObject& object, Branch branch, const Visitor& visit) {
    // An object without a rectangle is not visited, but its children still are.
    if (auto* rect = object.Get<Rect>()) {
        for (const Widget* widget : rect->Widgets()) {
            if (widget->HidesBranch()) {
                // Leaves before the visit, so the rectangle itself is hidden along with everything
                // below it.
                return;
            }
            if (widget->IsEnabled()) {
                // Widgets on one rectangle shape the same branch in turn, so the visit sees their
                // combined changes.
                widget->Shape(branch);
            }
        }
        visit(*rect, branch);
    }
    // The loop overwrites the branch's matrix, so the parent's is kept for each child to start
    // from instead of its sibling's.
    const Mat4 toScreen = branch.toScreen;
    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) {
            branch.toScreen = toScreen * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
            Walk(*child, branch, visit);
        }
    }
}

bool Covers(const Rect& rect, const Branch& branch, Vec2 pixel) {
    // Undoes the placement in two dimensions. At scale 2 and offset (100, 50), pixel (110, 60)
    // lands on (5, 5). A determinant of 0 means that the rectangle is squashed flat and has no
    // inverse.
    const glm::mat2 axes(branch.toScreen);
    if (glm::determinant(axes) == 0 || (branch.clip && !branch.clip->Contains(pixel))) {
        return false;
    }
    return rect.TapBounds().Contains(glm::inverse(axes) * (pixel - Vec2(branch.toScreen[3])));
}

} // namespace

void Canvases::LayOut() {
    if (CurrentStage() != placedFor) {
        PlaceAll();
    }
    // A widget stays in the line while it works, so the changes that it makes itself do not bring it back.
    while (!awaitingLayout.empty()) {
        Widget* widget = awaitingLayout.front();
        widget->LayOut();
        // Taken out by value, since the line may have changed during the work. The loop goes on
        // until widgets added meanwhile are done as well.
        std::erase(awaitingLayout, widget);
    }
}

void Canvases::Draw(DrawList& list) const {
    const auto paint = [&list](const Rect& rect, const Branch& branch) {
        for (Widget* widget : rect.Widgets()) {
            if (widget->IsEnabled()) {
                // Set anew for each widget, so that nothing one leaves in the list carries over to
                // the next.
                list.SetSorting(branch.sorting);
                list.SetClip(branch.clip);
                widget->Paint(list, branch);
            }
        }
    };
    for (const Canvas* root : roots) {
        Branch top;
        top.toScreen = root->ToScreen();
        top.isForPicture = true;
        Walk(root->Object(), top, paint);
    }
}

Rect* Canvases::RectAt(Vec2 pixel) const {
    Rect* front = nullptr;
    Sorting frontSorting;
    const auto consider = [&](Rect& rect, const Branch& branch) {
        // At equal sorting the later rectangle wins, because the walk goes from back to front.
        const bool isInFront = front == nullptr || branch.sorting >= frontSorting;
        if (rect.TakesTaps() && branch.catchesTaps && isInFront && Covers(rect, branch, pixel)) {
            front = &rect;
            frontSorting = branch.sorting;
        }
    };
    for (const Canvas* root : roots) {
        Branch top;
        top.toScreen = root->ToScreen();
        Walk(root->Object(), top, consider);
    }
    return front;
}

Canvases::Stage Canvases::CurrentStage() {
    // Without a main camera its fields keep their defaults.
    Stage stage{.screen = App().ScreenSize()};
    if (const Camera* camera = Camera::Main()) {
        stage.camera = camera->Object().WorldMatrix();
        stage.cameraSize = camera->OrthographicSize();
    }
    return stage;
}

void Canvases::PlaceAll() {
    // Recorded here rather than in LayOut, so placing for another reason also spares the next
    // LayOut from repeating it.
    placedFor = CurrentStage();
    for (Canvas* root : roots) {
        root->Place();
    }
}

} // namespace tuskhold
