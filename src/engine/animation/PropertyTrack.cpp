/*
 * Reads a track of timed keys for one property of a target, and sets that property to the value
 * for a given time. `Declare` checks the keys and finds the component that takes the value where
 * the target itself does not. `Apply` relies on both, and samples between the keys.
 */
#include "engine/animation/PropertyTrack.h"

#include "engine/scene/Fields.h"

#include <algorithm>

namespace tuskhold {

/// A key is written `[time, value]` or `[time, value, ease]`; its value is one, two or three numbers.
static void ReadField(const FieldValue& value, PropertyTrack::Key& key) {
    const std::vector<DataNode>& items = value.node.items;
    if (value.node.kind != DataNode::eKind::List || items.size() < 2 || items.size() > 3) {
        value.node.Fail("a key is [time, value] or [time, value, ease]");
    }
    ReadField(FieldValue{items[0]}, key.time);
    // Two numbers are a flat value, whose z becomes 0.
    if (items[1].items.size() == 2) {
        Vec2 flat;
        ReadField(FieldValue{items[1]}, flat);
        key.value = Vec3(flat, 0);
    } else {
        ReadField(FieldValue{items[1]}, key.value);
    }
    if (items.size() == 3) {
        ReadField(FieldValue{items[2]}, key.ease);
    }
}

void PropertyTrack::Declare(Fields& fields) {
    fields.Required("target", target);
    fields.Required("property", property);
    fields.Required("keys", keys);
    // `Sample` needs at least one key, and searches them by time. Keys may share a time.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) {
        fields.Fail("keys", "expected keys in the order of their times");
    }
    // The other properties are set on the target itself. These two need a component that has them,
    // and the first one found is used.
    if (property != eProperty::AnchoredPosition && property != eProperty::Alpha) {
        return;
    }
    for (const auto& component : target->Components()) {
        auto* candidate = dynamic_cast<Animatable*>(component.get());
        if (candidate != nullptr && candidate->HasProperty(property)) {
            animatable = candidate;
            return;
        }
    }
    fields.Fail("property", "no component of the target has it");
}

void PropertyTrack::Apply(float time) const {
    const Vec3 value = Sample(time);
    switch (property) {
    case eProperty::Position:
        target->SetLocalPosition(value);
        break;
    case eProperty::Rotation:
        target->SetLocalRotation(Euler(value));
        break;
    case eProperty::Scale:
        target->SetLocalScale(value);
        break;
    case eProperty::Active:
        // Any x other than 0 means active.
        target->SetActive(value.x != 0);
        break;
    case eProperty::AnchoredPosition:
    case eProperty::Alpha:
        animatable->SetProperty(property, value);
        break;
    }
}

Vec3 PropertyTrack::Sample(float time) const {
    // The first key later than `time`. If that is the very first key, its value already holds
    // before its time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& last = *std::prev(next);
    // The last key's value stays after the end, and `Active` switches at its keys without
    // blending.
    if (next == keys.end() || property == eProperty::Active) {
        return last.value;
    }
    // The ease belongs to the key being approached. Between keys at 1 and 3, time 2 gives 0.5 to
    // the curve. The divisor is above 0, because `last` is not later than `time` and `next` is.
    return glm::mix(last.value, next->value, Curve(next->ease).Evaluate((time - last.time) / (next->time - last.time)));
}

} // namespace tuskhold
