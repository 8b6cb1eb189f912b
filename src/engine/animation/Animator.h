#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/PropertyTrack.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace tuskhold {

/// Plays named states, one at a time: the clips of the model on its object, or those that its template writes out.
///
/// While it is not live it holds its pose and its time. It goes on from there, unless `restarts` is set.
class Animator : public Component {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Plays a state from its start and takes its first pose at once. A state that it lacks is logged as an error.
    void Play(std::string_view state);

    /// Back to the default state and normal speed.
    void Reset();

    bool HasState(std::string_view state) const;

    /// "" while nothing has been played.
    std::string_view CurrentState() const;
    float StateTime() const { return time; }

    float Speed() const { return speed; }
    void SetSpeed(float factor) { speed = factor; }

    /// Adds an event to a state, for this animator alone.
    void AddEvent(std::string_view state, ClipEvent event);

    /// Raised as time passes an event, seen or not. A callback may play another state or deactivate the object.
    Signal<const ClipEvent&> eventRaised;

    /// Moves every live animator on by this frame's time.
    static void AdvanceAll();

private:
    /// A state written in the template.
    struct WrittenState {
        void Declare(Fields& fields);

        Clip clip;
        std::vector<PropertyTrack> tracks;
    };

    static constexpr std::size_t NoState = ~std::size_t{0};

    std::size_t IndexOf(std::string_view state) const;
    std::size_t StateCount() const;
    const Clip& ClipAt(std::size_t index) const;
    void EnterDefault();
    void Enter(std::size_t index);
    void Advance(float seconds);
    bool RaiseEvents(float from, bool includesEnd);
    void Pose();

    ClipSource* source = nullptr;
    std::vector<WrittenState> written;
    std::vector<std::pair<std::size_t, ClipEvent>> addedEvents;
    std::string defaultState;
    bool restarts = false;
    std::size_t current = NoState;
    float time = 0;
    float speed = 1;
    bool hasEnded = false;
    unsigned playCount = 0;
};

} // namespace tuskhold
