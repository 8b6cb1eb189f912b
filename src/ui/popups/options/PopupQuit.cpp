/*
 * Declare binds the quit button from the scene and Start then hooks it to Quit, so Declare has to
 * run first. Quit gives feedback before it asks the application to exit.
 */
#include "ui/popups/options/PopupQuit.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "ui/Feedback.h"
#include "ui/UIStation.h"

namespace tuskhold {

void PopupQuit::PupShow() {
    UIStation::Show<PopupQuit>();
}

void PopupQuit::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("ButtonQuit", buttonQuit);
}

void PopupQuit::Start() {
    Popup::Start();
    OnAnswer(*buttonQuit, &Quit);
}

void PopupQuit::Quit() {
    Feedback();
    App().RequestQuit();
}

} // namespace tuskhold
