/*
 * Relays the ad network's reports to the callbacks of the latest request. The handlers hold the
 * system rather than a request, so each report goes to whatever `adsCallBack` contains at that
 * moment. A request is stored and then answered at once, without waiting for a report. A close
 * that comes from the network answers only after a reward that followed the latest opening.
 */
#include "boosts/services/AdsSystem.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"

#include <utility>

namespace tuskhold {
namespace {

/// Takes a copy, since the callback may make a new request.
void Run(AdsCallBack::AdsCallBackEvent callback) {
    // Calling an empty `std::function` throws, and a request may leave callbacks out.
    if (callback) {
        callback();
    }
}

} // namespace

void AdsCallBack::AdsOpenedEvent() {
    // Forgets the reward of an earlier view, so that closing this one early does not count.
    AdRewarded = false;
    Run(OpenedEvent);
}

void AdsCallBack::AdsClosedEvent() {
    if (AdRewarded) {
        Answer();
    }
}

void AdsCallBack::Answer() {
    // Spent before it runs, so that neither the callback nor a network that repeats itself can pay twice.
    Run(std::exchange(ClosedEvent, {}));
}

void AdsCallBack::AdsAvailabilityChangedEvent() const {
    Run(AvailabilityChangedEvent);
}

void AdsCallBack::AdsStartedEvent() const {
    Run(StartedEvent);
}

void AdsCallBack::AdsEndedEvent() const {
    Run(EndedEvent);
}

void AdsCallBack::AdsRewardedEvent() {
    AdRewarded = true;
    Run(RewardedEvent);
}

void AdsCallBack::AdsShowFailedEvent() const {
    Run(ShowFailedEvent);
}

void AdsSystem::Initialize() {
    // The handlers are in place before the network starts, so that its first reports are heard.
    SetAdsCallBackEvent();
    AdNetwork& network = App().Outside().ads;
    network.EnableClientSideCallbacks();
    network.Initialize(TheDevice().AdKey(), AdNetwork::eAdUnit::RewardedVideo);
}

void AdsSystem::ShowRewardVideo(AdsCallBack callbacks) {
    // Replaces the earlier request as a whole, its `AdRewarded` included, so a reward does not
    // carry over.
    adsCallBack = std::move(callbacks);
    adsCallBack.Answer();
}

void AdsSystem::SetAdsCallBackEvent() {
    AdNetwork& network = App().Outside().ads;
    network.opened.Add([this] {
        Log::Info("Ads Opened Event");
        adsCallBack.AdsOpenedEvent();
    });
    network.closed.Add([this] {
        Log::Warning("Ads Closed Event");
        adsCallBack.AdsClosedEvent();
    });
    network.availabilityChanged.Add([this](bool /*isAvailable*/) {
        Log::Warning("Availability Changed Event");
        adsCallBack.AdsAvailabilityChangedEvent();
    });
    network.started.Add([this] {
        Log::Warning("Rewarded Video Ad Started Event");
        adsCallBack.AdsStartedEvent();
    });
    network.ended.Add([this] {
        Log::Warning("Ads Ended Event");
        adsCallBack.AdsEndedEvent();
    });
    network.rewarded.Add([this](const std::string& placement) {
        Log::Error("The ad network rewarded {0}", placement);
        adsCallBack.AdsRewardedEvent();
    });
    network.showFailed.Add([this](const std::string& reason) {
        Log::Error("The ad network could not show a video: {0}", reason);
        adsCallBack.AdsShowFailedEvent();
    });
}

} // namespace tuskhold
