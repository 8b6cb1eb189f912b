#pragma once

#include "foundation/core/Singleton.h"

#include <chrono>
#include <string>

namespace tuskhold {

/// The reminders that wait for a player who has left. Before `Init` it does nothing.
class NotificationSystem : public Singleton<NotificationSystem> {
public:
    /// Also cancels what an earlier run has left.
    static void Init();

    /// Three for the days after, and once the opening is done, one for when the offline earnings reach their limit.
    static void DoPush();
    static void CancelPush();

private:
    void PushOffline() const;
    void PushLeave() const;
    void Push(int id, std::chrono::minutes delay, const std::string& text) const;

    bool isInit = false;
    std::string title;
};

} // namespace tuskhold
