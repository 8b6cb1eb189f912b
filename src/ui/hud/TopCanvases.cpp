/*
 * Fills the top bar from the outside: its parts register as observers for money, gems, war
 * progress and open popups, and write each notice straight into their widgets. Flying icons arrive
 * through colliders. One around the money part sets a coin's layer as it comes near, and those on
 * the counter icons play the bounce and tell the visitor that it has arrived.
 */
#include "ui/hud/TopCanvases.h"

#include "engine/animation/Animator.h"
#include "engine/colliders/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "foundation/core/Common.h"
#include "simulation/camera/CameraDrag.h"
#include "simulation/war/WarObject.h"
#include "ui/effects/FlyObject.h"
#include "ui/hud/PopupButton.h"
#include "ui/popups/options/PopupOption.h"
#include "ui/popups/war/PopupMap.h"

namespace tuskhold {
namespace {

/// Has a counter's icon bounce at whatever reaches it, and take what an `Icon` carries.
template <class Icon>
void Receive(SceneObject& counterIcon, Animator& bounce) {
    // The bounce plays for any visitor, while `Triggered` is called just on the matching type, so
    // a stray gem would not be counted by the coin's icon. The animator is captured by reference
    // and has to outlive this handler.
    counterIcon.Require<BoxCollider>().triggerEntered.Add([&bounce](const BoxCollider& visitor) {
        bounce.Play("Show");
        if (auto* icon = visitor.Object().Get<Icon>()) {
            icon->Triggered();
        }
    });
}

} // namespace

void TopCanvas::ChangeAllTopCanvasLayer(eSortingLayer layer) const {
    Object().Require<Canvas>().SetSortingLayer(layer);
}

void TopCanvas::ShowCanvasTop(bool show) const {
    Object().Require<Animator>().Play(show ? "In" : "Idle");
}

void CanvasTopLeft::Declare(Fields& fields) {
    fields.Required("ButtonOption", buttonOption);
    fields.Required("ButtonWar", buttonWar);
}

void CanvasTopLeft::Start() {
    QueueOnTap(*buttonOption, eUI::Option, &PopupOption::PupShow);
    QueueOnTap(*buttonWar, eUI::Map, &PopupMap::PopShow);
    UIStation::Instance().RegisterUIOpen(*this);
}

void CanvasTopLeft::SwitchObserver(bool haveAnyPopupOpen) {
    // The options button ignores taps while a popup is open. The war button is left as it is.
    buttonOption->Area().SetTakesTaps(!haveAnyPopupOpen);
}

void CanvasTop::Declare(Fields& fields) {
    fields.Required("TextShowMoney", textShowMoney);
    fields.Required("ImageCoin", imageCoin);
    fields.Required("ButtonWar", buttonWar);
    fields.Required("SliderNowCount", sliderNowCount);
    fields.Required("TextNowCount", textNowCount);
    fields.Required("TextWarTime", textWarTime);
    fields.Required("ObjectGo", objectGo);
    fields.Optional("MovePos", movePos);
}

void CanvasTop::Awake() {
    ValueSystem::Instance().RegisterShowMoney(*this);
    // The animator is looked up from the icon through its parents and dereferenced directly, so
    // the scene must have one there.
    Animator& animatorCoin = *imageCoin->GetInParents<Animator>();
    Receive<FlyCoin>(*imageCoin, animatorCoin);
    // This is the collider of the whole part, not the icon's. A coin that enters it is put behind
    // the popups if the screen is full, and in front of everything if not, whatever layer it was
    // sent with.
    Object().Require<BoxCollider>().triggerEntered.Add([](const BoxCollider& visitor) {
        if (const auto* coin = visitor.Object().Get<FlyCoin>()) {
            coin->SetSortingLayer(FlyCoin::LayerFor(UIStation::IsFullScreen()));
        }
    });
}

void CanvasTop::Start() {
    GameSystem& game = GameSystem::Instance();
    game.WarObject().RegisterWarCount(*this);
    game.WarObject().WarCDSystem().RegisterCD(*this);
    game.WarObject().WarCDSystem().RegisterActTime(*this);
    buttonWar->clicked.Add([this, &game] {
        Feedback();
        // The camera's own offset is added to the spot: with an offset of (0, 10, -10), the
        // default spot (32, 0, -50) becomes (32, 10, -60).
        game.Camera_Follow_AutoSize(movePos + game.CameraInterval(), CameraDrag::MaxSize);
    });
}

void CanvasTop::OnShowMoneyChange(const BigAmount& showMoney) {
    textShowMoney->SetText(Common::BigNumberString(showMoney));
}

void CanvasTop::OnWarCountChange(int nowCount, int needCount) {
    textNowCount->SetText(Common::Format("{0}/{1}", nowCount, needCount));
    // The maximum goes in before the value, so the value is set against the new range. For 3 of 20
    // the text reads "3/20" and the slider stands at 3 out of 20.
    sliderNowCount->SetMax(static_cast<float>(needCount));
    sliderNowCount->SetValue(static_cast<float>(nowCount));
}

void CanvasTop::OnCD(eCoolDownStateNow stateNow, std::type_index /*type*/) {
    // The button is the war panel itself, so the panel appears and disappears with the active
    // state.
    buttonWar->Object().SetActive(stateNow == eCoolDownStateNow::Active);
}

void CanvasTop::OnActTime(eCoolDownStateNow /*stateNow*/, double second, std::type_index /*type*/) {
    // The time is cut to whole seconds and held at 0 or above: 75.9 becomes 75, and -2 becomes 0.
    textWarTime->SetText(Common::TimeStringHMS(std::max(static_cast<int>(second), 0)));
}

void CanvasTop::CheckExpedtionShowGo() const {
    objectGo->SetActive(GameSystem::Instance().WarObject().IsAnyFull());
}

void CanvasTopRight::Declare(Fields& fields) {
    fields.Required("TextGem", textGem);
    fields.Required("ImageGem", imageGem);
}

void CanvasTopRight::Awake() {
    ValueSystem::Instance().RegisterShowGem(*this);
    Animator& animatorGem = *imageGem->GetInParents<Animator>();
    Receive<FlyGem>(*imageGem, animatorGem);
}

void CanvasTopRight::OnShowGemChange(int showGem) {
    textGem->SetText(std::to_string(showGem));
}

} // namespace tuskhold
