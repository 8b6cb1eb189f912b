#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tuskhold {

/// The data folder. Names are paths below it, such as "prefs/GameSave1". Safe on any thread.
/// An operation that fails throws an `Error` that names the file.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Where the player finds that file.
    virtual std::string FullPath(const std::string& name) const = 0;

    /// Whether anything has that name, readable or not.
    virtual bool Exists(const std::string& name) const = 0;

    /// Nothing when there is no such file. Anything but a plain file of at most `limit` bytes fails.
    virtual std::optional<std::string> Read(const std::string& name, std::size_t limit) const = 0;

    /// Returns once the bytes are on disk. A failure may leave any part of them.
    virtual void Write(const std::string& name, std::string_view bytes) = 0;

    /// Does not wait for the disk.
    virtual void Append(const std::string& name, std::string_view bytes) = 0;

    /// Happens whole or not at all, and replaces whatever was called `to`.
    virtual void Rename(const std::string& from, const std::string& to) = 0;

    /// A missing file is no failure.
    virtual void Remove(const std::string& name) = 0;

    /// Leaves the old content or the new, whole, wherever it fails or is cut off.
    void Replace(const std::string& name, std::string_view bytes) {
        const std::string draft = name + ".new";
        Write(draft, bytes);
        Rename(draft, name);
    }
};

} // namespace tuskhold
