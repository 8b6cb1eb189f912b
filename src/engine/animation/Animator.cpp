/*
 * Steps named states through time, poses them and raises their events. The states come from a
 * `ClipSource` on the same object or, when the template writes some, from `written`; `StateCount`
 * and `ClipAt` hide the difference. Entering a state resets its time and poses it at once, and
 * `AdvanceAll` then moves the enabled animators each frame. Callbacks may change the state in the
 * middle of a step, which `playCount` reveals.
 */
#include "engine/animation/Animator.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Observers.h"
#include "engine/scene/Fields.h"

namespace tuskhold {
namespace {

/// Bounds the work of one frame when clips of no length loop or follow one another.
constexpr int MostClipEndsInAFrame = 16;

struct LiveAnimators {
    Observers<Animator> all;
};

} // namespace

void ClipEvent::Declare(Fields& fields) {
    fields.Required("time", time);
    fields.Required("name", name);
    fields.Optional("argument", argument);
}

void Animator::WrittenState::Declare(Fields& fields) {
    fields.Required("name", clip.name);
    fields.Optional("loop", clip.isLooping);
    fields.Optional("next", clip.next);
    fields.Optional("events", clip.events);
    fields.Optional("tracks", tracks);
    // Without a written length, the clip lasts as long as its longest track: tracks of 0.5 and 2
    // seconds make it 2.
    for (const PropertyTrack& track : tracks) {
        clip.length = std::max(clip.length, track.Length());
    }
    fields.Optional("length", clip.length);
}

void Animator::Declare(Fields& fields) {
    fields.Optional("default", defaultState);
    fields.Optional("restarts", restarts);
    if (!fields.Optional("states", written)) {
        source = Object().Get<ClipSource>();
        return;
    }
    if (!defaultState.empty() && !HasState(defaultState)) {
        fields.Fail("default", "there is no such state");
    }
    for (const WrittenState& state : written) {
        if (!state.clip.next.empty() && !HasState(state.clip.next)) {
            fields.Fail("states", "there is no state " + state.clip.next);
        }
    }
}

void Animator::Awake() {
    if (source == nullptr && written.empty()) {
        source = Object().Get<ClipSource>();
    }
    // A state played before `Awake` is kept.
    if (current == NoState) {
        EnterDefault();
    }
}

void Animator::OnEnable() {
    App().Get<LiveAnimators>().all.Add(*this);
    if (restarts) {
        EnterDefault();
    }
}

void Animator::OnDisable() {
    App().Get<LiveAnimators>().all.Remove(*this);
}

void Animator::Play(std::string_view state) {
    if (const std::size_t index = IndexOf(state); index != NoState) {
        Enter(index);
    } else {
        Log::Error("{} has no animator state \"{}\"", Object().Path(), state);
    }
}

void Animator::Reset() {
    speed = 1;
    EnterDefault();
}

bool Animator::HasState(std::string_view state) const {
    return IndexOf(state) != NoState;
}

std::string_view Animator::CurrentState() const {
    return current == NoState ? std::string_view{} : ClipAt(current).name;
}

void Animator::AddEvent(std::string_view state, ClipEvent event) {
    // The name is looked up now. An unknown one is stored as `NoState`, which never matches a
    // playing state, so its event is never raised.
    addedEvents.emplace_back(IndexOf(state), std::move(event));
}

void Animator::AdvanceAll() {
    App().Get<LiveAnimators>().all.Notify(&Animator::Advance, DeltaTime());
}

std::size_t Animator::IndexOf(std::string_view state) const {
    for (std::size_t index = 0; index < StateCount(); ++index) {
        if (ClipAt(index).name == state) {
            return index;
        }
    }
    return NoState;
}

std::size_t Animator::StateCount() const {
    return source != nullptr ? source->Clips().size() : written.size();
}

const Clip& Animator::ClipAt(std::size_t index) const {
    return source != nullptr ? source->Clips()[index] : written[index].clip;
}

void Animator::EnterDefault() {
    if (!defaultState.empty()) {
        // With neither a default nor a source, nothing plays until someone calls `Play`.
        Play(defaultState);
    } else if (source != nullptr && StateCount() > 0) {
        Enter(0);
    }
}

void Animator::Enter(std::size_t index) {
    current = index;
    time = 0;
    hasEnded = false;
    // Counts entries rather than states, so that a callback that replays the same state is noticed
    // too.
    ++playCount;
    Pose();
}

void Animator::Advance(float seconds) {
    // A negative speed stops time instead of turning it back.
    float left = std::max(seconds * speed, 0.0F);
    // Time left over at a clip's end goes into the next pass. In a looping clip of length 1, at
    // 0.9 with 0.3 to go, the first pass ends at 1 with 0.2 left, and the second starts at 0 and
    // reaches 0.2.
    for (int ends = 0; current != NoState && !hasEnded && ends < MostClipEndsInAFrame; ++ends) {
        const Clip& clip = ClipAt(current);
        const float from = time;
        const bool reachesEnd = from + left >= clip.length;
        time = reachesEnd ? clip.length : from + left;
        left = std::max(left - (time - from), 0.0F);
        // Posed before the events are raised, so that callbacks find the object as it is at this
        // time.
        Pose();
        if (!RaiseEvents(from, reachesEnd) || !reachesEnd) {
            return;
        }

        if (clip.isLooping) {
            time = 0;
        } else if (!clip.next.empty()) {
            Play(clip.next);
        } else {
            hasEnded = true;
        }
    }
}

/// Raises the events from `from` up to the present time. Answers false when a callback has taken over.
bool Animator::RaiseEvents(float from, bool includesEnd) {
    const unsigned playCountBefore = playCount;
    const auto raise = [&](const ClipEvent& event) {
        // An event at exactly the present time waits for the next step, which starts there, and so
        // is raised once. At the clip's end no such step follows, so events at the end, or written
        // beyond it, are raised now.
        if (event.time >= from && (event.time < time || includesEnd)) {
            // Raised as a copy, since a callback may add an event and so move the stored ones in
            // memory.
            eventRaised.Raise(ClipEvent(event));
        }
        return IsLive() && playCount == playCountBefore;
    };
    if (!std::ranges::all_of(ClipAt(current).events, raise)) {
        return false;
    }
    // Goes by index up to a count taken beforehand, as callbacks may append to the list; what they
    // add waits for a later step.
    for (std::size_t index = 0, count = addedEvents.size(); index < count; ++index) {
        if (addedEvents[index].first == current && !raise(addedEvents[index].second)) {
            return false;
        }
    }
    return true;
}

void Animator::Pose() {
    if (source != nullptr) {
        source->SetClipTime(current, time);
        return;
    }
    for (const PropertyTrack& track : written[current].tracks) {
        track.Apply(time);
    }
}

} // namespace tuskhold
