#pragma once

#include "engine/core/Math.h"
#include "simulation/war/WarObservers.h"
#include "ui/Popup.h"

#include <string>

namespace tuskhold {

class Text;

/// What one war asks and pays, with the button that starts it. It opens over the map, and not through the queue.
class PopupMapWar : public Popup, public IWarObserver {
public:
    static constexpr eUI Kind = eUI::MapWar;

    PopupMapWar() : Popup({.slide = BackSize1200}) {}

    void Declare(Fields& fields) override;
    void Awake() override;
    void OnWarChange(bool /*isWar*/) override { CheckButton(); }

    /// `place` is the middle of the war's region, from the middle of the map.
    void Show(std::string_view warID, Vec2 place);
    /// Turns the open detail to another war.
    void SetData(std::string_view warID, Vec2 place);

private:
    using Popup::Show;
    void CheckButton();
    void DoAttack();

    Text* textTitle = nullptr;
    Text* textNeedCount = nullptr;
    Text* textTime = nullptr;
    Text* textReward = nullptr;
    Image* imageRewardType = nullptr;
    Rect* rectMap = nullptr;
    Button* buttonAttack = nullptr;
    std::string id;
};

} // namespace tuskhold
