#include "pacing/Hands.h"

#include "boosts/Boost.h"
#include "engine/input/PointerRelay.h"
#include "engine/widgets/Button.h"
#include "harness/Game.h"
#include "ui/UIStation.h"
#include "ui/popups/camp/ElementEpicUpgrades.h"
#include "ui/popups/camp/PopupEpicUpgrades.h"
#include "ui/popups/camp/PopupGate.h"
#include "ui/popups/camp/PopupShip.h"
#include "ui/popups/camp/PopupTraining.h"
#include "ui/popups/camp/PopupTrainingBase.h"
#include "ui/popups/rewards/PopupAchievements.h"
#include "ui/popups/war/PopupExpedition.h"
#include "ui/widgets/UnlockRow.h"

namespace tuskhold {
namespace {

/// The longest frame that divides the ship's landing interval, so that landings take their true time.
constexpr double FrameSeconds = 0.25;

constexpr int RestFrames = 4;

/// No popup takes this long to come or go.
constexpr int PatientFrames = 40;

template <class Row>
SceneObject& Nth(SceneObject& popup, int row) {
    return popup.GetInChildren<Row>().at(row)->Object();
}

/// Taps the one button that shows in a row: down, up, and the click. Some act as they go down, and the others on the
/// click, as the hold-to-repeat buttons of a list do.
void Press(SceneObject& row) {
    const std::vector<Button*> buttons = row.GetInChildren<Button>();
    const auto shown = std::ranges::find_if(buttons, &SceneObject::IsActiveInHierarchy, &Button::Object);
    if (shown == buttons.end() || !(*shown)->IsInteractable()) {
        throw Error("{} has no button to press", row.Path());
    }
    if (auto* relay = (*shown)->Object().Get<PointerRelay>()) {
        relay->OnPress({});
        relay->OnRelease({});
    }
    (*shown)->OnTap({});
}

} // namespace

void Hands::Step() {
    const BigAmount before = Balance(ItemType::Money);
    game.Step(FrameSeconds);
    diary.NoteFrame(FrameSeconds, (Balance(ItemType::Money) - before).ToDouble());
}

void Hands::CloseAll() {
    shown = {eUI::None, ""};
    for (int frame = 0; UIStation::HaveAnyPopupOpen(); ++frame) {
        if (frame == PatientFrames) {
            throw Error("a popup does not close");
        }
        UIStation::Instance().EscapeDo();
        Step();
    }
}

void Hands::Await(eUI popup) {
    for (int frame = 0; !UIStation::IsOpen(popup); ++frame) {
        if (frame == PatientFrames) {
            throw Error("the popup {} does not open", EnumName(popup));
        }
        Step();
    }
    // A popup that has just been made answers its buttons from the next frame on.
    Step();
}

template <class Popup>
SceneObject& Hands::Open(UiLineUp::OpenAction open, const std::string& page) {
    if (const std::pair wanted{Popup::Kind, page}; shown != wanted) {
        CloseAll();
        UIStation::Instance().AddToLine(Popup::Kind, std::move(open));
        Await(Popup::Kind);
        shown = wanted;
    }
    return UIStation::Canvas<Popup>().Object();
}

SceneObject& Hands::RowOf(const Ware& ware) {
    switch (ware.Works()) {
    case eWorks::Ship:
        return Nth<UpgradeRow>(Open<PopupShip>(), ware.row);
    case eWorks::Gates:
        return Nth<UnlockRow>(Open<PopupGate>(), ware.row);
    case eWorks::Vehicles:
        return Nth<UnlockRow>(Open<PopupExpedition>(), ware.row);
    case eWorks::Epics:
        return Nth<ElementEpicUpgrades>(Open<PopupEpicUpgrades>(), ware.row);
    case eWorks::Grounds:
        break;
    }
    if (ware.kind == eWare::Ground) {
        return Nth<UnlockRow>(Open<PopupTrainingBase>(&PopupTrainingBase::PopShow, ware.id), ware.row);
    }
    return Nth<UpgradeRow>(Open<PopupTraining>([id = ware.id] { PopupTraining::PopShow(id); }, ware.id), ware.row);
}

void Hands::Buy(const Ware& ware) {
    SceneObject& row = RowOf(ware);
    const BigAmount before = Balance(ware.currency);
    Press(row);
    if (const BigAmount paid = before - Balance(ware.currency); paid != ware.price) {
        throw Error("{} {} cost {} and not {}", EnumName(ware.kind), ware.id, paid.ToString(), ware.price.ToString());
    }
    diary.purchases.push_back({diary.Now(), ware});
    Step();
}

void Hands::Accept(Boost& offer) {
    CloseAll();
    offer.DoAsk();
    Await(eUI::WatchAD);
    Press(Game::Find("//PopupWatchAD//Accept"));
}

void Hands::Claim(const std::string& mission) {
    // Opened anew for each, since its rows do not follow the counters while it is open.
    const SceneObject& popup = Open<PopupAchievements>(&PopupAchievements::PopShow, mission);
    Press(Game::Find(fmt::format("{}//{}", popup.Path(), mission)));
    diary.claims.push_back(diary.Now());
    Step();
}

void Hands::Rest() {
    CloseAll();
    for (int frame = 0; frame < RestFrames; ++frame) {
        Step();
    }
}

} // namespace tuskhold
