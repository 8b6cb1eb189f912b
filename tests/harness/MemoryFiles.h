#pragma once

#include "engine/device/FileSystem.h"

#include <map>
#include <mutex>

namespace tuskhold {

/// A data folder in memory, whose changes (writes, appends, renames and removals) can be made to fail one by one.
/// A write that fails leaves half of its bytes behind, as on a full disk.
class MemoryFiles : public FileSystem {
public:
    std::string FullPath(const std::string& name) const override { return "/data/" + name; }
    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name, std::size_t limit) const override;
    void Write(const std::string& name, std::string_view bytes) override;
    void Append(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

    // These go behind the game's back: they never fail, and are not counted.
    std::string Get(const std::string& name) const; ///< "" when there is no such file.
    void Put(const std::string& name, std::string bytes);
    std::map<std::string, std::string> All() const;

    /// Lets that many changes through, and fails the next one alone.
    void FailAfter(int changes) { PlanFailures(changes, 1); }

    /// Lets that many changes through, and none after them: the power is cut.
    void CutOffAfter(int changes) { PlanFailures(changes, Endless); }
    void Mend() { PlanFailures(0, 0); }

    /// How many changes were tried so far.
    int ChangeCount() const;

private:
    static constexpr int Endless = 1'000'000'000;

    void PlanFailures(int after, int count);
    void BeginChange(const std::string& name, std::string_view bytes = {});

    mutable std::mutex lock;
    std::map<std::string, std::string> files;
    int changeCount = 0;
    int firstFailure = 0;
    int failureCount = 0;
};

} // namespace tuskhold
