#pragma once

#include "engine/device/FileSystem.h"

#include <filesystem>

namespace tuskhold {

/// The data folder on disk, which no other process can open while this lives.
class DataFolder : public FileSystem {
public:
    /// "tuskhold" in the user's usual place for data.
    static std::filesystem::path UsualPath();

    /// Makes the folder if need be. Throws an `Error` when it cannot be written or is in use.
    explicit DataFolder(const std::filesystem::path& path);

    std::string FullPath(const std::string& name) const override;
    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name, std::size_t limit) const override;
    void Write(const std::string& name, std::string_view bytes) override;
    void Append(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

private:
    /// An open file's descriptor; negative when opening failed, and `errno` then says why.
    class Descriptor {
    public:
        Descriptor(const std::filesystem::path& file, int flags);
        ~Descriptor();
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;

        operator int() const { return number; }

    private:
        int number;
    };

    static std::filesystem::path MadeWritable(const std::filesystem::path& path);
    static void SyncFolderOf(const std::filesystem::path& file);

    std::filesystem::path root;
    Descriptor lock; ///< The system lets go of it however the process ends.
};

} // namespace tuskhold
