#include "platform/process/Environment.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <malloc.h>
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
    constexpr int TopPad = 64 << 20;
    mallopt(M_TOP_PAD, TopPad);
}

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
