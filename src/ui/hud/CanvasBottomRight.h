#pragma once

#include "engine/scene/Component.h"

namespace tuskhold {

class Button;

/// The buttons in the HUD's lower right corner.
class CanvasBottomRight : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

private:
    Button* buttonUpgrade = nullptr;
};

} // namespace tuskhold
