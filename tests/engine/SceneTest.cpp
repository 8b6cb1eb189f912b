/*
 * Builds small scenes from YAML text and checks life cycle, templates, loading, placement,
 * animation and colliders. Probe writes its callbacks to a Diary kept by App(), and Noted hands
 * the lines over and clears them, so an expectation covers just what happened since the last look.
 * Tests that use Probe must create their game with WithProbes, which registers the component
 * before any text naming it is built.
 */
#include "engine/animation/Animator.h"
#include "engine/colliders/BoxCollider.h"
#include "engine/core/Error.h"
#include "engine/scene/Fields.h"
#include "harness/Game.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

using testing::ElementsAre;

struct Diary {
    std::vector<std::string> lines;
};

/// What the probes have noted since the last look.
std::vector<std::string> Noted() {
    return std::exchange(App().Get<Diary>().lines, {});
}

class Probe : public Component {
public:
    // Both fields are optional, so `Probe: {}` is valid and leaves count at 0 and other at null. A
    // text value for `other` is a path to the object that carries the probe.
    void Declare(Fields& fields) override {
        fields.Optional("count", count);
        fields.Optional("other", other);
    }
    void Awake() override { Note("wakes"); }
    void Start() override { Note("starts"); }
    void Update() override { Note("updates"); }
    void OnDisable() override { Note("rests"); }

    int count = 0;
    Probe* other = nullptr;

private:
    void Note(const std::string& what) const { App().Get<Diary>().lines.push_back(Object().Name() + " " + what); }
};

GameSetup WithProbes(std::map<std::string, std::string> files = {}) {
    return {.scene = "", .assetFiles = std::move(files), .addComponents = &ComponentRegistry::Add<Probe>};
}

TEST(Scene, ComponentsWakeAtFirstActivationAndStartInTheNextFrame) {
    Game game(WithProbes());
    SceneObject& root =
        Game::Build("children: {A: {Probe: {}, children: {B: {Probe: {}}, C: {active: false, Probe: {}}}}}");
    // Children wake before their parent, and C stays silent while inactive. Nothing has started
    // yet, as that takes a frame.
    EXPECT_THAT(Noted(), ElementsAre("B wakes", "A wakes"));

    // B is switched off before its first frame, so it rests without having started or updated.
    root.Find("A/B")->SetActive(false);
    root.Find("//C")->SetActive(true);
    game.Step();
    // All starts come before the first update, so an Update can count on the others having
    // started.
    EXPECT_THAT(Noted(), ElementsAre("B rests", "C wakes", "A starts", "C starts", "A updates", "C updates"));

    TheScene().Destroy(root);
    game.Step();
    // B is absent because it already rested when it was switched off.
    EXPECT_THAT(Noted(), ElementsAre("C rests", "A rests"));
}

TEST(Scene, ANestedTemplateKeepsWhatIsNotWrittenOverIt) {
    const Game game(WithProbes({{"Template/Pair.yaml", R"(
position: [1, 2, 3]
BoxCollider:
Probe: {count: 1, other: Inner/Leaf}
children:
  Inner: {children: {Leaf: {Probe: {count: 2}}}}
)"}}));
    // Fields written here replace those of the template one by one: count becomes 7 while `other`
    // still points to Leaf. `none` removes a component, and the path Inner/Leaf changes the
    // existing child instead of adding one.
    SceneObject& root = Game::Build(R"(
template: Pair
BoxCollider: none
Probe: {count: 7}
children:
  Inner/Leaf: {position: [1, 0, 0]}
  Added:
)");
    const auto& probe = root.Require<Probe>();
    EXPECT_EQ(probe.count, 7);
    EXPECT_EQ(probe.other->count, 2);
    // The root keeps the template's [1, 2, 3], and Leaf's [1, 0, 0] is added to it, which gives
    // (2, 2, 3).
    EXPECT_EQ(probe.other->Object().Position(), Vec3(2, 2, 3));
    EXPECT_EQ(root.Get<BoxCollider>(), nullptr);
    // Inner and Added; a third child would mean that Inner/Leaf had been created anew.
    EXPECT_EQ(root.Children().size(), 2U);
}

TEST(Scene, ABrokenTemplateIsNamedWithItsLineAndField) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"layer: 1\nNonsense: {}", "Template/Bad.yaml:2: Nonsense: "},
        {"Probe:\n  count: 1\n  colour: red", "Template/Bad.yaml:3: colour: "},
        {"Probe:\n  count: many", "Template/Bad.yaml:2: count: "},
        {"Probe:\n  other: Nowhere", "Template/Bad.yaml:2: other: "},
        {"position: [1, 2]", "Template/Bad.yaml:1: position: "},
        {"\ntemplate: Missing", "Template/Bad.yaml:2: template: "},
        {"children:\n  Again: {template: Bad}", "Template/Bad.yaml:2: template: "},
        {"children: [", "Template/Bad.yaml:"},
    };
    for (const auto& [text, start] : cases) {
        const Game game(WithProbes({{"Template/Bad.yaml", text}}));
        EXPECT_THAT([] { Game::Build("template: Bad"); }, testing::ThrowsMessage<Error>(testing::StartsWith(start)));
    }
}

TEST(Scene, OnlyMarkedObjectsSurviveABackgroundLoad) {
    // A refers to B, which comes later in the text, so references can be resolved only after all
    // objects exist.
    Game game(WithProbes({{"Scene/Next.yaml", "children: {A: {Probe: {other: ../B}}, B: {Probe: {}}}"}}));
    Scene::KeepAcrossScenes(TheScene().Create("Kept"));
    TheScene().Create("Dropped");
    TheScene().LoadInBackground("Scene/Next.yaml");
    game.WaitFor([] { return !TheScene().IsLoading(); });

    EXPECT_NE(TheScene().Find("Kept"), nullptr);
    EXPECT_EQ(TheScene().Find("Dropped"), nullptr);
    EXPECT_EQ(Game::Find<Probe>("A").other, &Game::Find<Probe>("B"));
}

TEST(Scene, AnObjectKeepsItsPlaceInTheWorldUnderANewParent) {
    const Game game({.scene = ""});
    SceneObject& turned = Game::Build("{position: [5, 1, 0], rotation: [10, 70, 0], scale: 2}");
    SceneObject& object = Game::Build("{position: [1, 2, 3], children: {Tip: {position: [0, 0, 1]}}}");
    object.SetParent(&turned);
    // The new parent is moved, turned and scaled, yet Tip stays at (1, 2, 3) + (0, 0, 1) = (1, 2,
    // 4). The comparison allows for rounding in the conversion to the parent's space.
    EXPECT_TRUE(IsSamePlace(object.Find("Tip")->Position(), {1, 2, 4}));

    object.SetParent(&TheScene().Create("Plain"));
    // Here the position must read back exactly, without a tolerance, even for values that are
    // easily changed by rounding.
    const Vec3 awkward{0.1F, -1e-7F, 114.3F};
    object.SetPosition(awkward);
    EXPECT_EQ(object.Position(), awkward);
}

TEST(Animator, RaisesEachEventOnceFollowsOnAndHoldsWhileDisabled) {
    Game game({.scene = ""});
    SceneObject& object = Game::Build(R"(
Animator:
  states:
    - name: Rise
      next: Spin
      events: [{time: 0.5, name: Half}]
      tracks: [{target: ., property: Position, keys: [[0, 0], [1, [0, 4, 0]]]}]
    - {name: Spin, loop: true, length: 0.1}
)");
    auto& animator = object.Require<Animator>();
    std::vector<std::string> events;
    animator.eventRaised.Add([&events](const ClipEvent& event) { events.push_back(event.name); });
    // An event at time 0 of a looping state is raised at the start of every round.
    animator.AddEvent("Spin", {.time = 0, .name = "Turn", .argument = {}});

    animator.Play("Rise");
    game.Run(0.25);
    animator.SetEnabled(false);
    game.Run(5);
    // A quarter of the way from 0 to 4 is 1. The 5 seconds spent disabled add nothing.
    EXPECT_NEAR(object.Position().y, 1, 1e-3);

    animator.SetEnabled(true);
    animator.SetSpeed(4);
    // One step of 0.25 s at speed 4 advances the clock by 1 s, from 0.25 to 1.25. It passes Half
    // at 0.5, ends Rise at 1 and leaves 0.25 for Spin, whose rounds of 0.1 begin at 0, 0.1 and
    // 0.2: three Turns.
    game.Step(0.25);
    EXPECT_EQ(animator.CurrentState(), "Spin");
    // Spin has no tracks, so the exact last key of Rise remains.
    EXPECT_EQ(object.Position().y, 4);
    EXPECT_THAT(events, ElementsAre("Half", "Turn", "Turn", "Turn"));
}

TEST(Colliders, RaysFindTheNearestOnTheirLayersFirst) {
    const Game game({.scene = ""});
    SceneObject& root = Game::Build(R"(
children:
  Far: {layer: 8, position: [0, 0, 20], BoxCollider: {}}
  Near: {layer: 8, position: [4, 0, 10], rotation: [0, 90, 0], BoxCollider: {size: [2, 1, 10]}}
  Beside: {layer: 8, position: [2, 0, 5], BoxCollider: {}}
  Masked: {position: [0, 0, 5], BoxCollider: {}}
)");
    // Turned by 90 degrees, Near is 10 wide and 2 deep: it spans x from -1 to 9 and z from 9 to
    // 11, so the ray enters at 9. Far is the second hit, Beside lies off the ray, and Masked is
    // not on layer 8.
    const std::vector<RayHit> hits = CastRay({}, MaskOf(8));
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(&hits[0].collider->Object(), root.Find("Near"));
    EXPECT_NEAR(hits[0].distance, 9, 1e-4);
}

TEST(Colliders, ATriggerReportsEachEntryOnce) {
    Game game({.scene = ""});
    int entries = 0;
    Game::Build("BoxCollider: {role: Trigger}").Require<BoxCollider>().triggerEntered.Add([&](BoxCollider&) {
        ++entries;
    });
    SceneObject& visitor = Game::Build("{position: [5, 0, 0], BoxCollider: {role: Visitor}}");
    // Two unit boxes overlap when their centres are less than 1 apart, so 0.9 enters and 1.1 does
    // not. Moving on to 0 stays inside and adds nothing; leaving to -3 makes the return a second
    // entry.
    for (const auto& [x, expected] : {std::pair{1.1F, 0}, {0.9F, 1}, {0.0F, 1}, {-3.0F, 1}, {0.0F, 2}}) {
        visitor.SetPosition({x, 0, 0});
        game.Run(0.1);
        EXPECT_EQ(entries, expected) << x;
    }
}

} // namespace
} // namespace tuskhold
