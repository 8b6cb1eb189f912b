#pragma once

#include "engine/tasks/Task.h"
#include "foundation/sound/MusicSystem.h"

namespace tuskhold {

class Button;

/// Makes a button fire when it is pressed, and again ever faster for as long as it is held.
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
    static constexpr float DefaultDelay = 0.8F;
    static constexpr float ShortestDelay = 0.1F;
    static constexpr int CanPlaySoundTime = 5;

    void Press();
    Task Repeat();
    void Fire(bool isHeard);

    Button& button;
    SoundName sound;
    std::function<void()> actionCallBack;
    bool isDown = false;
    bool isEnter = false;
    TaskHandle disposableButtonDown;
};

} // namespace tuskhold
