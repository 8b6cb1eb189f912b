#pragma once

#include "foundation/player/PlayerData.h"

#include <memory>

namespace tuskhold {

/// Where the player's record is kept between runs.
class SLMaster {
public:
    static std::unique_ptr<SLMaster> GetSLMaster();
    static PlayerData NewData() { return {}; }

    virtual ~SLMaster() = default;

    /// The stored record, or a new one when there is none that can be read.
    virtual PlayerData Load() = 0;

    /// A failure is logged, and leaves a whole record stored.
    virtual void Save(const PlayerData& playerData) = 0;

    /// Whether the newest save failed, so that what is stored is older than what was saved. A failure is known once
    /// a later frame, a pause or a quit has heard of it.
    bool LastSaveFailed() const { return lastSaveFailed; }

    /// Removes the record, and stops all saving for the rest of the run.
    virtual void DeleteSave() = 0;

    /// Where `Load` put a record that it could not read, so that no save overwrites it; empty when all was well.
    const std::vector<std::string>& KeptFiles() const { return keptFiles; }

protected:
    std::vector<std::string> keptFiles;
    bool lastSaveFailed = false;
};

} // namespace tuskhold
