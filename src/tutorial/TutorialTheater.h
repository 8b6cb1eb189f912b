#pragma once

#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "ui/DpiSystem.h"

namespace tuskhold {

class Animator;
class Canvas;
class Image;
class Rect;
class Text;
class TutorialMask;
struct TheaterData;

/// The tutorial's overlay, in front of the HUD and the popups: the curtain, the chief with his lines, and the masks.
/// It plays one act at a time, and reports the act's id to `TutorialSystem` at its end.
class TutorialTheater : public Component, public IDpiObserver {
public:
    /// Which objects of the camp would take a tap from it by standing in front of it. At the camera's height none does.
    enum class eBlocking { None, TwoD, All };

    void Declare(Fields& fields) override;
    void Start() override;
    void UpdateDPI(const DpiValue& dpiValue) override;

    /// Plays a row of `TheaterTable` after its delay. With `autoDoneStep` the last line needs no tap.
    void Act(const std::string& actID, bool autoDoneStep);

    /// Plays the given row at once.
    void Act(const std::string& actID, bool autoDoneStep, const TheaterData& act);

    /// A mask keeps to the button that it is given. An index that the list lacks is ignored.
    void SetMask(bool enable, int index, const Rect* button = nullptr);

    /// While this is on, no tap gets past the theater.
    void EnableTapCatcher(bool enable);

    eBlocking Blocking() const { return blocking; }
    void BlockingNone() { blocking = eBlocking::None; }
    void Blocking2D() { blocking = eBlocking::TwoD; }

private:
    void SetCurtain(bool enable, float alpha);
    Task Speak(std::vector<std::string> dialogIDs, bool autoDoneStep);
    Task SpeakLine(std::string dialogID);

    /// Types a line, or with `end` shows it whole. "" sends the chief away.
    void Dialog(const std::string& dialogID, bool end);
    Task SetDialogText(std::string text);

    Canvas* canvas = nullptr;
    Image* curtain = nullptr;
    std::vector<TutorialMask*> masks;
    Animator* subtitle = nullptr;
    Animator* speaker = nullptr;
    Text* dialog = nullptr;
    SceneObject* arrow = nullptr;

    eBlocking blocking = eBlocking::All;
    std::string id;
    std::string_view stateName;
    Tween curtainFade;
    TaskHandle setterDialogText;
};

} // namespace tuskhold
