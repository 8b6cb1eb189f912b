/*
 * Three popups about earnings made while away. PopupOffline shows the sum and takes one answer:
 * Get collects it as it is, while Profit3X plays a video and then queues PopupOfflineReward with
 * the same sum, which that popup triples. The flag awaitsAnswer ties these paths together, since
 * whichever answer comes first clears it. PopupOfflineEarnings only offers the element that raises
 * the limit.
 */
#include "ui/popups/rewards/OfflinePopups.h"

#include "boosts/services/AdsSystem.h"
#include "boosts/services/AnalyticsSystem.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/Text.h"
#include "foundation/core/Common.h"
#include "foundation/player/ValueSystem.h"
#include "ui/Feedback.h"
#include "ui/UIStation.h"
#include "ui/effects/Particle.h"
#include "ui/popups/rewards/ElementOffline.h"

#include <utility>

namespace tuskhold {
namespace {

constexpr int RewardFactor = 3;

/// The popup stays this long under its burst of coins.
constexpr float CollectSeconds = 0.5F;
constexpr Vec2 BurstOffset{24, 0};

} // namespace

void PopupOffline::PopShow(const BigAmount& money) {
    UIStation::Canvas<PopupOffline>().Show(money);
}

void PopupOffline::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("TextProfit", textProfit);
    fields.Required("ElementOffline", elementOffline);
    fields.Required("Button3X", button3X);
}

void PopupOffline::Start() {
    Popup::Start();
    button3X->clicked.Add([this] { Profit3X(); });
}

void PopupOffline::Show(const BigAmount& totalProfit) {
    Popup::Show();
    // The exchange yields the old flag while setting it. If 100 still waits for an answer and 50
    // arrives, the popup shows 150; once the 100 has been answered, it shows 50.
    profit = std::exchange(awaitsAnswer, true) ? profit + totalProfit : totalProfit;
    textProfit->SetText(Common::BigNumberString(profit));
    elementOffline->Refresh(false);
}

void PopupOffline::Get() {
    // Closing and hiding both end here, so the flag keeps a second tap during the burst from
    // starting the counter again.
    if (!std::exchange(awaitsAnswer, false)) {
        return;
    }
    Feedback(SoundName::ButtonNo);
    ValueSystem::Instance().ReadyMoneyTween(profit);
    ShowParticle();
    // Names the base's Hide on purpose. The override leads back to Get, which would return at the
    // cleared flag and leave the popup open.
    Common::Timer(CollectSeconds, [this] { Popup::Hide(); });
}

void PopupOffline::Profit3X() {
    // Answers before the video starts, so Get cannot collect the same sum while it plays.
    if (!std::exchange(awaitsAnswer, false)) {
        return;
    }
    Feedback();
    AnalyticsSystem::WatchAds_OfflineX3();
    AdsSystem::Instance().ShowRewardVideo({.ClosedEvent = [this] { AdsCallBack(); }});
}

void PopupOffline::AdsCallBack() {
    AnalyticsSystem::FinishAds_OfflineX3();
    MusicSystem::Instance().PlaySound(SoundName::AdsFinish);
    // The single sum is the player's already, so only the difference is added: for 100 that is
    // 200, and the next popup shows 300.
    ValueSystem::Instance().AddMoney(profit * (RewardFactor - 1), false);
    // The sum is copied into the queued call, because a later Show may change profit before that
    // popup gets its turn.
    UIStation::Instance().AddToLine(eUI::OfflineReward, [earned = profit] { PopupOfflineReward::PopShow(earned); });
    Popup::Hide();
}

void PopupOffline::ShowParticle() const {
    const Rect& button = CloseButton().Area();
    // The offset is taken off in the button's own anchored units, before the point is transformed:
    // an x of 100 becomes 76.
    const Vec3 place = button.Object().TransformPoint(Vec3(button.AnchoredPosition() - BurstOffset, 0));
    Particle::Show("ParticleCoin", place - Vec3(1));
}

void PopupOfflineReward::PopShow(const BigAmount& profit) {
    UIStation::Canvas<PopupOfflineReward>().Show(profit);
}

void PopupOfflineReward::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("TextProfit", textProfit);
}

void PopupOfflineReward::Show(const BigAmount& totalProfit) {
    Popup::Show();
    // Callers pass the single sum, so 100 is shown as 300; passing a tripled one would multiply it
    // twice.
    tripled = totalProfit * RewardFactor;
    textProfit->SetText(Common::BigNumberString(tripled));
}

void PopupOfflineReward::Hide() {
    // Ignoring calls while the popup cannot be answered keeps a repeated close from starting the
    // counter twice.
    if (IsAnswerable()) {
        ValueSystem::Instance().ReadyMoneyTween(tripled);
        Popup::Hide();
    }
}

void PopupOfflineReward::DoClose() {
    Feedback();
    Hide();
}

void PopupOfflineEarnings::PopShow() {
    UIStation::Show<PopupOfflineEarnings>();
}

void PopupOfflineEarnings::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("ElementOffline", elementOffline);
}

void PopupOfflineEarnings::Show() {
    Popup::Show();
    // Read anew at each showing, since PopupOffline has such an element too and may have raised
    // the limit meanwhile.
    elementOffline->Refresh(false);
}

void PopupOfflineEarnings::DoClose() {
    Feedback();
    Hide();
}

} // namespace tuskhold
