#pragma once

#include "ui/GUIBase.h"

#include <string_view>

namespace tuskhold {

class Button;

/// What nearly all popups share: a panel that comes and goes, a close button, and a request to give up on leaving.
class Popup : public GUIBase {
public:
    enum class eEntrance { Slide, Scale, None };
    enum class eExit { Slide, None };
    /// When the next popup of the queue may open: once this one is closed, or as it starts to close.
    enum class eRelease { AfterExit, BeforeExit };

    /// How one popup differs from the others.
    struct Manner {
        eUI kind = eUI::None; ///< The request it gives up on closing; `None` if it is never queued.
        float slide = ScreenHeight;
        eEntrance entrance = eEntrance::Slide;
        eExit exit = eExit::Slide;
        eRelease release = eRelease::AfterExit;
        std::string_view panelField = "RectPopup";
        std::string_view closeField = "ButtonX";
    };

    void Declare(Fields& fields) override;
    void Start() override;
    void Show() override;

    /// Does nothing unless it `IsAnswerable`, so that a second tap or back key can do no harm.
    void Hide() override;

    /// Open, and not on its way out.
    bool IsAnswerable() const { return IsOpen() && !isLeaving; }

protected:
    explicit Popup(const Manner& own) : manner(own) {}

    /// The close button. It is not called unless the popup `IsAnswerable`.
    virtual void DoClose();

    /// Calls `action` for a tap on `button` while the popup `IsAnswerable`.
    void OnAnswer(Button& button, std::function<void()> action);

    Rect& Panel() const { return *panel; }
    Button& CloseButton() const { return *closeButton; }

private:
    void FinishHiding();
    void ReleaseIfDue(eRelease moment) const;

    Manner manner;
    Rect* panel = nullptr;
    Button* closeButton = nullptr;
    bool isLeaving = false;
};

} // namespace tuskhold
