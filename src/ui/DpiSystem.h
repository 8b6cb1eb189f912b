#pragma once

#include "engine/core/Observers.h"
#include "foundation/core/Singleton.h"

namespace tuskhold {

/// The screen shapes that the interface is laid out for. A value is a hundred times height over width.
enum class eDPI { DPI_4_3 = 133, DPI_16_10 = 160, DPI_16_9 = 178, DPI_18_9 = 200, DPI_195_90 = 217, DPI_21_9 = 233 };

template <>
inline constexpr int HighestEnumValue<eDPI> = static_cast<int>(eDPI::DPI_21_9);

struct DpiValue {
    float CameraSize = 0;
    Vec2 Resolutions{0}; ///< The canvases' reference resolution.
};

class IDpiObserver {
public:
    virtual ~IDpiObserver() = default;
    virtual void UpdateDPI(const DpiValue& dpiValue) = 0;
};

/// Sorts the screen into one of the six shapes, once a run, and tells the canvases.
class DpiSystem : public Singleton<DpiSystem> {
public:
    static void SetDPI();
    static eDPI NowDPI() { return Instance().nowDPI; }
    static DpiValue GetDpiValue();

    /// Tells a new observer at once.
    void Register(IDpiObserver& observer);
    void UnRegister(IDpiObserver& observer) { dpiObservers.Remove(observer); }
    void Notify(const DpiValue& dpiValue) { dpiObservers.Notify(&IDpiObserver::UpdateDPI, dpiValue); }
    void Init() { Notify(GetDpiValue()); }

private:
    eDPI nowDPI = eDPI::DPI_16_9;
    Observers<IDpiObserver> dpiObservers;
};

} // namespace tuskhold
