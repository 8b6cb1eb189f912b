#pragma once

#include "engine/device/Services.h"

#include <map>

// Stand-ins that keep everything on this machine. A file that they cannot write costs a warning in the log.

namespace tuskhold {

class Device;
class FileSystem;

/// Has no videos, so it raises no events.
class LocalAdNetwork : public AdNetwork {
public:
    void EnableClientSideCallbacks() override { hasCallbacks = true; }
    void Initialize(const std::string& /*appKey*/, eAdUnit /*unit*/) override { isInitialized = true; }

    bool IsInitialized() const { return isInitialized; }
    bool HasClientSideCallbacks() const { return hasCallbacks; }

private:
    bool hasCallbacks = false;
    bool isInitialized = false;
};

class LocalSocialNetwork : public SocialNetwork {
public:
    bool IsInitialized() const override { return isInitialized; }
    void Initialize() override { isInitialized = true; }

private:
    bool isInitialized = false;
};

/// Adds a line of JSON to a file for each event.
class LocalAnalytics : public Analytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    LocalAnalytics(FileSystem& folder, const Device& clock) : files(folder), device(clock) {}

    void SetUserId(const std::string& id) override { userId = id; }
    void SendEvent(const std::string& name) override;

    const std::string& UserId() const { return userId; }

private:
    FileSystem& files;
    const Device& device;
    std::string userId;
};

/// Keeps what is scheduled in a JSON file, which is absent while nothing is.
class LocalNotifications : public Notifications {
public:
    static constexpr const char* FileName = "notifications.json";

    explicit LocalNotifications(FileSystem& folder) : files(folder) {}

    void Initialize() override {}
    void Schedule(const Notification& notification) override;
    void CancelAll() override;
    int Badge() const override { return badge; }
    void SetBadge(int number) override { badge = number; }

    /// Those of this run, by id.
    const std::map<int, Notification>& Scheduled() const { return scheduled; }

private:
    FileSystem& files;
    std::map<int, Notification> scheduled;
    int badge = 0;
};

/// All four, for one run.
struct LocalServices {
    LocalServices(FileSystem& files, const Device& device) : analytics(files, device), notifications(files) {}

    LocalAdNetwork ads;
    LocalSocialNetwork social;
    LocalAnalytics analytics;
    LocalNotifications notifications;
};

} // namespace tuskhold
