/*
 * Opens the popups one after another over a running camp, and keeps the longest frame with the
 * popup it belonged to. `Openings` pairs each kind with the request that brings it up, and
 * `OpenEveryPopup` runs the request inside a timed frame, times a slide's worth of others, checks
 * that the popup is open and escapes out of it. The order of the list matters, because the war
 * popup is reached through the map, which is left open for it.
 */
#include "Popups.h"

#include "FullCamp.h"
#include "boosts/Boost.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Error.h"
#include "foundation/GameSystem.h"
#include "ui/UIStation.h"
#include "ui/popups/camp/PopupEpicUpgrades.h"
#include "ui/popups/camp/PopupGate.h"
#include "ui/popups/camp/PopupShip.h"
#include "ui/popups/camp/PopupTraining.h"
#include "ui/popups/camp/PopupTrainingBase.h"
#include "ui/popups/options/PopupOption.h"
#include "ui/popups/options/PopupQuit.h"
#include "ui/popups/options/PopupRate.h"
#include "ui/popups/rewards/OfflinePopups.h"
#include "ui/popups/rewards/PopupAchievements.h"
#include "ui/popups/war/PopupExpedition.h"
#include "ui/popups/war/PopupMap.h"
#include "ui/popups/war/WarResultPopups.h"

namespace tuskhold {
namespace {

/// A little longer than a popup slides.
constexpr int SlideFrames = 28;

struct Opening {
    eUI kind;
    std::function<void()> request;
    bool staysOpen = false;
};

// The request holds copies of `kind` and `open`, because `open` refers to an argument that is gone
// by the time the request runs.
Opening Queued(eUI kind, const UiLineUp::OpenAction& open, bool staysOpen = false) {
    return {kind, [=] { UIStation::Instance().AddToLine(kind, open); }, staysOpen};
}

// Finds the flag when the request runs and not when the list is built, since the map has to be
// open by then. Both events are pushed before the frame steps, so the press and the release arrive
// together.
void TapFirstWar() {
    const Vec2 flag = Spot("//W1/Flag").pixel;
    TheInput().Push(InputEvent::Down(flag));
    TheInput().Push(InputEvent::Up(flag));
}

std::vector<Opening> Openings() {
    const BigAmount sum = 1'234'567'890;
    std::vector<Opening> openings{
        Queued(eUI::EpicUpgrades, &PopupEpicUpgrades::PopShow),
        Queued(eUI::Achievements, &PopupAchievements::PopShow),
        Queued(eUI::TrainingBase, &PopupTrainingBase::PopShow),
        Queued(eUI::Ship, &PopupShip::PopShow),
        Queued(eUI::Gate, &PopupGate::PopShow),
        Queued(eUI::Expedition, &PopupExpedition::PopShow),
        Queued(eUI::Map, &PopupMap::PopShow, true),
        {eUI::MapWar, TapFirstWar},
        Queued(eUI::WarFinish, [] { PopupWarFinish::PopShow("W1", WarReward::Of("W1")); }),
        Queued(eUI::WarFail, [] { PopupWarFail::PopShow("W1"); }),
        Queued(eUI::Offline, [sum] { PopupOffline::PopShow(sum); }),
        Queued(eUI::OfflineReward, [sum] { PopupOfflineReward::PopShow(sum); }),
        Queued(eUI::OfflineEarnings, &PopupOfflineEarnings::PopShow),
        Queued(eUI::Option, &PopupOption::PupShow),
        Queued(eUI::Rate, &PopupRate::PupShow),
        Queued(eUI::Quit, &PopupQuit::PupShow),
        Queued(eUI::Training, [] { PopupTraining::PopShow("T1"); }),
        {eUI::WatchAD, [] { GameSystem::Boosts().front()->SetState(eCoolDownStateNow::Asking); }},
    };
    // A popup template added without an entry above stops the benchmark here. The numbers are
    // compared, not the kinds.
    if (const std::size_t kinds = App().Assets().List("Template/UI/", ".yaml").size(); kinds != openings.size()) {
        throw Error("the game has {} popups, and the benchmark opens {}", kinds, openings.size());
    }
    return openings;
}

} // namespace

WorstFrame OpenEveryPopup(FullCamp& camp) {
    WorstFrame worst;
    for (const auto& [kind, request, staysOpen] : Openings()) {
        // Some requests open their popup on the spot, which in play is part of a frame.
        const double ms = std::max(camp.TimeFrame(request).wholeMs,
                                   std::ranges::max(camp.TimeFrames(SlideFrames), {}, &FrameCost::wholeMs).wholeMs);
        if (!UIStation::IsOpen(kind)) {
            throw Error("the popup {} did not open", EnumName(kind));
        }
        if (ms > worst.ms) {
            worst = {ms, std::string(EnumName(kind))};
        }
        // Repeats until `EscapeDo` answers false, so that the map goes too once the war popup over
        // it has been timed. Each escape is given the time of a slide, unseen.
        while (!staysOpen && UIStation::Instance().EscapeDo()) {
            camp.PlayUnseen(GUIBase::MoveDuration);
        }
    }
    return worst;
}

} // namespace tuskhold
