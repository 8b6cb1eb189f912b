/*
 * Keeps a name-to-bytes map behind one mutex and gives each attempted change a running number, so
 * that a planned stretch of changes can be made to fail. The four changing calls of the file
 * system interface pass through `BeginChange` with the lock held, before they touch the map; `Put`
 * goes around it.
 */
#include "harness/MemoryFiles.h"

#include "engine/core/Error.h"

namespace tuskhold {

bool MemoryFiles::Exists(const std::string& name) const {
    const std::scoped_lock guard(lock);
    return files.contains(name);
}

std::optional<std::string> MemoryFiles::Read(const std::string& name, std::size_t limit) const {
    const std::scoped_lock guard(lock);
    const auto found = files.find(name);
    if (found == files.end()) {
        return std::nullopt;
    }
    if (found->second.size() > limit) {
        throw Error("cannot read {}: File too large", FullPath(name));
    }
    return found->second;
}

void MemoryFiles::Write(const std::string& name, std::string_view bytes) {
    const std::scoped_lock guard(lock);
    // Has to come before the assignment: when it throws, the half it stored must stay as the
    // file's content.
    BeginChange(name, bytes);
    files[name] = bytes;
}

void MemoryFiles::Append(const std::string& name, std::string_view bytes) {
    const std::scoped_lock guard(lock);
    // No bytes are handed over, so a failed append leaves the file as it was.
    BeginChange(name);
    files[name] += bytes;
}

void MemoryFiles::Rename(const std::string& from, const std::string& to) {
    const std::scoped_lock guard(lock);
    // Counts the attempt even when the source then turns out not to exist.
    BeginChange(to);
    auto moved = files.extract(from);
    if (moved.empty()) {
        throw Error("cannot move {}: No such file or directory", FullPath(from));
    }
    files[to] = std::move(moved.mapped());
}

void MemoryFiles::Remove(const std::string& name) {
    const std::scoped_lock guard(lock);
    BeginChange(name);
    files.erase(name);
}

std::string MemoryFiles::Get(const std::string& name) const {
    // Takes no lock here, because `Read` takes it and the mutex is not recursive.
    return Read(name, std::string::npos).value_or("");
}

void MemoryFiles::Put(const std::string& name, std::string bytes) {
    const std::scoped_lock guard(lock);
    files[name] = std::move(bytes);
}

std::map<std::string, std::string> MemoryFiles::All() const {
    const std::scoped_lock guard(lock);
    return files;
}

int MemoryFiles::ChangeCount() const {
    const std::scoped_lock guard(lock);
    return changeCount;
}

void MemoryFiles::PlanFailures(int after, int count) {
    const std::scoped_lock guard(lock);
    // With 5 changes made, `FailAfter(2)` sets this to 7: numbers 5 and 6 pass, 7 fails, 8 passes
    // again.
    firstFailure = changeCount + after;
    failureCount = count;
}

void MemoryFiles::BeginChange(const std::string& name, std::string_view bytes) {
    const int sinceFirstFailure = changeCount++ - firstFailure;
    if (sinceFirstFailure < 0 || sinceFirstFailure >= failureCount) {
        return;
    }
    // Under a cut-off only the first failing write leaves a half; later ones leave their files
    // alone.
    if (sinceFirstFailure == 0 && !bytes.empty()) {
        files[name] = bytes.substr(0, bytes.size() / 2);
    }
    throw Error("cannot write {}: No space left on device", FullPath(name));
}

} // namespace tuskhold
