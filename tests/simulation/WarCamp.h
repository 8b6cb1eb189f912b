#pragma once

#include "simulation/Camp.h"
#include "simulation/war/ExpeditionObject.h"
#include "simulation/war/WarObject.h"
#include "ui/PopupPlay.h"

namespace tuskhold {

/// A camp just past its opening, with no orcs but the test's. Its first war needs two full loads of its one vehicle.
class WarCamp : public Game {
public:
    static constexpr int Seats = 10;
    static constexpr std::chrono::minutes TripTime{3};
    static constexpr std::chrono::minutes FirstWarTime{30};

    /// `changes` is merged over the record.
    explicit WarCamp(std::string_view changes = "{}") : Game({.record = Records::OpeningDone(changes)}) { StopShip(); }

    static WarObject& War() { return GameSystem::Instance().WarObject(); }
    static ExpeditionObject& Vehicle(std::string_view id = "EC1") { return *War().ExpeditionObjects().at(id); }

    /// An orc that has finished its training near the vehicles.
    static Orc& Veteran() { return Camp::AtLastGround("T5", {"T1"}); }

    /// Puts orcs aboard without their walk.
    static void Seat(int count, std::string_view id = "EC1") {
        for (int seated = 0; seated < count; ++seated) {
            Vehicle(id).AddWaitCount();
            Vehicle(id).AddNowCount();
        }
    }

    static void Send(int count, std::string_view id = "EC1") {
        Seat(count, id);
        Vehicle(id).CheckExpeditionGo();
    }

    /// Starts a war and wins it on the spot.
    static void Win(const std::string& warID) {
        constexpr int Horde = 10'000;
        War().ActiveWar(warID);
        War().AddNowCount(Horde);
    }

    void Reopen(TimeSpan away = {}) {
        Restart(away);
        StopShip();
    }

    void Nap(TimeSpan away) {
        Pause();
        Resume(away);
    }

    /// As when the machine sleeps with the game open: nothing is paused, and the next frame comes that much later.
    void Doze(TimeSpan away) {
        PassTime(away);
        Step();
    }

    /// Goes back out of every popup that comes up within a few seconds, and answers the war results among them.
    std::vector<eUI> Results() {
        constexpr int MostPopups = 5;
        std::vector<eUI> seen;
        Run(3, Coarse);
        for (int closed = 0; closed < MostPopups && UIStation::HaveAnyPopupOpen(); ++closed) {
            std::ranges::copy_if(std::array{eUI::WarFinish, eUI::WarFail}, std::back_inserter(seen), UIStation::IsOpen);
            PopupPlay::GoBack(*this);
        }
        return seen;
    }

private:
    static void StopShip() { GameSystem::Instance().ShipObject().SetEnabled(false); }
};

} // namespace tuskhold
