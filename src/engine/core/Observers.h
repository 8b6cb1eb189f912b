#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace tuskhold {

/// An ordered list of objects that it does not own, each at most once, which may be changed while it notifies.
/// One that is removed during a notification hears no more of it; one that is added hears the next.
template <class T>
class Observers {
public:
    /// Answers whether the observer was new.
    bool Add(T& observer) {
        if (Contains(observer)) {
            return false;
        }
        entries.push_back(&observer);
        return true;
    }

    void Remove(T& observer) {
        const auto found = std::ranges::find(entries, &observer);
        if (found == entries.end()) {
            return;
        }
        if (walks == 0) {
            entries.erase(found);
        } else {
            *found = nullptr;
            hasGaps = true;
        }
    }

    bool Contains(const T& observer) const { return std::ranges::find(entries, &observer) != entries.end(); }

    /// Calls a member function, or anything else that takes the observer first, on each observer in order.
    template <class Call, class... Args>
    void Notify(Call&& call, const Args&... args) {
        const Walk walk(*this);
        for (std::size_t index = 0, count = entries.size(); index < count; ++index) {
            if (T* observer = entries[index]) {
                std::invoke(call, *observer, args...);
            }
        }
    }

private:
    /// Keeps indices still while any notification runs, and closes the gaps after the last.
    struct Walk {
        explicit Walk(Observers& walked) : list(walked) { ++list.walks; }
        ~Walk() {
            if (--list.walks == 0 && list.hasGaps) {
                std::erase(list.entries, nullptr);
                list.hasGaps = false;
            }
        }
        Observers& list;
    };

    std::vector<T*> entries;
    int walks = 0;
    bool hasGaps = false;
};

} // namespace tuskhold
