/*
 * Shows boosts in two side columns, driven by cooldown notices. The right column offers boosts and
 * passes taps on to them; the left one counts down the two that run for a time. Both switch
 * placeholders on or off and then ask the grid layout to move the real buttons after them. A
 * notice carries just the boost's type, which is turned back into a slot or a countdown here.
 */
#include "ui/hud/SideCanvases.h"

#include "boosts/DragonRiderSystem.h"
#include "boosts/ExpressSystem.h"
#include "boosts/InstructorSystem.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/core/Common.h"
#include "ui/Feedback.h"
#include "ui/hud/CustomGridLayout.h"
#include "ui/hud/PopupButton.h"
#include "ui/popups/rewards/OfflinePopups.h"

namespace tuskhold {
namespace {

struct SlotFields {
    std::string_view placeholder;
    std::string_view button;
};

// Entry i names the scene fields of slot i, so the order must follow `eRewardStyle` from
// `Treasure` on. A swapped pair would put a boost's state on another one's button.
constexpr std::array<SlotFields, 6> BoostFields{
    {{"Box", "box"}, {"Dragon", "dragon"}, {"Gate", "gate"}, {"Drill", "drill"}, {"Ship", "ship"}, {"War", "war"}}};

// Finds the boost by its dynamic type. The type must belong to one of the listed boosts, because
// the result is dereferenced directly.
const Boost& BoostOf(std::type_index type) {
    const std::vector<Boost*> boosts = GameSystem::Boosts();
    return **std::ranges::find(boosts, type, [](const Boost* boost) { return std::type_index(typeid(*boost)); });
}

} // namespace

void CanvasRight::Declare(Fields& fields) {
    fields.Required("CustomGridLayout", customGridLayout);
    fields.Required("offline", offline);
    for (std::size_t index = 0; index < slots.size(); ++index) {
        fields.Required(BoostFields[index].placeholder, slots[index].placeholder);
        fields.Required(BoostFields[index].button, slots[index].button);
    }
}

void CanvasRight::Start() {
    QueueOnTap(*offline, eUI::OfflineEarnings, &PopupOfflineEarnings::PopShow);
    for (Boost* boost : GameSystem::Boosts()) {
        SlotOf(*boost).button->clicked.Add([boost] {
            Feedback();
            boost->DoAsk();
        });
        boost->RegisterCD(*this);
    }
}

void CanvasRight::OnCD(eCoolDownStateNow stateNow, std::type_index type) {
    SceneObject& placeholder = *SlotOf(BoostOf(type)).placeholder;
    // The dragon rider has to land before it can be tapped, so its offer stays hidden at first
    // when it becomes available.
    const bool isLanding = type == typeid(DragonRiderSystem) && stateNow == eCoolDownStateNow::Available;
    placeholder.SetActive(!isLanding &&
                          (stateNow == eCoolDownStateNow::Available || stateNow == eCoolDownStateNow::Asking));
    if (isLanding) {
        Common::Timer(DragonRider::LandingSeconds, [this, &placeholder] {
            placeholder.SetActive(true);
            // The layout pass requested below belongs to the hidden state, so the late appearance
            // needs one of its own.
            customGridLayout->UpdatePos();
        });
    }
    customGridLayout->UpdatePos();
}

CanvasRight::Slot& CanvasRight::SlotOf(const Boost& boost) {
    // The distance from `Treasure` is the index: `Treasure` itself gives 0 and the next style 1. A
    // style outside the six slots makes `at` throw.
    return slots.at(static_cast<int>(boost.RewardStyle()) - static_cast<int>(eRewardStyle::Treasure));
}

void CanvasLeft::Declare(Fields& fields) {
    fields.Required("CustomGridLayout", customGridLayout);
    fields.Required("Gate", gate.placeholder);
    fields.Required("TextGateTime", gate.text);
    fields.Required("Drill", drill.placeholder);
    fields.Required("TextDrillTime", drill.text);
}

void CanvasLeft::Start() {
    for (Boost* boost : std::array<Boost*, 2>{&GameSystem::ExpressSystem(), &GameSystem::InstructorSystem()}) {
        boost->RegisterCD(*this);
        boost->RegisterActTime(*this);
    }
}

void CanvasLeft::OnCD(eCoolDownStateNow stateNow, std::type_index type) {
    // The countdown is on view just while the boost is in effect; every other state removes it.
    CountdownOf(type).placeholder->SetActive(stateNow == eCoolDownStateNow::Active);
    customGridLayout->UpdatePos();
}

void CanvasLeft::OnActTime(eCoolDownStateNow stateNow, double second, std::type_index type) {
    // Other states and negative times leave the last text standing. Fractions are cut off, so 75.9
    // seconds are shown as 75.
    if (stateNow == eCoolDownStateNow::Active && second >= 0) {
        CountdownOf(type).text->SetText(Common::TimeStringHMS(static_cast<int>(second)));
    }
}

const CanvasLeft::Countdown& CanvasLeft::CountdownOf(std::type_index type) const {
    // `Start` registers with two boosts alone, so whatever is not the express is the instructor. A
    // third registration would need its own case here.
    return type == typeid(ExpressSystem) ? gate : drill;
}

} // namespace tuskhold
