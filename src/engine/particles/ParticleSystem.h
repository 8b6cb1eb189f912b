#pragma once

#include "engine/core/Signal.h"
#include "engine/draw/DrawSystem.h"
#include "engine/particles/Burst.h"

namespace tuskhold {

/// A one-shot effect made of bursts of sprites. It plays from the start each time it becomes live.
///
/// A particle's whole flight follows from its seed and the time, so an effect that is not drawn costs nothing, and it
/// may be moved at any moment.
class ParticleSystem : public Drawable {
public:
    void Declare(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    bool IsPlaying() const { return isPlaying; }

    /// Raised once the last particle is gone. A callback may deactivate the object.
    Signal<> stopped;

    /// Moves every live effect on by this frame's time.
    static void AdvanceAll();

private:
    void Advance(float seconds);

    std::vector<Burst> bursts;
    Sorting sorting;
    bool isScreenSized = false;
    float length = 0;
    float time = 0;
    std::uint64_t seed = 0;
    bool isPlaying = false;
};

} // namespace tuskhold
