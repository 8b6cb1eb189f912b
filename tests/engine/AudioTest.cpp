/*
 * Plays generated tones and shipped music through the engine's audio system and checks what is
 * heard, how loudly and for how long. Some tests read `game.sounds`, which gives the names started
 * and the gain of each; two pass in an OpenAlMixer in recording mode and measure the samples it
 * returns. Generated clips and mixers are declared ahead of the Game, so they are destroyed after
 * it and outlive the sources that play them.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Error.h"
#include "harness/Game.h"
#include "platform/audio/OpenAlMixer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <numeric>

namespace tuskhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One second of a sine at nearly full scale.
AudioClip Tone(std::string name, double pitch = 440) {
    AudioClip clip{std::move(name), OpenAlMixer::RecordingRate, 1, {}};
    for (int index = 0; index < clip.sampleRate; ++index) {
        const double phase = 2 * std::numbers::pi * pitch * index / clip.sampleRate;
        clip.samples.push_back(static_cast<std::int16_t>(30'000 * std::sin(phase)));
    }
    return clip;
}

// Each clip has a name and pitch of its own, so that one voice's gain can be asked for by name;
// clip 3 is "3" at 200 + 37 * 3 = 311 Hz.
std::vector<AudioClip> Tones(int count) {
    std::vector<AudioClip> tones;
    tones.reserve(count);
    for (int index = 0; index < count; ++index) {
        tones.push_back(Tone(std::to_string(index), 200 + 37 * index));
    }
    return tones;
}

AudioSource& FlatSource() {
    return TheScene().Create("Flat").Add<AudioSource>();
}

AudioSource& SourceAt(int x) {
    const auto text = fmt::format("position: [{}, 0, 0]\nAudioSource: {{positional: true, maxDistance: 100}}", x);
    return Game::Build(text).Require<AudioSource>();
}

SceneObject& AddListener() {
    return Game::Build("AudioListener:");
}

TEST(Audio, AClipPlaysToItsEndInRealTimeAndFollowsMuteAndVolume) {
    const AudioClip music = Tone("Music");
    Game game({.scene = ""});
    // Game time now runs ten times as fast. A source that followed it would finish the one-second
    // clip after 0.1 s and fail the check at 0.5 s.
    App().SetTimeScale(10);
    AudioSource& source = FlatSource();
    source.SetClip(&music);
    source.SetMuted(true);
    source.Play();
    game.Run(0.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(game.sounds.names, IsEmpty());

    source.SetMuted(false);
    source.SetVolume(0.3F);
    game.Step();
    EXPECT_FLOAT_EQ(game.sounds.GainOf("Music"), 0.3F);
    // With the 0.5 s spent muted this passes the clip's one second, so the source can have ended
    // only if the muted time counted as played.
    game.Run(0.6);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLooping(true);
    source.Play();
    game.Run(3);
    EXPECT_TRUE(source.IsPlaying());
    TheScene().Destroy(source.Object());
    game.Step();
    EXPECT_EQ(game.sounds.GainOf("Music"), 0);
}

TEST(Audio, APositionalSoundFadesWithItsDistanceFromTheListener) {
    const std::vector<AudioClip> tones = Tones(2);
    Game game({.scene = ""});
    SceneObject& listener = AddListener();
    // At 50 of its 100 units a source keeps half its gain; the one at 101 is out of range and must
    // not even be started.
    SourceAt(50).PlayOneShot(tones[0]);
    SourceAt(101).PlayOneShot(tones[1]);
    EXPECT_THAT(game.sounds.names, ElementsAre("0"));
    EXPECT_FLOAT_EQ(game.sounds.GainOf("0"), 0.5F);

    listener.SetPosition({-60, 0, 0});
    game.Step();
    EXPECT_EQ(game.sounds.GainOf("0"), 0);
}

TEST(Audio, TheNearestWinTheVoicesAndNothingTakesTheMusics) {
    constexpr int Crowd = 40;
    const std::vector<AudioClip> tones = Tones(Crowd);
    const AudioClip music = Tone("Music");
    const AudioClip button = Tone("Button");
    Game game({.scene = ""});
    AddListener();
    AudioSource& flat = FlatSource();
    flat.SetClip(&music);
    flat.Play();
    game.Step();
    for (int index = 0; index < Crowd; ++index) {
        // 7 and 40 share no factor, so each rank comes up once but out of order (0, 7, 14, ...),
        // and near sources have to win voices from farther ones already playing. The farthest
        // stands at 78, inside the range of 100, so distance alone silences none.
        const int rank = index * 7 % Crowd;
        SourceAt(rank * 2).PlayOneShot(tones[rank]);
        flat.PlayOneShot(button);
    }
    for (int rank = 0; rank < Crowd; ++rank) {
        EXPECT_EQ(game.sounds.GainOf(tones[rank].name) > 0, rank < AudioSystem::PositionalVoices) << rank;
    }
    EXPECT_EQ(game.sounds.GainOf("Music"), 1);
    EXPECT_EQ(game.sounds.GainOf("Button"), 1);
}

TEST(Audio, CopiesOfASoundThatStartTogetherAreHeardOnce) {
    const AudioClip chop = Tone("Chop");
    Game game({.scene = ""});
    AddListener();
    SourceAt(50).PlayOneShot(chop);
    SourceAt(60).PlayOneShot(chop);
    game.Run(0.1);
    // The first two start in the same instant and count as one, although they stand at different
    // distances; 0.1 s later the same clip is a new sound.
    SourceAt(60).PlayOneShot(chop);
    EXPECT_THAT(game.sounds.names, ElementsAre("Chop", "Chop"));
}

TEST(Audio, InTheRealMixACrowdNeitherClipsNorDrownsAButton) {
    const std::vector<AudioClip> tones = Tones(30);
    const AudioClip button = Tone("Button", 2000);
    const auto mixer = OpenAlMixer::Open(OpenAlMixer::eOutput::Recording);
    ASSERT_TRUE(mixer);
    Game game({.scene = "", .mixer = mixer.get()});
    AddListener();
    const auto power = [&mixer] {
        const std::vector<float> samples = mixer->Record(0.2);
        EXPECT_LE(std::ranges::max(samples), 1.0F);
        // Mean square of the samples. The initial 0.0 makes the sum a double; an integer 0 would
        // truncate it at every addition.
        return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / std::ssize(samples);
    };
    EXPECT_LT(power(), 1e-6);

    AudioSource& flat = FlatSource();
    flat.PlayOneShot(button);
    const double buttonAlone = power();
    // Without this stop the button's one-second tone would still sound in the next recording and
    // be counted as part of the crowd.
    flat.Stop();
    for (const AudioClip& tone : tones) {
        SourceAt(1).PlayOneShot(tone);
    }
    const double crowdAlone = power();
    EXPECT_GT(crowdAlone, buttonAlone / 20);
    EXPECT_LT(crowdAlone, buttonAlone / 2);

    flat.PlayOneShot(button);
    EXPECT_GT(power(), crowdAlone);
}

TEST(Audio, TheMusicIsStreamedWithoutAGapAcrossItsSeamAndGoesOnAfterAStall) {
    const auto mixer = OpenAlMixer::Open(OpenAlMixer::eOutput::Recording);
    ASSERT_TRUE(mixer);
    Game game({.scene = "", .mixer = mixer.get()});
    const auto& music = App().Assets().Load<AudioClip>("Music/BGM/BGM.mp3");
    ASSERT_TRUE(music.packed);
    const auto listen = [&](double seconds) {
        std::vector<float> heard;
        for (double time = 0; time < seconds; time += 1) {
            // Recording in pieces of one second with a step after each lets the game run between
            // them; a fraction of a second is rounded up to a whole piece.
            std::ranges::copy(mixer->Record(1), std::back_inserter(heard));
            game.Step();
        }
        return heard;
    };
    mixer->Start(0, music, true, {.gain = 0.5F});

    // The second round is the first again, exactly one length later.
    const std::vector<float> heard = listen(music.Seconds() + 2);
    // Recordings hold two values per frame, so this skips the first second. The same factor turns
    // the clip's frames into an offset below, which is right only while the clip plays one frame
    // per recorded frame.
    const std::span firstRound = std::span(heard).subspan(2 * OpenAlMixer::RecordingRate, 1000);
    const std::span secondRound{firstRound.data() + 2 * music.packed->frames, firstRound.size()};
    EXPECT_GT(std::ranges::max(firstRound), 0.01F);
    EXPECT_THAT(secondRound, testing::Pointwise(testing::FloatNear(0.001F), firstRound));

    // Five seconds are drawn without a step of the game; after a single step the music must be
    // audible again.
    mixer->Record(5);
    game.Step();
    EXPECT_GT(std::ranges::max(listen(1)), 0.01F);
}

TEST(Audio, DecodesBothFormatsAndNamesABrokenFile) {
    Game game({.scene = "", .assetFiles = {{"Broken.wav", "RIFF and no more"}}});
    EXPECT_GT(App().Assets().Load<AudioClip>("Music/BGM/BGM.mp3").Seconds(), 59);
    EXPECT_EQ(App().Assets().Load<AudioClip>("Music/Sound/ButtonYes.wav").name, "ButtonYes");
    EXPECT_THAT([] { App().Assets().Load<AudioClip>("Broken.wav"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Broken.wav")));
}

} // namespace
} // namespace tuskhold
