/*
 * Gives an orc its body: spawning from the pool, moving, facing, the models it wears and the timer
 * above it. What it does next is left to the states, which call these methods and pass the orc on
 * through SetState. SetData prepares an orc for its life and MoveOutGame hands it back to the
 * pool, so whatever a former life could leave behind has to be dealt with in one of the two. Two
 * animators share the work: one for the plain walking body and one for the model worn in its
 * place.
 */
#include "simulation/orc/Orc.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/PoolSystem.h"
#include "foundation/player/EpicBonus.h"
#include "simulation/RadialTimer.h"
#include "simulation/orc/ArrivalStates.h"
#include "simulation/orc/ExpeditionStates.h"
#include "simulation/orc/GraduationStates.h"
#include "simulation/orc/TrainingStates.h"
#include "simulation/path/NodeNames.h"
#include "simulation/path/PathNodeTable.h"

namespace tuskhold {
namespace {

constexpr std::string_view Walk = "Walk";
constexpr std::string_view StandBy = "StandBy";
constexpr float SpriteCDFixed = 5.5F;
constexpr int Outfits = 6;

/// Moves the coin text out of the vehicle, toward the camera.
constexpr Vec3 Expedition_ParticleCoinPosFix{5, 0, 5};

/// Models face +x, and the orc's facing root looks along +z.
constexpr Vec3 ModelTurn{0, -90, 0};

/// The length of one frame's step. It is the same for every orc, so the bonus is looked up once a frame.
class Stride {
public:
    float Length() {
        const FrameTime& time = App().Time();
        // The first orc to move in a frame computes the step and the others reuse it. At speed 6
        // with a factor of 1 and a frame of 0.02 seconds it is 0.12. A bonus bought after that
        // shows from the next frame.
        if (frame != time.frame) {
            frame = time.frame;
            length = Orc::MoveSpeed() * time.delta;
        }
        return length;
    }

private:
    std::uint64_t frame = 0;
    float length = 0;
};

} // namespace

Orc& Orc::Spawn(bool airship) {
    Orc& orc = PoolSystem::Instance().Get<Orc>(eBundle::Game, "Orc", &GameSystem::Instance().Object());
    orc.SetData(airship);
    return orc;
}

float Orc::MoveSpeed() {
    constexpr float BaseSpeed = 6;
    return BaseSpeed * EpicMoveSpeedRate();
}

float Orc::EpicMoveSpeedRate() {
    return EpicBonus::Factor(eEpicUpgrades::MoveSpeed);
}

void Orc::Declare(Fields& fields) {
    fields.Required("TransformOrcRoot", transformOrcRoot);
    fields.Required("ObjectOrcWalk", animatorOrcWalk);
    fields.Required("ObjectCD", objectCD);
}

void Orc::SetData(bool airship) {
    UpdateSystem::Instance().AddToList(*this);
    currentNodeKey = airship ? NodeNames::AirshipLanding : NodeNames::ShipLanding;
    // Placed before the state is entered, because the walk to the meeting point starts from here.
    Object().SetPosition(NodePos(currentNodeKey));
    // A pooled orc may still hold the list of its former life, and CheckFinal would take it for
    // trained and offer it a seat in the war.
    finishTrainings.clear();
    RandomOrcWear();
    SetState(eOrcState::MoveToGateChoose, currentNodeKey,
             airship ? NodeNames::AirshipMeetingPoint : NodeNames::ShipMeetingPoint);
    ShowCD(false);
}

void Orc::RandomOrcWear() {
    AttachModel(eBundle::CommonOrc, fmt::format("orc_wear{}", App().Dice().Range(1, Outfits + 1)));
}

eOrcState Orc::StateNow() const {
    // An orc without a state reports None, so callers can ask at any time.
    return context.Current() != nullptr ? context.Current()->StateNow() : eOrcState::None;
}

// Enters a state that needs no route. The route states are missing here on purpose of their two
// nodes: asking for MoveToGate through this overload falls to the default and leaves the orc as it
// is.
void Orc::SetState(eOrcState state) {
    switch (state) {
        // clang-format off
    case eOrcState::ChooseGate:                 return Enter<OrcStateChooseGate>();
    case eOrcState::CheckGate:                  return Enter<OrcStateCheckGate>();
    case eOrcState::WaitGateLine:               return Enter<OrcStateWaitGateLine>();
    case eOrcState::WaitGateCD:                 return Enter<OrcStateWaitGateCD>();
    case eOrcState::ChooseTraining:             return Enter<OrcStateChooseTraining>();
    case eOrcState::CheckTraining:              return Enter<OrcStateCheckTraining>();
    case eOrcState::WaitTrainingLine:           return Enter<OrcStateWaitTrainingLine>();
    case eOrcState::MoveToTrainingSpot:         return Enter<OrcStateMoveToTrainingSpot>();
    case eOrcState::DoTraining:                 return Enter<OrcStateDoTraining>();
    case eOrcState::MoveToTrainingEnter:        return Enter<OrcStateMoveToTrainingEnter>();
    case eOrcState::CheckFinal:                 return Enter<OrcStateCheckFinal>();
    case eOrcState::MoveToStationPos:           return Enter<OrcStateMoveToStationPos>();
    case eOrcState::WaitGraduation:             return Enter<OrcStateWaitGraduation>();
    case eOrcState::GraduationRaise:            return Enter<OrcStateGraduationRaise>();
    case eOrcState::Graduation:                 return Enter<OrcStateGraduation>();
    case eOrcState::CancelMoveMoveToExpedition: return Enter<OrcStateCancelMoveToExpeditionPos>();
    case eOrcState::MoveOutGame:                return Enter<OrcStateMoveOutGame>();
    default:                                    return;
        // clang-format on
    }
}

// Enters a state that walks from startNode to goalNode. A state without a route falls to the
// default here and changes nothing.
void Orc::SetState(eOrcState state, const std::string& startNode, const std::string& goalNode) {
    switch (state) {
        // clang-format off
    case eOrcState::MoveToGateChoose:     return Enter<OrcStateMoveToGateChoose>(startNode, goalNode);
    case eOrcState::MoveToGate:           return Enter<OrcStateMoveToGate>(startNode, goalNode);
    case eOrcState::Leave:                return Enter<OrcStateLeave>(startNode, goalNode);
    case eOrcState::MoveToTraining:       return Enter<OrcStateMoveToTraining>(startNode, goalNode);
    case eOrcState::MoveToStation:        return Enter<OrcStateMoveToStation>(startNode, goalNode);
    case eOrcState::MoveToExpedition:     return Enter<OrcStateMoveToExpedition>(startNode, goalNode);
    case eOrcState::AnyNodeMoveToStation: return Enter<OrcStateAnyNodeMoveToStation>(startNode, goalNode);
    default:                              return;
        // clang-format on
    }
}

// Sends the orc to the next ground on its list, or to the final decision when none is left. With
// grounds A and B and removeZero set, A is dropped and the orc heads for B; the next such call
// empties the list and leads to CheckFinal.
void Orc::CheckTrainingEnd(bool removeZero) {
    if (removeZero) {
        // Needs a non-empty list, since erasing at begin() of an empty one is undefined.
        trainings.erase(trainings.begin());
    }
    if (trainings.empty()) {
        SetState(eOrcState::CheckFinal);
    } else {
        SetState(eOrcState::MoveToTraining, currentNodeKey, trainings.front());
    }
}

void Orc::MoveOutGame() {
    // The worn model goes back first, so that it returns to the pool on its own and not as a child
    // of the orc.
    ChangeOrcObject(nullptr);
    UpdateSystem::Instance().RemoveFormList(*this);
    // Comes last, because from here on the pool may hand this orc out again.
    PoolSystem::Instance().Recover(Object());
}

// Takes one frame's step and says whether the orc has arrived. The step is cut short at the
// target: with 0.05 left and a step of 0.12 the orc lands on it and gets true in the same frame.
// It does not turn the orc, so callers face it themselves or use WalkTo.
bool Orc::MoveToTarget(const Vec3& targetPos) {
    const Vec3 from = Position();
    const Vec3 to = MoveTowards(from, targetPos, App().Get<Stride>().Length());
    if (to != from) {
        Object().SetPosition(to);
    }
    return IsSamePlace(to, targetPos);
}

bool Orc::WalkTo(const Vec3& targetPos) {
    FaceDirect(targetPos);
    return MoveToTarget(targetPos);
}

void Orc::FaceDirect(const Vec3& targetPos) {
    const Vec3 currentPos = Position();
    // From the target itself there is no direction to look in, so the orc keeps the one it has.
    if (!IsSamePlace(currentPos, targetPos)) {
        transformOrcRoot->SetRotation(LookRotation(targetPos - currentPos));
    }
}

void Orc::SetHeading(float degrees) {
    transformOrcRoot->SetRotation(Euler({0, degrees, 0}));
}

// Picks the worn model when orcwear is set and the walking body otherwise. States call this every
// frame, so the name last played is remembered for each animator and an animation is started only
// when it changes. With no model worn, the call for it does nothing.
void Orc::PlayStandBy(bool standby, bool orcwear) {
    Animator* animator = orcwear ? animatorOrcTraining : animatorOrcWalk;
    std::string_view& playing = orcwear ? nowPlayingTraining : nowPlaying;
    const std::string_view name = standby ? StandBy : Walk;
    if (animator != nullptr && playing != name) {
        playing = name;
        animator->Play(name);
    }
}

SceneObject& Orc::AttachModel(eBundle group, const std::string& name) {
    SceneObject& model = PoolSystem::Instance().GetObject(group, name, transformOrcRoot);
    // A pooled model comes with the animator as its last wearer left it.
    model.Require<Animator>().Reset();
    ChangeOrcObject(&model);
    return model;
}

// Swaps the worn model, or takes it off when given null. The walking body shows exactly when
// nothing is worn.
void Orc::ChangeOrcObject(SceneObject* objectOrcTraining) {
    ShowOrcWalkObject(objectOrcTraining == nullptr);
    // The pointer is cleared before the old model is recovered, so the orc does not go on
    // animating a model that is back in the pool.
    if (const Animator* worn = std::exchange(animatorOrcTraining, nullptr)) {
        PoolSystem::Instance().Recover(worn->Object());
    }
    if (objectOrcTraining != nullptr) {
        objectOrcTraining->SetParent(transformOrcRoot, SceneObject::eKeep::Local);
        objectOrcTraining->SetLocalPosition(Vec3(0));
        objectOrcTraining->SetLocalRotation(Euler(ModelTurn));
        animatorOrcTraining = &objectOrcTraining->Require<Animator>();
        // The new animator has played nothing yet. With the old name kept, PlayStandBy would take
        // Walk for already running and skip it.
        nowPlayingTraining = {};
    }
}

void Orc::ShowOrcWalkObject(bool show) {
    animatorOrcWalk->Object().SetActive(show);
}

void Orc::SetOrcSpeed(float percentage) {
    if (animatorOrcTraining != nullptr) {
        // The percentage is a share of the duration, so the speed is its inverse: 0.5 plays twice
        // as fast. It must not be 0.
        animatorOrcTraining->SetSpeed(1 / percentage);
    }
}

void Orc::ShowCD(bool show) {
    objectCD->Show(show);
}

void Orc::UpdateCD(float timer) {
    objectCD->SetElapsed(timer);
}

void Orc::SetSpriteCDParent(SceneObject* parent) {
    // Null brings the timer back to the orc. The local offset is kept across the move, so the
    // hover is set again for the new parent.
    objectCD->Object().SetParent(parent != nullptr ? parent : &Object(), SceneObject::eKeep::Local);
    FixSpriteCDRotation();
}

void Orc::FixSpriteCDRotation() {
    objectCD->HoverAboveParent(SpriteCDFixed);
}

Vec3 Orc::EndTraining_ParticleCoinPos() const {
    // Follows the timer, so while that hangs on another parent the coins appear there and not
    // above the orc.
    return objectCD->Object().Position();
}

Vec3 Orc::Expedition_ParticleCoinPos() const {
    return EndTraining_ParticleCoinPos() + Expedition_ParticleCoinPosFix;
}

} // namespace tuskhold
