#pragma once

#include "engine/Application.h"

#include <memory>

namespace tuskhold {

/// Holds the current state of one state machine. `State` has `StateStart()` and `StateEnd()`.
///
/// A state may replace itself from any of its operations and then keep running: it is freed at the end of the frame.
template <class State>
class StateContext {
public:
    /// Ends the current state, then starts `next`, which may change the state again before this returns.
    void SetState(std::unique_ptr<State> next) {
        if (current) {
            current->StateEnd();
            App().Retire(std::move(current));
        }
        current = std::move(next);
        current->StateStart();
    }

    void StateUpdate() {
        if (current) {
            current->StateUpdate();
        }
    }

    /// Null until the first state is set.
    State* Current() const { return current.get(); }

    /// What the current state says it is, or the zero of the machine's enum, its `None`, before the first one.
    auto GetState() const { return current ? current->StateNow() : decltype(current->StateNow()){}; }

private:
    std::unique_ptr<State> current;
};

} // namespace tuskhold
