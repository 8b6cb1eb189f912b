#pragma once

#include "foundation/GameSystem.h"
#include "foundation/sound/MusicSystem.h"

namespace tuskhold {

/// The sound and the buzz with which a button answers.
inline void Feedback(SoundName sound = SoundName::ButtonYes) {
    MusicSystem::Instance().PlaySound(sound);
    GameSystem::Vibrate();
}

} // namespace tuskhold
