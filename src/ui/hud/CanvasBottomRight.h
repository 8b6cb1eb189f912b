#pragma once

#include "engine/scene/Component.h"

namespace tuskhold {

class Button;
class Image;

/// The buttons in the HUD's lower right corner.
class CanvasBottomRight : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

private:
    /// The badge that counts the missions to claim.
    void ShowTip(int claimable) const;

    Button* buttonQuest = nullptr;
    Image* imageTip = nullptr;
    Button* buttonUpgrade = nullptr;
};

} // namespace tuskhold
