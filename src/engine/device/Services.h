#pragma once

#include "engine/core/Signal.h"
#include "engine/device/DateTime.h"

#include <string>

// The services beyond the machine. Reach them through `App().Outside()`; main thread only.

namespace tuskhold {

class AdNetwork {
public:
    enum class eAdUnit { RewardedVideo };

    virtual ~AdNetwork() = default;
    virtual void EnableClientSideCallbacks() = 0;
    virtual void Initialize(const std::string& appKey, eAdUnit unit) = 0;

    Signal<> opened;
    Signal<> closed;
    Signal<bool> availabilityChanged;
    Signal<> started;
    Signal<> ended;
    Signal<const std::string&> rewarded;   ///< With the placement.
    Signal<const std::string&> showFailed; ///< With the reason.
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SendEvent(const std::string& name) = 0;
};

struct Notification {
    int id = 0;
    DateTime time;
    std::string title;
    std::string text;
    std::string profile;
    int badge = 0;
};

class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void Initialize() = 0;

    /// Takes the place of a scheduled one with the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;

    /// The number on the game's icon.
    virtual int Badge() const = 0;
    virtual void SetBadge(int number) = 0;
};

} // namespace tuskhold
