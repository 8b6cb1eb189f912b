#pragma once

#include "foundation/core/Singleton.h"

namespace tuskhold {

/// What the asker of one video wants to hear of. Any of them may be empty.
struct AdsCallBack {
    using AdsCallBackEvent = std::function<void()>;

    // What the network reports. Its close counts only when the same view has been rewarded.
    void AdsOpenedEvent();
    void AdsClosedEvent();
    void AdsAvailabilityChangedEvent() const;
    void AdsStartedEvent() const;
    void AdsEndedEvent() const;
    void AdsRewardedEvent();
    void AdsShowFailedEvent() const;

    /// Runs `ClosedEvent` the first time, and nothing after that.
    void Answer();

    AdsCallBackEvent OpenedEvent{};
    AdsCallBackEvent ClosedEvent{}; ///< The reward is earned. A request hears it once at most.
    AdsCallBackEvent AvailabilityChangedEvent{};
    AdsCallBackEvent StartedEvent{};
    AdsCallBackEvent EndedEvent{};
    AdsCallBackEvent RewardedEvent{};
    AdsCallBackEvent ShowFailedEvent{};
    bool AdRewarded = false;
};

/// The game's side of the ad network. No video is ever shown: a request is rewarded at once.
class AdsSystem : public Singleton<AdsSystem> {
public:
    /// Starts the network, and relays what it reports to the latest request.
    void Initialize();

    void ShowRewardVideo(AdsCallBack callbacks);

private:
    void SetAdsCallBackEvent();

    AdsCallBack adsCallBack;
};

} // namespace tuskhold
