/*
 * Answers what the game asks of the machine from SDL, the system clocks, the environment and a
 * file in the data folder. Trouble with the identifier file, a link or a message box is logged as
 * a warning and the game goes on. A message box is shown by a second run of this program, started
 * with `MessageOption`, which arrives at `RunMessageBox`.
 */
#include "platform/sdl/SdlDevice.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/device/FileSystem.h"
#include "platform/process/Environment.h"

#include <SDL.h>
#include <time.h>

#include <fstream>
#include <random>

namespace tuskhold {
namespace {

constexpr const char* IdentifierFile = "identifier";
constexpr std::size_t IdentifierLength = 32;

/// Made anew each time the machine starts.
constexpr const char* BootIdentifierFile = "/proc/sys/kernel/random/boot_id";

// Four draws of eight hexadecimal digits make 32 characters. This has to equal `IdentifierLength`,
// or a kept identifier would be replaced on every call.
std::string NewIdentifier() {
    std::random_device chance;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
}

} // namespace

/// The first device that can rumble, if there is one.
class SdlDevice::Motor {
public:
    // Stays null without haptics or a device, and `Run` then does nothing.
    Motor() : haptic(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 ? SDL_HapticOpen(0) : nullptr, SDL_HapticClose) {
        if (haptic && SDL_HapticRumbleInit(haptic.get()) != 0) {
            haptic.reset();
        }
    }

    void Run(std::chrono::milliseconds length) {
        const auto end = std::chrono::steady_clock::now() + length;
        // A request that would end sooner than the present rumble is ignored, so it cannot cut
        // that short. With 50 ms left, one of 30 ms is dropped and one of 100 ms takes over.
        if (haptic && end > runsUntil) {
            runsUntil = end;
            SDL_HapticRumblePlay(haptic.get(), Strength, static_cast<Uint32>(length.count()));
        }
    }

private:
    static constexpr float Strength = 0.6F;

    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> haptic;
    std::chrono::steady_clock::time_point runsUntil;
};

SdlDevice::SdlDevice(FileSystem& dataFolder) : files(dataFolder), motor(std::make_unique<Motor>()) {}

// Defined here because `Motor` is incomplete in the header, where its `unique_ptr` could not
// destroy it.
SdlDevice::~SdlDevice() = default;

DateTime SdlDevice::Now() const {
    return DateTime::FromUnixTime(std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch()));
}

std::optional<BootTime> SdlDevice::BootClock() const {
    timespec reading{};
    // This clock also counts the time the machine was suspended. Without a name for the present
    // start its reading could not be told from one of another start, so there is no answer.
    if (boot.empty() || clock_gettime(CLOCK_BOOTTIME, &reading) != 0) {
        return std::nullopt;
    }
    const auto sinceBoot = std::chrono::seconds(reading.tv_sec) + std::chrono::nanoseconds(reading.tv_nsec);
    return BootTime{.boot = boot, .sinceBoot = std::chrono::floor<TimeSpan>(sinceBoot)};
}

std::string SdlDevice::ThisBoot() {
    std::string boot;
    // A file that cannot be opened leaves the string empty, which `BootClock` checks for.
    std::getline(std::ifstream(BootIdentifierFile), boot);
    return boot;
}

eSystemLanguage SdlDevice::SystemLanguage() const {
    return LanguageOfLocale(MessageLocale());
}

std::string SdlDevice::UniqueIdentifier() {
    // Made before the file is touched, so there is an identifier to return even when reading or
    // writing fails. It then lasts only for this call.
    std::string identifier = NewIdentifier();
    try {
        const std::string kept = files.Read(IdentifierFile, IdentifierLength).value_or("");
        if (kept.size() == IdentifierLength) {
            identifier = kept;
        } else {
            files.Replace(IdentifierFile, identifier);
        }
    } catch (const Error& error) {
        Log::Warning("{}", error.what());
    }
    return identifier;
}

std::string SdlDevice::AppVersion() const {
    return TUSKHOLD_VERSION;
}

std::string SdlDevice::AdKey() const {
    return EnvironmentValue("TUSKHOLD_AD_KEY");
}

void SdlDevice::Vibrate(std::chrono::milliseconds length) {
    motor->Run(length);
}

void SdlDevice::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

void SdlDevice::ShowMessage(const std::string& title, const std::string& text) {
    try {
        // The child held for an earlier message is destroyed before the new one is made, so one is
        // held at most.
        messageBox.emplace(std::vector<std::string>{ProgramPath(), MessageOption, title, text});
    } catch (const Error& error) {
        Log::Warning("{}", error.what());
    }
}

void SdlDevice::RunMessageBox(const std::string& title, const std::string& text) {
    const QuietStandardError quiet;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr);
}

} // namespace tuskhold
