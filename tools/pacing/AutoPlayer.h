#pragma once

#include "pacing/Hands.h"

namespace tuskhold {

/// An attentive player who never leaves: it takes every offer, claims every mission, goes to each war once its vehicles
/// seem up to it, and saves for whatever pays back soonest.
class AutoPlayer {
public:
    /// The opening must be over.
    AutoPlayer(Game& game, Diary& kept) : diary(kept), hands(game, kept) {}

    /// Does the most pressing thing, or rests for a moment.
    void Act();

    /// Whether no mission and no war is left.
    static bool HasFinished();

private:
    /// A ware for money with what the player expects of it, in seconds.
    struct Choice {
        Ware ware;
        double payback;
        double incomeSpent; ///< How long the camp takes to earn its price.
    };

    bool TakeOffer();
    bool ClaimMission();
    bool SpendGems();
    bool SpendMoney();
    void WageWar();
    void NoteEndOfWar();
    void StartWar();

    void Buy(Ware ware);
    void LookAtPrices();
    static bool IsWorthAWhim(const Choice& choice);

    Diary& diary;
    Hands hands;

    // Both hold until the next purchase.
    std::vector<Choice> choices;
    std::vector<Ware> gemWares;
};

} // namespace tuskhold
