/*
 * Shows and switches the settings, and holds a hidden area of cheats. A tap on a setting runs its
 * click function, which flips the stored value, and then SetIcons reads all three settings back,
 * so the popup keeps no copy of them. Start connects the cheat controls only if Debuger allows
 * cheating. Without that, taps on the version are not even counted.
 */
#include "ui/popups/options/PopupOption.h"

#include "engine/device/Device.h"
#include "engine/input/PointerRelay.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "foundation/assets/AtlasStation.h"
#include "foundation/debug/Debuger.h"
#include "foundation/player/PlayerPrefsSystem.h"
#include "foundation/player/ValueSystem.h"
#include "ui/Feedback.h"
#include "ui/UIStation.h"
#include "ui/popups/options/PopupRate.h"

namespace tuskhold {
namespace {

constexpr int TapsBeforeCheats = 10;

// The settings are stored as what is switched off, so true picks the "Off" picture: "BGM" with
// true gives "BGM_Off".
void SetIcon(Image& icon, std::string_view setting, bool isOff) {
    const std::string name = fmt::format("{}_{}", setting, isOff ? "Off" : "On");
    icon.SetSprite(AtlasStation::GetSprite(eBundle::IconSpriteAtlas, name));
}

// Each changes its setting first, so that what has just been switched on is felt or heard at once.

void ClickVibration() {
    PlayerPrefsSystem::SetIsCloseVibration(!PlayerPrefsSystem::IsCloseVibration());
    Feedback();
}

void ClickBGM() {
    // The old value is read from PlayerPrefsSystem and the new one goes through MusicSystem.
    // SetIcons reads PlayerPrefsSystem too, so the new value has to be there by the time this
    // function returns.
    MusicSystem::Instance().SetBGMMute(!PlayerPrefsSystem::IsMuteBGM());
    MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
}

void ClickSound() {
    MusicSystem::Instance().SetSoundMute(!PlayerPrefsSystem::IsMuteSound());
    MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
}

void RateUs() {
    Feedback();
    TheDevice().OpenUrl(PopupRate::RATE_URL());
}

} // namespace

void PopupOption::PupShow() {
    UIStation::Show<PopupOption>();
}

void PopupOption::Declare(Fields& fields) {
    Popup::Declare(fields);
    fields.Required("rateUS", rateUS);
    fields.Required("vibration", vibration);
    fields.Required("bgm", bgm);
    fields.Required("sound", sound);
    fields.Required("ObjectAppversion", objectAppversion);
    fields.Required("ObjectCheatingArea", objectCheatingArea);
    fields.Required("TextCheatMoney", textCheatMoney);
    fields.Required("ButtonCheatMoney", buttonCheatMoney);
    fields.Required("SliderCheatSpeed", sliderCheatSpeed);
    fields.Required("ToggleCheatShowSea", toggleCheatShowSea);
}

void PopupOption::Start() {
    Popup::Start();
    OnAnswer(*rateUS, &RateUs);
    OnSwitch(*vibration, &ClickVibration);
    OnSwitch(*bgm, &ClickBGM);
    OnSwitch(*sound, &ClickSound);
    if (Debuger::Instance().CanCheat()) {
        WireCheats();
    }
}

void PopupOption::Show() {
    Popup::Show();
    SetIcons();
}

void PopupOption::OnSwitch(const Image& icon, void (*click)()) {
    // Only the picture is a declared field, and the button is found from it, so each icon needs a
    // Button for GetInParents to find. The click has to run before SetIcons, or the icons would
    // show the old setting.
    OnAnswer(*icon.Object().GetInParents<Button>(), [this, click] {
        click();
        SetIcons();
    });
}

void PopupOption::SetIcons() {
    SetIcon(*vibration, "Vibration", PlayerPrefsSystem::IsCloseVibration());
    SetIcon(*bgm, "BGM", PlayerPrefsSystem::IsMuteBGM());
    SetIcon(*sound, "Sound", PlayerPrefsSystem::IsMuteSound());
}

void PopupOption::WireCheats() {
    PointerRelay::Of(*objectAppversion).tapped.Add([this](const PointerEvent&) { ClickAppversion(); });
    buttonCheatMoney->clicked.Add([this] { CheatMoney(); });
    sliderCheatSpeed->changed.Add(&CheatSpeed);
    toggleCheatShowSea->changed.Add(&CheatShowSea);
}

void PopupOption::ClickAppversion() {
    // The count is raised before the test, so the area opens on the eleventh tap. Nothing here
    // sets the count back, so taps add up even if the popup is closed in between, and each later
    // tap passes the test again.
    if (++clickTimes > TapsBeforeCheats) {
        objectCheatingArea->SetActive(true);
        Debuger::Instance().ShowFPS();
    }
}

void PopupOption::CheatMoney() const {
    ValueSystem::Instance().AddMoney(BigAmount::Parse(textCheatMoney->GetText()), true);
}

// Applies to the whole app and not just to this popup, and closing the popup does not set it back
// here.
void PopupOption::CheatSpeed(float value) {
    App().SetTimeScale(value);
}

void PopupOption::CheatShowSea(bool value) {
    GameSystem::Instance().ObjectSea().SetActive(value);
}

} // namespace tuskhold
