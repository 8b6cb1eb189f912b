#include "harness/OffscreenDisplay.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace tuskhold {
namespace {

/// The graphics driver never frees what its globals point to. Unloaded with the window, it would leave that behind for
/// the leak check to blame on the game.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    const auto note = [](dl_phdr_info* library, std::size_t /*size*/, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &names);
    for (const std::string& name : names) {
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace

OffscreenDisplay::OffscreenDisplay(glm::ivec2 size) : window("Tuskhold", size, Window::ePlace::Offscreen) {
    KeepLibrariesLoaded();
}

} // namespace tuskhold
