#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace tuskhold {

class Button;
class Image;
class Slider;
class Text;
struct EpicUpgradesData;

/// One permanent upgrade, sold level by level for gems. With too few of them, its button does nothing.
class ElementEpicUpgrades : public Component {
public:
    void Declare(Fields& fields) override;
    void Awake() override;

    void SetData(std::string_view id);

private:
    int Level() const;
    int Cost() const;
    bool IsAtTop() const;
    void UpdateCost();
    void UpdateProgress();
    void Upgrade();

    Image* imageIconBG = nullptr;
    Image* imageIcon = nullptr;
    Text* textAdd = nullptr;
    Text* textTitle = nullptr;
    Text* textLevel = nullptr;
    Text* textContent = nullptr;
    Slider* sliderPrograss = nullptr;
    Button* buttonUpgrade = nullptr;
    Text* textCost = nullptr;
    SceneObject* imageTick = nullptr;
    const EpicUpgradesData* data = nullptr;
};

} // namespace tuskhold
