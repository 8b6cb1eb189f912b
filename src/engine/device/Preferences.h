#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tuskhold {

class FileSystem;

/// Texts and integers by key that outlast the run: one file a key, in "prefs/". Reach it with `ThePreferences()`.
///
/// A change reads back at once, and reaches the disk in the order made, beside the frames. The application waits for
/// that after it has told everyone of a pause or a quit.
class Preferences {
public:
    static constexpr const char* Folder = "prefs/";

    /// A longer file counts as unreadable, and a longer value fails to be written.
    static constexpr std::size_t LongestValue = std::size_t{4} << 20;

    struct Entry {
        std::string key;
        std::string value;
    };
    using FailureHandler = std::function<void(const std::string& reason)>;

    Preferences();
    ~Preferences();

    /// True for an unreadable file too.
    bool HasKey(const std::string& key);

    /// `fallback` when the key is absent; "" with a warning in the log when its file cannot be read.
    std::string GetString(const std::string& key, const std::string& fallback = "");

    /// `fallback` when the key is absent or holds no integer.
    int GetInt(const std::string& key, int fallback = 0);

    // When the disk fails one of these, it is logged and the change holds until the run ends.
    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);

    /// Sets entries each of which may be written only once those before it are safe. When one fails, it and the rest
    /// go back to what the disk holds, and `onFailure` is called on the main thread, by a later frame, pause or quit.
    void SetInOrder(std::vector<Entry> entries, FailureHandler onFailure);

    /// Moves a key's file to a name in the data folder that nothing has or will write to, and answers its full path;
    /// nothing when the key is absent. Throws an `Error`, with the file untouched, when it cannot be moved.
    std::optional<std::string> SetAside(const std::string& key);

    /// Waits until every change is on disk or has failed, and reports the failures.
    void Flush();

    /// Reports the failures so far, without waiting. The frame does this.
    void ReportFailures();

private:
    struct Batch;
    class Writer;

    struct Known {
        std::optional<std::string> value;
        int changedInBatch = 0;
    };

    const std::optional<std::string>& Lookup(const std::string& key);
    void Submit(Batch batch);

    FileSystem& files;
    std::map<std::string, Known> known;
    int lastBatch = 0;
    std::unique_ptr<Writer> writer;
};

Preferences& ThePreferences();

} // namespace tuskhold
