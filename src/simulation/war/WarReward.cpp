/*
 * Turns a war's table entry into its pay; any type but gems is paid as money, the table figure
 * multiplied by the current `GetTrainingMoneyPer`.
 */
#include "simulation/war/WarReward.h"

#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"

namespace tuskhold {

WarReward WarReward::Of(std::string_view warID) {
    const auto& wars = ResourceStation::LoadJson<WarTable>();
    if (wars.RewardType(warID) == ItemType::Gem) {
        return {ItemType::Gem, wars.RewardCountForGem(warID)};
    }
    return {ItemType::Money, wars.RewardCountForMoney(warID) * PlayerDataSystem::Instance().GetTrainingMoneyPer()};
}

} // namespace tuskhold
