#pragma once

#include "engine/core/Curve.h"

namespace tuskhold {

class Fields;
class SceneObject;

enum class eProperty { Position, Rotation, Scale, Active, AnchoredPosition, Alpha };

/// A component with properties of its own that a track can drive: `AnchoredPosition` or `Alpha`.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual bool HasProperty(eProperty property) const = 0;

    /// A property with fewer than three numbers takes the first ones.
    virtual void SetProperty(eProperty property, const Vec3& value) = 0;
};

/// Keys for one property of one object, in an animator state that a template writes out.
class PropertyTrack {
public:
    struct Key {
        float time = 0;
        Vec3 value{0};
        eEase ease = eEase::Linear; ///< Of the way that leads to this key.
    };

    void Declare(Fields& fields);
    void Apply(float time) const;
    float Length() const { return keys.back().time; }

private:
    Vec3 Sample(float time) const;

    SceneObject* target = nullptr;
    Animatable* animatable = nullptr;
    eProperty property = eProperty::Position;
    std::vector<Key> keys;
};

} // namespace tuskhold
