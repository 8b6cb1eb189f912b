/*
 * Draws a diary as one SVG picture, built up as text in `svg`. Draw writes the frame, then four
 * panels from top to bottom, then the clock times below them, and what is added later lies on top.
 * The panels share one time scale, X, so that a purchase, a bend in the income and a bottleneck at
 * the same moment stand above each other. Curves and bottlenecks are sampled from the diary in
 * equal steps, while purchases are placed by their own times.
 */
#include "pacing/Chart.h"

#include "pacing/Diary.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tuskhold {
namespace {

constexpr double Width = 900;
constexpr double Height = 620;
constexpr double Left = 80;
constexpr double Right = Width - 24;
constexpr int TimeMarks = 8;

/// Curves have no more points than this, and no more than one a minute.
constexpr double MostPoints = 96;

constexpr std::string_view Ink = "#3B2F2A";
constexpr std::string_view Faint = "#E6DDCB";

/// A strip of the drawing that shows values from 0 up to `most`.
struct Panel {
    // SVG counts y downwards, so 0 lies at the bottom. In a panel from 40 to 290 with `most` at 6,
    // a value of 3 lands at 165. Values out of range stick to the edge.
    double Y(double value) const { return bottom - ((bottom - top) * std::clamp(value / most, 0.0, 1.0)); }

    double top;
    double bottom;
    double most = 1;
};

std::string_view ColorOf(eWorks works) {
    constexpr std::array<std::string_view, 5> Colors{"#2C9FD0", "#E08A2E", "#5AA83C", "#D8483A", "#9B5BD8"};
    // The enum's value is the index, so the colours must keep to its order. A part beyond the
    // fifth makes `at` throw.
    return Colors.at(static_cast<std::size_t>(works));
}

class Chart {
public:
    Chart(const Diary& drawn, double end)
        : diary(drawn), until(end), step(std::ceil(end / MostPoints / Diary::Minute) * Diary::Minute) {}

    std::string Draw() {
        svg = fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {0} {1}' font-family='sans-serif' "
                          "font-size='12' fill='{2}'>\n<rect width='{0}' height='{1}' rx='8' fill='#FFFBF2'/>\n",
                          Width, Height, Ink);
        DrawIncome({.top = 40, .bottom = 290});
        DrawOrcs({.top = 330, .bottom = 410});
        DrawPurchases({.top = 450, .bottom = 550});
        DrawBottlenecks({.top = 564, .bottom = 578});
        for (int mark = 0; mark <= TimeMarks; ++mark) {
            const double time = until * mark / TimeMarks;
            const std::string clock = ClockText(time);
            // Cuts the seconds off, so "2:05:30" becomes "2:05".
            Label(X(time), Height - 20, clock.substr(0, clock.rfind(':')), "middle");
        }
        return svg + "</svg>\n";
    }

private:
    double X(double time) const { return Left + ((Right - Left) * time / until); }
    // A remainder shorter than a step is dropped: 125 minutes in steps of 2 give 62 points, and
    // the last minute is not drawn.
    int Steps() const { return static_cast<int>(until / step); }
    Diary::Stretch StretchAt(int index) const { return diary.Between(index * step, (index + 1) * step); }

    void Label(double x, double y, std::string_view text, std::string_view anchor) {
        svg += fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='{}'>{}</text>\n", x, y, anchor, text);
    }

    void Title(const Panel& panel, std::string_view text) {
        svg += fmt::format("<text x='{}' y='{}' font-size='14' font-weight='bold'>{}</text>\n", Left, panel.top - 12,
                           text);
    }

    void Stroke(std::string_view path, std::string_view color, double width) {
        // The root element sets a fill that paths inherit, so without fill='none' a curve would be
        // painted in as a solid shape.
        svg += fmt::format("<path d='{}' fill='none' stroke='{}' stroke-width='{}' stroke-linejoin='round'/>\n", path,
                           color, width);
    }

    void Rule(double y, std::string_view text) {
        Stroke(fmt::format("M{} {:.0f}H{}", Left, y, Right), Faint, 1);
        // Text sits on its baseline, so it is lowered a little to centre it on the line.
        Label(Left - 8, y + 4, text, "end");
    }

    /// One value for each step.
    void Curve(const Panel& panel, const std::vector<double>& values, std::string_view color) {
        std::string path;
        for (int index = 0; const double value : values) {
            // The half step puts each point in the middle of the time it sums up.
            path += fmt::format("{}{:.0f} {:.1f}", path.empty() ? 'M' : 'L', X((index++ + 0.5) * step), panel.Y(value));
        }
        Stroke(path, color, 2.5);
    }

    template <class Measure>
    std::vector<double> Measured(Measure measure) const {
        std::vector<double> values;
        values.reserve(Steps());
        for (int index = 0; index < Steps(); ++index) {
            // std::invoke lets a measure be a lambda or a member function such as Stretch::Orcs.
            values.push_back(std::invoke(measure, StretchAt(index)));
        }
        return values;
    }

    void DrawIncome(Panel panel) {
        constexpr int DigitsPerRule = 3;
        // The scale is logarithmic, and the added 1 makes no income come out as 0 instead of minus
        // infinity. An income of 999 gives 3.
        const auto digits = Measured([](const Diary::Stretch& stretch) { return std::log10(1 + stretch.Income()); });
        panel.most = std::ceil(std::ranges::max(digits));
        Title(panel, "Income a second, and when each ground is built");
        for (int power = 0; power <= panel.most; power += DigitsPerRule) {
            Rule(panel.Y(power), fmt::format("10<tspan dy='-5' font-size='9'>{}</tspan>", power));
        }
        for (const auto& [time, ware] : diary.PurchasesOf(eWare::Ground)) {
            if (time < until) {
                Stroke(fmt::format("M{:.0f} {}V{}", X(time), panel.top, panel.bottom), ColorOf(eWorks::Grounds), 1);
                // Odd rows are written 12 higher than even ones, so that the names of neighbouring
                // grounds bought close together do not overlap.
                Label(X(time) + 3, panel.bottom - 6 - (12 * (ware.row % 2)), ware.id, "start");
            }
        }
        Curve(panel, digits, "#D9A100");
    }

    void DrawOrcs(Panel panel) {
        constexpr double Round = 100;
        const std::vector<double> orcs = Measured(&Diary::Stretch::Orcs);
        // Rounded up to a full hundred: at most 230 orcs make a scale to 300, with rules at 0, 150
        // and 300.
        panel.most = std::ceil(std::ranges::max(orcs) / Round) * Round;
        Title(panel, "Orcs in the camp");
        for (const double count : {0.0, panel.most / 2, panel.most}) {
            Rule(panel.Y(count), fmt::format("{}", count));
        }
        Curve(panel, orcs, Ink);
    }

    /// A row of strokes for each part of the camp, with one stroke for all that falls on a pixel.
    void DrawPurchases(const Panel& panel) {
        constexpr std::array Rows{eWorks::Ship, eWorks::Gates, eWorks::Grounds, eWorks::Vehicles, eWorks::Epics};
        constexpr double Gap = 6;
        // A panel 100 high gives each of the five rows 20, of which the strokes fill 14.
        const double pitch = (panel.bottom - panel.top) / Rows.size();
        Title(panel, "Purchases");
        for (double top = panel.top; const eWorks works : Rows) {
            std::set<long> columns;
            for (const auto& [time, ware] : diary.purchases) {
                if (time < until && ware.Works() == works) {
                    columns.insert(std::lround(X(time)));
                }
            }
            std::string path;
            for (const long column : columns) {
                // A stroke reaches half its width to either side, so at .5 a stroke of width 1
                // covers one whole column instead of blurring over two.
                path += fmt::format("M{}.5 {}v{}", column, top, pitch - Gap);
            }
            Rule(top + ((pitch - Gap) / 2), EnumName(works));
            Stroke(path, ColorOf(works), 1);
            top += pitch;
        }
    }

    void DrawBottlenecks(const Panel& panel) {
        Label(Left - 8, panel.bottom - 3, "Bottleneck", "end");
        for (int index = 0; index < Steps(); ++index) {
            // Each step is a level line along the middle of the panel, stroked as thick as the
            // panel is high, which makes it a filled block.
            const std::string path = fmt::format("M{:.0f} {}H{:.0f}", X(index * step), (panel.top + panel.bottom) / 2,
                                                 X((index + 1) * step));
            Stroke(path, ColorOf(StretchAt(index).Bottleneck()), panel.bottom - panel.top);
        }
    }

    const Diary& diary;
    double until;
    double step;
    std::string svg;
};

} // namespace

std::string DrawChart(const Diary& diary, double until) {
    return Chart(diary, until).Draw();
}

} // namespace tuskhold
