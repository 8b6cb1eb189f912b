/*
 * Runs the tutorial as a loop over table rows. `ActiveTipTask` picks a group's first row, `Begin`
 * makes it `currStep` and schedules `DoTask` for the end of the frame, and `DoTask` performs its
 * event. A matching `DoneStep` then undoes the step's effects, records its flags and passes the
 * next key to `NextStep`, which begins again or stops. `currStep` is what reports are checked
 * against, and `featureTip` decides which groups and steps are due.
 */
#include "tutorial/TutorialSystem.h"

#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "tutorial/TutorialEvents.h"

#include <algorithm>
#include <charconv>

namespace tuskhold {
namespace {

const TutorialTable& Steps() {
    return ResourceStation::LoadJson<TutorialTable>();
}

/// "None", or such as "UnlockTraining, GameOpening".
std::string NamesOf(eFeatureTip tips) {
    std::string names;
    // Flags outside this list are not named, so a value made up of such flags alone reads as
    // "None".
    for (const auto tip : {eFeatureTip::UnlockTraining, eFeatureTip::UpgradeCapacity, eFeatureTip::GameOpening}) {
        if (Common::IsFlagTrue(tips, tip)) {
            names.append(names.empty() ? "" : ", ").append(EnumName(tip));
        }
    }
    return names.empty() ? std::string(EnumName(eFeatureTip::None)) : names;
}

} // namespace

void TutorialSystem::Initialize(eFeatureTip tips) {
    Log::Error("FeatureTip = {0}", NamesOf(tips));
    // Must be set before `IsUnforce`, which reads it.
    featureTip = tips;
    if (!IsUnforce()) {
        TutorialEvents::BeginOpening();
    }
}

bool TutorialSystem::CheckTipReward() const {
    return std::ranges::any_of(Steps().Tasks(), [this](const auto& group) {
        // A group whose id is no number is skipped.
        const std::optional<eFeatureTip> tip = ParseTip(group.first);
        return tip && HadTip(*tip) && !std::ranges::all_of(group.second, &std::string::empty, &TutorialData::Reward);
    });
}

void TutorialSystem::ActiveTipTask() {
    for (const auto& [id, steps] : Steps().Tasks()) {
        const std::optional<eFeatureTip> tip = ParseTip(id);
        if (tip && !HadTip(*tip) && CheckPreCondition(steps.front())) {
            Begin(steps.front());
            return;
        }
    }
}

void TutorialSystem::ActiveTipTask(eFeatureTip tip) {
    if (HadTip(tip)) {
        return;
    }
    // Groups are keyed by the flag's number padded to eight digits, so a flag of value 2 looks up
    // "00000002".
    const TutorialData& entry = Steps().Tasks().at(fmt::format("{:08}", static_cast<int>(tip))).front();
    // `ID` names the group, not the row, so a group already running is not restarted from
    // whichever step it has reached.
    if (entry.ID != currStep.ID && CheckPreCondition(entry)) {
        Begin(entry);
    }
}

void TutorialSystem::ActiveTipTask(std::string_view tipName) {
    if (const std::optional<eFeatureTip> tip = EnumFromName<eFeatureTip>(tipName)) {
        ActiveTipTask(*tip);
    }
}

void TutorialSystem::DoneStep(std::string_view condition) {
    if (!IsTeaching() || condition != currStep.TouchCondition) {
        return;
    }
    // Copied, because `NextStep` replaces `currStep` while the finished row's fields are still in
    // use.
    const TutorialData done = currStep;
    // Comes before the flags are recorded, so `Finish` cannot count on this step's own `TouchTip`.
    TutorialEvents::Finish(done.TouchCondition, stage);
    if (!done.TouchTip.empty()) {
        TouchTip(ParseTip(done.TouchTip).value_or(eFeatureTip::None));
    }
    stage.HideFinger();
    NextStep(done.NextStep);
}

bool TutorialSystem::CheckPreCondition(const TutorialData& step) const {
    return step.HadTip.empty() || HadTip(ParseTip(step.HadTip).value_or(eFeatureTip::None));
}

std::optional<int> TutorialSystem::ConverToIntValue(std::string_view text) {
    int value = 0;
    const auto [stop, failure] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be consumed: "00000002" gives 2, while "12a" and "" fail.
    if (failure != std::errc{} || stop != text.end()) {
        Log::Error("tip id : {0} Try Parse error !!!", text);
        return std::nullopt;
    }
    return value;
}

std::optional<eFeatureTip> TutorialSystem::ParseTip(std::string_view text) {
    const std::optional<int> value = ConverToIntValue(text);
    return value ? std::optional(static_cast<eFeatureTip>(*value)) : std::nullopt;
}

void TutorialSystem::Begin(const TutorialData& step) {
    // Set right away rather than with the event, so `IsTeaching` and the check for a running group
    // hold from this moment.
    currStep = step;
    After(EndOfFrame(), [this, step] { DoTask(step); });
}

void TutorialSystem::DoTask(const TutorialData& step) {
    // Such a step is finished without performing its event, provided the current step still waits
    // for the same condition.
    if (!step.TouchParameter2.empty() && step.TouchCondition == currStep.TouchCondition) {
        DoneStep(step.TouchCondition);
    } else {
        TutorialEvents::Perform(step, stage);
    }
}

void TutorialSystem::TouchTip(eFeatureTip tip) {
    if (HadTip(tip)) {
        return;
    }
    // Flags add up: 1 followed by 2 gives 3, and the combined value is what gets saved.
    featureTip = featureTip | tip;
    Log::Error("TouchTip({0}) : {1}", NamesOf(tip), NamesOf(featureTip));
    PlayerDataSystem::Instance().SetFeatureTip(featureTip);
}

void TutorialSystem::NextStep(const std::string& key) {
    TutorialData next = Steps().Data(key);
    next.Step = key;
    if (!key.empty() && CheckPreCondition(next)) {
        Begin(next);
    } else {
        // A row that is not yet due lands here too: it becomes current, but its event is not
        // scheduled.
        currStep = std::move(next);
    }
}

} // namespace tuskhold
