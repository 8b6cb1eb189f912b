#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace tuskhold {

class Animator;
class WorldText;

/// A pooled one-shot effect, which goes back to the pool when its particles have stopped.
class Particle : public Component {
public:
    /// Plays the effect of that name in the particle group.
    static void Show(std::string_view name, const Vec3& position);

    void Awake() override;
    void SetPosition(const Vec3& position) const;
};

/// A pooled number that floats up, and goes back to the pool when its animator comes to rest.
class ParticleWithText : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;
    void SetPosition(const Vec3& position) const;
    void SetContent(std::string_view content) const;

private:
    Animator* animator = nullptr;
    WorldText* label = nullptr;
    WorldText* labelShadow = nullptr;
};

/// Floats an amount of coins.
void ShowParticleWithText(const Vec3& position, std::string_view content);

} // namespace tuskhold
