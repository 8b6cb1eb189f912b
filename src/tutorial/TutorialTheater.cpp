/*
 * Plays a tutorial act: after the row's delay it fades the curtain, then types the act's lines one
 * by one, or reports the act at once if it has none. The timer in the public Act leads to the
 * second Act, which starts Speak; Speak awaits SpeakLine for each line, and SpeakLine polls the
 * typing task that Dialog keeps in setterDialogText. The member id is shared by all of this, so
 * DoneStep reports the act that began last.
 */
#include "tutorial/TutorialTheater.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/sound/MusicSystem.h"
#include "foundation/tables/LocalizationTable.h"
#include "tutorial/TutorialMask.h"
#include "tutorial/TutorialSystem.h"
#include "tutorial/Typewriter.h"

namespace tuskhold {
namespace {

constexpr float CurtainFadeTime = 0.1F;
constexpr double CharacterTime = 0.02;

/// Before a line and after it, so that one press never counts twice.
constexpr double Breath = 0.1;

// A back press in the same frame cancels any other key, so leaving never also advances the dialog.
bool WasPressed() {
    return TheInput().AnyKeyWentDown() && !TheInput().BackWentDown();
}

} // namespace

void TutorialTheater::Declare(Fields& fields) {
    fields.Required("canvas", canvas);
    fields.Required("curtain", curtain);
    fields.Required("Masks", masks);
    fields.Required("subtitle", subtitle);
    fields.Required("speaker", speaker);
    fields.Required("dialog", dialog);
    fields.Required("Arrow", arrow);
}

void TutorialTheater::Start() {
    // Register calls UpdateDPI at once, so canvas must be bound by now.
    DpiSystem::Instance().Register(*this);
}

void TutorialTheater::UpdateDPI(const DpiValue& dpiValue) {
    canvas->SetReferenceResolution(dpiValue.Resolutions);
}

void TutorialTheater::Act(const std::string& actID, bool autoDoneStep) {
    const TheaterData& act = ResourceStation::LoadJson<TheaterTable>().Data(actID);
    // The timer holds a reference to the row, not a copy, so the table must stay loaded until the
    // delay is over.
    Common::Timer(act.DelayTime, [this, actID, autoDoneStep, &act] { Act(actID, autoDoneStep, act); });
}

void TutorialTheater::Act(const std::string& actID, bool autoDoneStep, const TheaterData& act) {
    id = actID;
    SetCurtain(act.EnanleCurtain, act.CurtainAlpha);
    if (act.DialogID.empty()) {
        TutorialSystem::Instance().DoneStep(id);
        Dialog("", true);
    } else {
        StartTask(Speak(ResourceStation::LoadJson<DialogTable>().Dialog(act.DialogID), autoDoneStep));
    }
}

void TutorialTheater::SetMask(bool enable, int index, const Rect* button) {
    if (index >= 0 && index < std::ssize(masks)) {
        masks[index]->Object().SetActive(enable);
        masks[index]->Follow(button);
    }
}

void TutorialTheater::EnableTapCatcher(bool enable) {
    canvas->SetCatchesTaps(enable);
}

void TutorialTheater::SetCurtain(bool enable, float alpha) {
    if (enable) {
        curtain->SetEnabled(true);
    }
    // The old fade is killed so that two do not pull at the same alpha. A curtain going away stays
    // enabled until its fade ends, or it would vanish at once.
    curtainFade.Kill();
    curtainFade = curtain->TweenAlpha(enable ? alpha : 0, CurtainFadeTime);
    curtainFade.OnComplete([this, enable] { curtain->SetEnabled(enable); });
}

// The ids are taken by value because the coroutine outlives its caller's arguments. An empty list
// reports the act without waiting for a press.
Task TutorialTheater::Speak(std::vector<std::string> dialogIDs, bool autoDoneStep) {
    for (const std::string& line : dialogIDs) {
        co_await SpeakLine(line);
        // Compares addresses, not texts: in A, B, A the first A must not pass for the last line.
        if (autoDoneStep && &line == &dialogIDs.back()) {
            break;
        }
        arrow->SetActive(true);
        while (!WasPressed()) {
            co_await NextFrame();
        }
        MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
        arrow->SetActive(false);
    }
    TutorialSystem::Instance().DoneStep(id);
}

Task TutorialTheater::SpeakLine(std::string dialogID) {
    Dialog(dialogID, false);
    speaker->Play("Talk");
    co_await Seconds(Breath);
    while (setterDialogText.IsRunning()) {
        if (WasPressed()) {
            // Disposes the typing task, which ends the loop without another frame.
            Dialog(dialogID, true);
        } else {
            co_await NextFrame();
        }
    }
    co_await Seconds(Breath);
}

void TutorialTheater::Dialog(const std::string& dialogID, bool end) {
    const std::string text = dialogID.empty() ? "" : Localized(dialogID);
    const std::string_view state = dialogID.empty() ? "Hide" : "Show";
    // stateName starts empty, so the first call plays its state; after that, consecutive lines do
    // not replay "Show".
    if (std::exchange(stateName, state) != state) {
        subtitle->Play(state);
    }

    // Typing that still ran would overwrite the whole text in the next frame.
    setterDialogText.Dispose();
    if (end || dialogID.empty()) {
        dialog->SetText(text);
        arrow->SetActive(false);
    } else {
        setterDialogText = StartTask(SetDialogText(text));
    }
}

Task TutorialTheater::SetDialogText(std::string text) {
    dialog->SetText("");
    co_await Seconds(Breath);

    // By the clock, so that a slow machine types several characters a frame and no more slowly.
    const std::vector<std::string> stages = TypingStages(text);
    const double start = App().Time().now;
    for (std::size_t typed = 0; typed < stages.size();) {
        dialog->SetText(stages[typed]);
        co_await NextFrame();
        // The index comes from elapsed time: after 0.05 s it is 2, and after 0.11 s it is 5, so
        // stages 3 and 4 are skipped. At 0.01 s it is still 0 and the first stage is set again.
        typed = static_cast<std::size_t>((App().Time().now - start) / CharacterTime);
    }
    // A late frame may have skipped the last stage, and an empty text has none.
    dialog->SetText(text);
}

} // namespace tuskhold
