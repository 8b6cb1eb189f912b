#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/device/ClockReading.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tuskhold {

class AdNetwork;
class Analytics;
class AssetStore;
class ComponentRegistry;
class Device;
class FileSystem;
class LogSink;
class Mixer;
class Notifications;
class Renderer;
class SocialNetwork;

/// What the world outside lends an application. All of it outlives the application.
struct Host {
    const ComponentRegistry& components;
    AssetStore& assets;
    LogSink& log;
    Device& device;
    FileSystem& files;
    Mixer& mixer;
    AdNetwork& ads;
    SocialNetwork& social;
    Analytics& analytics;
    Notifications& notifications;
    glm::ivec2 screenSize{540, 960};
    std::uint64_t seed = 0;
    Renderer* renderer = nullptr; ///< Null in a run without a screen, which then builds no draw lists.
};

/// Game time. It stands still between frames and while the application is paused.
struct FrameTime {
    std::uint64_t frame = 0;
    double now = 0;          ///< Scaled seconds since the start.
    float delta = 0;         ///< Scaled length of this frame; may be 0.
    float unscaledDelta = 0; ///< The same without `scale`.
    float scale = 1;
};

/// One run of the game, from launch to quit. It owns everything that lasts for the run, and there is one at a time.
class Application {
public:
    static constexpr double LongestFrame = 1.0 / 3;
    static constexpr double FixedStep = 0.02;

    /// More time than this between two frames is an absence, though nobody paused the application: the machine
    /// slept, or the process was stopped.
    static constexpr TimeSpan LongestFrameGap = std::chrono::seconds(10);

    explicit Application(const Host& lender);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current() { return *current; }

    /// Runs one frame, `seconds` after the one before.
    void Frame(double seconds);

    // Each of these tells every active component. A pause and a quit return once the preferences are on disk. A
    // pause, a resume and a quit first look at the clocks, as a frame does, so that a pause or a quit that an absence
    // came before is stamped with the time before it.
    void Pause();
    void Resume();
    void Focus(bool hasFocus);
    void Quit();
    bool IsPaused() const { return isPaused; }

    /// The wall clock as the game sees it: the device's, but while a pause or a quit that an absence came before is
    /// told, the time of the last frame before it, in the terms of the clock as it is now.
    DateTime Clock() const;

    /// The same, with the machine's own clock beside it.
    ClockReading Reading() const;

    /// Raised, before anything else is told, with how far the wall clock was set since the last change that was told:
    /// a move that the machine's own clock did not make, and so no time that passed. Whoever keeps dates moves them as
    /// far.
    Signal<TimeSpan>& ClockChanged() { return clockChanged; }

    /// Asks whoever runs the frames to call `Quit` and stop.
    void RequestQuit() { isQuitRequested = true; }
    bool IsQuitRequested() const { return isQuitRequested; }

    /// Frames a second that the game asks for.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

    /// In pixels. Screen points count from the lower left corner.
    glm::ivec2 ScreenSize() const { return host.screenSize; }
    void SetScreenSize(glm::ivec2 size) { host.screenSize = size; }

    const Host& Outside() const { return host; }
    AssetStore& Assets() const { return host.assets; }
    const FrameTime& Time() const { return time; }
    void SetTimeScale(float scale) { time.scale = scale; }

    /// The numbers that decide the game.
    Random& Dice() { return dice; }

    /// The run's one `T`, made on first use: the engine's systems and the game's services alike.
    template <class T>
    T& Get() {
        const std::size_t slot = SlotOf<T>();
        if (slot >= services.size() || services[slot] == nullptr) {
            Adopt(slot, std::make_shared<T>());
        }
        return *static_cast<T*>(services[slot]);
    }

    /// Keeps an object, whose code may still be running, until the end of the frame.
    template <class T>
    void Retire(std::unique_ptr<T> object) {
        retired.emplace_back(std::move(object));
    }

private:
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }
    static std::size_t NewSlot();
    void Adopt(std::size_t slot, std::shared_ptr<void> service);
    std::optional<ClockReading> ReadClocks();
    void TellClockChange(const ClockReading& now);
    void TakeFrameGap();
    void TellPause();
    void AdvanceTime(double seconds);

    static inline Application* current = nullptr;

    Host host;
    FrameTime time;
    Random dice;
    double fixedTimeOwed = 0;
    std::optional<ClockReading> lastReading; ///< None before the first frame.
    std::optional<ClockReading> heldReading;
    std::optional<ClockReading> toldReading; ///< Where changes of the wall clock are measured from.
    Signal<TimeSpan> clockChanged;
    int targetFrameRate = 60;
    bool isPaused = false;
    bool isQuitRequested = false;
    std::vector<void*> services;
    std::vector<std::shared_ptr<void>> ownedServices;
    std::vector<std::shared_ptr<void>> retired;
};

inline Application& App() {
    return Application::Current();
}

/// Scaled seconds of the current frame.
inline float DeltaTime() {
    return App().Time().delta;
}

} // namespace tuskhold
