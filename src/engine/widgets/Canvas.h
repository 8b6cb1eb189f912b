#pragma once

#include "engine/draw/SortingLayer.h"
#include "engine/widgets/Widget.h"

#include <optional>

namespace tuskhold {

/// Shows the widgets below it on a sorting layer. While it is disabled they stay active, but unseen and untouchable.
///
/// A canvas with no other above it is a root: it fills the screen, standing in front of whichever camera is the main
/// one, at the largest scale at which its reference resolution fits. A nested one only changes the layer.
class Canvas : public Widget {
public:
    void Declare(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnReparented(bool keptWorld) override;
    void Shape(Branch& branch) const override;
    bool HidesBranch() const override { return !IsEnabled(); }

    Vec2 ReferenceResolution() const { return reference; }
    void SetReferenceResolution(Vec2 resolution);

    eSortingLayer SortingLayer() const { return layer.value_or(eSortingLayer::Default); }
    void SetSortingLayer(eSortingLayer newLayer) { layer = newLayer; }

    /// While this is off, pointers pass through everything on the canvas.
    bool CatchesTaps() const { return catchesTaps; }
    void SetCatchesTaps(bool catches) { catchesTaps = catches; }

    /// The root canvas that an object is on, or null.
    static Canvas* RootOf(const SceneObject& object);

    // These are for roots.
    float PixelsPerUnit() const;
    Vec3 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(const Vec3& world) const;

private:
    friend class Canvases;

    bool IsRoot() const { return RootOf(Object()) == this; }
    Mat4 ToScreen() const;
    void Enlist();
    void Place();

    Vec2 reference{1080, 1920};
    std::optional<eSortingLayer> layer; ///< Without one, a nested canvas stays on the layer of the one above it.
    int order = 0;
    bool catchesTaps = true;
};

} // namespace tuskhold
