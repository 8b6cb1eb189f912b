#include "foundation/GameSystem.h"
#include "foundation/sound/MusicSystem.h"
#include "harness/CampRecord.h"
#include "harness/Game.h"
#include "platform/audio/OpenAlMixer.h"
#include "simulation/training/TrainingObject.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

namespace tuskhold {
namespace {

using Samples = std::vector<float>;

constexpr double FrameSeconds = 1.0 / 30;

/// Ten stops make the minute.
constexpr double StopSeconds = 6;

struct Stop {
    std::string name;
    Samples sound;
};

double Correlation(const Samples& one, const Samples& other) {
    return std::inner_product(one.begin(), one.end(), other.begin(), 0.0) / static_cast<double>(one.size());
}

double Decibels(const Samples& sound) {
    return 10 * std::log10(Correlation(sound, sound) + 1e-12);
}

Samples Without(Samples sound, const Samples& part) {
    std::ranges::transform(sound, part, sound.begin(), std::minus{});
    return sound;
}

/// `runFrame` has to feed the mixer, since the music is streamed.
Samples RecordStop(OpenAlMixer& mixer, const std::function<void()>& runFrame) {
    Samples sound;
    for (long frame = std::lround(StopSeconds / FrameSeconds); frame > 0; --frame) {
        runFrame();
        std::ranges::copy(mixer.Record(FrameSeconds), std::back_inserter(sound));
    }
    return sound;
}

/// The camera, at its usual zoom, rests on each ground of a full camp, on the station, and far along the coast.
std::vector<Stop> RecordTour() {
    const auto mixer = OpenAlMixer::Open(OpenAlMixer::eOutput::Recording);
    Game game({.record = CampRecord::Busy().ToJson(), .mixer = mixer.get()});
    GameSystem& camp = GameSystem::Instance();

    // The mixer stands still while the camp fills, so the music begins with the recording.
    MusicSystem::Instance().SetSoundMute(true);
    game.Run(300, 1.0 / 3);
    MusicSystem::Instance().SetSoundMute(false);

    std::vector<Stop> tour;
    const auto restAt = [&](const std::string& name, const Vec3& place) {
        camp.CameraMove(place);
        tour.push_back({name, RecordStop(*mixer, [&game] { game.Step(FrameSeconds); })});
    };
    for (const auto& [id, ground] : camp.TrainingObjects()) {
        restAt(ground->Object().Name(), ground->Object().Position());
    }
    restAt("Station", Game::Find("Station").Position());
    restAt("Coast", {120, 0, 105});
    return tour;
}

/// The same stretches of a game in which nothing happens.
std::vector<Samples> RecordMusic(std::size_t stops) {
    const auto mixer = OpenAlMixer::Open(OpenAlMixer::eOutput::Recording);
    const Game game({.record = CampRecord{}.ToJson(), .mixer = mixer.get()});
    std::vector<Samples> music(stops);
    std::ranges::generate(music, [&mixer] { return RecordStop(*mixer, [&mixer] { mixer->Feed(); }); });
    return music;
}

TEST(Mix, AMinuteOfTheFullCampHasMusicAndEffectsInBalanceAndDoesNotClip) {
    // Far enough below full scale that the limiter has nothing to do, and a button still fits on top.
    constexpr float Headroom = 0.7F;

    const std::vector<Stop> tour = RecordTour();
    const std::vector<Samples> music = RecordMusic(tour.size());
    for (std::size_t index = 0; index < tour.size(); ++index) {
        const auto& [name, sound] = tour[index];
        SCOPED_TRACE(name);
        const auto [lowest, highest] = std::ranges::minmax(sound);
        EXPECT_LT(std::max(-lowest, highest), Headroom);

        EXPECT_GT(Decibels(music[index]), -36);
        EXPECT_NEAR(Correlation(sound, music[index]) / Correlation(music[index], music[index]), 1, 0.1);

        const double effectsOverMusic = Decibels(Without(sound, music[index])) - Decibels(music[index]);
        if (name == "Coast") {
            EXPECT_LT(effectsOverMusic, -25);
        } else {
            EXPECT_GT(effectsOverMusic, -10);
            EXPECT_LT(effectsOverMusic, 3);
        }
    }
}

} // namespace
} // namespace tuskhold
