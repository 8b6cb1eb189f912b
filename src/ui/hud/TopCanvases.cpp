#include "ui/hud/TopCanvases.h"

#include "engine/animation/Animator.h"
#include "engine/colliders/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "foundation/core/Common.h"
#include "ui/effects/FlyObject.h"
#include "ui/hud/PopupButton.h"
#include "ui/popups/PopupOption.h"

namespace tuskhold {
namespace {

/// Has a counter's icon bounce at whatever reaches it, and take what an `Icon` carries.
template <class Icon>
void Receive(SceneObject& counterIcon) {
    counterIcon.Require<BoxCollider>().triggerEntered.Add([&counterIcon](const BoxCollider& visitor) {
        counterIcon.GetInParents<Animator>()->Play("Show");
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
}

void CanvasTopLeft::Start() {
    QueueOnTap(*buttonOption, eUI::Option, &PopupOption::PupShow);
    UIStation::Instance().RegisterUIOpen(*this);
}

void CanvasTopLeft::SwitchObserver(bool haveAnyPopupOpen) {
    buttonOption->Area().SetTakesTaps(!haveAnyPopupOpen);
}

void CanvasTop::Declare(Fields& fields) {
    fields.Required("TextShowMoney", textShowMoney);
    fields.Required("ImageCoin", imageCoin);
}

void CanvasTop::Awake() {
    ValueSystem::Instance().RegisterShowMoney(*this);
    Receive<FlyCoin>(*imageCoin);
    Object().Require<BoxCollider>().triggerEntered.Add([](const BoxCollider& visitor) {
        if (const auto* coin = visitor.Object().Get<FlyCoin>()) {
            coin->SetSortingLayer(FlyCoin::LayerFor(UIStation::IsFullScreen()));
        }
    });
}

void CanvasTop::OnShowMoneyChange(const BigAmount& showMoney) {
    textShowMoney->SetText(Common::BigNumberString(showMoney));
}

void CanvasTopRight::Declare(Fields& fields) {
    fields.Required("TextGem", textGem);
    fields.Required("ImageGem", imageGem);
}

void CanvasTopRight::Awake() {
    ValueSystem::Instance().RegisterShowGem(*this);
    Receive<FlyGem>(*imageGem);
}

void CanvasTopRight::OnShowGemChange(int showGem) {
    textGem->SetText(std::to_string(showGem));
}

} // namespace tuskhold
