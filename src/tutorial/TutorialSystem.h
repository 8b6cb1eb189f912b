#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/player/PlayerData.h"

namespace tuskhold {

/// Knows which parts of the opening the player has been through.
class TutorialSystem : public Singleton<TutorialSystem> {
public:
    void Initialize(eFeatureTip tips) { featureTip = tips; }

    bool HadTip(eFeatureTip tip) const { return Common::IsFlagTrue(featureTip, tip); }

    /// The opening is over: the camera, the boosts and the offline earnings may run.
    bool IsUnforce() const { return HadTip(eFeatureTip::GameOpening); }
    bool IsShowShip() const { return HadTip(eFeatureTip::UpgradeCapacity); }

private:
    eFeatureTip featureTip = eFeatureTip::None;
};

} // namespace tuskhold
