#pragma once

#include "simulation/war/WarObservers.h"
#include "ui/Popup.h"

#include <vector>

namespace tuskhold {

class ElementMap;

/// The map on which the player picks a war. The top bar stays above it, so that a war's progress shows.
class PopupMap : public Popup, public IWarObserver {
public:
    static constexpr eUI Kind = eUI::Map;

    static void PopShow();

    PopupMap() : Popup({.kind = Kind}) {}

    void Declare(Fields& fields) override;
    void Awake() override;
    void Show() override;

    /// Takes a war's detail with it.
    void Hide() override;
    void OnWarChange(bool isWar) override;

private:
    std::vector<ElementMap*> elementMaps; ///< In the order of the wars, each of which has one.
};

} // namespace tuskhold
