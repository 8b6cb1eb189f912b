/*
 * Builds the table of component types that the game hands to its `Application` at startup, before
 * the first scene is loaded. The types are template arguments, so each must be complete here,
 * which is why this one function includes headers from all over the game. A new component needs
 * both its header and a place in one of the lists. The headings sort the lists for the reader; the
 * calls all fill the same registry.
 */
#include "app/ComponentTypes.h"

#include "boosts/AirshipSystem.h"
#include "boosts/DragonRiderSystem.h"
#include "boosts/TreasureSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/colliders/BoxCollider.h"
#include "engine/input/PointerRelay.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/model/Model.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Stack.h"
#include "engine/widgets/Text.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/PoolSystem.h"
#include "foundation/debug/Debuger.h"
#include "foundation/debug/Tester.h"
#include "foundation/sound/AnimationAudio.h"
#include "foundation/sound/MusicSystem.h"
#include "foundation/startup/PreLoadSystem.h"
#include "foundation/startup/SceneLoaderAsync.h"
#include "simulation/RadialTimer.h"
#include "simulation/camera/CameraDrag.h"
#include "simulation/gates/GateObject.h"
#include "simulation/orc/Orc.h"
#include "simulation/ship/ShipObject.h"
#include "simulation/station/StationObject.h"
#include "simulation/training/RidingTraining.h"
#include "simulation/training/SlotTraining.h"
#include "simulation/training/TraingBaseObject.h"
#include "simulation/training/TrainingCatapult.h"
#include "simulation/training/TrainingGolem.h"
#include "simulation/war/ExpeditionObject.h"
#include "simulation/war/WarObject.h"
#include "tutorial/Finger.h"
#include "tutorial/TutorialMask.h"
#include "tutorial/TutorialTheater.h"
#include "ui/UIStation.h"
#include "ui/effects/FlyObject.h"
#include "ui/effects/Particle.h"
#include "ui/hud/CanvasBottomRight.h"
#include "ui/hud/CanvasMain.h"
#include "ui/hud/CustomGridLayout.h"
#include "ui/hud/SideCanvases.h"
#include "ui/hud/TopCanvases.h"
#include "ui/popups/camp/ElementEpicUpgrades.h"
#include "ui/popups/camp/ElementGate.h"
#include "ui/popups/camp/ElementTrainingBase.h"
#include "ui/popups/camp/PopupEpicUpgrades.h"
#include "ui/popups/camp/PopupGate.h"
#include "ui/popups/camp/PopupShip.h"
#include "ui/popups/camp/PopupTraining.h"
#include "ui/popups/camp/PopupTrainingBase.h"
#include "ui/popups/options/PopupOption.h"
#include "ui/popups/options/PopupQuit.h"
#include "ui/popups/options/PopupRate.h"
#include "ui/popups/rewards/ElementAchievements.h"
#include "ui/popups/rewards/ElementOffline.h"
#include "ui/popups/rewards/OfflinePopups.h"
#include "ui/popups/rewards/PopupAchievements.h"
#include "ui/popups/rewards/PopupWatchAD.h"
#include "ui/popups/war/ElementExpedition.h"
#include "ui/popups/war/ElementMap.h"
#include "ui/popups/war/PopupExpedition.h"
#include "ui/popups/war/PopupMap.h"
#include "ui/popups/war/PopupMapWar.h"
#include "ui/popups/war/WarResultPopups.h"
#include "ui/widgets/ListButtons.h"
#include "ui/widgets/TextFillers.h"
#include "ui/widgets/UpgradeRow.h"

namespace tuskhold {

ComponentRegistry AllComponentTypes() {
    ComponentRegistry types;

    // Engine
    types.Add<Animator, BoxCollider, Camera>();
    // Some types share a header with a relative, so not every name in these lists has an include
    // of its own: there is none called after `AudioListener`, nor after `ModelSocket` below. Look
    // for the class before adding a header for it.
    types.Add<AudioListener, AudioSource>();
    types.Add<Model, ModelSocket, ParticleSystem, SpriteRenderer>();
    types.Add<PointerRelay, WorldRaycaster, WorldText>();
    // Layout types such as `Column`, `Row`, `Group` and `Rect` are components like any other, and
    // need their place here as much as the widgets that can be seen.
    types.Add<Button, Canvas, Column, Crop, Gradient, Group, Image, Rect, Row, ScrollView, Slider, Text, Toggle>();

    // Foundation
    types.Add<AnimationAudio, Debuger, GameSystem, MusicSystem, PoolSystem, PreLoadSystem, SceneLoaderAsync>();
    // Registered without a build switch, like `Debuger` above, so a scene that names either one
    // finds it in any build.
    types.Add<Tester>();

    // Simulation
    types.Add<CameraDrag, GateObject, Orc, RadialTimer, ShipObject, StationObject, TraingBaseObject>();
    types.Add<TrainingAxe, TrainingBow, TrainingFist, TrainingMagic>();
    // `SlotTraining.h` and `RidingTraining.h` are included, but no type of either name is listed:
    // it is the particular trainings that are registered. A further training has to be added by
    // its own name.
    types.Add<TrainingCatapult, TrainingDesert, TrainingGolem, TrainingSwamp>();
    types.Add<ExpeditionObject, ExpeditionObjectButton, WarObject>();

    // Interface
    types.Add<Button_Brex, DragScroll_Brex, SdfTextLocalization, TextAppVersion, TextLocalization>();
    types.Add<UIStation, FlyCoin, FlyGem, Particle, ParticleWithText>();
    types.Add<CanvasMain, CanvasTop, CanvasTopLeft, CanvasTopRight, CanvasTopStretch>();
    types.Add<CanvasBottomRight, PopupOption, PopupQuit, PopupRate>();
    // A new popup with a template in `Template/UI/` also needs an entry in `Openings` in
    // bench/Popups.cpp. The benchmark compares the two counts and throws when they differ.
    types.Add<PopupEpicUpgrades, PopupGate, PopupShip, PopupTraining, PopupTrainingBase>();
    types.Add<ElementEpicUpgrades, ElementGate, ElementTrainingBase, UpgradeRow>();
    // `PopupWarFail` and `PopupWarFinish` both come from `WarResultPopups.h`.
    types.Add<PopupExpedition, PopupMap, PopupMapWar, PopupWarFail, PopupWarFinish, ElementExpedition, ElementMap>();

    // Boosts
    types.Add<Airship, DragonRider, Treasure>();
    // This group does not follow the folders: these canvases come from `ui/hud`, and the popups
    // and elements below from `ui/popups/rewards`. Search for a type by name before adding it, as
    // it may stand under another heading than its path suggests.
    types.Add<CanvasLeft, CanvasRight, CustomGridLayout>();
    types.Add<PopupWatchAD>();
    types.Add<PopupAchievements, PopupOffline, PopupOfflineEarnings, PopupOfflineReward>();
    types.Add<ElementAchievements, ElementOffline>();

    // Tutorial
    types.Add<Finger, TutorialMask, TutorialTheater>();

    // Handed over by value, so the caller owns the registry. `Play` keeps it in a local declared
    // before the `Application`, and it therefore outlives the game that was given it.
    return types;
}

} // namespace tuskhold
