#pragma once

#include <filesystem>
#include <string>

namespace tuskhold {

/// A new folder on disk that goes, with all in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    /// Makes the folders on the way.
    void Put(const std::string& name, std::string_view bytes) const;

    /// "" when there is no such file.
    std::string Get(const std::string& name) const;

private:
    std::filesystem::path path;
};

} // namespace tuskhold
