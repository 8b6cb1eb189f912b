/*
 * Puts texts into the components that stand beside these fillers. The two localising ones share
 * `Fill`, which looks the text up by its ID; they differ in the font they pass and in whether the
 * start can be told to leave the text alone.
 */
#include "ui/widgets/TextFillers.h"

#include "engine/scene/Fields.h"
#include "engine/text/WorldText.h"
#include "engine/widgets/Text.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/tables/LocalizationTable.h"
#include "ui/UIStation.h"

namespace tuskhold {
namespace {

void Fill(const SceneObject& object, std::string_view id, std::string_view font) {
    // A `WorldText` is looked for first and takes only the text, not the font. Without one, a
    // `Text` has to be there.
    if (auto* sign = object.Get<WorldText>()) {
        sign->SetText(Localized(id));
        return;
    }
    auto& text = object.Require<Text>();
    text.SetText(Localized(id));
    text.SetFont(font);
}

} // namespace

void TextLocalization::Declare(Fields& fields) {
    fields.Optional("LocalizationID", localizationID);
    fields.Optional("FontName", fontName);
}

void TextLocalization::LoadData() {
    Fill(Object(), localizationID,
         fontName.empty() ? ResourceStation::LoadJson<LocalizationTable>().DefaultFont() : fontName);
}

void SdfTextLocalization::Declare(Fields& fields) {
    fields.Optional("LocalizationID", localizationID);
    fields.Optional("IsAutoAssign", isAutoAssign);
}

void SdfTextLocalization::Start() {
    // With this off, the text stays as it is until something else calls `LoadData`.
    if (isAutoAssign) {
        LoadData();
    }
}

void SdfTextLocalization::LoadData() {
    Fill(Object(), localizationID, LocalizationTable::DefaultSdfFont());
}

void TextAppVersion::Start() {
    Object().Require<Text>().SetText(UIStation::Instance().AppVertion());
}

} // namespace tuskhold
