/*
 * Runs a popup's entrance, exit and close button as its Manner says. Hide marks it as leaving and
 * starts the exit, and FinishHiding does the actual closing; the queue's request is given up
 * before or after that.
 */
#include "ui/Popup.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "ui/Feedback.h"
#include "ui/UIStation.h"

namespace tuskhold {

void Popup::Declare(Fields& fields) {
    GUIBase::Declare(fields);
    fields.Required(manner.panelField, panel);
    fields.Required(manner.closeField, closeButton);
}

void Popup::Start() {
    // A subclass with its own Start has to call this one, or the close button stays unbound.
    OnAnswer(*closeButton, [this] { DoClose(); });
}

void Popup::Show() {
    GUIBase::Show();
    // Reopening during an exit works because each entrance kills the slide, and with it the
    // pending FinishHiding.
    isLeaving = false;
    switch (manner.entrance) {
    case eEntrance::Slide:
        ShowPopupMoveUp(*panel, {}, manner.slide);
        break;
    case eEntrance::Scale:
        ShowPopupScale(*panel);
        break;
    case eEntrance::None:
        ShowPopupAtRest(*panel);
        break;
    }
}

void Popup::Hide() {
    if (!IsAnswerable()) {
        return;
    }
    // Set before the release, which may open the next popup at once.
    isLeaving = true;
    ReleaseIfDue(eRelease::BeforeExit);
    if (manner.exit == eExit::Slide) {
        HidePopupMoveDown(*panel, [this] { FinishHiding(); }, manner.slide);
    } else {
        FinishHiding();
    }
}

void Popup::DoClose() {
    Feedback(SoundName::ButtonNo);
    Hide();
}

void Popup::OnAnswer(Button& button, std::function<void()> action) {
    button.clicked.Add([this, answer = std::move(action)] {
        if (IsAnswerable()) {
            answer();
        }
    });
}

void Popup::FinishHiding() {
    GUIBase::Hide();
    ReleaseIfDue(eRelease::AfterExit);
}

void Popup::ReleaseIfDue(eRelease moment) const {
    // Without a request of its own, RemoveAction would still run the lowest one waiting.
    if (moment == manner.release && manner.kind != eUI::None) {
        UIStation::Instance().RemoveAction(manner.kind);
    }
}

} // namespace tuskhold
