/*
 * Builds the event names and sends them through the application's analytics service. The senders
 * all end in `SendAnalytics`, which drops the event when cheating is possible and otherwise sees
 * to the user id first.
 */
#include "boosts/services/AnalyticsSystem.h"

#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "foundation/debug/Debuger.h"

#include <fmt/format.h>

namespace tuskhold {

void AnalyticsSystem::UnlockTraining(std::string_view id) {
    SendAnalytics(fmt::format("UnlockTraining_{0}", id));
}

void AnalyticsSystem::WatchAds_Others(eRewardStyle style) {
    SendAnalytics(fmt::format("WatchAds_{0}", EnumName(style)));
}

void AnalyticsSystem::FinishAds_Others(eRewardStyle style) {
    SendAnalytics(fmt::format("FinishAds_{0}", EnumName(style)));
}

void AnalyticsSystem::SendAnalytics(const std::string& event) {
    if (!Debuger::Instance().CanCheat()) {
        Instance().Init();
        App().Outside().analytics.SendEvent(event);
    }
}

void AnalyticsSystem::Init() {
    // `exchange` returns the old value, so only the first call sets the id.
    if (!std::exchange(isInit, true)) {
        App().Outside().analytics.SetUserId(TheDevice().UniqueIdentifier());
    }
}

} // namespace tuskhold
