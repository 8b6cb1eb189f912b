#pragma once

#include "engine/scene/Component.h"

namespace tuskhold {

class AudioSource;
struct ClipEvent;

/// The sounds of training. A member's name is its clip's name.
enum class SoundName_Animation {
    Punch,
    PunchHeavy,
    Obstacle,
    AxCut,
    ArrowShot,
    Catapult,
    WolfRider,
    MagicSpell,
    MagicShoot,
    MagicExplosion,
    GolemSummon,
    AttackGolem,
};

/// Sounds the "PlaySound" events of the animators on and below its object, from where the model stands.
class AnimationAudio : public Component {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnMuteChange(bool mute);
    void PlaySound(SoundName_Animation sound);

private:
    void OnClipEvent(const ClipEvent& event);

    AudioSource* soundSourceOrc = nullptr;
    int muteTicket = 0;
};

} // namespace tuskhold
