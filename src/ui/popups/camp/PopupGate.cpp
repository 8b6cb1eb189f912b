/*
 * Keeps the gate rows in the table's order, so a row and its id share the same index. Rows are
 * added only through AddGateElement, while Show redraws those already there.
 */
#include "ui/popups/camp/PopupGate.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/tables/EconomyTables.h"
#include "ui/UIStation.h"
#include "ui/popups/camp/ElementGate.h"

namespace tuskhold {

void PopupGate::PopShow() {
    UIStation::Show<PopupGate>();
}

void PopupGate::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("ScrollGate", scrollGate);
}

void PopupGate::Awake() {
    AddGateElement();
}

void PopupGate::Show() {
    Popup::Show();
    Refresh();
}

void PopupGate::AddGateElement() {
    const std::vector<std::string>& ids = ResourceStation::LoadJson<GateTable>().GetListID();
    // The number of rows is also the index of the next id. With gates A, B and C and only A open,
    // A and B get rows, and the loop stops at B because it is locked.
    while (elementGates.size() < ids.size() && (elementGates.empty() || elementGates.back()->IsUnlock())) {
        CloneElement(ids[elementGates.size()]);
    }
}

void PopupGate::CloneElement(const std::string& id) {
    auto& row = UIStation::LoadElement<ElementGate>("ElementGate", scrollGate->Content().Object());
    row.SetData(id);
    elementGates.push_back(&row);
}

void PopupGate::Refresh() {
    for (ElementGate* row : elementGates) {
        row->ShowInfo();
    }
}

} // namespace tuskhold
