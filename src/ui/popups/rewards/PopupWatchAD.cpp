/*
 * Offers a boost in return for watching a video. Show stores the offer, SetupUI draws it from the
 * style's entry in Wordings, and the answer then runs one of the offer's two callbacks. Accepting
 * goes through WatchVideo and DoAdsCallBack, declining through DoClose. All of these read the
 * stored offer, so it has to be in place before anything else happens.
 */
#include "ui/popups/rewards/PopupWatchAD.h"

#include "boosts/AirshipSystem.h"
#include "boosts/services/AdsSystem.h"
#include "boosts/services/AnalyticsSystem.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/assets/AtlasStation.h"
#include "foundation/tables/LocalizationTable.h"
#include "ui/Feedback.h"
#include "ui/UIStation.h"

namespace tuskhold {
namespace {

// Ties a reward style to its banner colour and text keys. Whether effect is empty also decides
// which of the two third lines, coin or effect, is shown.
struct Wording {
    eRewardStyle style;
    std::string_view bannerColor;
    std::string_view title;
    std::string_view content;
    std::string_view effect; ///< Empty where the third line is the money.
};

// Looked up by style, so the order of the entries is free, but each style needs a single entry
// because the search stops at the first match. The array size has to grow with a new entry.
constexpr std::array<Wording, 6> Wordings{{
    {eRewardStyle::Treasure, "D853F8", "Title_AD_Cash", "Content_AD_Cash", ""},
    {eRewardStyle::DragonRider, "7D2FFF", "Title_AD_Investors", "Content_AD_Investors", ""},
    {eRewardStyle::Express, "FF8313", "Title_AD_Express", "Content_AD_Express", "Content_AD_Express_Seconds"},
    {eRewardStyle::Instructor, "1FD127", "Title_AD_Drill", "Content_AD_Drill", "Content_AD_Drill_Speed"},
    {eRewardStyle::Airship, "17D2D4", "Title_AD_Drive", "Content_AD_Drive", "Content_AD_Drive_Recruits"},
    {eRewardStyle::ShipSpeedUp, "117DEE", "Title_AD_War", "Contant_AD_War", "Contant_AD_War_Speed"},
}};

} // namespace

void PopupWatchAD::PopShow(Offer shown) {
    UIStation::Canvas<PopupWatchAD>().Show(std::move(shown));
}

void PopupWatchAD::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("watchVideo", watchVideo);
    fields.Required("icon", icon);
    fields.Required("banner", banner);
    fields.Required("title", title);
    fields.Required("content", content);
    fields.Required("coin", coin);
    fields.Required("effect", effect);
}

void PopupWatchAD::Start() {
    Popup::Start();
    OnAnswer(*watchVideo, [this] { WatchVideo(); });
}

void PopupWatchAD::Show(Offer shown) {
    // SetupUI reads the stored offer, and the popup appears only after its contents have been
    // filled in.
    offer = std::move(shown);
    SetupUI();
    Popup::Show();
}

void PopupWatchAD::SetupUI() {
    // The sprite's name is built from the style's own, so Airship looks for AirshipIcon. Renaming
    // a style therefore means renaming its sprite.
    icon->SetSprite(AtlasStation::GetSprite(eBundle::IconSpriteAtlas, fmt::format("{0}Icon", EnumName(offer.style))));

    const auto* wording = std::ranges::find(Wordings, offer.style, &Wording::style);
    // A style with no entry hides both third lines and returns before the end iterator is
    // dereferenced; banner and texts then keep what they had.
    const bool isKnown = wording != Wordings.end();
    coin->Object().SetActive(isKnown && wording->effect.empty());
    effect->Object().SetActive(isKnown && !wording->effect.empty());
    if (!isKnown) {
        return;
    }

    // Only the airship's texts have a place for this.
    const int recruits = Airship::CloneCount();
    banner->SetColor(Common::HexToColor(wording->bannerColor));
    title->SetText(Localized(wording->title));
    content->SetText(Localized(wording->content, recruits));
    effect->SetText(Localized(wording->effect, recruits));
    coin->SetText(Common::BigNumberString(offer.profit));
}

void PopupWatchAD::WatchVideo() {
    Feedback();
    AnalyticsSystem::WatchAds_Others(offer.style);
    AdsSystem::Instance().ShowRewardVideo({.ClosedEvent = [this] { DoAdsCallBack(); }});
}

void PopupWatchAD::DoAdsCallBack() {
    AnalyticsSystem::FinishAds_Others(offer.style);
    MusicSystem::Instance().PlaySound(SoundName::AdsFinish);
    // Either callback may be left unset in an offer, and calling an empty std::function throws.
    if (offer.adsCallBack) {
        offer.adsCallBack();
    }
    // Hide rather than DoClose, which would also run the callback for declining after the player
    // has accepted.
    Hide();
}

void PopupWatchAD::DoClose() {
    Popup::DoClose();
    if (offer.closeCallBack) {
        offer.closeCallBack();
    }
}

} // namespace tuskhold
