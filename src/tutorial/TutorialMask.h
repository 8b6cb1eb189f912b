#pragma once

#include "engine/scene/Component.h"

namespace tuskhold {

class Rect;

/// Keeps its rectangle on a button, so that the shade and the frame below it fit on every screen.
class TutorialMask : public Component {
public:
    void Update() override;

    /// Null leaves it where it is.
    void Follow(const Rect* button);

private:
    const Rect* target = nullptr;
};

} // namespace tuskhold
