/*
 * Trains orcs in batches. Arrivals wait in line while it has room, and on update an empty crew
 * seats orcs from the front. Each orc walks to its seat in a task of its own and marks itself
 * ready there, while one further task for the batch waits for all of them and starts them
 * together. `FormCrews` has to run first, since it creates the seats that everything else
 * searches.
 */
#include "simulation/training/BatchTraining.h"

#include "engine/core/Error.h"
#include "simulation/orc/Orc.h"

namespace tuskhold {

void BatchTraining::FormCrews(int count, int seatsEach) {
    if (std::ssize(TrainingPos()) < count * seatsEach) {
        throw Error("The ground {} has {} spots and needs {}", ID(), TrainingPos().size(), count * seatsEach);
    }
    crewCount = count;
    crewSize = seatsEach;
    for (SceneObject* spot : TrainingPos()) {
        seats.push_back({.spot = spot});
    }
}

std::span<const BatchTraining::Seat> BatchTraining::Crew(int no) const {
    // Crews are consecutive stretches of `seats`: with four seats each, crew 1 has seats 4 to 7.
    return std::span(seats).subspan(no * crewSize, crewSize);
}

bool BatchTraining::IsEmpty(int no) const {
    return std::ranges::none_of(Crew(no), &Seat::orc);
}

std::size_t BatchTraining::SeatIndex(const Orc& orc) const {
    // An orc without a seat yields `seats.size()`, which makes the callers' `at` throw.
    return std::ranges::find(seats, &orc, &Seat::orc) - seats.begin();
}

const BatchTraining::Seat& BatchTraining::SeatOf(const Orc& orc) const {
    return seats.at(SeatIndex(orc));
}

void BatchTraining::AddInTrain(Orc& orc) {
    if (IsLineUpFull()) {
        orc.CheckTrainingEnd(true);
    } else {
        orc.SetState(eOrcState::WaitTrainingLine);
    }
}

void BatchTraining::Update() {
    for (int no = 0; no < crewCount && LineCount() > 0; ++no) {
        if (IsEmpty(no)) {
            TakeBatch(no);
        }
    }
}

void BatchTraining::TakeBatch(int no) {
    // Capacity levels fill one crew before they open the next.
    const int firstSeat = no * crewSize;
    // With crews of four and a capacity of 6, crew 1 gets at most 6 - 4 = 2 orcs; with a capacity
    // of 4 it gets 0 and stays empty.
    const int count = std::min({crewSize, LineCount(), Space() - firstSeat});
    if (count <= 0) {
        return;
    }
    for (Seat& seat : std::span(seats).subspan(firstSeat, count)) {
        seat.orc = &TakeFromLine();
        TrainingObject::AddInTrain(*seat.orc);
    }
    SetLineUpPos();
    StartTask(DelayTillReady(no));
}

void BatchTraining::GoTrainingPos(Orc& orc) {
    StartTask(TakeSeat(orc));
}

Task BatchTraining::TakeSeat(Orc& orc) {
    Seat& seat = seats.at(SeatIndex(orc));
    co_await WalkToSeat(orc, seat.spot->Position());
    orc.FaceDirect(seat.spot->Parent()->Position());
    orc.PlayStandBy(true, false);
    seat.readyOrc = &orc;
}

bool BatchTraining::IsReady(int no) const {
    // An unused seat has null on both sides and counts as ready, so a partly filled crew can
    // start.
    return std::ranges::all_of(Crew(no), [](const Seat& seat) { return seat.readyOrc == seat.orc; });
}

Task BatchTraining::DelayTillReady(int no) {
    while (!IsReady(no)) {
        co_await NextFrame();
    }
    for (const Seat& seat : Crew(no)) {
        if (seat.orc != nullptr) {
            seat.orc->PlayStandBy(false, false);
            seat.orc->SetState(eOrcState::DoTraining);
        }
    }
    OnBatchReady(no);
}

void BatchTraining::AfterTraining(Orc& orc) {
    Seat& seat = seats.at(SeatIndex(orc));
    // Clears the orc and its ready mark but keeps the spot; the crew can take a new batch once its
    // last seat is cleared.
    seat = {.spot = seat.spot};
}

} // namespace tuskhold
