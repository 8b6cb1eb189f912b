#pragma once

#include "engine/text/TextBlock.h"
#include "engine/widgets/Graphic.h"

namespace tuskhold {

/// Writing in a rectangle. It shrinks rather than overflow, and understands `<color=#RRGGBBAA>` and `</color>`.
class Text : public Graphic {
public:
    void Declare(Fields& fields) override;
    void OnEnable() override;
    void Paint(DrawList& list, const Branch& branch) override;
    void OnAreaChanged() override;
    void LayOut() override;

    const std::string& GetText() const { return block.GetText(); }
    void SetText(std::string_view content);

    /// By one of the names in Font/Fonts.json.
    void SetFont(std::string_view name);

    /// How it is set now: its lines, the size it shrank to, whether it still overflows, and what its font lacks.
    const TextLayout& Layout();

private:
    enum class eHug { None, Width, Height };

    TextBlock block;
    eHug hug = eHug::None;
};

} // namespace tuskhold
