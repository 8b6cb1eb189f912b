#pragma once

#include "foundation/core/BigAmount.h"
#include "ui/Popup.h"

namespace tuskhold {

class ElementOffline;
class Text;

/// Shows what an absence has earned. The money is the player's already; collecting brings it to the counter.
class PopupOffline : public Popup {
public:
    static constexpr eUI Kind = eUI::Offline;

    static void PopShow(const BigAmount& money);

    PopupOffline() : Popup({.kind = Kind, .entrance = eEntrance::None, .closeField = "ButtonClose"}) {}

    void Declare(Fields& fields) override;
    void Start() override;

    /// While it awaits an answer, the money is added to what it shows.
    void Show(const BigAmount& totalProfit);
    /// Every way of closing it collects.
    void Hide() override { Get(); }

    /// One showing takes one answer.
    bool AwaitsAnswer() const { return awaitsAnswer; }

private:
    using Popup::Show;
    void DoClose() override { Get(); }
    void Get();
    void Profit3X();
    void AdsCallBack();
    void ShowParticle() const;

    Text* textProfit = nullptr;
    ElementOffline* elementOffline = nullptr;
    Button* button3X = nullptr;
    BigAmount profit;
    bool awaitsAnswer = false;
};

/// Shows the tripled earnings, and brings them to the counter however it is closed.
class PopupOfflineReward : public Popup {
public:
    static constexpr eUI Kind = eUI::OfflineReward;

    static void PopShow(const BigAmount& profit);

    PopupOfflineReward()
        : Popup({.kind = Kind,
                 .slide = BackSize920,
                 .exit = eExit::None,
                 .release = eRelease::BeforeExit,
                 .closeField = "ButtonGet"}) {}

    void Declare(Fields& fields) override;
    /// Takes the earnings as they were before tripling.
    void Show(const BigAmount& totalProfit);
    void Hide() override;

private:
    using Popup::Show;
    void DoClose() override;

    Text* textProfit = nullptr;
    BigAmount tripled;
};

/// Lets the player raise the limit of the offline earnings before leaving.
class PopupOfflineEarnings : public Popup {
public:
    static constexpr eUI Kind = eUI::OfflineEarnings;

    static void PopShow();

    PopupOfflineEarnings()
        : Popup({.kind = Kind,
                 .slide = BackSize920,
                 .exit = eExit::None,
                 .release = eRelease::BeforeExit,
                 .closeField = "ButtonClose"}) {}

    void Declare(Fields& fields) override;
    void Show() override;

private:
    void DoClose() override;

    ElementOffline* elementOffline = nullptr;
};

} // namespace tuskhold
