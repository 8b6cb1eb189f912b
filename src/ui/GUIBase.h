#pragma once

#include "engine/scene/Component.h"
#include "ui/UiLineUp.h"

namespace tuskhold {

class Image;
class Rect;

/// Base of every popup, on the root of its template. It is open while it hangs among `UIStation`'s open popups, which
/// includes the time in which it slides out. Most popups derive from `Popup`.
class GUIBase : public Component {
public:
    /// Slide lengths, in canvas units.
    static constexpr float ScreenHeight = 0;
    static constexpr float BackSize920 = 920;
    static constexpr float BackSize1200 = 1200;
    static constexpr float MoveDuration = 0.4F;

    void Declare(Fields& fields) override;

    /// Puts it on top of the open popups, and lowers the sound effects.
    virtual void Show();
    virtual void Hide();

    /// The back key.
    virtual void EscapeDo() { Hide(); }

    bool IsOpen() const;
    bool IsFullScreen() const { return isFullScreen; }

    /// Gives it the parents of the open and of the closed popups, and moves it to the closed ones.
    void SetAbleCanvas(SceneObject& enable, SceneObject& disable);

protected:
    // Each abandons the panel's running animation, whose action then never runs. The backdrop fades along.
    void ShowPopupScale(Rect& popup, std::function<void()> action = {});
    void ShowPopupMoveUp(Rect& popup, std::function<void()> action, float disappearY);
    void HidePopupMoveDown(Rect& popup, std::function<void()> action, float disappearY);
    void ShowPopupAtRest(Rect& popup);

private:
    float SlideLength(float disappearY) const;
    void FadeBackdrop(float fromShare, float toShare, float seconds);

    SceneObject* enableCanvas = nullptr;
    SceneObject* disableCanvas = nullptr;
    Image* imageBackdrop = nullptr;
    float backdropAlpha = 1;
    bool isFullScreen = true;
};

} // namespace tuskhold
