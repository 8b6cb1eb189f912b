#pragma once

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

// What stands around the game in the harness and notes what it does. Any of the lists may be cleared.

namespace tuskhold {

/// Also prints each line when TUSKHOLD_ECHO_LOG is set.
class HeardLog : public LogSink {
public:
    void Write(eLogLevel level, std::string_view line) override;

    /// How many lines hold that text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    void Clear() { *this = {}; }

    std::vector<std::string> lines; ///< Of every level.
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

class HeardSounds : public Mixer {
public:
    struct Voice {
        std::string name; ///< "" until it starts and once it is stopped. It is not cleared when a clip runs out.
        bool loops = false;
        VoiceLevel level;
        bool wasHeard = false;
    };

    void Start(int voice, const AudioClip& clip, bool loops, VoiceLevel level) override;
    void SetLevel(int voice, VoiceLevel level) override;
    void Stop(int voice) override { voices.at(voice) = {}; }
    void SetPaused(bool paused) override { isPaused = paused; }

    /// The gain of the loudest voice that has that clip; 0 when none has.
    float GainOf(std::string_view name) const;

    /// The names of the clips heard since this was last asked.
    std::vector<std::string> Take() { return std::exchange(names, {}); }

    std::vector<std::string> names; ///< In the order in which they were first heard. A muted sound is not among them.
    std::array<Voice, VoiceCount> voices;
    bool isPaused = false;
};

/// Its clocks are turned by hand: each on its own, or both as time passes.
class FakeDevice : public Device {
public:
    DateTime Now() const override { return now; }
    std::optional<BootTime> BootClock() const override { return boot; }
    eSystemLanguage SystemLanguage() const override { return language; }
    std::string UniqueIdentifier() override { return "test-device"; }
    std::string AppIdentifier() const override { return "org.tuskhold.Tuskhold"; }
    std::string AppVersion() const override { return TUSKHOLD_VERSION; }
    std::string AdKey() const override { return "0badc0de"; }
    void Vibrate(std::chrono::milliseconds length) override { vibrations.push_back(length); }
    void OpenUrl(const std::string& url) override { links.push_back(url); }
    void ShowMessage(const std::string& /*title*/, const std::string& text) override { messages.push_back(text); }

    /// Starts a new machine, whose boot clock starts again.
    void Reboot() { boot = BootTime{.boot = boot ? boot->boot + "+" : "boot", .sinceBoot = std::chrono::minutes(1)}; }

    DateTime now;
    std::optional<BootTime> boot = BootTime{.boot = "boot", .sinceBoot = std::chrono::hours(1)}; ///< Nothing: none.
    eSystemLanguage language = eSystemLanguage::English;
    std::vector<std::chrono::milliseconds> vibrations;
    std::vector<std::string> links;
    std::vector<std::string> messages;
};

} // namespace tuskhold
