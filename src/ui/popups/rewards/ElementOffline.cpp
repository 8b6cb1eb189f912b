/*
 * Draws the limit of the offline earnings as a bar and offers a video that raises it. The click
 * leads to WatchAds, and the closing of the video to CallBack, which records the view, pays the
 * bonus when it is due and redraws. The bar, the button and the star are drawn from the player's
 * record, so Refresh must follow each change to it.
 */
#include "ui/popups/rewards/ElementOffline.h"

#include "boosts/OfflineSystem.h"
#include "boosts/services/AdsSystem.h"
#include "boosts/services/AnalyticsSystem.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/player/ValueSystem.h"
#include "ui/Feedback.h"
#include "ui/effects/FlyObject.h"

namespace tuskhold {
namespace {

constexpr int BonusGems = 5;
constexpr float FillSeconds = 0.5F;
// The limit with every allowed video watched. If 3 videos were allowed, the bar would span the
// base limit plus 180 minutes.
constexpr float FullBarMinutes =
    OfflineSystem::OFFLINE_TIME_LIMIT + (PlayerDataSystem::MostOfflineWatchAds * Common::MINUTES_PER_HOUR);

bool IsAtTop() {
    return PlayerDataSystem::Instance().GetOfflineWatchAds() >= PlayerDataSystem::MostOfflineWatchAds;
}

bool IsBonusDue() {
    // The record holds the moment after which the next bonus may be paid, not the moment of the
    // last one.
    return Common::Now() > PlayerDataSystem::Instance().GetOfflineGetGem();
}

} // namespace

void ElementOffline::Declare(Fields& fields) {
    fields.Required("ImageBar", imageBar);
    fields.Required("ObjectStar", objectStar);
    fields.Required("ButtonAds", buttonAds);
}

void ElementOffline::Awake() {
    buttonAds->clicked.Add([this] { WatchAds(); });
}

void ElementOffline::Refresh(bool animate) {
    const float fill = static_cast<float>(OfflineSystem::TimeLimit()) / FullBarMinutes;
    // A fill still running from an earlier refresh would go on overwriting the value set below.
    filling.Kill();
    if (animate) {
        filling = imageBar->TweenFill(fill, FillSeconds).SetEase(eEase::OutCubic);
        MusicSystem::Instance().PlaySound(SoundName::AdsFinish);
    } else {
        imageBar->SetFill(fill);
    }
    buttonAds->SetInteractable(!IsAtTop());
    objectStar->SetActive(IsBonusDue());
}

void ElementOffline::WatchAds() {
    Feedback();
    AnalyticsSystem::WatchAds_OfflineMax();
    // The callback holds this element, which therefore has to outlive the video.
    AdsSystem::Instance().ShowRewardVideo({.ClosedEvent = [this] { CallBack(); }});
}

void ElementOffline::CallBack() {
    AnalyticsSystem::FinishAds_OfflineMax();
    PlayerDataSystem& record = PlayerDataSystem::Instance();
    // Comes before the check below, so that the video just watched can be the one that fills the
    // bar.
    record.SetOfflineWatchAds(Common::Now());
    if (IsAtTop() && IsBonusDue()) {
        // First, because paying gems saves the record.
        record.SetOfflineGetGem(Common::Now().AddDays(1));
        ValueSystem::Instance().AddGem(BonusGems, false);
        FlyGem::Send(BonusGems, objectStar->Position());
    }
    // Runs last because the star reads the bonus date, which may just have moved a day ahead.
    Refresh(true);
}

} // namespace tuskhold
