#pragma once

#include "engine/draw/SortingLayer.h"
#include "foundation/cooldown/CoolDownSystem.h"
#include "foundation/player/ValueSystem.h"
#include "simulation/war/WarObservers.h"
#include "ui/UIStation.h"

namespace tuskhold {

class Animator;
class Button;
class Canvas;
class Slider;
class Text;

/// One of the four parts of the top bar, each with a canvas and an animator on its own object.
class TopCanvas : public Component {
public:
    void ChangeAllTopCanvasLayer(eSortingLayer layer) const;
    void ShowCanvasTop(bool show) const;
};

/// The shade behind the top bar.
class CanvasTopStretch : public TopCanvas {};

/// The buttons for the options and the war map.
class CanvasTopLeft : public TopCanvas, public IUIOpenObserver {
public:
    void Declare(Fields& fields) override;
    void Start() override;
    void SwitchObserver(bool haveAnyPopupOpen) override;

private:
    Button* buttonOption = nullptr;
    Button* buttonWar = nullptr;
};

/// The money counter, and below it the panel of the running war.
class CanvasTop : public TopCanvas,
                  public IShowMoneyObserver,
                  public IWarCountObserver,
                  public ICoolDownObserver,
                  public IActiveTimeObserver {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnShowMoneyChange(const BigAmount& showMoney) override;
    void OnWarCountChange(int nowCount, int needCount) override;
    void OnCD(eCoolDownStateNow stateNow, std::type_index type) override;
    void OnActTime(eCoolDownStateNow stateNow, double second, std::type_index type) override;

    /// Shows the war panel's marker while any vehicle is full.
    void CheckExpedtionShowGo() const;

    Vec3 CoinPosition() const { return imageCoin->Position(); }

private:
    Text* textShowMoney = nullptr;
    SceneObject* imageCoin = nullptr;
    Button* buttonWar = nullptr;
    Slider* sliderNowCount = nullptr;
    Text* textNowCount = nullptr;
    Text* textWarTime = nullptr;
    SceneObject* objectGo = nullptr;
    Vec3 movePos{32, 0, -50}; ///< Where a tap on the war panel takes the camera's follow target.
};

/// The gem counter.
class CanvasTopRight : public TopCanvas, public IShowGemObserver {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void OnShowGemChange(int showGem) override;

    Vec3 GemPosition() const { return imageGem->Position(); }

private:
    Text* textGem = nullptr;
    SceneObject* imageGem = nullptr;
};

} // namespace tuskhold
