#pragma once

#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace tuskhold {

class Fields;
struct Box2;
class Painter;

/// A text with its font and looks, as widgets and the world share it. It is only laid out when that is asked for.
class TextBlock {
public:
    void Declare(Fields& fields);

    const std::string& GetText() const { return content; }

    /// Answers whether it is a new one.
    bool SetText(std::string_view markup);
    void SetFont(std::string_view name);

    const TextFormat& Format() const { return format; }
    const TextLayout& Layout(Vec2 box);
    void Paint(Painter& painter, const Box2& box, const Color& color);

private:
    std::string content;
    std::string font{Fonts::DefaultName};
    TextFormat format;
    Color outline = Color::Clear();
    float outlineWidth = 0.11F; ///< In ems, as is the shadow's offset.
    Color shadow = Color::Clear();
    Vec2 shadowOffset{0, -0.06F};

    std::optional<TextLayout> layout;
    Vec2 layoutBox{0};
    std::string layoutLanguage;
};

} // namespace tuskhold
