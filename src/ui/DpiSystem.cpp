/*
 * Sorts the screen by height over width into a row of a table, and gives observers that row's
 * canvas resolution. SetDPI stores the shape but tells nobody, so it should run before observers
 * register, or be followed by Init.
 */
#include "ui/DpiSystem.h"

#include "engine/core/Log.h"

#include <cmath>

namespace tuskhold {
namespace {

struct Shape {
    eDPI dpi;
    int highestRatio;
    DpiValue value;
};

// Must stay sorted by highestRatio for the binary search. The last row takes any ratio, so the
// search always finds one.
constexpr std::array<Shape, 6> DpiValues{{
    {eDPI::DPI_4_3, 133, {9.6F, {1440, 1920}}},
    {eDPI::DPI_16_10, 160, {9.6F, {1200, 1920}}},
    {eDPI::DPI_16_9, 178, {9.6F, {1080, 1920}}},
    {eDPI::DPI_18_9, 200, {11.5F, {1150, 2300}}},
    {eDPI::DPI_195_90, 232, {11.7F, {1080, 2340}}},
    {eDPI::DPI_21_9, std::numeric_limits<int>::max(), {13.43F, {1150, 2686}}},
}};

constexpr std::string_view Separator = "============================================";

} // namespace

void DpiSystem::SetDPI() {
    // A window has no notch, so all of it is safe.
    const glm::ivec2 screen = App().ScreenSize();
    Log::Info("{0}", Separator);
    Log::Info("safeArea: {0} : {1}", screen.y, screen.x);
    Log::Info("normal: {0} : {1}", screen.y, screen.x);

    // A screen of 1080 by 1920 gives 177.8, rounded to 178, which is still DPI_16_9; 1080 by 2340
    // gives 217, which goes to DPI_195_90.
    const auto ratio = static_cast<int>(std::lrint(100.0 * (static_cast<float>(screen.y) / screen.x)));
    const auto* shape = std::ranges::lower_bound(DpiValues, ratio, {}, &Shape::highestRatio);
    Instance().nowDPI = shape->dpi;

    Log::Info("{0}, @dpi = {1}", ratio, EnumName(shape->dpi));
    Log::Info("{0}", Separator);
}

DpiValue DpiSystem::GetDpiValue() {
    return std::ranges::find(DpiValues, NowDPI(), &Shape::dpi)->value;
}

void DpiSystem::Register(IDpiObserver& observer) {
    if (dpiObservers.Add(observer)) {
        observer.UpdateDPI(GetDpiValue());
    }
}

} // namespace tuskhold
