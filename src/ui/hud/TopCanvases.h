#pragma once

#include "engine/draw/SortingLayer.h"
#include "foundation/player/ValueSystem.h"
#include "ui/UIStation.h"

namespace tuskhold {

class Animator;
class Button;
class Canvas;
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
};

/// The money counter.
class CanvasTop : public TopCanvas, public IShowMoneyObserver {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void OnShowMoneyChange(const BigAmount& showMoney) override;

    Vec3 CoinPosition() const { return imageCoin->Position(); }

private:
    Text* textShowMoney = nullptr;
    SceneObject* imageCoin = nullptr;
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
