#include "engine/Application.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/colliders/BoxCollider.h"
#include "engine/core/Error.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/draw/DrawSystem.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/model/Model.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Canvases.h"

namespace tuskhold {

Application::Application(const Host& lender) : host(lender), dice(lender.seed) {
    if (current != nullptr) {
        throw Error("only one application can run at a time");
    }
    current = this;
}

Application::~Application() {
    retired.clear();
    // Youngest first: a service that another used while it was being made is the older of the two.
    while (!ownedServices.empty()) {
        ownedServices.pop_back();
    }
    current = nullptr;
}

void Application::Frame(double seconds) {
    Scene& scene = Get<Scene>();
    Scheduler& scheduler = Get<Scheduler>();
    TakeFrameGap();
    AdvanceTime(seconds);

    scene.FinishPendingLoad();
    scene.StartComponents();

    for (; fixedTimeOwed >= FixedStep; fixedTimeOwed -= FixedStep) {
        BoxCollider::RaiseTriggerEvents();
        scheduler.Resume(Wait::ePoint::FixedStep);
    }

    Get<Input>().BeginFrame();
    Get<Pointers>().Serve();

    scene.UpdateComponents();
    scheduler.Resume(Wait::ePoint::Update);

    Tweens::AdvanceAll();
    Animator::AdvanceAll();
    ModelSocket::FollowAll();
    ParticleSystem::AdvanceAll();

    if (Camera* camera = Camera::Main()) {
        camera->Follow();
    }
    Get<Canvases>().LayOut();

    Get<DrawSystem>().DrawFrame();

    scheduler.Resume(Wait::ePoint::EndOfFrame);
    Get<AudioSystem>().Update(time.unscaledDelta);
    host.mixer.Feed();
    Get<Preferences>().ReportFailures();
    scheduler.Sweep();
    retired.clear();
}

void Application::Pause() {
    isPaused = true;
    host.mixer.SetPaused(true);
    Get<Scene>().TellLiveComponents(&Component::OnPause);
    Get<Preferences>().Flush();
}

void Application::Resume() {
    isPaused = false;
    lastFrameClock = host.device.Now();
    host.mixer.SetPaused(false);
    Get<Scene>().TellLiveComponents(&Component::OnResume);
}

void Application::Focus(bool hasFocus) {
    Get<Scene>().TellLiveComponents([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void Application::Quit() {
    Get<Scene>().TellLiveComponents(&Component::OnQuit);
    Get<Preferences>().Flush();
}

DateTime Application::Clock() const {
    return heldClock.value_or(host.device.Now());
}

/// A desktop does not pause a game before its machine sleeps, nor when its process is stopped: the game just finds the
/// time gone at its next frame. The wall clock tells, since the monotonic one may have stood still with the machine.
/// It is then as if the game had been paused at its last frame and were resumed now. A clock set back is no absence.
void Application::TakeFrameGap() {
    const DateTime now = host.device.Now();
    const std::optional<DateTime> lastFrame = std::exchange(lastFrameClock, now);
    if (!lastFrame || now - *lastFrame <= LongestFrameGap) {
        return;
    }
    heldClock = lastFrame;
    Pause();
    heldClock.reset();
    Resume();
    Focus(true);
}

std::size_t Application::NewSlot() {
    static std::size_t slots = 0;
    return slots++;
}

void Application::Adopt(std::size_t slot, std::shared_ptr<void> service) {
    services.resize(std::max(services.size(), slot + 1));
    services[slot] = service.get();
    ownedServices.push_back(std::move(service));
}

void Application::AdvanceTime(double seconds) {
    const double unscaled = std::clamp(seconds, 0.0, LongestFrame);
    const double scaled = unscaled * time.scale;
    ++time.frame;
    time.now += scaled;
    time.delta = static_cast<float>(scaled);
    time.unscaledDelta = static_cast<float>(unscaled);
    fixedTimeOwed += scaled;
}

} // namespace tuskhold
