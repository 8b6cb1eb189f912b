#pragma once

#include "engine/tasks/Task.h"
#include "foundation/sound/MusicSystem.h"

namespace tuskhold {

class Button;

/// Makes a button fire when it is pressed, and again ever faster for as long as it is held.
///
/// In a scroll list a press may yet become a drag of the list, so there it fires only once it is known not to be one:
/// a tap fires as it is released, and a hold starts to fire once it has stayed put for `HoldDelay`. Staying put is not
/// moving far enough to start a drag.
///
/// It listens to the button for good, so its owner is the popup or row that the button belongs to.
class AutoClick {
public:
    AutoClick(Button& driven, SoundName fireSound, std::function<void()> action);
    AutoClick(const AutoClick&) = delete;
    AutoClick& operator=(const AutoClick&) = delete;

    /// A button that is not enabled is grey, and pointers pass through it.
    void EnableButton(bool enable);

    /// Ends the repeats of the current press. The action calls it when it could not be carried out.
    void ForceAutoClickStop() { disposableButtonDown.Dispose(); }

private:
    /// Long enough for a finger that meant to scroll to have moved; short beside the first repeat's delay.
    static constexpr float HoldDelay = 0.3F;
    static constexpr float DefaultDelay = 0.8F;
    static constexpr float ShortestDelay = 0.1F;
    static constexpr int CanPlaySoundTime = 5;

    void Press();
    void Click();
    Task Repeat(bool waitsForHold);
    void Fire(bool isHeard);

    Button& button;
    SoundName sound;
    std::function<void()> actionCallBack;
    bool isDown = false;
    bool isEnter = false;
    bool isTapAwaited = false; ///< The press is in a list and has not fired yet.
    TaskHandle disposableButtonDown;
};

} // namespace tuskhold
