/*
 * Lays out the interface's widgets in a single popup and takes one picture of them, with a button
 * held down. The layout is text that Game::Build turns into objects; the screenplay then lets the
 * game step, sends the press and snaps.
 */
#include "screenshots/Shoot.h"

namespace tuskhold {
namespace {

// A template supplies a widget, and the entries beside it or under its children override parts of
// it; a key such as Panel/Banner/Title reaches down to a nested part. The rows differ on purpose:
// Capacity has a long detail and a disabled button, Pressed is the one the screenplay presses, and
// Cropped overrides nothing, so it shows the template's own content.
constexpr const char* EveryPiece = R"(
Rect:
Canvas:
Image: {color: 9CCF62}
children:
  Popup:
    template: Widget/Popup
    children:
      Panel: {Rect: {height: 1640}}
      Panel/Banner/Title: {Text: {text: Axe Yard}}
      Panel/Body: {Column: {spacing: 28}}
      Panel/Body/Words:
        template: Widget/BodyText
        Rect: {size: [860, 90]}
        Text: {text: "Every warrior starts here, among the stumps and the <color=#D8432F>flying chips</color>."}
      Panel/Body/List:
        template: Widget/ScrollList
        Rect: {size: [920, 740]}
        children:
          Content/Reward:
            template: Widget/UpgradeRow
            children:
              Title: {Text: {text: Reward}}
              Detail: {Text: {text: 115 a training}}
              Tile/Badge/Level: {Text: {text: Lv39}}
              Buy/Price: {Text: {text: "1520"}}
          Content/Capacity:
            template: Widget/UpgradeRow
            children:
              Title: {Text: {text: Capacity}}
              Detail: {Text: {text: 5 orcs at once and a second line}}
              Tile: {Image: {color: 9CCF62}}
              Tile/Icon: {Image: {sprite: OrcHead}}
              Tile/Badge/Level: {Text: {text: Lv5}}
              Buy: {Button: {interactable: false}}
              Buy/Price: {Text: {text: 148.00K}}
          Content/Pressed:
            template: Widget/UpgradeRow
            children:
              Title: {Text: {text: Pressed}}
              Tile: {Image: {color: 55A8F2}}
              Tile/Icon: {Image: {sprite: Clock}}
              Tile/Badge/Level: {Text: {text: Lv200}}
              Buy/Icon: {Image: {sprite: Gem}}
              Buy/Price: {Text: {text: "25"}}
          Content/Cropped: {template: Widget/UpgradeRow}
      Panel/Body/Bar: {template: Widget/ProgressBar, Slider: {value: 0.6}, children: {Label: {Text: {text: 12/20}}}}
      Panel/Body/Slider: {template: Widget/SliderBar, Slider: {value: 0.3}}
      Panel/Body/Small:
        Rect: {size: [920, 140]}
        Row: {spacing: 40}
        children:
          Gear: {template: Widget/IconButton}
          Next: {template: Widget/IconButton, children: {Icon: {Image: {sprite: ArrowRight}}}}
          Box: {template: Widget/CheckBox, Toggle: {on: true}}
      Panel/Body/Go: {template: Widget/LabelButton, children: {Label: {Text: {text: To war!}}}}
)";

const Screenplay Kit("kit", [](Shoot& shoot) {
    Game& game = shoot.Start({.scene = ""});
    Game::Build(EveryPiece);
    // Comes before the press, because the button's pixel is asked for only once the new layout has
    // had a step.
    game.Step();
    // No release follows, so the button is still held when the picture is taken. The path finds
    // the row by its name in the layout above, and renaming the row there breaks it.
    game.Send(InputEvent::Down(Spot("//Pressed/Buy").pixel));
    shoot.Snap("pieces");
});

} // namespace
} // namespace tuskhold
