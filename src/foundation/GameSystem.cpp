#include "foundation/GameSystem.h"

#include "engine/camera/Camera.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/scene/Fields.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/player/PlayerPrefsSystem.h"
#include "foundation/player/ValueSystem.h"
#include "foundation/sound/MusicSystem.h"
#include "foundation/startup/PreLoadSystem.h"

namespace tuskhold {

void GameSystem::Declare(Fields& fields) {
    fields.Required("CameraMain", cameraMain);
    fields.Required("ObjectSea", objectSea);
}

void GameSystem::Start() {
    StartTask(StartUp());
}

/// One step a frame, so that the loading screen keeps moving.
Task GameSystem::StartUp() {
    while (!PreLoadSystem::Preloaded()) {
        co_await NextFrame();
    }
    co_await NextFrame();

    co_await NextFrame();

    co_await NextFrame();

    Init();
    co_await NextFrame();

    co_await NextFrame();

    NotifyEnd();
}

void GameSystem::Init() {
    UpdateSystem::Instance().AddToList(*this);
    ValueSystem::Instance().Init();

    MusicSystem::Instance().PlayBGM(BGMName::BGM, true);
    isInit = true;
}

void GameSystem::NotifyEnd() {
    iniObservers.Notify(&IInitialObserver::OnInitialEnd);
}

void GameSystem::UpdateDo() {
    if (TheInput().BackWentDown()) {
        EscapeDo();
    }
}

void GameSystem::EscapeDo() {}

void GameSystem::OnPause() {
    // Stamping the time of closing before the last absence has been paid would cost the player those earnings.
    if (!isInit) {
        return;
    }
    SaveData();
}

void GameSystem::OnResume() {
    if (!isInit) {
        return;
    }
}

void GameSystem::OnQuit() {
    OnPause();
}

void GameSystem::SaveData() {
    PlayerDataSystem::Instance().SaveData();
}

void GameSystem::Vibrate() {
    constexpr std::chrono::milliseconds Length{10};
    if (!PlayerPrefsSystem::IsCloseVibration()) {
        TheDevice().Vibrate(Length);
    }
}

WorldRaycaster& GameSystem::Raycaster() const {
    return cameraMain->Object().Require<WorldRaycaster>();
}

void GameSystem::SetEventMask(LayerMask mask) {
    Raycaster().SetEventMask(mask);
}

void GameSystem::OnEventMask(LayerMask mask) {
    SetEventMask(Raycaster().EventMask() | mask);
}

void GameSystem::OffEventMask(LayerMask mask) {
    SetEventMask(Raycaster().EventMask() & ~mask);
}

void GameSystem::SwitchEventMask(LayerMask mask) {
    SetEventMask(Raycaster().EventMask() ^ mask);
}

void GameSystem::EnableTapRaycaster(bool isOn) {
    Raycaster().SetEnabled(isOn);
}

} // namespace tuskhold
