#pragma once

#include "engine/tasks/Task.h"
#include "foundation/core/Singleton.h"

#include <optional>

namespace tuskhold {

class Canvas;
class Text;

/// The developers' cheat mode, switched on in the game scene's file, and its frame-rate read-out.
class Debuger : public SingletonMono<Debuger> {
public:
    void Declare(Fields& fields) override;
    void Start() override;

    bool CanCheat() const { return canCheat; }

    /// Shows the read-out. It is refreshed only in cheat mode.
    void ShowFPS();

private:
    Task RefreshFPS();

    Canvas* canvasCheat = nullptr;
    SceneObject* objectFPS = nullptr;
    Text* textFPS = nullptr;
    bool canCheat = false;
    std::optional<TaskHandle> showfps;
};

/// Two measures of the frame rate. Ask for one exactly once a frame.
class FramesPerSecond {
public:
    /// Smoothed, in real time.
    static int GetUnscaledFPS();

    /// Counted over the last full window of game time; 0 before the first.
    static float GetRealtimeFPS();
};

} // namespace tuskhold
