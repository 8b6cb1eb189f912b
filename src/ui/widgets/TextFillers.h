#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tuskhold {

// Each of these fills the `Text` beside it, once, when it starts. The first two also take a `WorldText`.

/// In the player's language and that language's font, unless it names another.
class TextLocalization : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override { LoadData(); }
    void LoadData();

private:
    std::string localizationID;
    std::string fontName;
};

/// In the player's language and the one font that serves all languages.
class SdfTextLocalization : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;
    void LoadData();

private:
    std::string localizationID;
    bool isAutoAssign = true;
};

class TextAppVersion : public Component {
public:
    void Start() override;
};

} // namespace tuskhold
