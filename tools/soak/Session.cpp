/*
 * Feeds the game input and time, one frame after another, and watches each frame for trouble.
 * Send, Hold, Drag, Pinch and Wait come down to Frame, which picks a frame length, steps the game,
 * lets the watchman read the log and then clears what the harness has gathered. The time played
 * adds up across restarts, while the watchman and the memory gauge start afresh with each launch.
 */
#include "soak/Session.h"

#include "engine/draw/DrawSystem.h"
#include "soak/Starts.h"

#include <unistd.h>

namespace tuskhold::soak {
namespace {

/// A frame that takes this many real seconds will never end, and the alarm ends the process.
constexpr unsigned HangSeconds = 120;

/// A draw list costs as much as many frames, so it is built for a sample of them.
constexpr int FramesPerDrawList = 100;

constexpr int MostMovesInAStroke = 6;

} // namespace

// The dice start from the inverted seed, so they are seeded differently from a generator given the
// seed itself. The setup is handed them and so comes after.
Session::Session(std::uint64_t seed, bool tells, Tally& counts)
    : dice(~seed), game(SetupFor(seed, dice)), tally(counts), watchman(std::in_place, counts), isTelling(tells) {}

void Session::Note(std::string_view topic, std::string_view what, std::string_view detail) {
    tally.Add(topic, what);
    if (isTelling) {
        fmt::print(stderr, "{:9.2f}  {} {}\n", played, what, detail);
    }
}

void Session::Frame() {
    // Each frame sets the alarm anew, so the 120 seconds apply to a single frame; left unhandled,
    // SIGALRM ends the process.
    alarm(HangSeconds);
    game.Step(NextFrameSeconds());
    played += App().Time().delta;
    if (App().Time().frame % FramesPerDrawList == 0) {
        App().Get<DrawSystem>().BuildList();
    }
    watchman->Look(game.log);
    ForgetWitnessed();
}

void Session::Wait(double seconds) {
    for (const double end = played + seconds; played < end;) {
        Frame();
    }
}

void Session::ChangePace() {
    constexpr std::array Paces{ePace::Smooth, ePace::Ragged, ePace::Ragged, ePace::Ragged, ePace::Ragged, ePace::Crawl};
    pace = dice.Pick(Paces);
}

double Session::NextFrameSeconds() {
    if (pace == ePace::Smooth) {
        return Game::FrameSeconds;
    }
    if (dice.OneIn(20)) {
        // One frame in twenty is odd: about half of those take no time, and the others stall for
        // 0.3 to 2 seconds.
        return dice.OneIn(2) ? 0 : dice.Range(0.3F, 2.0F);
    }
    return pace == ePace::Ragged ? dice.Range(0.001F, 0.2F) : dice.Range(0.2F, 0.4F);
}

/// What the harness keeps of a run would otherwise pass for the game's own growth.
void Session::ForgetWitnessed() {
    game.sounds.names.clear();
    game.device.vibrations.clear();
    game.device.links.clear();
    game.files.Put(LocalAnalytics::FileName, "");
}

void Session::Send(const InputEvent& event) {
    TheInput().Push(event);
    Frame();
}

void Session::Hold(Vec2 at, double seconds, int pointer) {
    // Pushed without a frame, so that with 0 seconds the press and the release share one.
    TheInput().Push(InputEvent::Down(at, pointer));
    Wait(seconds);
    Send(InputEvent::Up(at, pointer));
}

void Session::Drag(Vec2 from, Vec2 to, int pointer) {
    Send(InputEvent::Down(from, pointer));
    const int moves = dice.Range(1, MostMovesInAStroke + 1);
    for (int move = 1; move <= moves; ++move) {
        Send(InputEvent::Move(glm::mix(from, to, static_cast<float>(move) / static_cast<float>(moves)), pointer));
    }
    Send(InputEvent::Up(to, pointer));
}

void Session::Pinch(Vec2 middle, Vec2 fromReach, Vec2 toReach) {
    const auto sendBoth = [&](InputEvent (*make)(Vec2, int), Vec2 reach) {
        // The first finger is pushed and the second sent, so both change within the same frame.
        TheInput().Push(make(middle - reach, 0));
        Send(make(middle + reach, 1));
    };
    sendBoth(InputEvent::Down, fromReach);
    sendBoth(InputEvent::Move, (fromReach + toReach) / 2.0F);
    sendBoth(InputEvent::Move, toReach);
    sendBoth(InputEvent::Up, toReach);
}

void Session::Resume(TimeSpan away) {
    game.Resume(away);
    watchman->NoteResume();
    watchman->Look(game.log);
}

void Session::Restart(TimeSpan away) {
    game.Restart(away);
    watchman.emplace(tally);
    memory = {};
}

} // namespace tuskhold::soak
