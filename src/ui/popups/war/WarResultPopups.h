#pragma once

#include "simulation/war/WarReward.h"
#include "ui/Popup.h"

namespace tuskhold {

class Text;

/// Announces a victory. The reward is in the balance already; however the popup is closed, it sends the reward flying
/// to its counter, which then catches up.
class PopupWarFinish : public Popup {
public:
    static constexpr eUI Kind = eUI::WarFinish;

    static void PopShow(std::string_view warID, const WarReward& credited);

    PopupWarFinish() : Popup({.kind = Kind, .slide = BackSize920}) {}

    void Declare(Fields& fields) override;
    void Show(std::string_view warID, const WarReward& credited);
    void Hide() override;

private:
    using Popup::Show;
    void SetupContent(std::string_view warID);
    void ShowFlyObject() const;

    /// The reward, in whichever currency it is paid.
    const BigAmount& RewardCoin() const { return reward.amount; }
    int RewardGem() const { return reward.amount.ToInt(); }

    Text* textContent = nullptr;
    Image* imageRewardIcon = nullptr;
    Text* textReward = nullptr;
    WarReward reward;
};

/// Names the war whose time has run out.
class PopupWarFail : public Popup {
public:
    static constexpr eUI Kind = eUI::WarFail;

    static void PopShow(std::string_view warID);

    PopupWarFail() : Popup({.kind = Kind, .slide = BackSize920}) {}

    void Declare(Fields& fields) override;
    void Show(std::string_view warID);

private:
    using Popup::Show;

    Text* textContent = nullptr;
};

} // namespace tuskhold
