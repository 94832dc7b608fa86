/*
 * Turns a platform locale name into a DeviceLanguage, and a DeviceLanguage into the code of a
 * string table. The two steps chain: "pt_BR.UTF-8" becomes Portuguese and then "PT-BR". Both are
 * lookups that keep no state between calls, and unmatched input still gets an answer: an
 * unrecognised locale gives Unknown, which in turn gives "EN".
 */
#include "content/localization/DeviceLanguage.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace KVT::Content {

// A value without a case here is served the English code, even if its locale is recognised: "fi"
// gives Finnish, and Finnish gives "EN".
std::string ConvertEngineLocaleToLocalization(DeviceLanguage language) {
    switch (language) {
        case DeviceLanguage::Chinese:
        case DeviceLanguage::ChineseSimplified:
            return "ZH-HANS";
        case DeviceLanguage::ChineseTraditional:
            return "ZH-HANT";
        case DeviceLanguage::Danish:
            return "DA";
        case DeviceLanguage::Dutch:
            return "NL";
        case DeviceLanguage::French:
            return "FR";
        case DeviceLanguage::German:
            return "DE";
        case DeviceLanguage::Italian:
            return "IT";
        case DeviceLanguage::Japanese:
            return "JA";
        case DeviceLanguage::Korean:
            return "KO";
        case DeviceLanguage::Norwegian:
            return "NO";
        case DeviceLanguage::Polish:
            return "PL";
        case DeviceLanguage::Portuguese:
            return "PT-BR";
        case DeviceLanguage::Russian:
            return "RU";
        case DeviceLanguage::Spanish:
            return "ES";
        case DeviceLanguage::Swedish:
            return "SV";
        case DeviceLanguage::Turkish:
            return "TR";
        default:
            return "EN";
    }
}

// The language part alone picks the result, except for Chinese, where script and region count too.
// An empty name or the "C" locale matches no code and gives Unknown.
DeviceLanguage DeviceLanguageFromLocale(std::string_view locale) {
    std::string tag;
    for (char c : locale) {
        // The encoding or modifier is cut off first, so nothing in it can be mistaken for a script
        // or region.
        if (c == '.' || c == '@') break;
        // One spelling is left to compare: "zh_TW" and "zh-tw" both become "zh-tw". The cast
        // matters because tolower is undefined for negative char values.
        tag += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::string lang = tag.substr(0, tag.find('-'));
    if (lang == "zh") {
        // Taiwan, Hong Kong and Macau imply the traditional script when the name leaves it out; a
        // plain "zh" counts as simplified.
        const bool traditional =
            tag.find("hant") != std::string::npos || tag.find("-tw") != std::string::npos ||
            tag.find("-hk") != std::string::npos || tag.find("-mo") != std::string::npos;
        return traditional ? DeviceLanguage::ChineseTraditional : DeviceLanguage::ChineseSimplified;
    }
    // Several codes may share a value: "iw" and "in" are older codes for Hebrew and Indonesian,
    // "nb" and "nn" the two written forms of Norwegian.
    static const std::pair<const char*, DeviceLanguage> kCodes[] = {
        {"en", DeviceLanguage::English},       {"af", DeviceLanguage::Afrikaans},
        {"ar", DeviceLanguage::Arabic},        {"eu", DeviceLanguage::Basque},
        {"be", DeviceLanguage::Belarusian},    {"bg", DeviceLanguage::Bulgarian},
        {"ca", DeviceLanguage::Catalan},       {"cs", DeviceLanguage::Czech},
        {"da", DeviceLanguage::Danish},        {"nl", DeviceLanguage::Dutch},
        {"et", DeviceLanguage::Estonian},      {"fo", DeviceLanguage::Faroese},
        {"fi", DeviceLanguage::Finnish},       {"fr", DeviceLanguage::French},
        {"de", DeviceLanguage::German},        {"el", DeviceLanguage::Greek},
        {"he", DeviceLanguage::Hebrew},        {"iw", DeviceLanguage::Hebrew},
        {"hi", DeviceLanguage::Hindi},         {"hu", DeviceLanguage::Hungarian},
        {"is", DeviceLanguage::Icelandic},     {"id", DeviceLanguage::Indonesian},
        {"in", DeviceLanguage::Indonesian},    {"it", DeviceLanguage::Italian},
        {"ja", DeviceLanguage::Japanese},      {"ko", DeviceLanguage::Korean},
        {"lv", DeviceLanguage::Latvian},       {"lt", DeviceLanguage::Lithuanian},
        {"no", DeviceLanguage::Norwegian},     {"nb", DeviceLanguage::Norwegian},
        {"nn", DeviceLanguage::Norwegian},     {"pl", DeviceLanguage::Polish},
        {"pt", DeviceLanguage::Portuguese},    {"ro", DeviceLanguage::Romanian},
        {"ru", DeviceLanguage::Russian},       {"sh", DeviceLanguage::SerboCroatian},
        {"sr", DeviceLanguage::SerboCroatian}, {"hr", DeviceLanguage::SerboCroatian},
        {"sk", DeviceLanguage::Slovak},        {"sl", DeviceLanguage::Slovenian},
        {"es", DeviceLanguage::Spanish},       {"sv", DeviceLanguage::Swedish},
        {"th", DeviceLanguage::Thai},          {"tr", DeviceLanguage::Turkish},
        {"uk", DeviceLanguage::Ukrainian},     {"vi", DeviceLanguage::Vietnamese},
    };
    for (const auto& [code, language] : kCodes)
        if (lang == code) return language;
    return DeviceLanguage::Unknown;
}

}  // namespace KVT::Content
