#pragma once

#include "engine/core/Observers.h"
#include "engine/tasks/Task.h"
#include "foundation/core/UpdateSystem.h"
#include "foundation/startup/IInitialObserver.h"

namespace tuskhold {

class Camera;

/// The hub of the game scene: it starts the game's systems in order, answers pause, resume and quit, and is how the
/// parts of the game reach each other.
class GameSystem : public UpdateMono<SingletonMono<GameSystem>> {
public:
    void Declare(Fields& fields) override;
    void Start() override;
    void UpdateDo() override;
    void OnPause() override;
    void OnResume() override;
    void OnQuit() override;

    /// Whether the systems have been started. Until then, pause, resume and quit leave the record alone.
    bool IsInit() const { return isInit; }

    void Register(IInitialObserver& observer) { iniObservers.Add(observer); }

    // The camp.
    Camera& CameraMain() const { return *cameraMain; }
    SceneObject& ObjectSea() const { return *objectSea; }

    // The HUD.

    // The boosts.

    // Which layers of the world take taps.
    void SetEventMask(LayerMask mask);
    void OnEventMask(LayerMask mask);
    void OffEventMask(LayerMask mask);
    void SwitchEventMask(LayerMask mask);
    void EnableTapRaycaster(bool isOn);

    /// One short buzz, unless the player has switched them off.
    static void Vibrate();

    static void SaveData();

private:
    Task StartUp();
    void Init();
    void NotifyEnd();
    static void EscapeDo();

    Camera* cameraMain = nullptr;
    SceneObject* objectSea = nullptr;

    Observers<IInitialObserver> iniObservers;
    bool isInit = false;
};

} // namespace tuskhold
