#pragma once

#include "soak/Session.h"

namespace tuskhold::soak {

/// Plays a session with nothing but a player's hands. It knows no rule of the game: it taps whatever takes taps, and
/// prefers what it has tapped least, which is how it gets everywhere.
class RandomPlayer {
public:
    explicit RandomPlayer(Session& played);

    /// Plays that much game time, and stops now and then for the checkups.
    void Play(double seconds);

private:
    enum class eTemper {
        Calm,     ///< Leaves the game and its clock alone, so that wars are fought out and memory has time to grow.
        Restless, ///< Restarts it, kills it and sets its clock.
        Frantic,  ///< Does so more often, and never waits for anything to finish moving.
    };

    void Act();
    void RunCheckups();

    /// Scales how often the game is interrupted.
    int Unrest() const;

    // Aimed at something.
    void TapWidget();
    void FollowHand();
    void HoldWidget();
    void MashWidget();
    void TapTwoAtOnce();
    void VisitCamp();

    // Aimed at nothing.
    void TapAnywhere();
    void DragAnywhere();
    void Pinch();
    void Wheel();
    void Back();
    void Idle();

    // What happens around the game.
    void Pause();
    void InterruptPress();
    void JumpClock();
    void Restart();
    void Kill();
    void Resize();

    /// The least tapped of a few that can be reached; null when none can.
    const SceneObject* ChooseWidget();
    const SceneObject* LeastTapped(const std::vector<const SceneObject*>& choices);
    Vec2 Aim(const SceneObject& target);

    /// Drags the camp until the object is in view, if it will go.
    void PanTo(const SceneObject& target);

    Vec2 AnyPixel();
    int AnyPointer();
    TimeSpan AnyAbsence();

    Session& session;
    Dice& dice;
    std::map<std::string, int> tapsByPath;
    eTemper temper;
};

} // namespace tuskhold::soak
