#include "foundation/cooldown/CDStates.h"

#include "foundation/core/Common.h"

namespace tuskhold {

void CDStateCountdown::StateStart() {
    countdown = StartTask(RunCoolDown());

    // An observer may have ended the phase during that first step, when there was no handle to stop it with.
    if (hasEnded) {
        countdown.Dispose();
    }
}

void CDStateCountdown::StateEnd() {
    hasEnded = true;
    countdown.Dispose();
}

Task CDStateCountdown::RunCoolDown() {
    if (hasEnded) {
        co_return;
    }
    UpdateCD();
    while (cdSecond > 0) {
        cdSecond -= DeltaTime();
        OnCounted();
        co_await NextFrame();
    }
    coolDownSystem.SetState(NextState());
}

void CDStateCountdown::OnCounted() {
    coolDownSystem.NotifyActTimeChange(cdSecond);
}

double CDStateActive::CDSecondMath() {
    return TotalSeconds(coolDownSystem.EffectTime() - Common::Now());
}

} // namespace tuskhold
