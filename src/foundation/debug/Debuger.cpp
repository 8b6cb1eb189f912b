/*
 * Sets the cheat canvas at start, rewrites the frame-rate text from a task, and works out two
 * frame-rate measures. The task loops once a frame and asks for the smoothed measure. Both
 * measures keep their running state in one record fetched from the application, so a call advances
 * that state as well as reading it.
 */
#include "foundation/debug/Debuger.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"

#include <fmt/format.h>

namespace tuskhold {
namespace {

struct FrameRates {
    static constexpr float fpsByDeltatime = 1.5F; ///< Seconds of game time in a window of counting.

    float smoothedDelta = 0;
    float passedTime = 0;
    int frameCount = 0;
    float realtimeFPS = 0;
};

} // namespace

void Debuger::Declare(Fields& fields) {
    fields.Required("CanvasCheat", canvasCheat);
    fields.Required("ObjectFPS", objectFPS);
    fields.Required("TextFPS", textFPS);
    fields.Optional("CanCheat", canCheat);
}

void Debuger::Start() {
    // One that was made on first use, in a scene that has none, has no canvas.
    if (canvasCheat != nullptr) {
        canvasCheat->SetEnabled(canCheat);
    }
}

void Debuger::ShowFPS() {
    objectFPS->SetActive(true);
    // The kept handle stops a second task, which would advance the smoothing twice a frame.
    if (!showfps) {
        showfps = StartTask(RefreshFPS());
    }
}

Task Debuger::RefreshFPS() {
    while (canCheat) {
        textFPS->SetText(fmt::format("{}.00", FramesPerSecond::GetUnscaledFPS()));
        co_await NextFrame();
    }
}

int FramesPerSecond::GetUnscaledFPS() {
    constexpr float Smoothing = 0.1F;
    constexpr float ShortestDelta = 1e-6F;
    float& delta = App().Get<FrameRates>().smoothedDelta;
    // Moves a tenth of the way to the newest delta: starting at 0, a frame of 0.02 s gives 0.002,
    // so the result begins near 500 and sinks towards 50.
    delta += (App().Time().unscaledDelta - delta) * Smoothing;
    return delta < ShortestDelta ? 0 : static_cast<int>(1 / delta);
}

float FramesPerSecond::GetRealtimeFPS() {
    FrameRates& rates = App().Get<FrameRates>();
    ++rates.frameCount;
    rates.passedTime += DeltaTime();
    if (rates.passedTime >= FrameRates::fpsByDeltatime) {
        // Both counters restart at 0 as they are read; 90 frames in 1.5 s give 60.
        rates.realtimeFPS = static_cast<float>(std::exchange(rates.frameCount, 0)) / std::exchange(rates.passedTime, 0);
    }
    return rates.realtimeFPS;
}

} // namespace tuskhold
