#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "foundation/core/IdMap.h"
#include "foundation/player/ValueSystem.h"

#include <optional>

namespace tuskhold {

class TrainingObject;

/// The building through which grounds are unlocked. It builds them, and knows each by its id.
class TraingBaseObject : public Component, public TapHandler, public IMoneyObserver {
public:
    /// Every game has this ground from its first start.
    static constexpr std::string_view StartGround = "T101";

    void Declare(Fields& fields) override;
    void Awake() override;
    void OnTap(const PointerEvent& event) override;

    /// Shows the tip while a locked ground is affordable, even one whose prerequisite is still locked.
    void OnMoneyChange(const BigAmount& money) override;

    /// Builds the grounds that the record says are unlocked, and unlocks the start-up ground in a new game.
    void Init();

    /// Records a ground as unlocked, builds it in a puff of smoke, closes the popup and glides the camera there.
    /// Paying is up to the caller. A ground that is unlocked already is logged as an error.
    void UnlockTraining(std::string_view id);

    /// The same with the popup and the camera left alone. Answers where the ground stands, if it is new.
    std::optional<Vec3> UnlockTraining_NoCameraMove(std::string_view id);

    /// In the order in which they were built.
    const IdMap<TrainingObject*>& TrainingObjects() const { return trainingObjects; }

    /// The ground in the table's first row, which must have been built.
    TrainingObject& FirstTrainingObject() const;

private:
    Vec3 CloneTraining(std::string_view id);

    SceneObject* objectTipsUnlcok = nullptr;
    SceneObject* objectPlots = nullptr; ///< Its children stand in for the grounds not yet built, named by their ids.
    IdMap<TrainingObject*> trainingObjects;
    std::vector<std::string> listIDTraining; ///< Empty until `Init`.
};

} // namespace tuskhold
