#include "app/ComponentTypes.h"
#include "app/Options.h"
#include "engine/assets/AssetStore.h"
#include "engine/device/LocalServices.h"
#include "engine/draw/Bitmap.h"
#include "engine/scene/Scene.h"
#include "platform/audio/OpenAlMixer.h"
#include "platform/files/DataFolder.h"
#include "platform/gl/GlRenderer.h"
#include "platform/process/ChildProcess.h"
#include "platform/process/Environment.h"
#include "platform/process/FramePacer.h"
#include "platform/process/StopSignals.h"
#include "platform/process/TerminalLog.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/Window.h"

#include <cstdlib>
#include <optional>
#include <random>
#include <thread>

namespace tuskhold {
namespace {

constexpr const char* Title = "Tuskhold";
constexpr const char* IconAddress = "Picture/Icon.png";

/// How many times a second a minimised game looks for events.
constexpr int PausedRate = 10;

std::unique_ptr<Mixer> OpenMixer(LogSink& log) {
    if (auto mixer = OpenAlMixer::Open(OpenAlMixer::eOutput::Speakers)) {
        return mixer;
    }
    log.Write(eLogLevel::Warning, "There is no sound device; playing in silence.");
    return std::make_unique<SilentMixer>();
}

void RunFrames(Application& app, Window& window) {
    EventPump events(window, app);
    FramePacer pacer;
    while (!app.IsQuitRequested() && !WasAskedToStop()) {
        const bool wasPaused = app.IsPaused();
        const double seconds = pacer.AwaitFrame(wasPaused ? PausedRate : app.TargetFrameRate());
        events.Pump();
        if (!wasPaused && !app.IsPaused()) {
            app.Frame(seconds);
            window.Present();
        }
    }
}

/// All that the game takes from the machine, in the order in which it is taken.
struct Machine {
    explicit Machine(const Options& options)
        : files(options.dataFolder ? *options.dataFolder : DataFolder::UsualPath()), assets({FindAssetFolder()}),
          window(Title, options.windowSize) {
        window.SetIcon(Bitmap::Decode(assets.ReadFile(IconAddress), IconAddress));
    }

    DataFolder files;
    AssetStore assets;
    Window window;
    GlRenderer renderer;
    TerminalLog log;
    const std::unique_ptr<Mixer> mixer = OpenMixer(log);
    SdlDevice device{files};
    LocalServices services{files, device};
};

/// The machine would not give what the game needs, so it never started.
class StartRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void Play(const Options& options) {
    KeepFreedMemory();
    std::optional<Machine> machine;
    try {
        machine.emplace(options);
    } catch (const std::exception& refusal) {
        throw StartRefused(refusal.what());
    }
    // Only now: until the game is up there is nothing to save, and a signal ends the program at once.
    CatchStopSignals();
    const ComponentRegistry components = AllComponentTypes();

    Application app({.components = components,
                     .assets = machine->assets,
                     .log = machine->log,
                     .device = machine->device,
                     .files = machine->files,
                     .mixer = *machine->mixer,
                     .ads = machine->services.ads,
                     .social = machine->services.social,
                     .analytics = machine->services.analytics,
                     .notifications = machine->services.notifications,
                     .screenSize = machine->window.PixelSize(),
                     .seed = std::random_device{}(),
                     .renderer = &machine->renderer});
    TheScene().Load(FirstScene);
    RunFrames(app, machine->window);
    app.Quit();
}

void Complain(const std::exception& failure) {
    fmt::print(stderr, "tuskhold: {}\n", failure.what());
}

/// Returns once the player has closed the box, or at once where there is no display. A stop signal ends the box and
/// then the program, as it would have ended the program uncaught.
void ShowRefusal(const std::string& text) {
    // Shown in this process, the box would be drawn by one forked from it, which a signal to the program does not reach
    // and which would hold the program's output open. As a program of its own it is ended with all that it started.
    constexpr std::chrono::milliseconds PollInterval{50};
    CatchStopSignals();
    try {
        ChildProcess box({ProgramPath(), SdlDevice::MessageOption, Title, text});
        while (!box.ExitStatus() && !WasAskedToStop()) {
            std::this_thread::sleep_for(PollInterval);
        }
    } catch (const std::exception& failure) {
        Complain(failure);
    }
    if (WasAskedToStop()) {
        EndAsAskedToStop();
    }
}

} // namespace
} // namespace tuskhold

// A failure ends the run without the quit notification, so a game in a broken state is never saved.
int main(int argumentCount, char** arguments) try {
    using namespace tuskhold;
    const std::optional<Options> options = Options::Parse(argumentCount, arguments);
    if (options && options->messageBox.empty()) {
        Play(*options);
    } else if (options) {
        SdlDevice::RunMessageBox(options->messageBox.front(), options->messageBox.back());
    }
    return EXIT_SUCCESS;
} catch (const tuskhold::StartRefused& refusal) {
    // Started from a menu, the game has no terminal to say why. Without a display the box is not shown either.
    tuskhold::Complain(refusal);
    tuskhold::ShowRefusal(refusal.what());
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    tuskhold::Complain(error);
    return EXIT_FAILURE;
}
