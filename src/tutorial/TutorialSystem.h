#pragma once

#include "engine/core/Observers.h"
#include "foundation/core/Singleton.h"
#include "foundation/player/PlayerData.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/TutorialTables.h"

namespace tuskhold {

class IUIControllingObserver {
public:
    virtual ~IUIControllingObserver() = default;
    virtual void ControllingObserver(bool controlling) = 0;
};

/// Directs the opening by walking the chain of steps in `TutorialTable`, and knows which parts the player has been
/// through. Only those flags are saved: after a quit, the first group that is not done starts over.
class TutorialSystem : public Singleton<TutorialSystem> {
public:
    /// Until the opening is over, this also hides the HUD and puts the camp out of reach.
    void Initialize(eFeatureTip tips);

    /// Tips carry no rewards, so this grants nothing. It answers whether a finished group names one all the same.
    bool CheckTipReward() const;

    /// Starts the first group that is due, if any.
    void ActiveTipTask();

    /// Starts one group, unless it is done, running or not yet due. A flag without a group is an error.
    void ActiveTipTask(eFeatureTip tip);
    void ActiveTipTask(std::string_view tipName);

    /// Reports what the player did. It is ignored unless the current step waits for just that. The next step starts
    /// at the end of the frame, so the caller finishes its own work first.
    void DoneStep(std::string_view condition);

    bool HadTip(eFeatureTip tip) const { return Common::IsFlagTrue(featureTip, tip); }

    /// The opening is over: the camera, the boosts and the offline earnings may run.
    bool IsUnforce() const { return HadTip(eFeatureTip::GameOpening); }
    bool IsShowShip() const { return HadTip(eFeatureTip::UpgradeCapacity); }
    bool IsTeaching() const { return !currStep.ID.empty(); }

    /// An empty row while it is not teaching.
    const TutorialData& CurrStep() const { return currStep; }

    bool CheckPreCondition(const TutorialData& step) const;

    /// Nothing, with an error in the log, for a text that is no whole number.
    static std::optional<int> ConverToIntValue(std::string_view text);

    void RegisterUIControlling(IUIControllingObserver& observer) { ctrlObservers.Add(observer); }
    void UnRegisterUIControlling(IUIControllingObserver& observer) { ctrlObservers.Remove(observer); }
    void NotifyUIControlling(bool controlling) {
        ctrlObservers.Notify(&IUIControllingObserver::ControllingObserver, controlling);
    }

private:
    static std::optional<eFeatureTip> ParseTip(std::string_view text);
    void Begin(const TutorialData& step);
    void DoTask(const TutorialData& step);
    void TouchTip(eFeatureTip tip);
    void NextStep(const std::string& key);

    eFeatureTip featureTip = eFeatureTip::None;
    TutorialData currStep;
    TutorialStage stage;
    Observers<IUIControllingObserver> ctrlObservers;
};

} // namespace tuskhold
