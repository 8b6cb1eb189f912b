#include "app/ComponentTypes.h"
#include "app/Options.h"
#include "engine/assets/AssetStore.h"
#include "engine/device/LocalServices.h"
#include "engine/draw/Bitmap.h"
#include "engine/scene/Scene.h"
#include "platform/audio/OpenAlMixer.h"
#include "platform/files/DataFolder.h"
#include "platform/gl/GlRenderer.h"
#include "platform/process/Environment.h"
#include "platform/process/FramePacer.h"
#include "platform/process/StopSignals.h"
#include "platform/process/TerminalLog.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/Window.h"

#include <cstdlib>
#include <random>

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

void Play(const Options& options) {
    CatchStopSignals();
    KeepFreedMemory();

    DataFolder files(options.dataFolder ? *options.dataFolder : DataFolder::UsualPath());
    AssetStore assets({FindAssetFolder()});
    Window window(Title, options.windowSize);
    window.SetIcon(Bitmap::Decode(assets.ReadFile(IconAddress), IconAddress));
    GlRenderer renderer;
    TerminalLog log;
    const std::unique_ptr<Mixer> mixer = OpenMixer(log);
    SdlDevice device(files);
    LocalServices services(files, device);
    const ComponentRegistry components = AllComponentTypes();

    Application app({.components = components,
                     .assets = assets,
                     .log = log,
                     .device = device,
                     .files = files,
                     .mixer = *mixer,
                     .ads = services.ads,
                     .social = services.social,
                     .analytics = services.analytics,
                     .notifications = services.notifications,
                     .screenSize = window.PixelSize(),
                     .seed = std::random_device{}(),
                     .renderer = &renderer});
    TheScene().Load(FirstScene);
    RunFrames(app, window);
    app.Quit();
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
} catch (const std::exception& error) {
    fmt::print(stderr, "tuskhold: {}\n", error.what());
    return EXIT_FAILURE;
}
