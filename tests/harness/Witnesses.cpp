/*
 * Records what the game logs and plays, so that a test can look at it afterwards. Log lines are
 * sorted by level, and a sound's name is noted once its voice first has a gain above zero.
 */
#include "harness/Witnesses.h"

#include "engine/audio/AudioClip.h"
#include "platform/process/Environment.h"

#include <algorithm>

namespace tuskhold {

namespace {

/// The tutorial reports its progress, and the end of its chain, at the level of errors.
bool IsTutorialProgress(std::string_view line) {
    // The last text must match whole: a line that goes on to name a key still counts as an error.
    return line.starts_with("FeatureTip = ") || line.starts_with("TouchTip(") || line == "Not ContainsKey : ";
}

} // namespace

void HeardLog::Write(eLogLevel level, std::string_view line) {
    lines.emplace_back(line);
    if (level != eLogLevel::Info && !IsTutorialProgress(line)) {
        (level == eLogLevel::Warning ? warnings : errors).emplace_back(line);
    }
    if (!EnvironmentValue("TUSKHOLD_ECHO_LOG").empty()) {
        fmt::print(stderr, "{}\n", line);
    }
}

int HeardLog::Count(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines, holdsText));
}

void HeardSounds::Start(int voice, const AudioClip& clip, bool loops, VoiceLevel level) {
    // Replacing the whole voice also resets `wasHeard`, so a clip started again is listed again.
    voices.at(voice) = {clip.name, loops, level};
    SetLevel(voice, level);
}

void HeardSounds::SetLevel(int voice, VoiceLevel level) {
    Voice& changed = voices.at(voice);
    changed.level = level;
    // The gain is tested first, so a clip started at 0 and later raised to 0.5 is listed at that
    // moment, and only once.
    if (level.gain > 0 && !std::exchange(changed.wasHeard, true)) {
        names.push_back(changed.name);
    }
}

float HeardSounds::GainOf(std::string_view name) const {
    float loudest = 0;
    for (const Voice& voice : voices) {
        loudest = std::max(loudest, voice.name == name ? voice.level.gain : 0);
    }
    return loudest;
}

} // namespace tuskhold
