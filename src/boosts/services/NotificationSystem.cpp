/*
 * Schedules local notifications for the time after the player leaves, and cancels them again.
 * `Init` has to come first, since it supplies the title and sets the flag that the other public
 * calls check. `DoPush` then schedules through `Push`, which adds the delay to the present time.
 */
#include "boosts/services/NotificationSystem.h"

#include "boosts/OfflineSystem.h"
#include "engine/device/Services.h"
#include "foundation/tables/LocalizationTable.h"
#include "tutorial/TutorialSystem.h"

#include <array>
#include <vector>

namespace tuskhold {
namespace {

using std::chrono::hours;

struct Reminder {
    int id;
    hours delay;
};

constexpr Reminder PushLeave24H{.id = 2, .delay = hours(24)};
constexpr Reminder PushLeave48H{.id = 3, .delay = hours(48)};
constexpr Reminder PushLeave96H{.id = 4, .delay = hours(96)};
constexpr std::array Reminders{PushLeave24H, PushLeave48H, PushLeave96H};
// The texts are numbered from 1 to this, and there must be at least as many as there are
// `Reminders`, since each reminder uses one up.
constexpr int ReminderTexts = 6;
constexpr int OfflineID = 5;
constexpr const char* Profile = "offline";

Notifications& Service() {
    return App().Outside().notifications;
}

// The list must not be empty, as there would be no index to give.
int GetRandomIndex(const std::vector<std::string>& list) {
    return App().Dice().Range(0, static_cast<int>(list.size()));
}

} // namespace

void NotificationSystem::Init() {
    Service().Initialize();
    Instance().title = Localized("AppName");
    Instance().isInit = true;
    // Comes after `isInit` is set, for `CancelPush` does nothing without it.
    CancelPush();
}

void NotificationSystem::DoPush() {
    if (const NotificationSystem& system = Instance(); system.isInit) {
        // Absences earn nothing until the opening is done, so there is nothing to announce before.
        if (TutorialSystem::Instance().IsUnforce()) {
            system.PushOffline();
        }
        system.PushLeave();
    }
}

void NotificationSystem::CancelPush() {
    if (Instance().isInit) {
        Service().CancelAll();
        Service().SetBadge(0);
    }
}

void NotificationSystem::PushOffline() const {
    // Counted in minutes: a limit of 120 announces the earnings of two hours, two hours from now.
    const int limit = OfflineSystem::TimeLimit();
    const std::string amount = Common::BigNumberString(OfflineSystem::Earnings(limit));
    Push(OfflineID, std::chrono::minutes(limit), Localized("Offline", amount));
}

void NotificationSystem::PushLeave() const {
    // Texts not yet used in this round. The three reminders draw from six, five and four of them,
    // so no text comes twice.
    std::vector<std::string> unused;
    for (int number = 1; number <= ReminderTexts; ++number) {
        unused.push_back(Localized(Common::Format("Push_Leave{0}", number)));
    }
    for (const Reminder& reminder : Reminders) {
        const auto text = unused.begin() + GetRandomIndex(unused);
        Push(reminder.id, reminder.delay, *text);
        // Erased only after `Push` has read it, since `text` points into the list.
        unused.erase(text);
    }
}

void NotificationSystem::Push(int id, std::chrono::minutes delay, const std::string& text) const {
    Service().Schedule({.id = id,
                        .time = Common::Now() + delay,
                        .title = title,
                        .text = text,
                        .profile = Profile,
                        .badge = Service().Badge() + 1});
}

} // namespace tuskhold
