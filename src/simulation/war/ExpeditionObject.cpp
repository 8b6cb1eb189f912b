/*
 * Takes one vehicle through boarding, departure and return. Orcs first reserve a seat and then
 * board; departure starts the trip timer, hands the passengers to the war and empties the seats.
 * Those aboard are counted in the player record, while promised seats live only in memory. The
 * timer and the war report changes through observer calls, and the state objects place the body
 * and refresh the labels.
 */
#include "simulation/war/ExpeditionObject.h"

#include "engine/scene/Fields.h"
#include "engine/text/WorldText.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "simulation/CampTap.h"
#include "simulation/RadialTimer.h"
#include "simulation/war/WarObject.h"
#include "ui/UIStation.h"
#include "ui/popups/war/PopupExpedition.h"

namespace tuskhold {
namespace {

// Yields null for `None` and for any value outside the enum, which `SetState` takes as a sign to
// keep the current state.
std::unique_ptr<IExpeditionState> NewState(eExpeditionState state, ExpeditionObject& vehicle) {
    switch (state) {
    case eExpeditionState::Lock:
        return std::make_unique<ExpeditionStateLock>(vehicle);
    case eExpeditionState::Idle:
        return std::make_unique<ExpeditionStateIdle>(vehicle);
    case eExpeditionState::Go:
        return std::make_unique<ExpeditionStateGo>(vehicle);
    case eExpeditionState::StayOut:
        return std::make_unique<ExpeditionStateStayOut>(vehicle);
    case eExpeditionState::ComeBack:
        return std::make_unique<ExpeditionStateComeBack>(vehicle);
    case eExpeditionState::None:
        break;
    }
    return nullptr;
}

} // namespace

void ExpeditionObject::Declare(Fields& fields) {
    fields.Required("ObjectCar", objectCar);
    fields.Required("ObjectCount", objectCount);
    fields.Required("TextCount", textCount);
    fields.Required("ObjectTime", objectTime);
    fields.Required("TextTime", textTime);
    fields.Required("ObjectCD", objectCD);
    fields.Required("ObjectButton", objectButton);
    fields.Required("ObjectGo", objectGo);
    fields.Required("AnimationCurveMoveOut", animationCurveMoveOut);
    fields.Required("AnimationCurveMoveIn", animationCurveMoveIn);
    // Without this entry the hidden place stays at `AwayZ` on the z axis, which is also where the
    // drive out ends.
    fields.Optional("HidePos", hidePos);
}

void ExpeditionObject::Init(const std::string& vehicleID) {
    id = vehicleID;
    PlayerDataSystem& record = PlayerDataSystem::Instance();
    // Must come before `Saved().IsUnlock` is read below, or the default vehicle would start out
    // locked in a new record.
    if (id == DefaultUnlockID) {
        record.UnlockExpedition(id);
    }

    expeditionCDSystem.emplace(id);
    // The observers are registered before the timer takes up its phase. A call to `OnCD` at this
    // point changes nothing, as it acts only in `StayOut`, which is entered at the end of this
    // method.
    expeditionCDSystem->RegisterCD(*this);
    expeditionCDSystem->RegisterActTime(*this);
    expeditionCDSystem->Init();
    GameSystem::Instance().WarObject().RegisterWar(*this);

    if (!record.IsWar()) {
        ClearSeats();
    }
    // Promises are not saved, so only orcs already aboard hold seats after loading: with 3 aboard
    // the count starts at 3. This has to follow the clearing above, which may empty the seats.
    waitCount = NowCount();
    SetMaxCount();

    if (!Saved().IsUnlock) {
        SetState(eExpeditionState::Lock);
    } else {
        SetState(expeditionCDSystem->IsRunning() ? eExpeditionState::StayOut : eExpeditionState::Idle);
    }
}

void ExpeditionObject::OnTap(const PointerEvent& event) {
    if (AcceptCampTap(event)) {
        UIStation::Instance().AddToLine(eUI::Expedition, &PopupExpedition::PopShow);
    }
}

void ExpeditionObject::OnCD(eCoolDownStateNow /*timerState*/, std::type_index /*type*/) {
    // The arguments are not needed, because the vehicle's state and the timer are read directly.
    // When a trip starts, the vehicle is still `Idle`, so that report has no effect.
    ComeBackIfDue();
}

void ExpeditionObject::OnActTime(eCoolDownStateNow /*timerState*/, double second, std::type_index /*type*/) {
    const double left = std::max(second, 0.0);
    // The share of the trip still to go, so the trip length must not be zero. With 150 of 600
    // seconds left it is 0.25, and the dial stands at three quarters of `MaxAngle`. The clamp
    // above keeps an overdue timer from passing the full circle.
    const auto share = static_cast<float>(left / expeditionCDSystem->AddActTimeSecond());
    textTime->SetText(Common::TimeStringHMS(static_cast<int>(left)));
    objectCD->SetElapsed((1 - share) * RadialTimer::MaxAngle);
}

void ExpeditionObject::OnWarChange(bool isWar) {
    // Passengers who were not sent before the war ended are dropped. The labels are redrawn at a
    // start as well, since they show only while orcs can board.
    if (!isWar) {
        ClearSeats();
    }
    ShowCount();
}

const ExpeditionValueState& ExpeditionObject::Saved() const {
    return PlayerDataSystem::Instance().GetExpeditionValueState(id);
}

int ExpeditionObject::NowCount() const {
    return Saved().NowCount;
}

bool ExpeditionObject::IsBoarding() const {
    return !IsExpedition() && PlayerDataSystem::Instance().IsWar();
}

bool ExpeditionObject::AddWaitCount() {
    // Compares promised seats, not just taken ones. With 4 seats, 2 orcs aboard and 2 on their
    // way, a fifth is refused.
    if (IsExpedition() || waitCount >= maxCount) {
        return false;
    }
    ++waitCount;
    return true;
}

void ExpeditionObject::AddNowCount() {
    // An orc that arrives after departure or after the war is not counted. `waitCount` stays as it
    // is, since the seat was added when it was promised.
    if (IsBoarding()) {
        PlayerDataSystem::Instance().SetExpedtionNowCount(id, NowCount() + 1);
        ShowCount();
    }
}

void ExpeditionObject::ClearSeats() {
    waitCount = 0;
    // The record is written only if there is something to clear, so repeated calls cost no extra
    // write.
    if (NowCount() != 0) {
        PlayerDataSystem::Instance().SetExpedtionNowCount(id, 0);
    }
}

void ExpeditionObject::SetMaxCount() {
    maxCount = ResourceStation::LoadJson<ValueTable>().ExpeditionBaseCount() + Saved().CountLevel;
    ShowCount();
}

void ExpeditionObject::UnlockExpeditionCar() {
    PlayerDataSystem::Instance().UnlockExpedition(id);
    // Enters the drive in rather than `Idle`, so a bought vehicle arrives on screen and can take
    // orcs only once it has parked.
    SetState(eExpeditionState::ComeBack);
}

void ExpeditionObject::CheckExpeditionGo() {
    if (CanGo()) {
        ExpeditionGo();
    }
}

// The passengers must be handed over before the seats are cleared, or the war would receive 0.
// That delivery may win the war, which can clear the seats through `OnWarChange`; clearing them
// again does no harm. The timer starts before the drive, so the trip's length includes the drive
// out.
void ExpeditionObject::ExpeditionGo() {
    expeditionCDSystem->DoActive();
    GameSystem::Instance().WarObject().AddNowCount(NowCount());
    ClearSeats();
    NotifyExpedition(true);
    SetState(eExpeditionState::Go);
}

void ExpeditionObject::SetState(eExpeditionState state) {
    if (std::unique_ptr<IExpeditionState> expeditionState = NewState(state, *this)) {
        expeditionStateContext.SetState(std::move(expeditionState));
    }
}

void ExpeditionObject::ShowTimeGroup(bool show) {
    objectTime->SetActive(show);
}

void ExpeditionObject::ComeBackIfDue() {
    // A timer that runs out during `Go` is passed over here, because the drive's tween is still
    // moving the body. `StayOut` asks again when it is entered.
    if (StateNow() == eExpeditionState::StayOut && !expeditionCDSystem->IsRunning()) {
        SetState(eExpeditionState::ComeBack);
    }
}

// While boarding with 4 seats, 0/4 shows the count alone, 2/4 shows the count and the button, and
// 4/4 shows the marker and the button. Outside boarding all three are hidden.
void ExpeditionObject::ShowCount() {
    textCount->SetText(Common::Format("{0}/{1}", NowCount(), maxCount));
    ShowCountGroup(!IsFull());
    ShowTimeGo(IsFull());
    objectButton->SetActive(CanGo());
    GameSystem::Instance().CheckExpedtionShowGo();
}

void ExpeditionObject::ShowCountGroup(bool show) {
    objectCount->SetActive(show && IsBoarding());
}

void ExpeditionObject::ShowTimeGo(bool show) {
    objectGo->SetActive(show && IsBoarding());
}

void ExpeditionObjectButton::Declare(Fields& fields) {
    fields.Required("ExpeditionObject", expeditionObject);
}

void ExpeditionObjectButton::OnTap(const PointerEvent& event) {
    if (!Common::IsClickMoveOver(event)) {
        // Departure is checked again on the tap, so a press that comes when nobody is aboard or
        // the war is over sends nothing.
        expeditionObject->CheckExpeditionGo();
    }
}

} // namespace tuskhold
