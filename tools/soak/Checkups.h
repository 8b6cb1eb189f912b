#pragma once

#include "engine/device/DateTime.h"

// The rules that can only be tried when the player stops playing at random. A broken one is an `Error`.

namespace tuskhold::soak {

class Session;

/// Every popup closes, and then the HUD takes taps and the camera pans and zooms. Not during the opening.
void CheckNothingIsLocked(Session& session);

/// Once nothing more is earned, the counters show the real balances. The ship is held back meanwhile, and a busy
/// camp takes minutes to empty. Not during the opening.
void CheckShownBalances(Session& session);

/// Quits and launches again. The record must read back as it was written, and the player must own what they did.
void CheckRestart(Session& session, TimeSpan away);

} // namespace tuskhold::soak
