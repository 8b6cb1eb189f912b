#pragma once

#include <tuple>
#include <vector>

namespace tuskhold {

/// Entities that all carry the same plain components, each kind of which lies in an array of its own.
template <class... Components>
class Entities {
public:
    std::size_t Count() const { return std::get<0>(columns).size(); }

    void Create(const Components&... components) { (Column<Components>().push_back(components), ...); }

    /// Runs a system: calls it for each entity, with the components that it asks for.
    template <class... Wanted, class System>
    void ForEach(const System& system) {
        for (std::size_t entity = 0; entity < Count(); ++entity) {
            system(Column<Wanted>()[entity]...);
        }
    }

private:
    template <class T>
    std::vector<T>& Column() {
        return std::get<std::vector<T>>(columns);
    }

    std::tuple<std::vector<Components>...> columns;
};

} // namespace tuskhold
