/*
 * Runs the whole app for a test, with recorded sounds, a simulated device and hand-driven time.
 * The constructor lays out asset folders and preferences, and Launch then builds the services and
 * the app on top of them. Afterwards everything moves through Step, which advances the clocks and,
 * unless the app is paused or has quit, runs one frame. Input is pushed at screen pixels and
 * handled by the next frame. The data folder, device and log outlive the app, which is what lets
 * Restart continue from the same saves.
 */
#include "harness/Game.h"

#include "engine/camera/Camera.h"
#include "engine/colliders/BoxCollider.h"
#include "engine/core/Error.h"
#include "engine/device/Preferences.h"
#include "engine/draw/DrawSystem.h"
#include "engine/input/Pointers.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/widgets/Rect.h"
#include "harness/OffscreenDisplay.h"
#include "harness/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace tuskhold {
namespace {

using Folders = std::vector<std::filesystem::path>;

// The order matters: overlays come before the project's own assets so that their files take
// precedence.
Folders AssetFolders(const std::vector<std::string>& overlays) {
    Folders folders;
    for (const std::string& overlay : overlays) {
        folders.push_back(ProjectFolder() / overlay);
    }
    folders.push_back(ProjectFolder() / "assets");
    return folders;
}

/// Loaded assets never change, so one store serves every game of the process that has the same folders.
std::shared_ptr<AssetStore> SharedStore(const Folders& folders) {
    static std::map<Folders, std::shared_ptr<AssetStore>> stores;
    std::shared_ptr<AssetStore>& store = stores[folders];
    if (!store) {
        store = std::make_shared<AssetStore>(folders, AssetStore::eLoading::Inline);
    }
    return store;
}

// Widgets give their centre on the screen directly. Anything else is projected through the main
// camera, from the centre of its box if it has one and otherwise from its origin.
Vec2 PixelOf(const SceneObject& object) {
    if (const Rect* rect = object.Get<Rect>()) {
        return rect->ScreenCenter();
    }
    if (Camera::Main() == nullptr) {
        throw Error("no camera sees {}", object.Path());
    }
    const BoxCollider* box = object.Get<BoxCollider>();
    return Camera::Main()->WorldToScreen(object.TransformPoint(box != nullptr ? box->Center() : Vec3(0)));
}

int FramesIn(double seconds, double frameSeconds) {
    // Rounds because the division is inexact: a quotient of 59.9999 has to give 60 frames, not 59.
    return static_cast<int>(std::lround(seconds / frameSeconds));
}

} // namespace

std::filesystem::path ProjectFolder() {
    return TUSKHOLD_PROJECT_FOLDER;
}

Spot::Spot(const SceneObject& object) : pixel(PixelOf(object)) {}

Spot::Spot(const char* path) : Spot(Game::Find(path)) {}

Game::Game(GameSetup wanted)
    : setup(std::move(wanted)), dataFolder(setup.dataFolder != nullptr ? *setup.dataFolder : files) {
    device.now = setup.now;
    device.language = setup.language;
    if (setup.addComponents) {
        setup.addComponents(components);
    }

    Folders folders = AssetFolders(setup.overlays);
    if (setup.assetFiles.empty()) {
        assets = SharedStore(folders);
    } else {
        // Files of a single test go into a temporary folder at the front of the list. Their store
        // is not shared, since other games must not see them.
        ownAssetFolder = std::make_unique<TemporaryFolder>();
        for (const auto& [address, text] : setup.assetFiles) {
            ownAssetFolder->Put(address, text);
        }
        folders.insert(folders.begin(), ownAssetFolder->Path());
        assets = std::make_shared<AssetStore>(folders, AssetStore::eLoading::Inline);
    }

    if (!setup.record.empty()) {
        // insert leaves existing keys alone, so a GameSave1 among the test's own preferences wins
        // over the record.
        setup.preferences.insert({{"GameSave1", setup.record}, {"GameSave2", setup.record}});
    }
    // Has to happen before Launch, so that the app finds the values when it first reads them.
    for (const auto& [key, value] : setup.preferences) {
        dataFolder.Write(Preferences::Folder + key, value);
    }
    Launch();
}

// Defined here, where TemporaryFolder and OffscreenDisplay are complete types and can be
// destroyed.
Game::~Game() = default;

void Game::Launch() {
    hasQuit = false;
    // Comes before the app, whose Host refers to these services.
    services.emplace(dataFolder, device);
    app.emplace(Host{.components = components,
                     .assets = *assets,
                     .log = log,
                     .device = device,
                     .files = dataFolder,
                     .mixer = setup.mixer != nullptr ? *setup.mixer : sounds,
                     .ads = services->ads,
                     .social = services->social,
                     .analytics = services->analytics,
                     .notifications = services->notifications,
                     .screenSize = setup.screen,
                     .seed = setup.seed,
                     .renderer = setup.renderer});
    if (!setup.scene.empty()) {
        TheScene().Load(setup.scene);
    }
    // Only the first scene has a loading screen to wait for. If it never goes, the last log line
    // is the best hint at the reason.
    if (setup.scene == FirstScene && setup.awaitsStart && !RunUntil(HasStarted)) {
        throw Error("the loading screen never went; the log ends with: {}", log.lines.empty() ? "" : log.lines.back());
    }
}

void Game::Step(double seconds) {
    // Time passes even when no frame follows, as it does for a paused or closed app.
    PassTime(std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds)));
    if (hasQuit || app->IsPaused()) {
        return;
    }
    app->Frame(seconds);
    // Puts what the frame changed into the data folder, so a later Kill loses none of it.
    ThePreferences().Flush();
    if (app->IsQuitRequested()) {
        Quit();
    }
}

void Game::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Step();
    }
}

void Game::Run(double seconds, double frameSeconds) {
    for (int left = FramesIn(seconds, frameSeconds); left > 0; --left) {
        Step(frameSeconds);
    }
}

bool Game::RunUntil(const std::function<bool()>& condition, double longest, double frameSeconds) {
    // The condition is tested before the first frame and once more after the last: a limit of two
    // frames gives three tests, and a limit of zero still gives one.
    for (int left = FramesIn(longest, frameSeconds); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        Step(frameSeconds);
    }
    return true;
}

void Game::WaitFor(const std::function<bool()>& condition, double longest, double frameSeconds) {
    if (!RunUntil(condition, longest, frameSeconds)) {
        throw Error("what was waited for did not happen within {} s", longest);
    }
}

bool Game::HasStarted() {
    // Find throws if the scene has no Loader, so ask only while the first scene is loaded.
    return !Find("Loader").IsActiveSelf();
}

void Game::Pause() {
    app->Focus(false);
    app->Pause();
}

void Game::MoveBootClock(TimeSpan span) {
    if (device.boot) {
        device.boot->sinceBoot += span;
    }
}

void Game::PassTime(TimeSpan span) {
    MoveClock(span);
    MoveBootClock(span);
}

void Game::Resume(TimeSpan away) {
    // The clocks move before the app wakes, so it sees the whole absence when it resumes.
    PassTime(away);
    app->Resume();
    app->Focus(true);
}

void Game::Quit() {
    // The flag is set before the app is told, so the app quits at most once, even if Restart
    // follows a quit made in the game.
    if (!std::exchange(hasQuit, true)) {
        app->Quit();
    }
}

void Game::Kill() {
    // Makes later calls to Step return before they touch the app, which is gone.
    hasQuit = true;
    app.reset();
    display.reset();
}

void Game::Restart(TimeSpan away) {
    Quit();
    Kill();
    PassTime(away);
    Launch();
}

SceneObject& Game::Find(std::string_view path) {
    SceneObject* object = TheScene().Find(path);
    if (object == nullptr) {
        throw Error("the scene has no \"{}\"", path);
    }
    return *object;
}

SceneObject& Game::Build(const std::string& yaml, SceneObject* parent) {
    const DataNode data = DataNode::Parse(yaml, "Built.yaml");
    return TheScene().Instantiate(ObjectTemplate::FromData(App().Assets(), data, "Built"), parent);
}

// The press and the release each take a frame of their own in addition to the given seconds.
void Game::Hold(Spot spot, double seconds, int pointer) {
    Send(InputEvent::Down(spot.pixel, pointer));
    Run(seconds);
    Send(InputEvent::Up(spot.pixel, pointer));
}

void Game::Drag(Spot from, Spot to, double seconds, int pointer) {
    Perform({{from.pixel, to.pixel, pointer}}, seconds);
}

void Game::Pinch(Spot middle, float fromDistance, float toDistance, double seconds) {
    // Each finger is half the distance from the middle: 200 pixels put them 100 to the left and
    // 100 to the right.
    const Vec2 from(fromDistance / 2, 0);
    const Vec2 to(toDistance / 2, 0);
    Perform({{middle.pixel - from, middle.pixel - to, 0}, {middle.pixel + from, middle.pixel + to, 1}}, seconds);
}

void Game::Perform(const std::vector<Stroke>& strokes, double seconds) {
    // Pushes the events of all strokes before the one Step, so that several fingers move within
    // the same frame.
    const auto sendAll = [&](InputEvent (*make)(Vec2, int), float progress) {
        for (const Stroke& stroke : strokes) {
            TheInput().Push(make(glm::mix(stroke.from, stroke.to, progress), stroke.pointer));
        }
        Step();
    };
    sendAll(InputEvent::Down, 0);
    // At least one move is sent, so even a drag of zero seconds reaches its target before the
    // release. With four frames the progress is 0.25, 0.5, 0.75 and 1.
    const int frames = std::max(FramesIn(seconds, FrameSeconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        sendAll(InputEvent::Move, static_cast<float>(frame) / static_cast<float>(frames));
    }
    sendAll(InputEvent::Up, 1);
}

void Game::Send(const InputEvent& event) {
    TheInput().Push(event);
    Step();
}

bool Game::CanReach(const SceneObject& object) {
    const Vec2 pixel = PixelOf(object);
    // Clamping changes a pixel only if it lies off the screen, where nothing can be touched.
    if (glm::clamp(pixel, Vec2(0), Vec2(App().ScreenSize())) != pixel) {
        return false;
    }
    const SceneObject* hit = Pointers::ObjectAt(pixel);
    // Climbs from the object that was hit, so a label inside a button counts as the button, while
    // something else lying in front does not.
    while (hit != nullptr && hit != &object) {
        hit = hit->Parent();
    }
    return hit != nullptr;
}

Bitmap Game::Picture() {
    if (!display || display->Size() != app->ScreenSize()) {
        // Frees the old display before the new one is made; assigning alone would keep both alive
        // for a moment.
        display.reset();
        display = std::make_unique<OffscreenDisplay>(app->ScreenSize());
    }
    display->Gl().Draw(app->Get<DrawSystem>().BuildList());
    return display->Gl().ReadPicture();
}

std::string Game::Stored(const std::string& key) const {
    // After Kill there is no app with changes to flush, and the folder is read as it was left. A
    // missing key gives an empty text.
    if (app) {
        ThePreferences().Flush();
    }
    return dataFolder.Read(Preferences::Folder + key, std::string::npos).value_or("");
}

std::vector<std::string> Game::AnalyticsEvents() const {
    std::vector<std::string> names;
    std::istringstream file(dataFolder.Read(LocalAnalytics::FileName, std::string::npos).value_or(""));
    // Each line of the file is one JSON object. A missing file gives no names, but a line without
    // "event" throws.
    for (std::string line; std::getline(file, line);) {
        names.push_back(nlohmann::json::parse(line).at("event"));
    }
    return names;
}

} // namespace tuskhold
