#pragma once

#include "app/ComponentTypes.h"
#include "engine/device/LocalServices.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "harness/MemoryFiles.h"
#include "harness/Witnesses.h"

namespace tuskhold {

struct Bitmap;
class OffscreenDisplay;
class TemporaryFolder;

/// The folder that holds assets/ and tests/.
std::filesystem::path ProjectFolder();

struct GameSetup {
    /// "" for the engine alone, with an empty scene.
    std::string scene = FirstScene;

    /// The text of both saved copies; "" for a first start.
    std::string record{};
    std::map<std::string, std::string> preferences{};
    eSystemLanguage language = eSystemLanguage::English;
    glm::ivec2 screen{540, 960};
    std::uint64_t seed = 1;
    DateTime now = *DateTime::Parse("2025-03-01T12:00:00Z");

    /// Folders below the project's whose files hide the real assets. Games with the same list share what is loaded.
    std::vector<std::string> overlays{};

    /// Texts by address that hide all of those. Such a game loads every asset anew.
    std::map<std::string, std::string> assetFiles{};
    std::function<void(ComponentRegistry&)> addComponents{};

    /// Whether a launch of the first scene runs frames until the loading screen has gone.
    bool awaitsStart = true;

    // In place of `Game::files` and `Game::sounds`.
    FileSystem* dataFolder = nullptr;
    Mixer* mixer = nullptr;

    /// Null draws no frames; `Game::Picture` works all the same.
    Renderer* renderer = nullptr;
};

/// Where a gesture lands: a screen point, the middle of a widget or a collider, or of the object at a path.
struct Spot {
    Spot(Vec2 point) : pixel(point) {}
    Spot(float x, float y) : pixel(x, y) {}
    Spot(const SceneObject& object);
    Spot(const Component& component) : Spot(component.Object()) {}
    Spot(const char* path);
    Spot(const std::string& path) : Spot(path.c_str()) {}

    Vec2 pixel;
};

/// The real game with its real assets and no screen, on a clock that is turned by hand. One at a time.
/// What cannot be done, such as finding an object that is not there, throws an `Error`.
///
///     Game game({.record = R"({"FeatureTip":7,"Money":"5000"})"});
///     game.Tap("//Ship");
///     game.Run(1);
class Game {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit Game(GameSetup wanted = {});

    /// Ends as a killed process does, without the quit notification.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// One frame, with both clocks moved on as far. Every change of the preferences is on disk after it.
    /// While the game is paused or over, only the clocks move.
    void Step(double seconds = FrameSeconds);
    void RunFrames(int count);

    /// Longer frames, up to a third of a second, get through a long stretch sooner.
    void Run(double seconds, double frameSeconds = FrameSeconds);

    /// Answers whether the condition came to hold in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double longest = 60,
                                double frameSeconds = FrameSeconds);

    /// The same, where its never holding is an `Error`.
    void WaitFor(const std::function<bool()>& condition, double longest = 60, double frameSeconds = FrameSeconds);

    /// Whether the loading screen has gone.
    static bool HasStarted();

    /// Moves the wall clock alone, forward or back, as setting it does.
    void MoveClock(TimeSpan span) { device.now = device.now + span; }

    /// Moves the machine's own clock alone, where there is one.
    void MoveBootClock(TimeSpan span);

    /// Lets that much time pass, with no frame: both clocks move, as through a sleep or a stopped process.
    void PassTime(TimeSpan span);

    // As minimising, restoring and closing the window do, with the time that passed in between. After a quit the game
    // can still be looked at.
    void Pause();
    void Resume(TimeSpan away = {});
    void Quit();
    bool HasQuit() const { return hasQuit; }

    /// Ends the run with no notification. What it had asked to be written still is, unless `files` is cut off.
    void Kill();

    /// Quits unless the run is over, and launches again on the same data after that much time has passed.
    void Restart(TimeSpan away = {});

    /// By a path from the top of the scene, or "//Name" at any depth.
    static SceneObject& Find(std::string_view path);

    template <class T>
    static T& Find(std::string_view path) {
        return Find(path).Require<T>();
    }

    /// Builds an object from a template's text.
    static SceneObject& Build(const std::string& yaml, SceneObject* parent = nullptr);

    // Each gesture runs the frames that it takes. They use the mouse unless they are given a finger, from 0 up.
    void Tap(Spot spot, int pointer = InputEvent::Mouse) { Hold(spot, 0, pointer); }
    void Hold(Spot spot, double seconds, int pointer = InputEvent::Mouse);
    void Drag(Spot from, Spot to, double seconds = 0.25, int pointer = InputEvent::Mouse);

    /// Two fingers either side of a point, whose distance in pixels goes from one to the other.
    void Pinch(Spot middle, float fromDistance, float toDistance, double seconds = 0.25);
    void Wheel(Spot spot, float notches) { Send(InputEvent::Wheel(spot.pixel, notches)); }
    void Back() { Send(InputEvent::Back()); }

    /// One event, and the frame that takes it in.
    void Send(const InputEvent& event);

    /// Whether a tap on the object would land on it or on something below it in the tree.
    static bool CanReach(const SceneObject& object);
    static Vec2 ScreenCenter() { return Vec2(App().ScreenSize()) / 2.0F; }

    /// The scene as it stands, through the real renderer. Not for a game that was given a renderer of its own.
    Bitmap Picture();

    /// What the disk holds for a preference key; "" when it holds nothing.
    std::string Stored(const std::string& key) const;

    /// The names of the analytics events of every run so far.
    std::vector<std::string> AnalyticsEvents() const;

    /// Made anew at each launch.
    LocalServices& Services() { return *services; }

    // These last through restarts.
    HeardLog log;
    HeardSounds sounds;
    FakeDevice device;
    MemoryFiles files;

private:
    struct Stroke {
        Vec2 from;
        Vec2 to;
        int pointer;
    };

    void Launch();
    void Perform(const std::vector<Stroke>& strokes, double seconds);

    GameSetup setup;
    FileSystem& dataFolder;
    ComponentRegistry components = AllComponentTypes();
    std::unique_ptr<TemporaryFolder> ownAssetFolder;
    std::shared_ptr<AssetStore> assets;
    std::optional<LocalServices> services;
    std::unique_ptr<OffscreenDisplay> display;
    std::optional<Application> app;
    bool hasQuit = false;
};

} // namespace tuskhold
