#pragma once

#include <functional>
#include <vector>

namespace tuskhold {

/// An event with callbacks, called in the order added. A callback may add or remove callbacks, itself included; the
/// change counts from the next time the event is raised.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    /// Answers a ticket for `Remove`.
    int Add(Callback callback) {
        listeners.push_back({++lastTicket, std::move(callback)});
        return lastTicket;
    }

    void Remove(int ticket) {
        std::erase_if(listeners, [ticket](const Listener& listener) { return listener.ticket == ticket; });
    }

    void Raise(Args... args) const {
        for (const Listener& listener : std::vector(listeners)) {
            listener.callback(args...);
        }
    }

private:
    struct Listener {
        int ticket;
        Callback callback;
    };

    std::vector<Listener> listeners;
    int lastTicket = 0;
};

} // namespace tuskhold
