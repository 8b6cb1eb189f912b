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
    heldReading = ReadClocks();
    TellPause();
    heldReading.reset();
}

void Application::Resume() {
    // The time away is the pause's to pay; only a change of the clock meanwhile is told.
    ReadClocks();
    isPaused = false;
    host.mixer.SetPaused(false);
    Get<Scene>().TellLiveComponents(&Component::OnResume);
}

void Application::Focus(bool hasFocus) {
    Get<Scene>().TellLiveComponents([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void Application::Quit() {
    heldReading = ReadClocks();
    Get<Scene>().TellLiveComponents(&Component::OnQuit);
    Get<Preferences>().Flush();
    heldReading.reset();
}

DateTime Application::Clock() const {
    return heldReading ? heldReading->wall : host.device.Now();
}

ClockReading Application::Reading() const {
    return heldReading.value_or(host.device.Clocks());
}

/// Compares both clocks with their last reading, which this one replaces, and tells at once of a change of the wall
/// clock. Answers the moment of the last reading, in the present clock's terms, when more than a frame's time passed
/// since: a desktop neither pauses a game before its machine sleeps nor when its process is stopped, and the game just
/// finds the time gone. The machine's own clock tells a sleep from a clock that was set; where there is none, the
/// wall clock is taken for both, and a clock set back is no absence.
std::optional<ClockReading> Application::ReadClocks() {
    const ClockReading now = host.device.Clocks();
    const std::optional<ClockReading> last = std::exchange(lastReading, now);
    TellClockChange(now);
    if (!last) {
        return std::nullopt;
    }
    const TimeBetween between = Between(*last, now);
    if (between.passed <= LongestFrameGap) {
        return std::nullopt;
    }
    return ClockReading{now.wall - between.passed, last->boot};
}

/// A time service may step the wall clock by less than the noise at a time. Measured from the clocks as they stood at
/// the last change that was told, or at the first reading, such steps add up until together they are told.
void Application::TellClockChange(const ClockReading& now) {
    const TimeBetween sinceTold = toldReading ? Between(*toldReading, now) : TimeBetween{};
    if (!sinceTold.isMeasured || sinceTold.clockChange != TimeSpan{0}) {
        toldReading = now;
    }
    if (sinceTold.clockChange != TimeSpan{0}) {
        clockChanged.Raise(sinceTold.clockChange);
    }
}

/// An absence between two frames is as if the game had been paused at the first and were resumed at the second.
void Application::TakeFrameGap() {
    if (const std::optional<ClockReading> before = ReadClocks()) {
        heldReading = before;
        TellPause();
        heldReading.reset();
        Resume();
        Focus(true);
    }
}

void Application::TellPause() {
    isPaused = true;
    host.mixer.SetPaused(true);
    Get<Scene>().TellLiveComponents(&Component::OnPause);
    Get<Preferences>().Flush();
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
