#pragma once
// The device's language as the platform names it, and its string-table code.
#include <string>
#include <string_view>

namespace KVT::Content {

enum class DeviceLanguage {
    Unknown,
    English,
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

// The string-table code for a device language; "EN" for every language
// without a table of its own. No device language gives "ES-419".
std::string ConvertEngineLocaleToLocalization(DeviceLanguage language);
// The device language of a locale name ("pt_BR.UTF-8", "zh-Hant-TW", "de").
DeviceLanguage DeviceLanguageFromLocale(std::string_view locale);

}  // namespace KVT::Content
