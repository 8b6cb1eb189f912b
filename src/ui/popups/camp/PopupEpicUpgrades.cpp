/*
 * Lists the epic upgrades, one row for each id and in the table's order. The rows are made in
 * Awake and not in Show, so showing the popup again adds none and only takes the list back to its
 * top.
 */
#include "ui/popups/camp/PopupEpicUpgrades.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/tables/EpicUpgradesTable.h"
#include "ui/UIStation.h"
#include "ui/popups/camp/ElementEpicUpgrades.h"

namespace tuskhold {

void PopupEpicUpgrades::PopShow() {
    UIStation::Show<PopupEpicUpgrades>();
}

void PopupEpicUpgrades::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("ScrollEpicUpgrades", scrollEpicUpgrades);
}

void PopupEpicUpgrades::Awake() {
    SceneObject& list = scrollEpicUpgrades->Content().Object();
    for (const std::string& id : ResourceStation::LoadJson<EpicUpgradesTable>().GetListID()) {
        UIStation::LoadElement<ElementEpicUpgrades>("ElementEpicUpgrades", list).SetData(id);
    }
}

void PopupEpicUpgrades::Show() {
    Popup::Show();
    scrollEpicUpgrades->ScrollToTop();
}

} // namespace tuskhold
