#pragma once

#include "engine/core/Curve.h"

namespace tuskhold {

class Fields;

/// The curves that the interface shares: assets/Data/AnimationCurve.yaml.
struct AnimationCurveAsset {
    static const AnimationCurveAsset& Get();
    void Declare(Fields& fields);

    Curve PopupScale;
    Curve PopupMoveUp;
    Curve PopupMoveDown;
    Curve Fly;
};

/// How the orcs' sounds fade with distance: assets/Data/AudioSource.yaml.
struct SoundSourceAsset {
    static const SoundSourceAsset& Get();
    void Declare(Fields& fields);

    Curve RollOffCurveGame3D;
};

} // namespace tuskhold
