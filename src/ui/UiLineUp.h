#pragma once

#include <functional>
#include <map>

namespace tuskhold {

/// The kinds of popup. Of those that wait, the lowest opens first.
enum class eUI {
    None = 0,
    TrainingBase = 1,
    Ship = 2,
    Gate = 3,
    Training = 4,
    Map = 5,
    MapWar = 6,
    Expedition = 7,
    Achievements = 11,
    EpicUpgrades = 12,
    WatchAD = 13,
    Option = 14,
    Quit = 15,
    Rate = 16,
    Offline = 17,
    OfflineReward = 18,
    OfflineEarnings = 19,
    WarFinish = 20,
    WarFail = 21,
};

/// The queue in front of the popups: one request a kind at most, opened one at a time. A request stays in it until its
/// popup has closed.
class UiLineUp {
public:
    using OpenAction = std::function<void()>;

    /// `onBusyChanged` hears when the queue turns busy, and whenever a removal leaves it empty.
    explicit UiLineUp(std::function<void(bool isBusy)> onBusyChanged) : notify(std::move(onBusyChanged)) {}

    /// A second request of a kind is dropped. The first after an idle time opens at the next fixed step.
    void AddToLine(eUI ui, OpenAction open);

    /// Opens the lowest of the remaining requests at once, also when `ui` had none.
    void RemoveAction(eUI ui);

    bool IsLiningUp(eUI ui) const { return actions.contains(ui); }
    bool HasUILiningUp() const { return !actions.empty(); }

private:
    void ExecuteAction() const;

    std::map<eUI, OpenAction> actions;
    std::function<void(bool)> notify;
};

} // namespace tuskhold
