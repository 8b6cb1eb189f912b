#pragma once

#include "foundation/core/Common.h"
#include "foundation/player/PlayerPrefsSystem.h"
#include "foundation/tables/TableBase.h"

namespace tuskhold {

/// One text in every language. "[r]" stands for a line break.
struct LocalizationData {
    void Read(const TableRow& row);

    std::string EN;
    std::string ZH_TW;
    std::string ZH_CH;
    std::string JP;
};

/// Every text of the game. It speaks the language that was stored when it was built, for the whole run.
class LocalizationTable : public TableBase<LocalizationData> {
public:
    static constexpr std::string_view RETURN = "[r]";
    static constexpr std::string_view NEWLINE = "\n";

    LocalizationTable() = default;
    explicit LocalizationTable(std::string_view content);

    eLanguage Language() const { return language; }

    /// With its line breaks; "" for an id that the table lacks.
    std::string LocalizationText(std::string_view id) const;

    /// One language's text as it is written.
    const std::string& TextEN(std::string_view id) const { return Row(id).EN; }
    const std::string& TextZH_TW(std::string_view id) const { return Row(id).ZH_TW; }
    const std::string& TextZH_CH(std::string_view id) const { return Row(id).ZH_CH; }
    const std::string& TextJA(std::string_view id) const { return Row(id).JP; }

    /// Font names, as in assets/Font/Fonts.json: for running text, for distance-field text and for numbers.
    std::string_view DefaultFont() const;
    static std::string_view DefaultSdfFont() { return "Default"; }
    static std::string_view FontNum() { return "Utility Pro"; }

private:
    eLanguage language = eLanguage::EN;
};

/// A text in the player's language.
std::string Localized(std::string_view id);

/// The same with its "{0}", "{1}" and so on filled in.
template <class... Values>
std::string Localized(std::string_view id, const Values&... values) {
    return Common::Format(Localized(id), values...);
}

} // namespace tuskhold
