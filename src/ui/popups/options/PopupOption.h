#pragma once

#include "ui/Popup.h"

namespace tuskhold {

class Slider;
class Text;
class Toggle;

/// The settings. In cheat mode, many taps on the version uncover the cheats.
class PopupOption : public Popup {
public:
    static constexpr eUI Kind = eUI::Option;

    static void PupShow();

    PopupOption() : Popup({.kind = Kind, .panelField = "popupGroup", .closeField = "close"}) {}

    void Declare(Fields& fields) override;
    void Start() override;
    void Show() override;

private:
    /// Runs `click` for a tap on a setting's icon, and shows the outcome.
    void OnSwitch(const Image& icon, void (*click)());
    void SetIcons();
    void WireCheats();
    void ClickAppversion();
    void CheatMoney() const;
    static void CheatSpeed(float value);
    static void CheatShowSea(bool value);

    Button* rateUS = nullptr;
    Image* vibration = nullptr;
    Image* bgm = nullptr;
    Image* sound = nullptr;
    SceneObject* objectAppversion = nullptr;
    int clickTimes = 0;
    SceneObject* objectCheatingArea = nullptr;
    Text* textCheatMoney = nullptr;
    Button* buttonCheatMoney = nullptr;
    Slider* sliderCheatSpeed = nullptr;
    Toggle* toggleCheatShowSea = nullptr;
};

} // namespace tuskhold
