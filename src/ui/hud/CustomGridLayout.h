#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace tuskhold {

class Rect;

/// A button that slides after its placeholder: in when that is active, along when it moves, and out when it is not.
/// The parents of the two cover the same rectangle.
class GridElement {
public:
    void Declare(Fields& fields);

    /// A slide that is under way is finished first.
    void UpdatePos(bool hideLeft);

private:
    SceneObject* rectBase = nullptr;
    Rect* rectObject = nullptr;
    Tween tweener;
};

/// A column of the HUD whose buttons come and go.
class CustomGridLayout : public Component {
public:
    void Declare(Fields& fields) override;

    /// The placeholders are not laid out while the HUD is hidden, so the buttons catch up when it returns.
    void OnEnable() override { UpdatePos(); }

    /// Has the buttons follow their placeholders, in half a second from now.
    void UpdatePos();

private:
    std::vector<GridElement> gridElements;
    bool hideLeft = false;
};

} // namespace tuskhold
