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

    /// Removes the record, and stops all saving for the rest of the run.
    virtual void DeleteSave() = 0;

    /// Where `Load` put a record that it could not read, so that no save overwrites it; empty when all was well.
    const std::vector<std::string>& KeptFiles() const { return keptFiles; }

protected:
    std::vector<std::string> keptFiles;
};

} // namespace tuskhold
