#include "engine/device/Device.h"

#include <vector>

namespace tuskhold {
namespace {

/// "zh_TW.UTF-8" gives "zh" and "tw".
std::vector<std::string> SubtagsOf(std::string_view locale) {
    std::vector<std::string> subtags(1);
    for (const char letter : locale.substr(0, locale.find_first_of(".@"))) {
        if (letter == '_' || letter == '-') {
            subtags.emplace_back();
        } else {
            subtags.back() += letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
        }
    }
    return subtags;
}

/// A script comes before a region in a locale's name, so it has the first word.
eSystemLanguage ChineseOf(const std::vector<std::string>& subtags) {
    for (const std::string& subtag : subtags) {
        if (subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo") {
            return eSystemLanguage::ChineseTraditional;
        }
        if (subtag == "hans" || subtag == "cn" || subtag == "sg") {
            return eSystemLanguage::ChineseSimplified;
        }
    }
    return eSystemLanguage::Chinese;
}

} // namespace

eSystemLanguage LanguageOfLocale(std::string_view locale) {
    const std::vector<std::string> subtags = SubtagsOf(locale);
    if (subtags.front() == "zh") {
        return ChineseOf(subtags);
    }
    if (subtags.front() == "ja") {
        return eSystemLanguage::Japanese;
    }
    return subtags.front() == "en" ? eSystemLanguage::English : eSystemLanguage::Other;
}

} // namespace tuskhold
