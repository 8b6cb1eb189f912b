#pragma once

#include "ui/Popup.h"

#include <vector>

namespace tuskhold {

class ElementAchievements;
class ScrollView;

/// The list of the open missions.
class PopupAchievements : public Popup {
public:
    static constexpr eUI Kind = eUI::Achievements;

    static void PopShow();

    PopupAchievements() : Popup({.kind = Kind, .exit = eExit::None}) {}

    void Declare(Fields& fields) override;
    void Show() override;
    void EscapeDo() override { DoClose(); }

private:
    void DoClose() override;

    /// Binds the rows to the open missions, in their order.
    void Refresh();

    /// Makes the rows that the open missions lack. Only `Refresh` calls it, so no row is made twice.
    void SetupAchievement();
    void NewAchievement();

    ScrollView* scrollAchievement = nullptr;
    std::vector<ElementAchievements*> achievements;
};

} // namespace tuskhold
