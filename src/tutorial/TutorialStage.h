#pragma once

#include "engine/core/Math.h"
#include "engine/tasks/Task.h"

#include <optional>

namespace tuskhold {

class Finger;
class SceneObject;
class TutorialTheater;

/// What the tutorial puts between the player and the game: the theater, which blocks every tap, the hand, and the one
/// thing that is let through. The theater and the hand are made on first use and kept for the run.
class TutorialStage {
public:
    /// How one button is singled out. The hand's offset counts from the button's pivot.
    struct Pointing {
        int mask;
        Vec2 fingerOffset;
        bool flip;
    };

    TutorialTheater& Theater();

    /// The theater's root, which the hand and a lifted button hang from.
    SceneObject& TheaterRectTr();

    tuskhold::Finger& Finger();
    bool IsFingerExist() const { return finger != nullptr; }
    bool IsNotFingerExist() const { return finger == nullptr; }

    /// At a point of the theater's canvas, in front of all else.
    void ShowFinger(Vec2 position, float scale, bool flip);
    void HideFinger();

    void HideMask(int no);
    void HideTheater();

    /// Lets taps through the theater to one object of the camp, or stops doing so.
    void ObjectClickable(bool clickable, SceneObject& object);

    /// Clickable, it moves a popup's button onto the theater, where the button keeps its place on screen and takes
    /// taps. Not clickable, it puts the lifted button, if there is one, back exactly where it was, and needs no button.
    void ButtonClickable(bool clickable, SceneObject* button = nullptr);

    /// Makes a popup's button clickable, frames it and points at it.
    void LiftButton(SceneObject& button, const Pointing& pointing);

private:
    struct LiftedButton {
        SceneObject* TransformOld;
        SceneObject* TransformOldParent;
        std::size_t siblingIndex;
        Vec2 anchoredPosition;
        Vec3 position;
        Vec3 scale;
        Vec2 fingerOffset;
    };

    void CheckTheater();
    void CheckFinger();

    /// The window may change its shape, and the popup moves when it does.
    void KeepUpWithPopup();

    TutorialTheater* theater = nullptr;
    tuskhold::Finger* finger = nullptr;
    std::optional<LiftedButton> lifted;
    TaskHandle keepingUp;
};

} // namespace tuskhold
