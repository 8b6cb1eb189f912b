/*
 * Turns the pointer events of a button into calls of one action. The handlers keep the flags
 * `isDown` and `isEnter`, and each press starts a `Repeat` task that reads them as it wakes. In a
 * list the first fire belongs to either the click or the end of the hold delay, and `isTapAwaited`
 * is cleared by whichever comes first.
 */
#include "ui/widgets/AutoClick.h"

#include "engine/input/PointerRelay.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

#include <utility>

namespace tuskhold {

AutoClick::AutoClick(Button& driven, SoundName fireSound, std::function<void()> action)
    : button(driven), sound(fireSound), actionCallBack(std::move(action)) {
    PointerRelay& relay = PointerRelay::Of(button.Object());
    relay.pressed.Add([this](const PointerEvent&) { Press(); });
    relay.released.Add([this](const PointerEvent&) { isDown = false; });
    relay.entered.Add([this](const PointerEvent&) { isEnter = true; });
    relay.exited.Add([this](const PointerEvent&) { isEnter = false; });
    // A click comes after the release, both from a tap and from a drag that the list counted as one.
    button.clicked.Add([this] { Click(); });
}

void AutoClick::EnableButton(bool enable) {
    button.SetInteractable(enable);
    button.Area().SetTakesTaps(enable);
}

void AutoClick::Press() {
    isDown = true;
    // A task left from an earlier press would see `isDown` true again and fire beside the new one.
    ForceAutoClickStop();
    isTapAwaited = button.Object().GetInParents<ScrollView>() != nullptr;
    // The handle is stored before the first fire, so that this one can stop the repeats too.
    disposableButtonDown = StartTask(Repeat(isTapAwaited));
    if (!isTapAwaited) {
        Fire(true);
    }
}

void AutoClick::Click() {
    if (std::exchange(isTapAwaited, false)) {
        Fire(true);
    }
}

Task AutoClick::Repeat(bool waitsForHold) {
    if (waitsForHold) {
        co_await Seconds(HoldDelay);
        if (!isDown) {
            co_return;
        }
        isTapAwaited = false;
        Fire(true);
    }
    float delay = DefaultDelay;
    int played = 0;
    co_await Seconds(delay);
    while (isDown) {
        if (isEnter) {
            // Repeats 0 to 3 are heard, then only 5, 10 and so on, which thins the sound out as
            // the fire gets faster.
            Fire(played < CanPlaySoundTime - 1 || played % CanPlaySoundTime == 0);
            ++played;
            delay /= 2;
            // The waits are 0.8, 0.4 and 0.2 seconds; the next halving gives 0.1, which is not
            // above the limit, so from there it fires on every frame.
            co_await (delay > ShortestDelay ? Seconds(delay) : NextFrame());
        } else {
            // Off the button the task idles. Coming back fires at once, then waits 0.4 seconds.
            delay = DefaultDelay;
            co_await NextFrame();
        }
    }
}

void AutoClick::Fire(bool isHeard) {
    actionCallBack();
    if (isHeard) {
        MusicSystem::Instance().PlaySound(sound);
    }
}

} // namespace tuskhold
