/*
 * Shows how a war ended, either as a victory with its reward or as a failure with the war's name.
 * On a victory, `Show` stores the credited reward before it fills the content, because the icon,
 * the amount and the later flight are all taken from that copy. The flight waits for `Hide`, which
 * starts it before the popup closes.
 */
#include "ui/popups/war/WarResultPopups.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/tables/LocalizationTable.h"
#include "ui/Currency.h"
#include "ui/UIStation.h"
#include "ui/effects/FlyObject.h"

namespace tuskhold {
namespace {

std::string NameOf(std::string_view warID) {
    return Localized(ResourceStation::LoadJson<WarTable>().LocalName(warID));
}

} // namespace

void PopupWarFinish::PopShow(std::string_view warID, const WarReward& credited) {
    UIStation::Canvas<PopupWarFinish>().Show(warID, credited);
}

void PopupWarFinish::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("TextContent", textContent);
    fields.Required("ImageRewardIcon", imageRewardIcon);
    fields.Required("TextReward", textReward);
}

void PopupWarFinish::Show(std::string_view warID, const WarReward& credited) {
    Popup::Show();
    reward = credited;
    SetupContent(warID);
}

void PopupWarFinish::Hide() {
    // A call that comes while the popup cannot be answered does nothing, so the flight and the
    // closing happen together or not at all.
    if (IsAnswerable()) {
        ShowFlyObject();
        Popup::Hide();
    }
}

void PopupWarFinish::SetupContent(std::string_view warID) {
    textContent->SetText(Localized("Content_WarFinish", NameOf(warID)));
    imageRewardIcon->SetSprite(CurrencyIcon(reward.type));
    textReward->SetText(CurrencyString(reward.type, reward.amount));
}

void PopupWarFinish::ShowFlyObject() const {
    const Vec3 start = CloseButton().Object().Position();
    // A reward of any type but gems flies as coins. Gems are sent as an `int`, coins as the
    // `BigAmount` itself.
    if (reward.type == ItemType::Gem) {
        FlyGem::Send(RewardGem(), start);
    } else {
        FlyCoin::Send(RewardCoin(), start);
    }
}

void PopupWarFail::PopShow(std::string_view warID) {
    UIStation::Canvas<PopupWarFail>().Show(warID);
}

void PopupWarFail::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("TextContent", textContent);
}

void PopupWarFail::Show(std::string_view warID) {
    Popup::Show();
    textContent->SetText(NameOf(warID));
}

} // namespace tuskhold
