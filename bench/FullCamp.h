#pragma once

#include "harness/Game.h"
#include "harness/OffscreenDisplay.h"

namespace tuskhold {

/// What one frame cost.
struct FrameCost {
    double logicMs = 0; ///< Until its draw list was built.
    double wholeMs = 0; ///< Until the last pixel was drawn.
    DrawStats drawn;
};

/// The real game at its heaviest, drawn by the real renderer: everything at its top level, as many orcs inside as the
/// gates admit and more outside, and the widest zoom on the busiest spot. One at a time.
///
/// No orc is put anywhere. They all land as recruits do, and the game is played until the camp has filled.
class FullCamp {
public:
    static constexpr int UsualCrowd = 600;

    explicit FullCamp(eSystemLanguage language = eSystemLanguage::English);

    /// Lands orcs until there are that many, inside and out, and from then on replaces those who leave.
    void Populate(int orcs);

    /// Gets through a stretch quickly, in long frames that are not drawn.
    void PlayUnseen(double seconds);

    /// `deed` is done first, and counts as part of the frame.
    FrameCost TimeFrame(const std::function<void()>& deed = {});
    std::vector<FrameCost> TimeFrames(int count);

    /// How many orcs there are and where the camera stands, in words.
    std::string Describe() const;
    Bitmap Picture() { return display.Gl().ReadPicture(); }

private:
    using Clock = std::chrono::steady_clock;

    /// Stands between the game and the renderer, to see when the draw list arrives and to spare untimed frames.
    class Relay : public Renderer {
    public:
        explicit Relay(Renderer& real) : target(real) {}

        void Draw(const DrawList& list) override;
        DrawStats LastFrame() const override { return target.LastFrame(); }
        bool Holds(const Texture& texture) const override { return target.Holds(texture); }
        void Take(const Texture& texture, std::span<const std::uint8_t> texels) override {
            target.Take(texture, texels);
        }

        bool isDrawing = true;
        Clock::time_point listArrival;

    private:
        Renderer& target;
    };

    void LandRecruits(double seconds);
    void LookAtBusiestSpot();

    OffscreenDisplay display{GameSetup().screen};
    Relay relay{display.Gl()};
    Game game;
    int crowd = 0;
    double landingsDue = 0;
    Vec2 spot{0};
};

} // namespace tuskhold
