#include "FullCamp.h"

#include "boosts/ExpressSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/Error.h"
#include "engine/draw/DrawSystem.h"
#include "foundation/GameSystem.h"
#include "foundation/player/ValueSystem.h"
#include "harness/Records.h"
#include "simulation/camera/CameraDrag.h"
#include "simulation/orc/Orc.h"

namespace tuskhold {
namespace {

constexpr double UnseenFrameSeconds = 0.1;

/// Long enough for an orc to visit every ground and graduate, so that the crowd has spread as it does in play.
constexpr double SettlingSeconds = 240;
constexpr double LongestFilling = 600;

/// The glyphs and the memory that the unseen frames called for are taken in during these.
constexpr int WarmUpFrames = 10;

/// The orcs beyond the cap take at least this long to land, so that they walk apart. None is turned away sooner.
constexpr double LandingSeconds = 5;

std::vector<Orc*> Orcs() {
    return GameSystem::Instance().Object().GetInChildren<Orc>();
}

int OrcsInside() {
    return ValueSystem::Instance().OrcCount();
}

/// Moves the camera there, and counts the triangles of the world that it sees.
std::size_t LookAt(Vec2 place) {
    GameSystem::Instance().CameraMove({place.x, 0, place.y});
    Camera::Main()->Follow();
    Triangles seen;
    App().Get<DrawSystem>().BuildList().PlaceWorld(seen);
    return seen.FaceCount();
}

double Milliseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

} // namespace

void FullCamp::Relay::Draw(const DrawList& list) {
    listArrival = Clock::now();
    if (isDrawing) {
        target.Draw(list);
    }
}

FullCamp::FullCamp(eSystemLanguage language)
    : game({.record = Records::TopLevel(), .language = language, .renderer = &relay}) {
    crowd = UsualCrowd;
    PlayUnseen(SettlingSeconds);
    Populate(UsualCrowd);
}

void FullCamp::Populate(int orcs) {
    crowd = orcs;
    PlayUnseen(5 * LandingSeconds);
    for (double waited = 0; !ValueSystem::Instance().IsOrcCountFull(); waited += UnseenFrameSeconds) {
        if (waited > LongestFilling) {
            throw Error("the camp does not fill: {}", Describe());
        }
        PlayUnseen(UnseenFrameSeconds);
    }
    LookAtBusiestSpot();
}

FrameCost FullCamp::TimeFrame(const std::function<void()>& deed) {
    const Clock::time_point start = Clock::now();
    if (deed) {
        deed();
    }
    LandRecruits(Game::FrameSeconds);
    game.Step();
    GlRenderer::WaitUntilDrawn();
    return {Milliseconds(relay.listArrival - start), Milliseconds(Clock::now() - start), relay.LastFrame()};
}

std::vector<FrameCost> FullCamp::TimeFrames(int count) {
    std::vector<FrameCost> costs(count);
    std::ranges::generate(costs, [this] { return TimeFrame(); });
    return costs;
}

std::string FullCamp::Describe() const {
    return fmt::format("{} orcs inside and {} outside, seen at x {:.0f}, z {:.0f}", OrcsInside(),
                       std::ssize(Orcs()) - OrcsInside(), spot.x, spot.y);
}

void FullCamp::PlayUnseen(double seconds) {
    relay.isDrawing = false;
    for (long left = std::lround(seconds / UnseenFrameSeconds); left > 0; --left) {
        LandRecruits(UnseenFrameSeconds);
        game.Step(UnseenFrameSeconds);
    }
    relay.isDrawing = true;
}

void FullCamp::LandRecruits(double seconds) {
    // With the gates' boost a graduate's place is taken at once. Without it about ten stay empty.
    if (!GameSystem::ExpressSystem().IsAct()) {
        GameSystem::ExpressSystem().DoActive();
    }
    landingsDue += seconds * (crowd - ValueSystem::MaxOrcCount) / LandingSeconds;
    auto missing = crowd - std::ssize(GameSystem::Instance().Object().Children());
    for (; landingsDue >= 1; --landingsDue) {
        if (missing-- > 0) {
            Orc::Spawn(false);
        }
    }
}

/// Tries a coarse grid over all the ground that orcs stand on, and then a fine one around the best of that.
void FullCamp::LookAtBusiestSpot() {
    constexpr float CoarseStep = 20;
    constexpr float FineStep = 5;
    std::size_t most = 0;
    const auto search = [&](const Box2& area, float step) {
        const glm::ivec2 steps = glm::ceil(area.Size() / step);
        for (int row = 0; row <= steps.y; ++row) {
            for (int column = 0; column <= steps.x; ++column) {
                const Vec2 place = area.min + Vec2(column, row) * step;
                if (const std::size_t triangles = LookAt(place); triangles > most) {
                    most = triangles;
                    spot = place;
                }
            }
        }
    };
    TheScene().FindComponent<CameraDrag>()->ZoomTo(CameraDrag::MaxSize);
    Box2 trodden = Box2::Empty();
    for (const Orc* orc : Orcs()) {
        trodden.TakeIn({orc->Position().x, orc->Position().z});
    }
    search(trodden, CoarseStep);
    search(Box2{spot, spot}.Grown(CoarseStep - FineStep), FineStep);
    LookAt(spot);
    TimeFrames(WarmUpFrames);
}

} // namespace tuskhold
