/*
 * Fills the detail of one war and starts that war from its button. `Show` and a later `SetData`
 * take the same path: the ID is stored, the texts and the reward are looked up by it, the map is
 * moved and the button is checked. The stored ID is what the button and each war change work from,
 * after the call that set it has returned.
 */
#include "ui/popups/war/PopupMapWar.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/Text.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/tables/LocalizationTable.h"
#include "simulation/war/WarObject.h"
#include "simulation/war/WarReward.h"
#include "ui/Currency.h"
#include "ui/Feedback.h"

namespace tuskhold {

void PopupMapWar::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("TextTitle", textTitle);
    fields.Required("TextNeedCount", textNeedCount);
    fields.Required("TextTime", textTime);
    fields.Required("TextReward", textReward);
    fields.Required("ImageRewardType", imageRewardType);
    fields.Required("RectMap", rectMap);
    fields.Required("ButtonAttack", buttonAttack);
}

void PopupMapWar::Awake() {
    GameSystem::Instance().WarObject().RegisterWar(*this);
    OnAnswer(*buttonAttack, [this] { DoAttack(); });
}

void PopupMapWar::Show(std::string_view warID, Vec2 place) {
    Popup::Show();
    SetData(warID, place);
}

void PopupMapWar::SetData(std::string_view warID, Vec2 place) {
    id = warID;
    const auto& wars = ResourceStation::LoadJson<WarTable>();
    textTitle->SetText(Localized(wars.LocalName(id)));
    textNeedCount->SetText(std::to_string(wars.NeedCount(id)));
    textTime->SetText(Common::Format("{0}m", wars.Time(id)));

    const WarReward reward = WarReward::Of(id);
    imageRewardType->SetSprite(CurrencyIcon(reward.type));
    textReward->SetText(CurrencyString(reward.type, reward.amount));

    // Moving the map by the opposite of the region's offset brings the region to where the map's
    // middle would be: a place of (120, -40) gives (-120, 40).
    rectMap->SetAnchoredPosition(-place);
    CheckButton();
}

void PopupMapWar::CheckButton() {
    // Runs for a new war and on every war change, so the button follows both.
    buttonAttack->SetInteractable(WarObject::CanStart(id));
}

void PopupMapWar::DoAttack() {
    Feedback();
    GameSystem::Instance().WarObject().ActiveWar(id);
    Hide();
}

} // namespace tuskhold
