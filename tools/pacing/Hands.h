#pragma once

#include "pacing/Diary.h"
#include "ui/UiLineUp.h"

namespace tuskhold {

class Boost;
class Game;
class SceneObject;

/// Does in the game what the automatic player has decided, by opening its popups and pressing their buttons. All game
/// time passes here, and every frame goes into the diary. A press that does not do what it should is an `Error`.
class Hands {
public:
    Hands(Game& played, Diary& kept) : game(played), diary(kept) {}

    void Buy(const Ware& ware);
    void Accept(Boost& offer);
    void Claim(const std::string& mission);

    /// Closes whatever is open, and watches the camp for a moment.
    void Rest();

private:
    void Step();
    void CloseAll();
    void Await(eUI popup);

    /// The popup stays open from one purchase to the next, as long as they are on the same `page` of it.
    template <class Popup>
    SceneObject& Open(UiLineUp::OpenAction open = &Popup::PopShow, const std::string& page = "");

    /// Opens the popup that sells it.
    SceneObject& RowOf(const Ware& ware);

    Game& game;
    Diary& diary;
    std::pair<eUI, std::string> shown{eUI::None, ""};
};

} // namespace tuskhold
