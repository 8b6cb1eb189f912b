#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <string>

namespace tuskhold {

class Button;
class Image;
class Text;
struct AchievementData;

/// One open mission: what it asks, how far it has come, and the button that claims its reward.
class ElementAchievements : public Component {
public:
    void Declare(Fields& fields) override;
    void Awake() override;

    /// Shows that mission, and takes its id as its object's name.
    void SetData(const std::string& missionID);

    /// The list of open missions has changed; a listener may give this row another.
    Signal<> claimed;

private:
    void Refresh();
    void GetReward();
    void ShowReward() const;

    Image* icon = nullptr;
    Image* iconback = nullptr;
    Text* title = nullptr;
    Text* info = nullptr;
    Image* bar = nullptr;
    Text* nowValue = nullptr;
    Text* maxValue = nullptr;
    Button* button = nullptr;
    Image* rewardicon = nullptr;
    Text* profit = nullptr;
    std::string id;
    const AchievementData* data = nullptr;
};

} // namespace tuskhold
