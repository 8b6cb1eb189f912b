/*
 * Ties the map's elements to the wars of the table by position and keeps them current. `Awake`
 * hands out the IDs before it registers for war changes, so that a change finds the elements
 * filled. `Show` and `Hide` switch the top canvas layer as a pair.
 */
#include "ui/popups/war/PopupMap.h"

#include "engine/scene/Fields.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/tables/EconomyTables.h"
#include "simulation/war/WarObject.h"
#include "ui/UIStation.h"
#include "ui/popups/war/ElementMap.h"

namespace tuskhold {

void PopupMap::PopShow() {
    UIStation::Show<PopupMap>();
}

void PopupMap::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("ElementMaps", elementMaps);
}

void PopupMap::Awake() {
    const std::vector<std::string>& ids = ResourceStation::LoadJson<WarTable>().GetListID();
    // The shorter list sets the end: with six wars and five elements the sixth war is left out,
    // and nothing is read past either list.
    for (std::size_t index = 0; index < std::min(ids.size(), elementMaps.size()); ++index) {
        elementMaps[index]->SetData(ids[index]);
    }
    GameSystem::Instance().WarObject().RegisterWar(*this);
}

void PopupMap::Show() {
    Popup::Show();
    GameSystem::Instance().ChangeAllTopCanvasLayer(true);
}

void PopupMap::Hide() {
    GameSystem::Instance().ChangeAllTopCanvasLayer(false);
    if (UIStation::IsOpen(eUI::MapWar)) {
        UIStation::Hide(eUI::MapWar);
    }
    Popup::Hide();
}

void PopupMap::OnWarChange(bool /*isWar*/) {
    for (ElementMap* element : elementMaps) {
        element->Refresh();
    }
}

} // namespace tuskhold
