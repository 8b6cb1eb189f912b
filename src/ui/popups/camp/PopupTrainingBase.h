#pragma once

#include "ui/Popup.h"

#include <vector>

namespace tuskhold {

class ElementTrainingBase;
class ScrollView;

/// The list of the grounds that can be built. Building one closes it.
class PopupTrainingBase : public Popup {
public:
    static constexpr eUI Kind = eUI::TrainingBase;

    static void PopShow();

    PopupTrainingBase() : Popup({.kind = Kind, .exit = eExit::None}) {}

    void Declare(Fields& fields) override;
    void Awake() override;
    void Show() override;

    /// Null when the list is empty.
    SceneObject* TransformFirstUnlockButton() const;

private:
    ScrollView* scrollTrainingBase = nullptr;
    std::vector<ElementTrainingBase*> elementTrainingBases;
};

} // namespace tuskhold
