/*
 * Runs the start of the game as one coroutine spread over frames, while the bar follows the
 * preload's progress. The early steps set up the device and the services, the later ones show
 * texts, load the game scene and begin the preload. The language call has to run before the first
 * `Localized`, because the localization table fixes its language when it is built. Once a scene
 * has loaded, this object registers with `GameSystem`; `OnInitialEnd` then takes the loading
 * screen away.
 */
#include "foundation/startup/SceneLoaderAsync.h"

#include "boosts/services/AdsSystem.h"
#include "boosts/services/NotificationSystem.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/scene/Fields.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/startup/PreLoadSystem.h"
#include "foundation/tables/LocalizationTable.h"
#include "ui/DpiSystem.h"

namespace tuskhold {
namespace {

constexpr int TargetFrameRate = 60;
constexpr const char* GameScene = "Scene/Game.yaml";

/// The share of the way to the true progress that the bar covers in a frame.
constexpr float BarEasing = 0.35F;

} // namespace

void SceneLoaderAsync::Declare(Fields& fields) {
    fields.Required("SliderProgress", sliderProgress);
    fields.Required("TextLoading", textLoading);
}

void SceneLoaderAsync::Awake() {
    preLoadSystem = &Object().Require<PreLoadSystem>();
    // The loading screen has to outlive the change to the game scene that it waits for.
    Scene::KeepAcrossScenes(Object());
}

void SceneLoaderAsync::Start() {
    StartTask(StartUp());
}

void SceneLoaderAsync::Update() {
    // Each frame closes 35% of the gap that is left: with the progress at 1, the bar goes from 0
    // to 0.35 and then to 0.5775.
    sliderProgress->SetValue(std::lerp(sliderProgress->Value(), preLoadSystem->Progress(), BarEasing));
}

void SceneLoaderAsync::OnInitialEnd() {
    Object().Require<Canvas>().SetEnabled(false);
    Object().SetActive(false);
}

Task SceneLoaderAsync::StartUp() {
    App().SetTargetFrameRate(TargetFrameRate);
    co_await NextFrame();

    DpiSystem::SetDPI();
    co_await NextFrame();

    StartServices();
    co_await NextFrame();

    ResourceStation::Instance();
    co_await NextFrame();

    NotificationSystem::Init();
    ShowTexts();
    TellOfUnreadableRecord();
    co_await NextFrame();

    // Added before the load begins, so that its end cannot be missed. The handler holds `this`, so
    // the object must live as long as scenes can load.
    TheScene().sceneLoaded.Add([this](const std::string& /*address*/) { GameSystem::Instance().Register(*this); });
    co_await NextFrame();

    PlayerPrefsSystem::SetIsLoading(true);
    TheScene().LoadInBackground(GameScene);
    preLoadSystem->Preload();
}

void SceneLoaderAsync::StartServices() {
    if (SocialNetwork& social = App().Outside().social; !social.IsInitialized()) {
        Log::Info("SocialNetwork.Initialize()");
        social.Initialize();
    }

    Log::Info("AdsSystem.Initialize()");
    AdsSystem::Instance().Initialize();

    Log::Info("PlayerDataSystem.Init()");
    PlayerDataSystem::Instance().Init();

    PlayerPrefsSystem::SwitchLanguage();
    App().Get<Fonts>().SetLanguage(EnumName(PlayerPrefsSystem::NowLanguage()));
}

void SceneLoaderAsync::ShowTexts() {
    textLoading->SetText(Localized("Loader_Loading"));
}

void SceneLoaderAsync::TellOfUnreadableRecord() {
    const std::vector<std::string>& kept = PlayerDataSystem::Instance().KeptFiles();
    if (!kept.empty()) {
        // One path to a line, filled into the "{0}" of the message.
        const std::string paths = fmt::format("{}", fmt::join(kept, "\n"));
        TheDevice().ShowMessage(Localized("AppName"), Localized("Loader_UnreadableSave", paths));
    }
}

} // namespace tuskhold
