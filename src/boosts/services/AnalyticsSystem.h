/*
 * Static calls that each report one event, some under a fixed name and others under a name built
 * from an id or a reward style. The one instance only remembers whether the user id has been set.
 */
#pragma once

#include "boosts/RewardStyle.h"
#include "foundation/core/Singleton.h"

namespace tuskhold {

/// The events that the game reports. Nothing is sent in cheat mode.
class AnalyticsSystem : public Singleton<AnalyticsSystem> {
public:
    static void UnlockTraining(std::string_view id);
    static void WatchAds_OfflineMax() { SendAnalytics("WatchAds_OfflineMax"); }
    static void FinishAds_OfflineMax() { SendAnalytics("FinishAds_OfflineMax"); }
    static void WatchAds_OfflineX3() { SendAnalytics("WatchAds_OfflineX3"); }
    static void FinishAds_OfflineX3() { SendAnalytics("FinishAds_OfflineX3"); }
    static void WatchAds_Others(eRewardStyle style);
    static void FinishAds_Others(eRewardStyle style);

private:
    static void SendAnalytics(const std::string& event);
    // Runs before each event that is sent; later calls change nothing.
    void Init();

    bool isInit = false;
};

} // namespace tuskhold
