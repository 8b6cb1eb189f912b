#pragma once

namespace tuskhold {

/// English, traditional Chinese, simplified Chinese and Japanese. The preferences store their names.
enum class eLanguage { EN, ZH_TW, ZH_CH, JP };

/// The settings that are kept beside the player's record, and two flags that last for the run.
class PlayerPrefsSystem {
public:
    /// A save writes this one itself, in step with the record.
    static constexpr const char* LoadBackupDataKey = "IsLoadBackupData";

    static bool IsMuteBGM();
    static void SetIsMuteBGM(bool isMute);
    static bool IsMuteSound();
    static void SetIsMuteSound(bool isMute);
    static bool IsCloseVibration();
    static void SetIsCloseVibration(bool isOff);

    /// Which copy of the record is read and written first.
    static bool IsLoadBackupData();
    static void SetIsLoadBackupData(bool isSecond);

    /// The player has chosen to rate the game, and is not asked again.
    static bool ShowedPopupRate();
    static void SetShowedPopupRate(bool hasRated);

    static eLanguage NowLanguage();
    static void SetNowLanguage(eLanguage language);

    /// Stores the language that suits the device's.
    static void SwitchLanguage();

    /// Forgets every setting, and sets `IsDelete`.
    static void DeleteAll();

    /// The game scene has begun to load.
    static bool IsLoading();
    static void SetIsLoading(bool isLoading);

    /// The record or the settings were deleted, so nothing more is saved in this run.
    static bool IsDelete();
    static void SetIsDelete(bool isDelete);
};

} // namespace tuskhold
