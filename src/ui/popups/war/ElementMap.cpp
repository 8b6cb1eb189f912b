/*
 * Shows one war on the map and opens its detail popup. SetData stores the war's id, and Refresh
 * turns the player's record into one of four looks: finished, running, locked or on offer. ShowAs
 * applies the look, and a click goes through DoShowMap to the shared PopupMapWar. Refresh has to
 * run again when the record changes, since nothing here listens for that.
 */
#include "ui/popups/war/ElementMap.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "foundation/assets/AtlasStation.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "ui/Feedback.h"
#include "ui/UIStation.h"
#include "ui/popups/war/PopupMapWar.h"

namespace tuskhold {
namespace {

constexpr std::string_view MapIconWhite = "MapIconWhite";
constexpr std::string_view MapIconOn = "MapIconOn";
constexpr std::string_view MapIconEnd = "MapIconEnd";

} // namespace

void ElementMap::Declare(Fields& fields) {
    fields.Required("ButtonShow", buttonShow);
    fields.Required("ImageFlag", imageFlag);
    fields.Required("ImageMap", imageMap);
    // The tints have defaults in the class, so a scene may leave them out.
    fields.Optional("ColorFinish", colorFinish);
    fields.Optional("ColorWar", colorWar);
    fields.Optional("ColorOn", colorOn);
    fields.Optional("ColorHide", colorHide);
}

void ElementMap::Awake() {
    buttonShow->clicked.Add([this] { DoShowMap(); });
}

void ElementMap::SetData(std::string_view warID) {
    id = warID;
    Refresh();
}

void ElementMap::Refresh() {
    PlayerDataSystem& record = PlayerDataSystem::Instance();
    // The order matters: a finished or running war is settled before the unlock count is looked
    // at, so that count cannot hide a war already under way.
    if (record.IsFinishWar(id)) {
        ShowAs(MapIconEnd, colorFinish, false);
    } else if (record.GetWarValueState().ID == id) {
        // Needs a count of finished wars below the threshold: with an unlock count of 3, two
        // finished wars hide the flag and the third puts it on offer.
        ShowAs(MapIconOn, colorWar, true);
    } else if (record.FinishWarCount() < ResourceStation::LoadJson<WarTable>().UnlockCount(id)) {
        ShowAs(MapIconWhite, colorHide, false);
    } else {
        ShowAs(MapIconWhite, colorOn, true);
    }
}

void ElementMap::ShowAs(std::string_view flag, const Color& tint, bool isShown) {
    imageFlag->SetSprite(AtlasStation::GetSprite(eBundle::IconSpriteAtlas, flag));
    imageMap->SetColor(tint);
    // Switches off only this object, the flag with its button. The region tinted above lies
    // outside it and stays visible.
    Object().SetActive(isShown);
}

// Has to sit below a Popup in the scene, because that parent is asked whether it can be answered.
void ElementMap::DoShowMap() const {
    // A detail opened from a map that is sliding away would be left behind.
    if (!Object().GetInParents<Popup>()->IsAnswerable()) {
        return;
    }
    Feedback();
    auto& detail = UIStation::Canvas<PopupMapWar>();
    const Vec2 place = imageMap->Area().AnchoredPosition();
    // The detail popup is shared by all flags. When it is already open, tapping another flag swaps
    // its contents instead of showing it a second time.
    if (detail.IsAnswerable()) {
        detail.SetData(id, place);
    } else {
        detail.Show(id, place);
    }
}

} // namespace tuskhold
