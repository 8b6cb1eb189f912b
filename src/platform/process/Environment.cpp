/*
 * Looks up what surrounds the process, such as its variables, its own path and its assets, and
 * changes how it uses memory and standard error. Variables are read through `EnvironmentValue`,
 * for which an unset one and an empty one are the same.
 */
#include "platform/process/Environment.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace tuskhold {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? "" : value;
}

std::string MessageLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string value = EnvironmentValue(name); !value.empty()) {
            // LANGUAGE may list several in order of preference: "de:fr" gives "de". Without a
            // colon `find` answers `npos`, and the whole value is kept.
            return value.substr(0, value.find(':'));
        }
    }
    return "";
}

std::filesystem::path ProgramPath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::filesystem::path FindAssetFolder() {
    const std::filesystem::path beside = ProgramPath().parent_path() / "assets";
    const std::filesystem::path installed = (beside.parent_path() / TUSKHOLD_INSTALLED_ASSETS).lexically_normal();
    for (const std::filesystem::path& folder : {beside, installed}) {
        if (std::filesystem::is_directory(folder)) {
            return folder;
        }
    }
    throw Error("the game's assets are neither in {} nor in {}", beside.string(), installed.string());
}

void KeepFreedMemory() {
    // Address space only: none of it is memory until it is used.
    constexpr int Reserve = 256 << 20;
    mallopt(M_ARENA_MAX, 1);
    // Large blocks then come from the heap too, instead of each getting a mapping that is returned
    // to the system when freed.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TOP_PAD, Reserve);

    // A block that the heap has no room for makes it grow, by the whole reserve.
    auto* const oldEnd = static_cast<char*>(sbrk(0));
    // One byte more than the whole heap holds cannot fit into its free part, so it has to grow
    // here. `volatile` keeps the compiler from dropping a block that nobody uses.
    void* volatile block = std::malloc(mallinfo2().arena + 1);
    std::free(block);
    madvise(oldEnd, static_cast<char*>(sbrk(0)) - oldEnd, MADV_HUGEPAGE);
}

// The copy closes itself on exec, so programs started meanwhile do not inherit it.
QuietStandardError::QuietStandardError() : kept(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietStandardError::~QuietStandardError() {
    dup2(kept, STDERR_FILENO);
    close(kept);
}

} // namespace tuskhold
