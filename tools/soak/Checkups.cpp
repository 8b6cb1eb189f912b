/*
 * Puts the game to rest and then compares what it shows, holds or saves with what it should. The
 * lock check closes the popups and tries the camera and the widgets, the balance check holds back
 * the ship until the balances stand still, and the restart check compares the possessions from
 * before quitting with those after the next launch. They drive the game through the session, so
 * game time passes while they run, and a broken rule is thrown as an Error that ends the session's
 * play.
 */
#include "soak/Checkups.h"

#include "boosts/OfflineSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/Error.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/player/ValueSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "simulation/ship/ShipObject.h"
#include "soak/Session.h"
#include "soak/Sights.h"

#include <algorithm>

namespace tuskhold::soak {
namespace {

/// Longer than any popup takes to come or go, and than any glide of the camera.
constexpr double SettleSeconds = 1.2;

/// Longer than a reward takes to be announced or to fly to its counter.
constexpr double QuietSeconds = 5;
constexpr double LongestDrain = 3600;
constexpr int MostBackKeys = 20;

std::string PendingPopups() {
    std::string names;
    for (const eUI popup : MembersOf<eUI>()) {
        if (UIStation::IsOpen(popup) || UIStation::Instance().IsLiningUp(popup)) {
            names += fmt::format(" {}({})", EnumName(popup), UIStation::IsOpen(popup) ? "open" : "queued");
        }
    }
    return names;
}

void ClosePopups(Session& session) {
    // Closing one popup may bring up the next in the queue, so the key is pressed until none is
    // open, and the limit of 20 tells a long queue from a popup that ignores the key.
    for (int presses = 0; UIStation::HaveAnyPopupOpen(); ++presses) {
        if (presses == MostBackKeys) {
            throw Error("stuck popup:{}", PendingPopups());
        }
        session.Send(InputEvent::Back());
        session.Wait(SettleSeconds);
    }
}

/// Each is tried both ways, since the camera may be at a limit. Answers what did not respond.
std::string_view FindLocked(Session& session) {
    const Camera& camera = GameSystem::Instance().CameraMain();
    const Vec2 middle = Game::ScreenCenter();
    const Vec3 place = camera.Object().Position();
    const float size = camera.OrthographicSize();
    bool pans = false;
    bool zooms = false;
    for (const float way : {1.0F, -1.0F}) {
        // With the middle at 400 pixels, the first drag ends at 500 and the second at 300, so a
        // camera at its limit on one side can still move towards the other.
        session.Drag(middle, middle * (1 + (way / 4)));
        session.Send(InputEvent::Wheel(middle, way));
        // Compared with the place before the first try, and kept once true, because the second
        // drag may bring the camera back to where it was.
        pans = pans || camera.Object().Position() != place;
        zooms = zooms || camera.OrthographicSize() != size;
    }
    const auto canReach = [](const SceneObject* widget) { return Game::CanReach(*widget); };
    if (!std::ranges::any_of(Tappables::Find().widgets, canReach)) {
        return "the HUD takes no taps";
    }
    return !pans ? "the camera does not pan" : !zooms ? "the camera does not zoom" : "";
}

void AwaitQuiet(Session& session) {
    // A stretch counts as quiet when the balances read the same before and after five seconds and
    // no popup is open at its end. Otherwise the popups are closed and another stretch begins.
    for (const double end = session.Played() + LongestDrain; session.Played() < end;) {
        ClosePopups(session);
        const std::string before = BalancesText();
        session.Wait(QuietSeconds);
        if (BalancesText() == before && !UIStation::HaveAnyPopupOpen()) {
            return;
        }
    }
    throw Error("the balances never come to rest although no ship comes: {}", BalancesText());
}

/// All that neither an absence nor a launch may change, as the game itself reads it.
std::string Possessions() {
    // Money is left out, because an absence may earn some; CheckRestart compares it apart.
    PlayerDataSystem& record = PlayerDataSystem::Instance();
    std::string text = fmt::format("tips {} gems {} wars {} ship {}/{}", static_cast<int>(record.GetFeatureTip()),
                                   ValueSystem::Instance().Gem(), record.FinishWarCount(),
                                   record.GetShipValueState().TimeLevel, record.GetShipValueState().CountLevel);
    for (const std::string& id : ResourceStation::LoadJson<GateTable>().GetListID()) {
        const GateValueState& gate = record.GetGateValueState(id);
        text += fmt::format(" {} {:d}/{}", id, gate.IsUnlock, gate.TimeLevel);
    }
    for (const std::string& id : ResourceStation::LoadJson<TrainingTable>().GetListID()) {
        const TrainingValueState& ground = record.GetTrainingValueState(id);
        text += fmt::format(" {} {:d}/{}/{}/{}/{}", id, ground.IsUnlock, ground.RewardLevel, ground.TimeLevel,
                            ground.SpaceLevel, ground.LineLevel);
    }
    for (const std::string& id : ResourceStation::LoadJson<ExpeditionTable>().GetListID()) {
        const ExpeditionValueState& vehicle = record.GetExpeditionValueState(id);
        text += fmt::format(" {} {:d}/{}", id, vehicle.IsUnlock, vehicle.CountLevel);
    }
    for (const eEpicUpgrades epic : MembersOf<eEpicUpgrades>()) {
        text += fmt::format(" {} {}", EnumName(epic), record.GetEpicUpgradesValueState(epic));
    }
    for (const auto& [id, mission] : record.AchievementStates()) {
        text += fmt::format(" {} {}", id, EnumName(mission.RewardState));
    }
    return text;
}

} // namespace

void CheckNothingIsLocked(Session& session) {
    // A popup that comes up by itself meanwhile, such as a war's result, rightly locks it all.
    std::string_view locked;
    do {
        ClosePopups(session);
        session.Wait(SettleSeconds);
        locked = FindLocked(session);
    } while (!locked.empty() && UIStation::HaveAnyPopupOpen());

    if (!locked.empty()) {
        throw Error("no popup is open, yet {}", locked);
    }
    session.Note("checked", "locks");
}

void CheckShownBalances(Session& session) {
    ShipObject& ship = GameSystem::Instance().ShipObject();
    // While the ship runs, new income could keep the counters moving for good, so it is switched
    // off until the comparison is done.
    ship.SetEnabled(false);
    AwaitQuiet(session);
    const ValueSystem& values = ValueSystem::Instance();
    if (values.ShowMoney() != values.Money() || values.ShowGem() != values.Gem()) {
        throw Error("all is quiet, with {}", BalancesText());
    }
    ship.SetEnabled(true);
    session.Note("checked", "balances");
}

void CheckRestart(Session& session, TimeSpan away) {
    const std::string owned = Possessions();
    const BigAmount money = ValueSystem::Instance().Money();
    session.game.Quit();
    const std::string saved = session.game.Stored("GameSave1");
    // Loading the saved text and writing it again must give the same text to the letter, which
    // shows a field that is lost or altered on the way even if nothing in Possessions tells of it.
    if (const std::string again = PlayerData::FromJson(saved).ToJson(); again != saved) {
        throw Error("the record was saved as\n{}\nand loads as\n{}", saved, again);
    }

    session.Restart(away);
    if (Possessions() != owned) {
        throw Error("a restart has turned\n{}\ninto\n{}", owned, Possessions());
    }
    const BigAmount gained = ValueSystem::Instance().Money() - money;
    // The added minute leaves room at the threshold: with a minimum of 10, an absence of 9 minutes
    // may already earn, and one of 8 may not.
    const bool mayEarn = TotalMinutes(away) + 1 >= OfflineSystem::OFFLINE_TIME_MIN;
    if (gained < 0 || (gained > 0 && !mayEarn)) {
        throw Error("a restart has changed the money by {}", gained.ToString());
    }
    session.Note("checked", "record");
}

} // namespace tuskhold::soak
