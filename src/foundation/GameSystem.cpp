/*
 * Brings the game up step by step and then keeps it running: the start-up task waits for the
 * preload and runs `Init`, after which the frame update answers the back key, refreshes the HUD
 * and saves on a timer. `Init` sets `isInit` last, and pause, resume and quit test it before they
 * save or pay anything. A pause stamps the time of closing and a resume settles the time since, so
 * the two belong together. The remaining methods mostly pass calls on to the scene objects bound
 * in `Declare`, or hand out the boosts kept in `rewards`.
 */
#include "foundation/GameSystem.h"

#include "boosts/AirshipSystem.h"
#include "boosts/DragonRiderSystem.h"
#include "boosts/ExpressSystem.h"
#include "boosts/InstructorSystem.h"
#include "boosts/OfflineSystem.h"
#include "boosts/ShipSpeedUpSystem.h"
#include "boosts/TreasureSystem.h"
#include "boosts/achievements/AchievementManager.h"
#include "boosts/services/NotificationSystem.h"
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
#include "simulation/camera/CameraDrag.h"
#include "simulation/gates/GateObject.h"
#include "simulation/ship/ShipObject.h"
#include "simulation/station/StationObject.h"
#include "simulation/training/TraingBaseObject.h"
#include "simulation/war/WarObject.h"
#include "tutorial/TutorialSystem.h"
#include "ui/DpiSystem.h"
#include "ui/UIStation.h"
#include "ui/hud/CanvasMain.h"

namespace tuskhold {
namespace {

/// Nothing pauses a game on a desktop before a crash or a kill, so what is played is saved as it goes.
constexpr double SecondsBetweenSaves = 60;

} // namespace

// The types need `tuskhold::` because inside `GameSystem` the plain names find the accessors of
// the same name.
struct GameSystem::Rewards {
    tuskhold::TreasureSystem treasureSystem;
    tuskhold::DragonRiderSystem dragonRiderSystem;
    tuskhold::ExpressSystem expressSystem;
    tuskhold::InstructorSystem instructorSystem;
    tuskhold::AirshipSystem airshipSystem;
    tuskhold::ShipSpeedUpSystem shipSpeedUpSystem;
    tuskhold::OfflineSystem offlineSystem;
};

GameSystem::GameSystem() : rewards(std::make_unique<Rewards>()) {}

// Defined here, where `Rewards` is complete, since the `unique_ptr` cannot delete a type that is
// merely declared.
GameSystem::~GameSystem() = default;

void GameSystem::Declare(Fields& fields) {
    // The pointers are null until these fields are read, and the methods that forward to them do
    // not test for that.
    fields.Required("CameraMain", cameraMain);
    fields.Required("CanvasMain", canvasMain);
    fields.Required("ObjectSea", objectSea);
    fields.Required("CameraDrag", cameraDrag);
    fields.Required("TraingBaseObject", traingBaseObject);
    fields.Required("ShipObject", shipObject);
    fields.Required("GateObject", gateObject);
    fields.Required("StationObject", stationObject);
    fields.Required("WarObject", warObject);
}

void GameSystem::Start() {
    StartTask(StartUp());
}

/// One step a frame, so that the loading screen keeps moving.
Task GameSystem::StartUp() {
    while (!PreLoadSystem::Preloaded()) {
        co_await NextFrame();
    }
    TutorialSystem::Instance().Initialize(PlayerDataSystem::Instance().GetFeatureTip());
    co_await NextFrame();

    TutorialSystem::Instance().CheckTipReward();
    co_await NextFrame();

    DpiSystem::Instance().Init();
    co_await NextFrame();

    Init();
    co_await NextFrame();

    // Runs beside this task instead of being awaited, so an open popup does not hold back
    // `NotifyEnd`.
    StartTask(WaitToTipTask());
    co_await NextFrame();

    NotifyEnd();
    co_await NextFrame();

    Log::Info("Ready to play.");
}

// Has no `co_await`, so no frame passes between joining the update list and setting `isInit`.
void GameSystem::Init() {
    UpdateSystem::Instance().AddToList(*this);
    UIStation::Instance().RegisterUIOpen(*this);
    ValueSystem::Instance().Init();
    AchievementManager::Instance().Initialize();

    traingBaseObject->Init();
    shipObject->Init();
    gateObject->Init();
    warObject->Init();

    // Started by itself because `Boosts` leaves it out.
    OfflineSystem().Init();
    for (Boost* boost : Boosts()) {
        boost->Init();
    }

    MusicSystem::Instance().PlayBGM(BGMName::BGM, true);
    // Set last, so that if a step above throws, the pause and quit handlers still leave the record
    // alone.
    isInit = true;
}

// Looks once a frame until no popup is open, and asks about the tutorial only then, since one may
// have begun during the wait.
Task GameSystem::WaitToTipTask() {
    while (UIStation::HaveAnyPopupOpen()) {
        co_await NextFrame();
    }
    if (TutorialSystem& tutorial = TutorialSystem::Instance(); !tutorial.IsTeaching()) {
        tutorial.ActiveTipTask();
    }
}

void GameSystem::NotifyEnd() {
    iniObservers.Notify(&IInitialObserver::OnInitialEnd);
}

void GameSystem::UpdateDo() {
    if (TheInput().BackWentDown()) {
        EscapeDo();
    }
    canvasMain->NotifyChange();

    // Unscaled time keeps the interval the same when the game is slowed or sped up. At 59.99
    // seconds a frame of 0.02 makes 60.01, which saves; `SaveData` then starts again from 0 and
    // drops the extra 0.01.
    playedSinceSave += App().Time().unscaledDelta;
    if (playedSinceSave >= SecondsBetweenSaves) {
        SaveData();
    }
}

void GameSystem::EscapeDo() {
    // It would close the popup whose button the tutorial is about to ask for.
    if (TutorialSystem::Instance().IsTeaching()) {
        return;
    }
    // A popup that throws must not cost the frame its HUD refresh and its timed save, which come
    // after this call in `UpdateDo`.
    try {
        UIStation::Instance().EscapeDo();
    } catch (const std::exception& failure) {
        Log::Error("The back key failed: {0}", failure.what());
    }
}

void GameSystem::OnPause() {
    // Stamping the time of closing before the last absence has been paid would cost the player those earnings.
    if (!isInit) {
        return;
    }
    // Saved before the notifications are dealt with, so a failure there cannot lose the record.
    SaveData();
    NotificationSystem::DoPush();
}

void GameSystem::OnResume() {
    // The pause before `Init` stamped nothing, so its resume has nothing to settle.
    if (!isInit) {
        return;
    }
    OfflineSystem().MathOffline();
    warObject->UpdateCD();
}

// Losing the focus does nothing here; the notifications are pushed by `OnPause`.
void GameSystem::OnFocus(bool hasFocus) {
    if (hasFocus) {
        NotificationSystem::CancelPush();
    }
}

void GameSystem::OnQuit() {
    if (!App().IsPaused()) {
        OnPause();
        return;
    }
    // The pause has stamped the time of closing. To stamp it again would count the time since then as played, and
    // never pay it; so only a save of the pause that failed is made again.
    if (PlayerDataSystem& record = PlayerDataSystem::Instance(); isInit && record.LastSaveFailed()) {
        // Paused at 12:00 and quit at 12:30, the record has to keep 12:00, or the player would
        // lose half an hour of earnings.
        record.Save();
    }
}

void GameSystem::SaveData() {
    // Reset before the save, so that one that throws is tried again after a full interval and not
    // in the next frame. A save made from elsewhere also puts off the timed one.
    playedSinceSave = 0;
    PlayerDataSystem::Instance().SaveData();
}

void GameSystem::Vibrate() {
    constexpr std::chrono::milliseconds Length{10};
    if (!PlayerPrefsSystem::IsCloseVibration()) {
        TheDevice().Vibrate(Length);
    }
}

const IdMap<TrainingObject*>& GameSystem::TrainingObjects() const {
    return traingBaseObject->TrainingObjects();
}

void GameSystem::SwitchObserver(bool haveAnyPopupOpen) {
    if (haveAnyPopupOpen) {
        cameraDrag->CameraLock();
    } else {
        cameraDrag->CameraUnLock();
    }
}

// This and the calls like it can be `const` because they change the object pointed to, not the
// pointer held here.
void GameSystem::CameraMove(const Vec3& position) const {
    cameraDrag->CameraMove(position);
}

void GameSystem::CameraFollow(const Vec3& position) const {
    cameraDrag->CameraFollow(position);
}

void GameSystem::CameraZoom(float size) const {
    cameraDrag->CameraAutoZoom(size);
}

void GameSystem::Camera_Follow_AutoSize(const Vec3& position, float size) const {
    cameraDrag->Camera_Follow_AutoSize(position, size);
}

const Vec3& GameSystem::CameraInterval() const {
    return cameraDrag->Interval();
}

// Makes the same call as `SwitchObserver` does when no popup is open, but does not ask whether one
// is.
void GameSystem::Camera_Idle() const {
    cameraDrag->CameraUnLock();
}

Vec3 GameSystem::CoinPos() const {
    return canvasMain->CoinPosition();
}

Vec3 GameSystem::GemPos() const {
    return canvasMain->GemPosition();
}

void GameSystem::RegisterCanvasMain(eFollowedSubject subject, iFollowObserver& icon) const {
    canvasMain->Register(subject, icon);
}

void GameSystem::UnRegisterCanvasMain(eFollowedSubject subject, iFollowObserver& icon) const {
    canvasMain->UnRegister(subject, icon);
}

void GameSystem::ChangeAllTopCanvasLayer(bool change) const {
    canvasMain->ChangeAllTopCanvasLayer(change);
}

void GameSystem::ShowCanvasMain(bool show) const {
    canvasMain->ShowCanvasMain(show);
}

void GameSystem::ShowCanvasTop(bool show) const {
    canvasMain->ShowCanvasTop(show);
}

void GameSystem::CheckExpedtionShowGo() const {
    canvasMain->CheckExpedtionShowGo();
}

// The boost accessors are static and go through `Instance()`, so they need a live `GameSystem`,
// and their references last no longer than it does.
TreasureSystem& GameSystem::TreasureSystem() {
    return Instance().rewards->treasureSystem;
}

DragonRiderSystem& GameSystem::DragonRiderSystem() {
    return Instance().rewards->dragonRiderSystem;
}

ExpressSystem& GameSystem::ExpressSystem() {
    return Instance().rewards->expressSystem;
}

InstructorSystem& GameSystem::InstructorSystem() {
    return Instance().rewards->instructorSystem;
}

AirshipSystem& GameSystem::AirshipSystem() {
    return Instance().rewards->airshipSystem;
}

ShipSpeedUpSystem& GameSystem::ShipSpeedUpSystem() {
    return Instance().rewards->shipSpeedUpSystem;
}

// `Init` starts the boosts in this order. The list is built anew for each call, but its pointers
// lead to the same objects in `rewards`.
std::vector<Boost*> GameSystem::Boosts() {
    return {&TreasureSystem(),   &DragonRiderSystem(), &ExpressSystem(),
            &InstructorSystem(), &AirshipSystem(),     &ShipSpeedUpSystem()};
}

OfflineSystem& GameSystem::OfflineSystem() {
    return Instance().rewards->offlineSystem;
}

// The raycaster has to sit on the same object as the main camera.
WorldRaycaster& GameSystem::Raycaster() const {
    return cameraMain->Object().Require<WorldRaycaster>();
}

void GameSystem::SetEventMask(LayerMask mask) {
    Raycaster().SetEventMask(mask);
}

// Adds layers and keeps those already on: 0101 with 0010 gives 0111.
void GameSystem::OnEventMask(LayerMask mask) {
    SetEventMask(Raycaster().EventMask() | mask);
}

// Takes layers away and ignores those already off: 0111 without 0010 gives 0101.
void GameSystem::OffEventMask(LayerMask mask) {
    SetEventMask(Raycaster().EventMask() & ~mask);
}

// Flips each layer in `mask`, so 0111 with 0110 gives 0001, and a second call with the same mask
// restores 0111.
void GameSystem::SwitchEventMask(LayerMask mask) {
    SetEventMask(Raycaster().EventMask() ^ mask);
}

void GameSystem::EnableTapRaycaster(bool isOn) {
    Raycaster().SetEnabled(isOn);
}

} // namespace tuskhold
