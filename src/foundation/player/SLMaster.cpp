/*
 * Stores the player's record as JSON under two preference keys, with the `IsLoadBackupData`
 * setting telling which of them is the primary. Loading tries the primary, then the backup, and
 * falls back to a new record. Saving hands both writes and the swap of roles to the preferences as
 * one ordered batch, whose failure may be reported after `Save` has returned.
 */
#include "foundation/player/SLMaster.h"

#include "engine/core/Error.h"
#include "engine/device/Preferences.h"
#include "foundation/player/PlayerPrefsSystem.h"

namespace tuskhold {
namespace {

constexpr const char* SaveKey1 = "GameSave1";
constexpr const char* SaveKey2 = "GameSave2";

/// Keeps two copies of the record in the preferences. A save writes the primary, then the backup, and only then swaps
/// their roles; so wherever it is cut off, the primary holds the newest record that is whole.
class RootMaster : public SLMaster {
public:
    PlayerData Load() override { return LoadRoot(UseKey(), UseKeyBackup()); }
    void Save(const PlayerData& playerData) override { SaveRoot(UseKey(), UseKeyBackup(), playerData); }

    // `SaveRoot` does not look at the flag set here, so it is for the code that calls `Save` to
    // check `IsDelete`.
    void DeleteSave() override {
        ThePreferences().DeleteKey(SaveKey1);
        ThePreferences().DeleteKey(SaveKey2);
        PlayerPrefsSystem::SetIsDelete(true);
    }

private:
    // While the setting is false, `GameSave1` is the primary and `GameSave2` the backup; true
    // reverses them. `UseKeyBackup` must stay the exact opposite, or both writes would hit one
    // key.
    static std::string UseKey() { return PlayerPrefsSystem::IsLoadBackupData() ? SaveKey2 : SaveKey1; }
    static std::string UseKeyBackup() { return PlayerPrefsSystem::IsLoadBackupData() ? SaveKey1 : SaveKey2; }

    PlayerData LoadRoot(const std::string& useKey, const std::string& useKeyBackup) {
        // With neither key present there is nothing to rescue, so a new record is returned without
        // an error.
        if (!ThePreferences().HasKey(SaveKey1) && !ThePreferences().HasKey(SaveKey2)) {
            return NewData();
        }
        std::optional<PlayerData> record = LoadCopy("Load Root ", useKey);
        if (!record) {
            record = LoadCopy("Load Root Backup ", useKeyBackup);
        }
        if (!record) {
            keptFiles = SetCopiesAside();
            Log::Error("No copy of the record is readable. A new game starts; the old one is kept as {}",
                       fmt::join(keptFiles, " and "));
            return NewData();
        }
        return std::move(*record);
    }

    void SaveRoot(const std::string& useKey, const std::string& useKeyBackup, const PlayerData& playerData) {
        // The news of a failure comes later, and a save made since then has written the whole record again.
        const int attempt = ++savesMade;
        lastSaveFailed = false;
        // With saves 1 and 2 made, a late failure of save 1 finds `savesMade` at 2 and leaves the
        // flag alone, while a failure of save 2 sets it. It captures `this`, so it must not run
        // after the master is destroyed.
        const auto failed = [this, attempt](const std::string& reason) {
            LogFailedSave(reason);
            lastSaveFailed = lastSaveFailed || attempt == savesMade;
        };
        try {
            // The text is complete before anything is written, so an exception from `ToJson`
            // leaves both stored copies as they were.
            const std::string text = playerData.ToJson();
            // The opposite of the present setting, so the next save begins with the other key.
            const char* swapped = PlayerPrefsSystem::IsLoadBackupData() ? "0" : "1";
            ThePreferences().SetInOrder(
                {{useKey, text}, {useKeyBackup, text}, {PlayerPrefsSystem::LoadBackupDataKey, swapped}}, failed);
        } catch (const std::exception& error) {
            failed(error.what());
        }
    }

    static void LogFailedSave(const std::string& reason) { Log::Info("Save failed: {}", reason); }

    // An unreadable copy becomes an empty result instead of an exception, which lets `LoadRoot` go
    // on to the other one.
    static std::optional<PlayerData> LoadCopy(std::string_view heading, const std::string& key) {
        const std::string text = ThePreferences().GetString(key);
        Log::Info("{}{}", heading, key);
        Log::Info("{}", text);
        try {
            return PlayerData::FromJson(text);
        } catch (const Error& error) {
            Log::Info("{} is unreadable: {}", key, error.what());
            return std::nullopt;
        }
    }

    static std::vector<std::string> SetCopiesAside() {
        std::vector<std::string> paths;
        for (const char* key : {SaveKey1, SaveKey2}) {
            // A key for which nothing was set aside adds no path, so the list may hold fewer than
            // two.
            if (std::optional<std::string> path = ThePreferences().SetAside(key)) {
                paths.push_back(std::move(*path));
            }
        }
        return paths;
    }

    int savesMade = 0;
};

} // namespace

std::unique_ptr<SLMaster> SLMaster::GetSLMaster() {
    return std::make_unique<RootMaster>();
}

} // namespace tuskhold
