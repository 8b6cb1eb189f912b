#pragma once

#include "engine/core/Observers.h"
#include "engine/tasks/Task.h"
#include "foundation/core/IdMap.h"
#include "foundation/core/UpdateSystem.h"
#include "foundation/startup/IInitialObserver.h"
#include "ui/UIStation.h"
#include "ui/effects/Follow.h"

namespace tuskhold {

class AirshipSystem;
class Boost;
class Camera;
class CameraDrag;
class CanvasMain;
class DragonRiderSystem;
class ExpressSystem;
class GateObject;
class InstructorSystem;
class OfflineSystem;
class ShipObject;
class ShipSpeedUpSystem;
class StationObject;
class TraingBaseObject;
class TrainingObject;
class TreasureSystem;
class WarObject;
class WorldRaycaster;

/// The hub of the game scene: it starts the game's systems in order, answers pause, resume and quit, and is how the
/// parts of the game reach each other.
class GameSystem : public UpdateMono<SingletonMono<GameSystem>>, public IUIOpenObserver {
public:
    GameSystem();
    ~GameSystem() override;

    void Declare(Fields& fields) override;
    void Start() override;
    void UpdateDo() override;
    void OnPause() override;
    void OnResume() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

    /// The camera is locked while any popup is open or queued.
    void SwitchObserver(bool haveAnyPopupOpen) override;

    /// Whether the systems have been started. Until then, pause, resume and quit leave the record alone.
    bool IsInit() const { return isInit; }

    void Register(IInitialObserver& observer) { iniObservers.Add(observer); }

    // The camp.
    Camera& CameraMain() const { return *cameraMain; }
    SceneObject& ObjectSea() const { return *objectSea; }
    tuskhold::TraingBaseObject& TraingBaseObject() const { return *traingBaseObject; }
    tuskhold::ShipObject& ShipObject() const { return *shipObject; }
    tuskhold::GateObject& GateObject() const { return *gateObject; }
    tuskhold::StationObject& StationObject() const { return *stationObject; }
    tuskhold::WarObject& WarObject() const { return *warObject; }
    const IdMap<TrainingObject*>& TrainingObjects() const;

    // The camera; see `CameraDrag`.
    void CameraMove(const Vec3& position) const;
    void CameraFollow(const Vec3& position) const;
    void CameraZoom(float size) const;
    void Camera_Follow_AutoSize(const Vec3& position, float size) const;
    const Vec3& CameraInterval() const;
    void Camera_Idle() const;

    // The HUD.
    Vec3 CoinPos() const;
    Vec3 GemPos() const;
    void RegisterCanvasMain(eFollowedSubject subject, iFollowObserver& icon) const;
    void UnRegisterCanvasMain(eFollowedSubject subject, iFollowObserver& icon) const;
    void ChangeAllTopCanvasLayer(bool change) const;
    void ShowCanvasMain(bool show) const;
    void ShowCanvasTop(bool show) const;
    void CheckExpedtionShowGo() const;

    // The boosts.
    static tuskhold::TreasureSystem& TreasureSystem();
    static tuskhold::DragonRiderSystem& DragonRiderSystem();
    static tuskhold::ExpressSystem& ExpressSystem();
    static tuskhold::InstructorSystem& InstructorSystem();
    static tuskhold::AirshipSystem& AirshipSystem();
    static tuskhold::ShipSpeedUpSystem& ShipSpeedUpSystem();

    /// All of them, in the order in which they are started.
    static std::vector<Boost*> Boosts();

    static tuskhold::OfflineSystem& OfflineSystem();

    // Which layers of the world take taps.
    void SetEventMask(LayerMask mask);
    void OnEventMask(LayerMask mask);
    void OffEventMask(LayerMask mask);
    void SwitchEventMask(LayerMask mask);
    void EnableTapRaycaster(bool isOn);

    /// One short buzz, unless the player has switched them off.
    static void Vibrate();

    /// The save of a pause or a quit; it is also made during play, at least once a minute.
    void SaveData();

private:
    Task StartUp();
    void Init();
    static Task WaitToTipTask();
    void NotifyEnd();
    static void EscapeDo();
    WorldRaycaster& Raycaster() const;

    Camera* cameraMain = nullptr;
    SceneObject* objectSea = nullptr;
    CameraDrag* cameraDrag = nullptr;
    tuskhold::TraingBaseObject* traingBaseObject = nullptr;
    tuskhold::ShipObject* shipObject = nullptr;
    tuskhold::GateObject* gateObject = nullptr;
    tuskhold::StationObject* stationObject = nullptr;
    tuskhold::WarObject* warObject = nullptr;

    CanvasMain* canvasMain = nullptr;

    struct Rewards;
    std::unique_ptr<Rewards> rewards;

    Observers<IInitialObserver> iniObservers;
    bool isInit = false;
    double playedSinceSave = 0; ///< In seconds, by the engine's clock.
};

} // namespace tuskhold
