#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tuskhold {

class Button;
class Image;

/// The limit of the offline earnings as a bar, and the button that raises it by an hour. Filling the bar pays gems,
/// once a day.
class ElementOffline : public Component {
public:
    void Declare(Fields& fields) override;
    void Awake() override;

    void Refresh(bool animate);

private:
    void WatchAds();
    void CallBack();

    Image* imageBar = nullptr;
    SceneObject* objectStar = nullptr; ///< Marks the gems while they are still to be had.
    Button* buttonAds = nullptr;
    Tween filling;
};

} // namespace tuskhold
