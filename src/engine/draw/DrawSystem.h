#pragma once

#include "engine/core/Observers.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Scenery.h"
#include "engine/scene/Component.h"

namespace tuskhold {

/// A component that shows while it is live. One that overrides `OnEnable` or `OnDisable` calls these too.
class Drawable : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Adds what can be seen of it. A run without a screen never calls this, so nothing in the game may depend on it.
    virtual void Draw(DrawList& list) = 0;
};

/// Gathers the live drawables into a draw list, as the main camera sees them.
class DrawSystem {
public:
    /// The frame's drawing step. It does nothing when the host has no renderer.
    void DrawFrame();

    /// The scene as it stands, with or without a renderer. The list is good until the next is built.
    const DrawList& BuildList();

    Scenery& GetScenery() { return scenery; }

private:
    friend class Drawable;

    Observers<Drawable> drawables;
    Scenery scenery;
    DrawList list;
};

} // namespace tuskhold
