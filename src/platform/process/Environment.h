#pragma once

#include <filesystem>
#include <string>

namespace tuskhold {

/// "" when the variable is not set.
std::string EnvironmentValue(const char* name);

/// The name of the locale that the user wants messages in, whether or not it is installed.
std::string MessageLocale();

std::filesystem::path ProgramPath();

/// "assets" beside the program, as in a build, or else where it was installed. Throws an `Error` when there is none.
std::filesystem::path FindAssetFolder();

/// Has all threads share one heap, in large pages, that hands nothing back to the system. Fresh memory is dear: taking
/// it page by page is half of the start-up, and taking the software rasteriser's anew would slow every frame.
void KeepFreedMemory();

/// Swallows standard error while it lives. Drivers chatter there as they are tried in turn.
class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int kept;
};

} // namespace tuskhold
