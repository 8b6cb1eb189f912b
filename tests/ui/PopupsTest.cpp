/*
 * Drives the popups through the queue in UIStation and checks that they open one at a time, close
 * by each way out, keep taps from the camp and fit the screen. A Request joins a kind to the path
 * and the function of its popup, so that loops can treat them alike. Opening through the queue
 * takes frames: tests run the game for SlideTime before they look, or for less to catch a popup in
 * mid-slide. ExpectFreeToPlay is the shared check that nothing stays open or locked.
 */
#include "PopupPlay.h"
#include "engine/camera/Camera.h"
#include "ui/effects/FlyObject.h"
#include "ui/popups/camp/PopupEpicUpgrades.h"
#include "ui/popups/camp/PopupGate.h"
#include "ui/popups/camp/PopupShip.h"
#include "ui/popups/camp/PopupTraining.h"
#include "ui/popups/camp/PopupTrainingBase.h"
#include "ui/popups/options/PopupOption.h"
#include "ui/popups/options/PopupQuit.h"
#include "ui/popups/options/PopupRate.h"
#include "ui/popups/rewards/OfflinePopups.h"
#include "ui/popups/rewards/PopupAchievements.h"
#include "ui/popups/rewards/PopupWatchAD.h"
#include "ui/popups/war/PopupExpedition.h"
#include "ui/popups/war/PopupMap.h"
#include "ui/popups/war/WarResultPopups.h"

namespace tuskhold {
namespace {

using namespace PopupPlay;

struct Request {
    // Queues the popup and returns; it opens in a later frame, when its turn comes.
    void Queue() const { UIStation::Instance().AddToLine(kind, open); }

    eUI kind;
    std::string root;
    // A plain function pointer takes only lambdas without captures, which is why Offer gets its
    // style as a template argument.
    void (*open)();
    // Appended to root as it stands, so it has to bring its own slashes.
    std::string close = "//Close";
};

const Request Base{eUI::TrainingBase, "//PopupTrainingBase", &PopupTrainingBase::PopShow};
const Request Ship{eUI::Ship, "//PopupShip", &PopupShip::PopShow};
const Request Gate{eUI::Gate, "//PopupGate", &PopupGate::PopShow};
const Request Training{eUI::Training, "//PopupTraining", [] { PopupTraining::PopShow("T1"); }};
const Request Epic{eUI::EpicUpgrades, "//PopupEpicUpgrades", &PopupEpicUpgrades::PopShow};
const Request Option{eUI::Option, "//PopupOption", &PopupOption::PupShow};
const Request Quit{eUI::Quit, "//PopupQuit", &PopupQuit::PupShow, "//Stay"};
const Request Rate{eUI::Rate, "//PopupRateUs", &PopupRate::PupShow};
const std::vector<Request> Requests{Base, Ship, Gate, Training, Epic, Option, Quit, Rate};

struct Listener : IUIOpenObserver {
    void SwitchObserver(bool haveAnyPopupOpen) override { heard.push_back(haveAnyPopupOpen); }

    std::vector<bool> heard;
};

// Lists kinds in the order of Requests, not the order of opening, and leaves out popups that
// Requests lacks, such as the map.
std::vector<eUI> OpenKinds() {
    std::vector<eUI> kinds;
    for (const Request& request : Requests) {
        if (UIStation::IsOpen(request.kind)) {
            kinds.push_back(request.kind);
        }
    }
    return kinds;
}

/// Drags there and back.
bool CanPan(Game& game) {
    const Vec3 before = Camera::Main()->Object().Position();
    const Vec2 from = Game::ScreenCenter();
    const Vec2 to = from + Vec2(40, 0);
    game.Drag(from, to, 0.1);
    const bool hasMoved = Camera::Main()->Object().Position() != before;
    game.Drag(to, from, 0.1);
    return hasMoved;
}

// Waits for the slide first, so it may be called right after a closing tap or key.
void ExpectFreeToPlay(Game& game) {
    game.Run(SlideTime);
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
    EXPECT_TRUE(CanPan(game));
    EXPECT_TRUE(Game::CanReach(Game::Find("//Hud//Options")));
}

/// The screen pixels that a widget covers.
Box2 PixelsOf(const SceneObject& widget) {
    const Box2 bounds = widget.Require<Rect>().Bounds();
    const auto toScreen = [&widget](Vec2 corner) {
        return Camera::Main()->WorldToScreen(widget.TransformPoint(Vec3(corner, 0)));
    };
    return {toScreen(bounds.min), toScreen(bounds.max)};
}

TEST(PopupQueue, OpensOneAtATimeAndTheLowestKindFirst) {
    // Declared before the game, so it is still alive while the game shuts down.
    Listener listener;
    Game game({.record = Records::OpeningDone()});
    UIStation::Instance().RegisterUIOpen(listener);
    Gate.Queue();
    Option.Queue();
    // The queue counts as busy from the first request: taps are already blocked although nothing
    // is open yet.
    EXPECT_TRUE(UIStation::HaveAnyPopupOpen());
    EXPECT_TRUE(OpenKinds().empty());
    EXPECT_FALSE(Game::CanReach(Game::Find("//Hud//Options")));
    game.Run(SlideTime);

    // A lower kind does not interrupt, but goes ahead of one that was waiting.
    Ship.Queue();
    for (const eUI kind : {eUI::Gate, eUI::Ship, eUI::Option}) {
        EXPECT_EQ(OpenKinds(), std::vector{kind});
        GoBack(game);
    }
    // Three popups in a row make one change to busy and one back, not a pair for each.
    EXPECT_EQ(listener.heard, (std::vector{false, true, false}));
    EXPECT_FALSE(UIStation::Instance().EscapeDo());
}

TEST(PopupQueue, KeepsTheFirstRequestOfAKindAndMovesOnFromAnEmptyOne) {
    Game game({.record = Records::OpeningDone()});
    Training.Queue();
    Open(game, eUI::Training, [] { PopupTraining::PopShow("T101"); });
    // The second request for the same kind is dropped, so T1 stays, and one press of the back key
    // empties the line.
    EXPECT_EQ(UIStation::Canvas<PopupTraining>().NowID(), "T1");
    GoBack(game);
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());

    Option.Queue();
    // This action opens no popup; the queue has to go on to the next request.
    Open(game, eUI::Training, [] { PopupTraining::PopShow(""); });
    EXPECT_EQ(OpenKinds(), std::vector{eUI::Option});
}

TEST(PopupQueue, RemovingAnAbsentRequestRunsTheLowestPendingOneAgain) {
    int runs = 0;
    UiLineUp queue([](bool /*isBusy*/) {});
    Game game({.scene = ""});
    queue.AddToLine(eUI::Gate, [&runs] { ++runs; });
    game.Run(0.1);
    // The pending action ran once in the 0.1 s before. Removing a kind that is not there still
    // starts the lowest one again, which makes two.
    queue.RemoveAction(eUI::Ship);
    EXPECT_EQ(runs, 2);
}

TEST(PopupQueue, ACoinThatSetsOffWhileTheTrainingPopupSlidesOutLocksNothing) {
    Game game({.record = Records::OpeningDone()});
    Visit(game, Ground("T1"));
    game.Tap("//PopupTraining//Close");
    EXPECT_FALSE(UIStation::Instance().IsLiningUp(eUI::Training));
    FlyCoin::Send(1, Ground("T1").Object().Position());
    game.RunFrames(2);
    // Proves that the coin set off during the slide; with the popup already gone, the rest would
    // show nothing.
    ASSERT_TRUE(UIStation::IsOpen(eUI::Training));
    ExpectFreeToPlay(game);
}

TEST(Popups, TheBackKeyReachesOnlyTheTopmost) {
    Game game({.record = Records::OpeningDone()});
    Open(game, Ship.kind, Ship.open);
    // Called directly, past the queue, since the queue would hold Rate back until Ship had closed.
    Rate.open();
    game.Back();
    EXPECT_EQ(OpenKinds(), std::vector{eUI::Ship});
}

TEST(Popups, ShowingOneThatIsSlidingOutBringsItBackForGood) {
    Game game({.record = Records::OpeningDone()});
    Open(game, Training.kind, Training.open);
    game.Back();
    // This is 0.2 of the 0.6 s: the popup is still on its way out when it is asked for again.
    game.Run(0.2);
    Open(game, Training.kind, Training.open);
    EXPECT_TRUE(Game::CanReach(Game::Find("//PopupTraining//Close")));
    game.Back();
    ExpectFreeToPlay(game);
}

TEST(Popups, NoWayOfClosingLeavesOneStuckOrTheCameraLocked) {
    Game game({.record = Records::OpeningDone()});
    std::vector<Request> requests = Requests;
    requests.insert(requests.end(),
                    {{eUI::Map, "//PopupMap", &PopupMap::PopShow, "/Panel/Close"},
                     {eUI::Expedition, "//PopupExpedition", &PopupExpedition::PopShow},
                     {eUI::WarFinish, "//PopupWarFinish", [] { PopupWarFinish::PopShow("W1", WarReward::Of("W1")); },
                      "/Panel/Body/Answer"},
                     {eUI::WarFail, "//PopupWarFail", [] { PopupWarFail::PopShow("W1"); }, "/Panel/Body/Answer"}});
    for (const Request& request : requests) {
        SCOPED_TRACE(request.root);
        Open(game, request.kind, request.open);
        EXPECT_FALSE(CanPan(game));
        game.Back();
        // The second press lands while the popup may still be sliding out, and must not leave
        // anything open.
        game.Back();
        ExpectFreeToPlay(game);

        // Both fingers land in one frame, and then the button is tapped again on its way down.
        Open(game, request.kind, request.open);
        const Vec2 close = Spot(request.root + request.close).pixel;
        TheInput().Push(InputEvent::Down(close));
        TheInput().Push(InputEvent::Up(close));
        game.Tap(close);
        if (UIStation::IsOpen(request.kind)) {
            game.Tap(request.root + request.close);
        }
        game.Run(SlideTime);
        EXPECT_FALSE(UIStation::IsOpen(request.kind));
        GoBack(game); // Behind a popup that goes at once, the second tap may have found a building.
        ExpectFreeToPlay(game);

        request.Queue();
        // Short of SlideTime, so the tap and the key meet a popup that is still coming in.
        game.Run(0.2);
        game.Tap(Game::ScreenCenter());
        game.Back();
        ExpectFreeToPlay(game);
    }

    // The war's detail opens over the map without a request of its own, and goes with it.
    Open(game, eUI::Map, &PopupMap::PopShow);
    // The second round shows that the detail can be opened again after a double tap on its close
    // button.
    for (int time = 0; time < 2; ++time) {
        TapAndWait(game, "//W1/Flag");
        game.Tap("//PopupMapWar//Close");
        game.Tap("//PopupMapWar//Close");
    }
    EXPECT_TRUE(UIStation::IsOpen(eUI::Map));
    game.Tap("//W1/Flag");
    game.Tap("//PopupMap/Panel/Close");
    ExpectFreeToPlay(game);
}

TEST(Popups, ATapOnTheInterfaceNeverReachesTheCampBeneath) {
    // With no money the buy button is grey, and a grey button must still swallow its tap.
    Game game({.record = Records::OpeningDone(R"({"Money": "0"})")});
    Open(game, Ship.kind, Ship.open);
    GoBack(game);

    // A ground answers even while a popup is open, so it gives away any tap that gets through.
    const auto tapOverGround = [&game](Vec2 pixel) {
        LookAt(game, Ground("T1"));
        // Finds where the ray meets the plane y = 0. From (0, 10, 0) along (0, -0.5, 0.5) the
        // factor is 10 / -0.5 = -20, which gives (0, 0, 10).
        const auto onGround = [](Vec2 point) {
            const Ray ray = Camera::Main()->ScreenPointToRay(point);
            return ray.origin - (ray.direction * (ray.origin.y / ray.direction.y));
        };
        const Vec3 middle = onGround(Game::ScreenCenter());
        // LookAt has put the ground in the middle. If the pixel sees a point 5 units to the right
        // of it, the camera moves 5 to the left, and the pixel then shows the ground.
        Camera::Main()->FollowTarget()->SetPosition(Camera::Main()->FollowTarget()->Position() + middle -
                                                    onGround(pixel));
        game.Step();
        game.Tap(pixel);
        return UIStation::Instance().IsLiningUp(eUI::Training);
    };
    EXPECT_FALSE(tapOverGround(Spot("//Hud//Money").pixel));
    EXPECT_FALSE(tapOverGround(Spot("//Hud//EpicUpgrades").pixel));
    // The tap on EpicUpgrades has asked for its popup, which has to go before the next part.
    game.Run(SlideTime);
    GoBack(game);

    Open(game, Ship.kind, Ship.open);
    const Vec2 greyButton = Spot("//PopupShip//Frequency/Buy").pixel;
    EXPECT_FALSE(tapOverGround(greyButton));
    EXPECT_FALSE(tapOverGround(Game::ScreenCenter() + Vec2(0, 200)));
    GoBack(game);
    // The counter-check: with the popup gone the same pixel does reach the ground, so the refusals
    // above were not due to bad aim.
    EXPECT_TRUE(tapOverGround(greyButton));
}

TEST(Popups, SlideInFromBelowAndOutOfAScreenOfAnySize) {
    for (const glm::ivec2 screen : {glm::ivec2(270, 480), glm::ivec2(1080, 2340)}) {
        Game game({.record = Records::OpeningDone(), .screen = screen});
        Training.Queue();
        game.WaitFor([] { return UIStation::IsOpen(eUI::Training); });
        const SceneObject& close = Game::Find("//PopupTraining//Close");
        // Screen y grows upwards, so a top edge below 0 means wholly out of sight.
        EXPECT_LT(PixelsOf(close).max.y, 0);

        game.Run(SlideTime);
        EXPECT_EQ(Game::Find<Rect>("//PopupTraining/Panel").AnchoredPosition(), Vec2(0));
        game.Back();
        // Starting at 0 makes the check fail if the popup vanishes without a slide, since 0 is not
        // less than 0.
        float lastSeenAt = 0;
        while (UIStation::IsOpen(eUI::Training)) {
            lastSeenAt = PixelsOf(close).max.y;
            game.Step();
        }
        EXPECT_LT(lastSeenAt, 0);
    }
}

TEST(DpiSystem, SortsAScreenIntoItsShape) {
    // The last two screens mark a border: 2508 / 1080 is about 2.32 and 2520 / 1080 about 2.33. A
    // landscape screen falls in with the squarest shape.
    const std::vector<std::pair<glm::ivec2, eDPI>> screens{
        {{1920, 1080}, eDPI::DPI_4_3},    {{1536, 2048}, eDPI::DPI_4_3},  {{1200, 1920}, eDPI::DPI_16_10},
        {{1080, 1920}, eDPI::DPI_16_9},   {{1080, 2160}, eDPI::DPI_18_9}, {{1080, 2340}, eDPI::DPI_195_90},
        {{1080, 2508}, eDPI::DPI_195_90}, {{1080, 2520}, eDPI::DPI_21_9},
    };
    for (const auto& [screen, shape] : screens) {
        const Game game({.scene = "", .screen = screen});
        DpiSystem::SetDPI();
        EXPECT_EQ(DpiSystem::NowDPI(), shape) << screen.x << " x " << screen.y;
    }
}

void ExpectReadable(SceneObject& root) {
    for (Text* text : root.GetInChildren<Text>()) {
        if (text->IsLive()) {
            SCOPED_TRACE(text->Object().Path() + ": " + text->GetText());
            EXPECT_FALSE(text->Layout().overflows);
            EXPECT_TRUE(text->Layout().missing.empty());
        }
    }
}

template <eRewardStyle Style>
Request Offer() {
    // Money is read when the popup opens, not when the list is made.
    return {eUI::WatchAD, "//PopupWatchAD",
            [] { PopupWatchAD::PopShow({.style = Style, .adsCallBack = {}, .closeCallBack = {}, .profit = Money()}); }};
}

// Takes a copy, so Requests keeps its own entries. The caller uses close for the part whose top
// edge is measured, which need not be a button.
std::vector<Request> WithWarsAndRewards(std::vector<Request> requests) {
    using enum eRewardStyle;
    requests.insert(
        requests.end(),
        {{eUI::Map, "//PopupMap", &PopupMap::PopShow},
         {eUI::Expedition, "//PopupExpedition", &PopupExpedition::PopShow},
         {eUI::WarFail, "//PopupWarFail", [] { PopupWarFail::PopShow("W12"); }, "//Banner"},
         {eUI::Achievements, "//PopupAchievements", &PopupAchievements::PopShow},
         {eUI::OfflineEarnings, "//PopupOfflineEarnings", &PopupOfflineEarnings::PopShow},
         {eUI::OfflineReward, "//PopupOfflineReward", [] { PopupOfflineReward::PopShow(Money()); }, "//Head"},
         Offer<Treasure>(),
         Offer<DragonRider>(),
         Offer<Express>(),
         Offer<Instructor>(),
         Offer<Airship>(),
         Offer<ShipSpeedUp>(),
         {eUI::Offline, "//PopupOffline", [] { PopupOffline::PopShow(Money()); }, "//Head"}});
    return requests;
}

struct Setting {
    eSystemLanguage language;
    glm::ivec2 screen;
    // The argument has to be passed on each call, since a default argument is lost through a
    // pointer.
    std::string (*record)(std::string_view);
};

/// Every shape and every language, each language with first and with last amounts.
TEST(Popups, FitTheScreenAndTheirTextsFitThem) {
    constexpr std::string_view LongFigures = R"({
        "ShipValueState": {"TimeLevel": 34}, "EpicUpgradesValueState": {"TrainingTime": 7, "ShipTime": 3},
        "TrainingValueStates": {"T1": {"RewardLevel": 388}, "T7": {"RewardLevel": 399}}})";
    using enum eSystemLanguage;
    const std::vector<Setting> settings{
        {English, {720, 960}, Records::OpeningDone},
        {English, {480, 1120}, Records::TopLevel},
        {Japanese, {600, 960}, Records::OpeningDone},
        {Japanese, {540, 960}, Records::TopLevel},
        {ChineseTraditional, {480, 960}, Records::OpeningDone},
        {ChineseTraditional, {720, 960}, Records::TopLevel},
        {ChineseSimplified, {540, 1170}, Records::OpeningDone},
        {ChineseSimplified, {600, 960}, Records::TopLevel},
    };
    for (const auto& [language, screen, record] : settings) {
        Game game({.record = record(LongFigures), .language = language, .screen = screen});
        for (const Request& request : WithWarsAndRewards(Requests)) {
            request.Queue();
            // Frames of 0.2 s carry the slide in three steps, which keeps the many rounds short.
            game.Run(SlideTime, 0.2);
            const Box2 panel = PixelsOf(Game::Find(request.root + "/Panel"));
            EXPECT_TRUE(panel.min.x >= 0 && panel.max.x <= screen.x) << request.root;
            EXPECT_LT(PixelsOf(Game::Find(request.root + request.close)).max.y,
                      PixelsOf(Game::Find("//Hud//Money")).min.y)
                << request.root;
            ExpectReadable(Game::Find(request.root));
            game.Back();
            game.Run(SlideTime, 0.2);
        }
        for (const auto& [id, ground] : GameSystem::Instance().TrainingObjects()) {
            // Shown without the queue: each call puts another ground into the same popup, and one
            // frame has to be enough to lay out its texts.
            PopupTraining::PopShow(id);
            game.Step();
            ExpectReadable(Game::Find(Training.root));
        }
        EXPECT_EQ(game.log.errors, std::vector<std::string>{});
    }
}

} // namespace
} // namespace tuskhold
