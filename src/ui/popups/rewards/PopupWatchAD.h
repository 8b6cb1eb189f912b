#pragma once

#include "boosts/RewardStyle.h"
#include "foundation/core/BigAmount.h"
#include "ui/Popup.h"

namespace tuskhold {

class Text;

/// Puts a boost's offer to the player. One showing takes one answer; the back key gives none.
class PopupWatchAD : public Popup {
public:
    static constexpr eUI Kind = eUI::WatchAD;

    struct Offer {
        eRewardStyle style = eRewardStyle::None;
        std::function<void()> adsCallBack;   ///< The player accepts.
        std::function<void()> closeCallBack; ///< The player declines.
        BigAmount profit;
    };

    static void PopShow(Offer shown);

    PopupWatchAD() : Popup({.kind = Kind, .slide = BackSize920, .panelField = "popupGroup", .closeField = "close"}) {}

    void Declare(Fields& fields) override;
    void Start() override;
    void Show(Offer shown);

private:
    using Popup::Show;
    void SetupUI();
    void WatchVideo();
    void DoAdsCallBack();
    void DoClose() override;

    Button* watchVideo = nullptr;
    Image* icon = nullptr;
    Image* banner = nullptr;
    Text* title = nullptr;
    Text* content = nullptr;
    Text* coin = nullptr;
    Text* effect = nullptr;
    Offer offer;
};

} // namespace tuskhold
