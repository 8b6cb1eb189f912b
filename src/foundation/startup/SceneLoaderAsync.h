#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "foundation/startup/IInitialObserver.h"

namespace tuskhold {

class PreLoadSystem;
class Slider;
class Text;

/// The first thing that runs: it starts the services, one step a frame, loads the game scene, and keeps the loading
/// screen up until `GameSystem` is ready.
class SceneLoaderAsync : public Component, public IInitialObserver {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnInitialEnd() override;

private:
    Task StartUp();
    static void StartServices();
    static void TellOfUnreadableRecord();
    void ShowTexts();

    PreLoadSystem* preLoadSystem = nullptr;
    Slider* sliderProgress = nullptr;
    Text* textLoading = nullptr;
};

} // namespace tuskhold
