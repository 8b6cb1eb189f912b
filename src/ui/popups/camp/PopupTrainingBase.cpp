/*
 * Lists the grounds in the table's order, leaving out those marked UnlockStart. Awake makes the
 * rows and gives them their fixed content, but their state is worked out only in Show, through
 * CheckUnlock.
 */
#include "ui/popups/camp/PopupTrainingBase.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/tables/EconomyTables.h"
#include "ui/UIStation.h"
#include "ui/popups/camp/ElementTrainingBase.h"

namespace tuskhold {

void PopupTrainingBase::PopShow() {
    UIStation::Show<PopupTrainingBase>();
}

void PopupTrainingBase::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("ScrollTrainingBase", scrollTrainingBase);
}

void PopupTrainingBase::Awake() {
    const auto& grounds = ResourceStation::LoadJson<TrainingTable>();
    SceneObject& list = scrollTrainingBase->Content().Object();
    for (const std::string& id : grounds.GetListID()) {
        if (grounds.UnlockID(id) != TrainingTable::UnlockStart) {
            auto& row = UIStation::LoadElement<ElementTrainingBase>("ElementTrainingBase", list);
            row.SetData(id);
            elementTrainingBases.push_back(&row);
        }
    }
}

void PopupTrainingBase::Show() {
    Popup::Show();
    // Building one ground can make another available, so every row is checked each time.
    for (ElementTrainingBase* row : elementTrainingBases) {
        row->CheckUnlock();
    }
    scrollTrainingBase->ScrollToTop();
}

SceneObject* PopupTrainingBase::TransformFirstUnlockButton() const {
    // The first row follows the table's order, and its button is returned whether or not
    // CheckUnlock has left it active.
    return elementTrainingBases.empty() ? nullptr : &elementTrainingBases.front()->TransformUnlockButton();
}

} // namespace tuskhold
