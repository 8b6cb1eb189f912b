/*
 * Keeps the player's settings in the device's preferences, each under its own key: switches as the
 * numbers 0 and 1, the language as its enum name. The class has no state of its own, so each read
 * and write goes straight to the preferences. `IsLoading` and `IsDelete` are different: they live
 * in a struct that the application object holds, and are never written to the preferences.
 */
#include "foundation/player/PlayerPrefsSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"

namespace tuskhold {
namespace {

constexpr const char* MuteBGMKey = "IsMuteBGM";
constexpr const char* MuteSoundKey = "IsMuteSound";
constexpr const char* CloseVibrationKey = "IsCloseVibration";
constexpr const char* PopupRateKey = "PopupRate";
constexpr const char* LanguageKey = "NowLanguage";

// Both start false in each run, since nothing stores them.
struct RunFlags {
    bool isLoading = false;
    bool isDelete = false;
};

// Any number but 0 reads as true.
bool GetBool(const std::string& key) {
    return ThePreferences().GetInt(key) != 0;
}

void SetBool(const std::string& key, bool value) {
    ThePreferences().SetInt(key, value ? 1 : 0);
}

// Plain `Chinese` counts as traditional. A system language with no case of its own gets English.
eLanguage LanguageFor(eSystemLanguage system) {
    switch (system) {
    case eSystemLanguage::Chinese:
    case eSystemLanguage::ChineseTraditional:
        return eLanguage::ZH_TW;
    case eSystemLanguage::ChineseSimplified:
        return eLanguage::ZH_CH;
    case eSystemLanguage::Japanese:
        return eLanguage::JP;
    default:
        return eLanguage::EN;
    }
}

} // namespace

bool PlayerPrefsSystem::IsMuteBGM() {
    return GetBool(MuteBGMKey);
}

void PlayerPrefsSystem::SetIsMuteBGM(bool isMute) {
    SetBool(MuteBGMKey, isMute);
}

bool PlayerPrefsSystem::IsMuteSound() {
    return GetBool(MuteSoundKey);
}

void PlayerPrefsSystem::SetIsMuteSound(bool isMute) {
    SetBool(MuteSoundKey, isMute);
}

bool PlayerPrefsSystem::IsCloseVibration() {
    return GetBool(CloseVibrationKey);
}

void PlayerPrefsSystem::SetIsCloseVibration(bool isOff) {
    SetBool(CloseVibrationKey, isOff);
}

bool PlayerPrefsSystem::IsLoadBackupData() {
    return GetBool(LoadBackupDataKey);
}

void PlayerPrefsSystem::SetIsLoadBackupData(bool isSecond) {
    SetBool(LoadBackupDataKey, isSecond);
}

bool PlayerPrefsSystem::ShowedPopupRate() {
    return GetBool(PopupRateKey);
}

void PlayerPrefsSystem::SetShowedPopupRate(bool hasRated) {
    SetBool(PopupRateKey, hasRated);
}

// A stored name that matches no member gives `ZH_TW`, whereas `LanguageFor` falls back to `EN`.
eLanguage PlayerPrefsSystem::NowLanguage() {
    return EnumFromName<eLanguage>(ThePreferences().GetString(LanguageKey)).value_or(eLanguage::ZH_TW);
}

void PlayerPrefsSystem::SetNowLanguage(eLanguage language) {
    ThePreferences().SetString(LanguageKey, std::string(EnumName(language)));
}

void PlayerPrefsSystem::SwitchLanguage() {
    SetNowLanguage(LanguageFor(TheDevice().SystemLanguage()));
}

void PlayerPrefsSystem::DeleteAll() {
    // The list is written by hand, so a new setting must be added here or it survives the
    // deletion. The copies of the player's record are not in it.
    for (const char* key :
         {MuteBGMKey, MuteSoundKey, CloseVibrationKey, LoadBackupDataKey, LanguageKey, PopupRateKey}) {
        ThePreferences().DeleteKey(key);
    }
    SetIsDelete(true);
    Log::Info("All preferences were deleted");
}

bool PlayerPrefsSystem::IsLoading() {
    return App().Get<RunFlags>().isLoading;
}

void PlayerPrefsSystem::SetIsLoading(bool isLoading) {
    App().Get<RunFlags>().isLoading = isLoading;
}

bool PlayerPrefsSystem::IsDelete() {
    return App().Get<RunFlags>().isDelete;
}

void PlayerPrefsSystem::SetIsDelete(bool isDelete) {
    App().Get<RunFlags>().isDelete = isDelete;
}

} // namespace tuskhold
