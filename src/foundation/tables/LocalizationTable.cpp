/*
 * Picks texts and the font by the language that the table took from `PlayerPrefsSystem` when it
 * was built. `Localized` fetches the table through `ResourceStation` and asks it for the text, so
 * callers need no table of their own.
 */
#include "foundation/tables/LocalizationTable.h"

#include "foundation/assets/ResourceStation.h"

namespace tuskhold {
namespace {

const std::string& TextIn(const LocalizationData& row, eLanguage language) {
    switch (language) {
    case eLanguage::ZH_TW:
        return row.ZH_TW;
    case eLanguage::ZH_CH:
        return row.ZH_CH;
    case eLanguage::JP:
        return row.JP;
    // English serves for every language without a case of its own.
    default:
        return row.EN;
    }
}

} // namespace

void LocalizationData::Read(const TableRow& row) {
    row.Column("EN", EN);
    row.Column("ZH_TW", ZH_TW);
    row.Column("ZH_CH", ZH_CH);
    row.Column("JP", JP);
}

LocalizationTable::LocalizationTable(std::string_view content)
    : TableBase(content), language(PlayerPrefsSystem::NowLanguage()) {}

std::string LocalizationTable::LocalizationText(std::string_view id) const {
    std::string text = TextIn(Row(id), language);
    // Works on a copy, so the row keeps its markers: "a[r]b" comes out as two lines. The search
    // goes on from the new line break, which cannot begin another marker.
    for (std::size_t at = text.find(RETURN); at != std::string::npos; at = text.find(RETURN, at)) {
        text.replace(at, RETURN.size(), NEWLINE);
    }
    return text;
}

std::string_view LocalizationTable::DefaultFont() const {
    switch (language) {
    case eLanguage::ZH_TW:
    case eLanguage::JP:
        return "GenJyuuGothic-P-Bold";
    case eLanguage::ZH_CH:
        return "FZHei";
    default:
        return FontNum();
    }
}

std::string Localized(std::string_view id) {
    return ResourceStation::LoadJson<LocalizationTable>().LocalizationText(id);
}

} // namespace tuskhold
