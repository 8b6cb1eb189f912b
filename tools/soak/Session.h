#pragma once

#include "harness/Game.h"
#include "soak/Dice.h"
#include "soak/MemoryGauge.h"
#include "soak/Watchman.h"

#include <optional>

namespace tuskhold::soak {

/// One seed's game through all its launches. Its frames are of uneven length, and every one of them is watched.
class Session {
public:
    /// A telling session prints all that is noted.
    Session(std::uint64_t seed, bool tells, Tally& counts);

    /// Seconds of game time in all launches so far.
    double Played() const { return played; }

    /// Counts something that the player does or finds.
    void Note(std::string_view topic, std::string_view what, std::string_view detail = "");

    void Frame();
    void Wait(double seconds);

    /// Picks how the next frames go: smoothly, raggedly or at a crawl.
    void ChangePace();

    void Send(const InputEvent& event);
    void Hold(Vec2 at, double seconds, int pointer = InputEvent::Mouse);
    void Drag(Vec2 from, Vec2 to, int pointer = InputEvent::Mouse);
    void Pinch(Vec2 middle, Vec2 fromReach, Vec2 toReach);

    void Resume(TimeSpan away);
    void Restart(TimeSpan away);

    Dice dice;
    Game game;
    Tally& tally;
    MemoryGauge memory;

private:
    enum class ePace { Smooth, Ragged, Crawl };

    double NextFrameSeconds();
    void ForgetWitnessed();

    std::optional<Watchman> watchman;
    ePace pace = ePace::Smooth;
    double played = 0;
    bool isTelling;
};

} // namespace tuskhold::soak
