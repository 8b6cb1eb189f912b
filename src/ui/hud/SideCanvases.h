#pragma once

#include "engine/scene/Component.h"
#include "foundation/cooldown/CoolDownSystem.h"

#include <array>

namespace tuskhold {

class Boost;
class Button;
class CustomGridLayout;
class Text;

/// The column of the boosts that are on offer, above the button for the offline earnings.
class CanvasRight : public Component, public ICoolDownObserver {
public:
    void Declare(Fields& fields) override;
    void Start() override;
    void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;

private:
    struct Slot {
        SceneObject* placeholder = nullptr;
        Button* button = nullptr;
    };

    Slot& SlotOf(const Boost& boost);

    CustomGridLayout* customGridLayout = nullptr;
    Button* offline = nullptr;
    std::array<Slot, 6> slots; ///< In the order of `eRewardStyle`.
};

/// The countdowns of the boosts that are in effect.
class CanvasLeft : public Component, public ICoolDownObserver, public IActiveTimeObserver {
public:
    void Declare(Fields& fields) override;
    void Start() override;
    void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;
    void OnActTime(eCoolDownStateNow stateNow, double second, std::type_index type) override;

private:
    struct Countdown {
        SceneObject* placeholder = nullptr;
        Text* text = nullptr;
    };

    const Countdown& CountdownOf(std::type_index type) const;

    CustomGridLayout* customGridLayout = nullptr;
    Countdown gate;
    Countdown drill;
};

} // namespace tuskhold
