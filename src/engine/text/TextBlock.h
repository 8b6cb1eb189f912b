#pragma once

#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace tuskhold {

struct Box2;
class DrawList;
class Fields;

/// A text with its font and looks, as widgets and the world share it. It is only laid out when that is asked for.
class TextBlock {
public:
    void Declare(Fields& fields);

    const std::string& GetText() const { return content; }

    /// Answers whether it is a new one.
    bool SetText(std::string_view markup);
    void SetFont(std::string_view name);

    /// For a text that has a point and no box: it neither wraps nor shrinks.
    void Unbox() {
        format.minSize = format.size;
        format.wraps = false;
    }

    const TextLayout& Layout(Vec2 box);

    /// `color` is that of the letters; `tint` goes over outline and shadow too.
    void Paint(DrawList& list, const Mat4& toScreen, const Box2& box, const Color& color, const Color& tint);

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
