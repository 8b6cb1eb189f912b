#pragma once

#include "engine/Application.h"
#include "engine/device/ClockReading.h"
#include "engine/device/DateTime.h"

#include <optional>
#include <string>

namespace tuskhold {

/// `Chinese` is Chinese of a script that the system does not tell.
enum class eSystemLanguage { Other, English, Chinese, ChineseTraditional, ChineseSimplified, Japanese };

/// The language of a locale name such as "zh_TW.UTF-8" or "zh-Hans".
eSystemLanguage LanguageOfLocale(std::string_view locale);

/// The machine that the game runs on. Reach it with `TheDevice()`.
class Device {
public:
    virtual ~Device() = default;

    /// The wall clock, which goes on during a pause and may be set back.
    virtual DateTime Now() const = 0;

    /// The machine's clock since it started, which runs on while it sleeps and which no setting moves. Nothing where
    /// the machine keeps none.
    virtual std::optional<BootTime> BootClock() const = 0;

    /// Both clocks at one moment.
    ClockReading Clocks() const;
    virtual eSystemLanguage SystemLanguage() const = 0;

    /// The same from run to run, and of no use to anything but this game.
    virtual std::string UniqueIdentifier() = 0;
    virtual std::string AppIdentifier() const = 0;
    virtual std::string AppVersion() const = 0;

    /// The setting that the ad network is initialised with. Never log it.
    virtual std::string AdKey() const = 0;

    /// Does nothing without the hardware, and never cuts a running vibration short.
    virtual void Vibrate(std::chrono::milliseconds length) = 0;
    virtual void OpenUrl(const std::string& url) = 0;

    /// Tells the player something in a box of the system's own, where there is one.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
};

inline Device& TheDevice() {
    return App().Outside().device;
}

} // namespace tuskhold
