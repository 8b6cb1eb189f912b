/*
 * Answers reads from a cache in memory and leaves the writing to a thread of its own. A change
 * goes through Submit, which numbers its batch, updates `known` and queues the batch for the
 * Writer. Failed batches come back through TakeFailed when ReportFailures or Flush asks for them.
 * The Writer's lock guards only its queue and its failures; `known` has no lock, so all calls
 * belong on one thread.
 */
#include "engine/device/Preferences.h"

#include "engine/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/device/FileSystem.h"

#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace tuskhold {
namespace {

std::string FileOf(const std::string& key) {
    return Preferences::Folder + key;
}

} // namespace

/// Changes that are written in order until one fails.
struct Preferences::Batch {
    struct Change {
        std::string key;
        std::optional<std::string> value; ///< Nothing deletes the key.
    };

    // Compared with `changedInBatch` to tell whether a key still has the value that this batch
    // gave it.
    int number = 0;
    // After a failure this holds the change that failed and those behind it.
    std::deque<Change> unwritten;
    FailureHandler onFailure; ///< Empty for a single setting.
    std::string failure;
};

/// The thread that waits for the disk. It finishes its queue before it ends.
class Preferences::Writer {
public:
    explicit Writer(FileSystem& folder) : files(folder), thread([this](const std::stop_token& stop) { Run(stop); }) {}

    void Add(Batch batch) {
        const std::scoped_lock guard(lock);
        queue.push_back(std::move(batch));
        changed.notify_all();
    }

    // A batch leaves the queue only after it was written or has failed, so an empty queue also
    // means that no write is under way.
    void WaitUntilIdle() {
        std::unique_lock guard(lock);
        changed.wait(guard, [this] { return queue.empty(); });
    }

    std::vector<Batch> TakeFailed() {
        const std::scoped_lock guard(lock);
        return std::exchange(failed, {});
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock guard(lock);
        // When a stop is requested the wait still answers true while batches remain, so the loop
        // ends only once the queue is empty.
        while (changed.wait(guard, stop, [this] { return !queue.empty(); })) {
            // The batch stays in the queue while it is written; adding to a deque does not move it.
            Batch& batch = queue.front();
            // Without the lock during the slow part, Add does not have to wait for the disk.
            guard.unlock();
            Write(batch);
            guard.lock();
            // The failure is recorded under the same lock that empties the queue, so whoever wakes
            // from WaitUntilIdle finds it in `failed`.
            if (!batch.unwritten.empty()) {
                failed.push_back(std::move(batch));
            }
            queue.pop_front();
            changed.notify_all();
        }
    }

    void Write(Batch& batch) {
        try {
            // A change is popped only after its write returned. If the second of a, b and c
            // throws, b and c remain and c is not tried.
            for (; !batch.unwritten.empty(); batch.unwritten.pop_front()) {
                Write(batch.unwritten.front());
            }
        } catch (const std::exception& error) {
            batch.failure = error.what();
        }
    }

    void Write(const Batch::Change& change) {
        if (!change.value) {
            files.Remove(FileOf(change.key));
        } else if (change.value->size() <= LongestValue) {
            files.Replace(FileOf(change.key), *change.value);
        } else {
            throw Error("{} is too long to be read back", change.key);
        }
    }

    FileSystem& files;
    std::mutex lock;
    std::condition_variable_any changed;
    std::deque<Batch> queue;
    std::vector<Batch> failed;
    std::jthread thread; ///< Last, so that it has ended before the rest goes.
};

Preferences::Preferences() : files(App().Outside().files), writer(std::make_unique<Writer>(files)) {}

Preferences::~Preferences() = default;

bool Preferences::HasKey(const std::string& key) {
    return Lookup(key).has_value();
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Lookup(key).value_or(fallback);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const std::optional<std::string>& text = Lookup(key);
    if (!text) {
        return fallback;
    }
    // A file that was edited by hand usually ends in a line break.
    const char* const end = text->data() + (text->find_last_not_of(" \r\n") + 1);
    int number = 0;
    // Blank text has no last character to find, and npos + 1 wraps to 0, so the range is empty and
    // parsing fails.
    const auto [stop, problem] = std::from_chars(text->data(), end, number);
    // The whole text must be the number: "12" with a line break gives 12, while "12a" or a number
    // too large for an int gives the fallback.
    return problem == std::errc{} && stop == end ? number : fallback;
}

void Preferences::SetString(const std::string& key, std::string value) {
    Batch batch;
    batch.unwritten.push_back({key, std::move(value)});
    Submit(std::move(batch));
}

void Preferences::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::DeleteKey(const std::string& key) {
    Batch batch;
    batch.unwritten.push_back({key, std::nullopt});
    Submit(std::move(batch));
}

void Preferences::SetInOrder(std::vector<Entry> entries, FailureHandler onFailure) {
    Batch batch;
    batch.onFailure = std::move(onFailure);
    // One batch for all entries is what stops the later ones when an earlier one fails; separate
    // batches would be written regardless.
    for (Entry& entry : entries) {
        batch.unwritten.push_back({std::move(entry.key), std::move(entry.value)});
    }
    Submit(std::move(batch));
}

std::optional<std::string> Preferences::SetAside(const std::string& key) {
    // A write still in the queue could create the file again after the move, and Exists would not
    // know of it yet.
    Flush();
    if (!files.Exists(FileOf(key))) {
        return std::nullopt;
    }
    std::string name;
    // The empty name only lets the first round in. If "GameSave1.unreadable-1" is taken, the next
    // try ends in 2.
    for (int number = 1; name.empty() || files.Exists(name); ++number) {
        name = fmt::format("{}.unreadable-{}", key, number);
    }
    files.Rename(FileOf(key), name);
    // The next Lookup then asks the disk again instead of answering with the value that was moved
    // away.
    known.erase(key);
    return files.FullPath(name);
}

void Preferences::Flush() {
    writer->WaitUntilIdle();
    ReportFailures();
}

void Preferences::ReportFailures() {
    // The list is already taken out of the writer and its lock released, so a handler may submit
    // new changes from here.
    for (const Batch& batch : writer->TakeFailed()) {
        if (!batch.onFailure) {
            Log::Warning("A setting was not stored: {}", batch.failure);
            continue;
        }
        // A key that has been changed again since then is for the later batch to settle.
        for (const Batch::Change& change : batch.unwritten) {
            // If batch 4 fails but batch 6 has set the key since, the entry stays. A key that
            // occurs twice in the batch is already gone the second time.
            const auto found = known.find(change.key);
            if (found != known.end() && found->second.changedInBatch == batch.number) {
                known.erase(found);
            }
        }
        batch.onFailure(batch.failure);
    }
}

const std::optional<std::string>& Preferences::Lookup(const std::string& key) {
    // An entry without a value means that the key is known to be absent, so each key is read from
    // disk once until it is erased. The returned reference holds as long as the entry does, since
    // a map does not move its nodes.
    const auto [entry, isNew] = known.try_emplace(key);
    if (isNew) {
        try {
            entry->second.value = files.Read(FileOf(key), LongestValue);
        } catch (const Error& error) {
            Log::Warning("{}", error.what());
            entry->second.value = "";
        }
    }
    return entry->second.value;
}

void Preferences::Submit(Batch batch) {
    // Numbers start at 1, so the 0 of an entry that was merely read matches no batch.
    batch.number = ++lastBatch;
    // This has to come before the move below, which takes the values along.
    for (const Batch::Change& change : batch.unwritten) {
        known[change.key] = {change.value, batch.number};
    }
    writer->Add(std::move(batch));
}

Preferences& ThePreferences() {
    return App().Get<Preferences>();
}

} // namespace tuskhold
