/*
 * Builds one row for each ID in the expedition table, under `rectRows`, as the popup wakes.
 * `Declare` must have bound that object first, and nothing here rebuilds the rows later.
 */
#include "ui/popups/war/PopupExpedition.h"

#include "engine/scene/Fields.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/tables/EconomyTables.h"
#include "ui/UIStation.h"
#include "ui/popups/war/ElementExpedition.h"

namespace tuskhold {

void PopupExpedition::PopShow() {
    UIStation::Show<PopupExpedition>();
}

void PopupExpedition::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("RectRows", rectRows);
}

void PopupExpedition::Awake() {
    for (const std::string& id : ResourceStation::LoadJson<ExpeditionTable>().GetListID()) {
        UIStation::LoadElement<ElementExpedition>("ElementExpedition", *rectRows).SetData(id);
    }
}

} // namespace tuskhold
