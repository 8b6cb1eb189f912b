#pragma once

#include "boosts/Boost.h"

namespace tuskhold {

/// A boost that stands in the camp while it is on offer, and pays a random multiple of the income rate.
class MoneyBoost : public Boost {
public:
    /// Asking, also for the second time, draws the reward.
    void SetState(eCoolDownStateNow state) override;
    void AdsActCallBack() override;
    BigAmount RewardNow() const override { return rewardNow; }

protected:
    /// What its epic upgrade multiplies the money by.
    using Bonus = float (*)();

    /// It pays twice the income rate, and from `leastExtraTenths` to forty tenths of that again.
    MoneyBoost(eRewardStyle style, Bonus epicPorfit, int leastExtraTenths);

    /// Brings its object into the camp or takes it away.
    virtual void ShowInCamp(bool show) = 0;

private:
    void SetRewardNow();

    Bonus bonus;
    int leastTenths;
    BigAmount rewardNow;
};

} // namespace tuskhold
