/*
 * Loads the string tables, tracks the chosen language and serves texts, month names, times and
 * numbers in it. All of it rests on one shared state that starts itself on first use: the English
 * table is loaded and kept, then the saved mode is applied through SetLanguage, which swaps the
 * table, culture and fall-back font between two events. A text lookup tries the current table,
 * then English, then gives an empty string. Number formatting follows the culture that SetLanguage
 * derived from the loaded language and the device's country. Nothing here takes a lock.
 */
#include "content/localization/KVTLocalization.h"

#include <unicode/locid.h>

#include <array>
#include <cctype>
#include <stdexcept>

#include "content/localization/CultureFormat.h"
#include "content/localization/LocKeyNames.h"
#include "content/localization/LocString.h"
#include "engine/text/FontLibrary.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "platform/prefs/KVTFileIO.h"
#include "platform/prefs/KVTIPreferenceStore.h"

namespace KVT::Content {
namespace {

using Common::KVTLogger;

// Lookups return references, so a miss needs an object that outlives the call.
const std::string kEmpty;

// The mode is what was asked for (it may be "SYSTEM"), while the loaded language is the code of
// the table in use. When English is selected both table pointers share one object, and comparing
// the pointers is how the code tells that no separate table is active.
struct State {
    bool started = false;
    LocalizationEnvironment environment = LocalizationEnvironment::Default();
    std::vector<std::string> supportedLanguageNames;
    std::vector<std::string> supportedLanguageCodes;
    std::string currentCulture;
    std::string currentLanguageMode;
    std::string currentLoadedLanguage;
    std::shared_ptr<const LocalizationLanguageAsset> currentLanguageStrings;
    std::shared_ptr<const LocalizationLanguageAsset> englishLanguageStrings;
    bool englishFallbackWasLoaded = false;
    std::unique_ptr<Common::KVTEvent<>> languageWillChange;
    std::unique_ptr<Common::KVTEvent<>> languageChanged;
    std::optional<Culture::NumberFormat> reusedPercentageNumberInfo;
};

// Built on first call, so code that runs during static initialisation can use it without depending
// on the order of globals.
State& S() {
    static State state;
    return state;
}

// Names and codes are built from this list in the same order, so an index into one fits the other.
// The "{0}" in a name is filled with its code, which makes "German (DE)".
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kLanguages = {{
    {"Use System Language", "SYSTEM"},
    {"DEBUG - Longest Language", "LONGEST"},
    {"DEBUG - Gibberish", "GIBBERISH"},
    {"English ({0})", "EN"},
    {"German ({0})", "DE"},
    {"Spanish ({0})", "ES"},
    {"French ({0})", "FR"},
    {"Italian ({0})", "IT"},
    {"Portuguese ({0})", "PT-BR"},
    {"Russian ({0})", "RU"},
    {"Korean ({0})", "KO"},
    {"Japanese ({0})", "JA"},
    {"Chinese Simplified ({0})", "ZH-HANS"},
    {"Chinese Traditional ({0})", "ZH-HANT"},
    {"Dutch ({0})", "NL"},
    {"Swedish ({0})", "SV"},
    {"Norwegian ({0})", "NO"},
    {"Danish ({0})", "DA"},
    {"Spanish (LatAm) ({0})", "ES-419"},
    {"Polish ({0})", "PL"},
    {"Turkish ({0})", "TR"},
}};

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Gives null both when the resource is absent and when it cannot be parsed, so callers have a
// single failure case to handle.
std::shared_ptr<const LocalizationLanguageAsset> ReadTable(std::string_view code) {
    const std::string path = "Localization/" + std::string(code);
    const auto& read = S().environment.readResource;
    const auto bytes = read ? read(path) : std::nullopt;
    if (!bytes) return nullptr;
    auto table = LocalizationLanguageAsset::Parse(*bytes);
    if (!table) {
        // A table that cannot be read is treated as absent, so English stands in.
        KVTLogger::LogErrorFormat("The localization table {0} is malformed and was ignored.", path);
        return nullptr;
    }
    // Log messages name the table by this field, so a table that does not state its language takes
    // the code it was requested by.
    if (table->_language.empty()) table->_language = std::string(code);
    // This has to happen before the table is moved into a shared pointer to const, after which it
    // can no longer be changed.
    table->BuildTranslationValues();
    return std::make_shared<const LocalizationLanguageAsset>(std::move(*table));
}

// Falls back to English when the requested table is missing, and gives null if English is missing
// too. The flag decides whether the substitution is recorded in the shared state; loading English
// for its own sake passes false, since nothing is being replaced.
std::shared_ptr<const LocalizationLanguageAsset> LoadLocalizationAsset(std::string_view code,
                                                                       bool fallbackFlag) {
    if (auto table = ReadTable(code)) return table;
    KVTLogger::LogWarning("Found nothing when loading the localization files for " +
                          std::string(code) + " language! Attempting to fallback to English.");
    auto english = ReadTable(KVTLocalization::ENGLISH_LANGUAGE_CODE);
    if (!english) {
        KVTLogger::LogError(
            "Was not able to find the English Localization file for English! Localization is "
            "likely not "
            "initialized");
        return nullptr;
    }
    if (fallbackFlag) S().englishFallbackWasLoaded = true;
    return english;
}

void LogMiss(std::int32_t key, const LocalizationLanguageAsset& table) {
    KVTLogger::LogErrorFormat(
        "There was no translation for {0} in the {1} language. Make sure your localization is "
        "up-to-date",
        key, table._language);
}

// The non-empty text of a key in a table, else null; a key that is absent
// (not one present with an empty text) is logged.
const std::string* Lookup(const LocalizationLanguageAsset& table, std::int32_t key) {
    const std::string* text = table.Find(key);
    if (!text) {
        LogMiss(key, table);
        return nullptr;
    }
    // A present but empty text counts as untranslated: the caller moves on to English without an
    // error in the log.
    return text->empty() ? nullptr : text;
}

// Picks the culture used for numbers and case mapping. The fixed choices come first, then the
// loaded language joined with the device's country, then the language's most likely region.
std::string ChooseCulture(std::string_view loadedCode, std::string_view resolvedCode,
                          bool englishStoodIn) {
    const std::string upper = Upper(loadedCode);
    if (upper == "ZH-HANS") return "zh-CN";  // culture 2052
    if (upper == "ZH-HANT") return "zh-HK";  // culture 3076
    // The device's country is ignored when English replaces a missing table, so the formatting
    // matches the English text and not the language that was asked for.
    if (englishStoodIn) return "en-GB";
    const auto& country = S().environment.deviceCountry;
    const auto code = country ? country() : std::nullopt;
    // "EN" on a device set to CZ gives "EN-CZ", which is valid and becomes "en-CZ". "PT-BR" with
    // country BR gives "PT-BR-BR", which is not, so SpecificFor turns "PT-BR" into "pt-BR".
    const std::string name = std::string(loadedCode) + "-" + (code ? *code : std::string());
    if (Culture::IsValidName(name)) return Culture::Canonical(name);
    return Culture::SpecificFor(resolvedCode);
}

// The returned view points into the caller's string and lasts only as long as that string is
// unchanged. A failed read and an empty file both give an empty view.
std::string_view ReadFileIfAny(const std::string& path, std::string& out) {
    if (!Platform::ReadWholeFile(path, out).ok()) return {};
    return out;
}

}  // namespace

LocalizationEnvironment LocalizationEnvironment::Default() {
    LocalizationEnvironment env;
    env.readResource = [](const std::string& path) -> std::optional<std::string> {
        // Resource paths never climb out of the table folders.
        if (path.find("..") != std::string::npos || path.empty() || path[0] == '/')
            return std::nullopt;
        // The generated tables are searched first and so win over an asset table of the same name.
        // An empty file counts as not found, and the search goes on.
        for (const char* dir : {RUMMY_LOC_GENERATED_TABLES, RUMMY_LOC_ASSET_TABLES}) {
            std::string bytes;
            if (!ReadFileIfAny(std::string(dir) + "/" + path + ".json", bytes).empty())
                return bytes;
        }
        return std::nullopt;
    };
    env.deviceLanguage = [] {
        return DeviceLanguageFromLocale(icu::Locale::getDefault().getName());
    };
    env.deviceCountry = []() -> std::optional<std::string> {
        const char* country = icu::Locale::getDefault().getCountry();
        if (!country || !*country) return std::nullopt;
        return std::string(country);
    };
    return env;
}

// Replaces the whole state, so the next use starts again from the new environment. The events are
// destroyed with the old state, which means handlers must subscribe again and references obtained
// earlier must not be kept.
void KVTLocalization::UseEnvironment(LocalizationEnvironment environment) {
    State& s = S();
    s = State();
    s.environment = std::move(environment);
}

// Does not start the localization, so it can be called beforehand; a later UseEnvironment replaces
// the callback along with everything else.
void KVTLocalization::SetReleaseUnusedAssets(std::function<void()> release) {
    S().environment.releaseUnusedAssets = std::move(release);
}

void KVTLocalization::EnsureStarted() {
    State& s = S();
    if (s.started) return;
    // Set before the work is done because SetLanguage below calls EnsureStarted again; without it
    // the two would recurse without end.
    s.started = true;
    // 1. The language table, the events, no cached number format.
    s.supportedLanguageNames.clear();
    s.supportedLanguageCodes.clear();
    for (const auto& [pattern, code] : kLanguages) {
        const std::string args[] = {std::string(code)};
        s.supportedLanguageNames.push_back(Common::FormatCompositeLenient(pattern, args));
        s.supportedLanguageCodes.emplace_back(code);
    }
    // Both events must exist before SetLanguage runs, since it triggers them without a null check.
    s.languageWillChange = std::make_unique<Common::KVTEvent<>>();
    s.languageChanged = std::make_unique<Common::KVTEvent<>>();
    s.reusedPercentageNumberInfo.reset();
    // 2. Formatting without an explicit culture is culture-neutral: this code
    // never formats through the C++ global locale, which stays "C".
    // 3. English first, kept for the fall-back.
    s.englishLanguageStrings = LoadLocalizationAsset(ENGLISH_LANGUAGE_CODE, false);
    // English is in place before the saved mode is applied. If the saved code is an empty string,
    // it equals the still empty mode, SetLanguage returns at once, and English stays with no
    // culture set.
    s.currentLanguageStrings = s.englishLanguageStrings;
    // 4. The saved mode, "SYSTEM" by default.
    const std::string saved =
        s.environment.preferences
            ? s.environment.preferences->GetString(LANGUAGE_SAVE_KEY, SYSTEM_LANGUAGE_CODE)
            : std::string(SYSTEM_LANGUAGE_CODE);
    // Saving here writes the mode back, so a first run stores "SYSTEM" and a saved debug code is
    // replaced by it.
    SetLanguage(saved, true);
}

// Stores the concrete code, not "SYSTEM", so later starts keep this language even if the device's
// own language changes.
void KVTLocalization::SetLanguage(DeviceLanguage language) {
    SetLanguage(ConvertEngineLocaleToLocalization(language), true);
}

// The order matters: announce the change, drop the old fonts and table, load the new one, update
// mode, culture and caches, save, and only then announce that it is done.
void KVTLocalization::SetLanguage(std::string_view languageCode, bool save) {
    EnsureStarted();
    State& s = S();
    // Compares the code as given, before debug codes are replaced, so asking for "LONGEST" while
    // in "SYSTEM" mode still runs a full reload.
    if (languageCode == s.currentLanguageMode) return;
    // Handlers run while the old table, mode and culture are still in place.
    s.languageWillChange->Trigger();
    if (auto* fonts = s.environment.fonts) fonts->SetDefaultFallbacks({});
    // Letting go of the old table before loading the next avoids this state holding both at once.
    // The kept English table is exempt, as it serves every later fall-back.
    if (s.environment.gameRunning && s.currentLanguageStrings != s.englishLanguageStrings)
        s.currentLanguageStrings.reset();

    std::string mode(languageCode);
    // The debug modes have no table of their own and behave as "SYSTEM"; the saved mode becomes
    // "SYSTEM" as well.
    if (mode == DEBUG_LONGEST_CODE || mode == DEBUG_GIBBERISH_CODE) mode = SYSTEM_LANGUAGE_CODE;
    std::string resolved = mode;
    if (mode == SYSTEM_LANGUAGE_CODE) {
        const auto& device = s.environment.deviceLanguage;
        resolved = ConvertEngineLocaleToLocalization(device ? device() : DeviceLanguage::Unknown);
        KVTLogger::Log("Converted System language to " + resolved);
    }

    // LoadLocalizationAsset only ever sets this flag to true, so a value left from the previous
    // language has to be cleared first.
    s.englishFallbackWasLoaded = false;
    // Reusing the kept table saves a read and keeps the two pointers equal, which
    // GetTranslatedValue relies on to avoid searching English twice.
    s.currentLanguageStrings = Upper(resolved) == ENGLISH_LANGUAGE_CODE && s.englishLanguageStrings
                                   ? s.englishLanguageStrings
                                   : LoadLocalizationAsset(resolved, true);
    // The table's fall-back font joins the emptied list, even when it names
    // none (an empty name finds no font, so glyphs search on without it).
    if (auto* fonts = s.environment.fonts; fonts && s.currentLanguageStrings)
        fonts->SetDefaultFallbacks({s.currentLanguageStrings->_fallbackFont});

    // With "SYSTEM" on a Danish device and no DA table, the mode stays "SYSTEM", the loaded
    // language becomes "EN" and the culture "en-GB".
    s.currentLanguageMode = mode;
    s.currentLoadedLanguage =
        s.englishFallbackWasLoaded ? std::string(ENGLISH_LANGUAGE_CODE) : resolved;
    s.currentCulture = ChooseCulture(s.currentLoadedLanguage, resolved, s.englishFallbackWasLoaded);
    // The cached format belongs to the previous culture; ToPercent rebuilds it on its next call.
    s.reusedPercentageNumberInfo.reset();

    if (save && s.environment.preferences) {
        s.environment.preferences->SetString(LANGUAGE_SAVE_KEY, s.currentLanguageMode);
    }
    // Comes after every field is updated, so handlers that query texts or the culture see the new
    // language. Assets are released after this, once handlers have had the chance to let go of the
    // old ones.
    s.languageChanged->Trigger();
    // The old table's texts and fonts are no longer held.
    if (s.environment.gameRunning && s.environment.releaseUnusedAssets)
        s.environment.releaseUnusedAssets();
}

const std::string& KVTLocalization::currentLanguageMode() {
    EnsureStarted();
    return S().currentLanguageMode;
}
const std::string& KVTLocalization::currentLoadedLanguage() {
    EnsureStarted();
    return S().currentLoadedLanguage;
}
// The pointer does not own the table and is null when no English table could be loaded.
const LocalizationLanguageAsset* KVTLocalization::englishStrings() {
    EnsureStarted();
    return S().englishLanguageStrings.get();
}
// Null when neither the chosen table nor English could be loaded. Do not hold the pointer across a
// language change, as SetLanguage may free the table.
const LocalizationLanguageAsset* KVTLocalization::currentLanguageStrings() {
    EnsureStarted();
    return S().currentLanguageStrings.get();
}
bool KVTLocalization::englishFallbackWasLoaded() {
    EnsureStarted();
    return S().englishFallbackWasLoaded;
}
const std::string& KVTLocalization::currentCulture() {
    EnsureStarted();
    return S().currentCulture;
}
std::span<const std::string> KVTLocalization::GetSupportedLanguageStrings() {
    EnsureStarted();
    return S().supportedLanguageNames;
}
std::span<const std::string> KVTLocalization::GetSupportedLanguageCodes() {
    EnsureStarted();
    return S().supportedLanguageCodes;
}
// Also true when English stands in for a missing table, because the loaded language is then "EN".
bool KVTLocalization::IsLanguageEnglish() {
    return currentLoadedLanguage() == ENGLISH_LANGUAGE_CODE;
}

Common::KVTEvent<>& KVTLocalization::LanguageWillChange() {
    EnsureStarted();
    return *S().languageWillChange;
}
Common::KVTEvent<>& KVTLocalization::LanguageChanged() {
    EnsureStarted();
    return *S().languageChanged;
}

// The key type is not used: a table is searched by number alone. The returned reference may point
// into the table, so copy a text that must outlive it.
const std::string& KVTLocalization::GetEnglishString(std::int32_t key, LocKey::Type) {
    EnsureStarted();
    State& s = S();
    // A failed load at startup is tried again on each call, so English can still appear later.
    if (!s.englishLanguageStrings)
        s.englishLanguageStrings = LoadLocalizationAsset(ENGLISH_LANGUAGE_CODE, false);
    if (!s.englishLanguageStrings) {
        KVTLogger::LogError("English strings are not initialized");
        return kEmpty;
    }
    const std::string* text = Lookup(*s.englishLanguageStrings, key);
    return text ? *text : kEmpty;
}

const std::string& KVTLocalization::GetFallbackStringForEnvironment(std::int32_t key,
                                                                    LocKey::Type type) {
    return GetEnglishString(key, type);
}

// A missing or empty text in the current table leads to English, and a miss there to an empty
// string, so callers get a valid reference in each case.
const std::string& KVTLocalization::GetTranslatedValue(std::int32_t key, LocKey::Type type) {
    EnsureStarted();
    State& s = S();
    if (!s.currentLanguageStrings) {
        KVTLogger::LogWarning("Current Language strings are not initialized: " +
                              s.currentLanguageMode);
    } else if (s.currentLanguageStrings != s.englishLanguageStrings) {
        if (const std::string* text = Lookup(*s.currentLanguageStrings, key)) return *text;
    }
    return GetFallbackStringForEnvironment(key, type);
}

const std::string& KVTLocalization::GetTranslatedValue(LocKey::KVT key) {
    return GetTranslatedValue(Raw(key), LocKey::Type::KVT);
}
const std::string& KVTLocalization::GetTranslatedValue(LocKey::TBX key) {
    return GetTranslatedValue(Raw(key), LocKey::Type::TBX);
}
const std::string& KVTLocalization::GetTranslatedValue(LocKey::Game key) {
    return GetTranslatedValue(Raw(key), LocKey::Type::Game);
}
const std::string& KVTLocalization::GetEnglishString(LocKey::KVT key) {
    return GetEnglishString(Raw(key), LocKey::Type::KVT);
}
const std::string& KVTLocalization::GetEnglishString(LocKey::TBX key) {
    return GetEnglishString(Raw(key), LocKey::Type::TBX);
}
const std::string& KVTLocalization::GetEnglishString(LocKey::Game key) {
    return GetEnglishString(Raw(key), LocKey::Type::Game);
}

std::string KVTLocalization::GetFormatted(std::int32_t key, LocKey::Type type,
                                          std::span<const std::string> args) {
    const std::string& text = GetTranslatedValue(key, type);
    // Without arguments the text is returned as it stands, so a "{0}" in it stays visible.
    return args.empty() ? text : Extensions::SafeFormat(text, args);
}

LocString KVTLocalization::GetLocString(LocKey::KVT key) {
    return LocString(key);
}
LocString KVTLocalization::GetLocString(LocKey::TBX key) {
    return LocString(key);
}
LocString KVTLocalization::GetLocString(LocKey::Game key) {
    return LocString(key);
}

// Finds a text by its key's name at run time. The result is true only for a known key whose text
// is not blank; a blank text is still written to the output although the result is false.
bool KVTLocalization::TryGetStringFromLoc(std::string_view keyName, std::string& text,
                                          bool englishOnly) {
    std::int32_t value = 0;
    try {
        value = HashLocKeyName(LocKey::Type::Game, keyName);
    } catch (const std::exception& e) {
        KVTLogger::LogException("LocKeyHashFailed",
                                "Exception trying to hash localization key name", &e);
        text.clear();
        return false;
    }
    // A hash can be computed for a name that is no key, so membership is checked before the tables
    // are searched.
    if (IsLocKeyMember(LocKey::Type::Game, value)) {
        text = englishOnly ? GetEnglishString(value, LocKey::Type::Game)
                           : GetTranslatedValue(value, LocKey::Type::Game);
        return text.find_first_not_of(" \t\r\n\v\f") != std::string::npos;
    }
    // With englishOnly set, an unknown name is not logged, which lets callers probe for a key
    // quietly.
    if (!englishOnly)
        KVTLogger::LogErrorFormatAsExceptionWithCurrentStackTrace("Invalid Banter with Key: {0}",
                                                                  keyName);
    text.clear();
    return false;
}

namespace {
// Indexed by month - 1, so the calendar order must be kept, here and in the abbreviations.
constexpr LocKey::KVT kMonths[] = {
    LocKey::KVT::JANUARY,   LocKey::KVT::FEBRUARY, LocKey::KVT::MARCH,    LocKey::KVT::APRIL,
    LocKey::KVT::MAY,       LocKey::KVT::JUNE,     LocKey::KVT::JULY,     LocKey::KVT::AUGUST,
    LocKey::KVT::SEPTEMBER, LocKey::KVT::OCTOBER,  LocKey::KVT::NOVEMBER, LocKey::KVT::DECEMBER};
constexpr LocKey::KVT kMonthAbbreviations[] = {
    LocKey::KVT::JANUARY_ABBREVIATION,   LocKey::KVT::FEBRUARY_ABBREVIATION,
    LocKey::KVT::MARCH_ABBREVIATION,     LocKey::KVT::APRIL_ABBREVIATION,
    LocKey::KVT::MAY_ABBREVIATION,       LocKey::KVT::JUNE_ABBREVIATION,
    LocKey::KVT::JULY_ABBREVIATION,      LocKey::KVT::AUGUST_ABBREVIATION,
    LocKey::KVT::SEPTEMBER_ABBREVIATION, LocKey::KVT::OCTOBER_ABBREVIATION,
    LocKey::KVT::NOVEMBER_ABBREVIATION,  LocKey::KVT::DECEMBER_ABBREVIATION};
// The index is the number itself, 0 to 20; GetWrittenOutFormForInt checks the same bounds, so
// change both together.
constexpr LocKey::KVT kNumbers[] = {
    LocKey::KVT::NUMBER_STRING_ZERO,     LocKey::KVT::NUMBER_STRING_ONE,
    LocKey::KVT::NUMBER_STRING_TWO,      LocKey::KVT::NUMBER_STRING_THREE,
    LocKey::KVT::NUMBER_STRING_FOUR,     LocKey::KVT::NUMBER_STRING_FIVE,
    LocKey::KVT::NUMBER_STRING_SIX,      LocKey::KVT::NUMBER_STRING_SEVEN,
    LocKey::KVT::NUMBER_STRING_EIGHT,    LocKey::KVT::NUMBER_STRING_NINE,
    LocKey::KVT::NUMBER_STRING_TEN,      LocKey::KVT::NUMBER_STRING_ELEVEN,
    LocKey::KVT::NUMBER_STRING_TWELVE,   LocKey::KVT::NUMBER_STRING_THIRTEEN,
    LocKey::KVT::NUMBER_STRING_FOURTEEN, LocKey::KVT::NUMBER_STRING_FIFTEEN,
    LocKey::KVT::NUMBER_STRING_SIXTEEN,  LocKey::KVT::NUMBER_STRING_SEVENTEEN,
    LocKey::KVT::NUMBER_STRING_EIGHTEEN, LocKey::KVT::NUMBER_STRING_NINETEEN,
    LocKey::KVT::NUMBER_STRING_TWENTY};

// Throws before the month is used as an index, so 0 or 13 never reaches the arrays.
void CheckMonth(int month) {
    if (month < 1 || month > 12)
        throw std::invalid_argument(
            "Tried to get the name of an invalid month: " + std::to_string(month) + ".");
}
}  // namespace

LocKey::KVT KVTLocalization::GetMonthLocKey(int month) {
    CheckMonth(month);
    return kMonths[month - 1];
}
std::string KVTLocalization::GetMonthName(int month, bool titleCase) {
    const std::string& name = GetTranslatedValue(GetMonthLocKey(month));
    return titleCase ? Culture::ToTitleCase(name, currentCulture()) : name;
}
LocKey::KVT KVTLocalization::GetMonthAbbrevLocKey(int month) {
    CheckMonth(month);
    return kMonthAbbreviations[month - 1];
}
std::string KVTLocalization::GetMonthAbbreviation(int month) {
    return GetTranslatedValue(GetMonthAbbrevLocKey(month));
}

std::string KVTLocalization::ToTimeString(std::int32_t seconds) {
    return Get(LocKey::KVT::TIME_VALUE_MINUTES, seconds / 60, seconds % 60);
}

// Replaces the builder's content but reuses its storage. Minutes are not split into hours: 125
// gives "2:05" and 3725 gives "62:05".
void KVTLocalization::ToTimeString(std::int32_t seconds, std::string& builder) {
    builder.clear();
    NonAllocNumberString(seconds / 60, builder);
    builder += ':';
    if (seconds % 60 <= 9) builder += '0';
    NonAllocNumberString(seconds % 60, builder);
}

// Appends without clearing, unlike ToTimeString. Hours, minutes and seconds are padded to two
// digits: 3725 gives "01:02:05".
void KVTLocalization::AppendTimeStringHours(std::int32_t seconds, std::string& builder) {
    // 35999 is 9:59:59, the last value with a one-digit hour; 599 below is 9:59 in the same way.
    if (seconds <= 35999) builder += '0';
    NonAllocNumberString(seconds / 3600, builder);
    builder += ':';
    if (seconds % 3600 <= 599) builder += '0';
    NonAllocNumberString(seconds % 3600 / 60, builder);
    builder += ':';
    if (seconds % 60 <= 9) builder += '0';
    NonAllocNumberString(seconds % 60, builder);
}

void KVTLocalization::NonAllocNumberString(std::int32_t number, std::string& builder) {
    // Digits are inserted at the current end, last digit first.
    const std::size_t at = builder.size();
    // Negative numbers are written as 0, since the digit loop needs an unsigned value.
    std::uint32_t n = number < 0 ? 0u : static_cast<std::uint32_t>(number);
    // Inserting at a fixed position pushes earlier digits right: 407 grows as "7", "07", "407".
    // Testing at the end lets zero still write one digit.
    do {
        builder.insert(at, GetStringForDigit(static_cast<int>(n % 10)));
        n /= 10;
    } while (n > 0);
}

std::string_view KVTLocalization::GetStringForDigit(int digit) {
    static constexpr std::string_view kDigits[] = {"0", "1", "2", "3", "4",
                                                   "5", "6", "7", "8", "9"};
    return digit >= 1 && digit <= 9 ? kDigits[digit] : kDigits[0];
}

// Numbers from 0 to 20 become words from the tables; others, including negative ones, are written
// in digits, so 21 gives "21".
std::string KVTLocalization::GetWrittenOutFormForInt(int number, bool lowerCase, bool english) {
    std::string text;
    if (number >= 0 && number <= 20) {
        const LocKey::KVT key = kNumbers[number];
        text = english ? GetEnglishString(key) : GetTranslatedValue(key);
    } else {
        text = std::to_string(number);
    }
    return lowerCase ? Culture::ToLower(text, currentCulture()) : text;
}

// The value is a fraction, so 0.5 means 50 percent. An explicit culture is looked up on each call,
// while the current culture's format is cached until the language changes.
std::string KVTLocalization::ToPercent(double value, int decimalPlaces,
                                       const std::string* cultureOverride) {
    EnsureStarted();
    State& s = S();
    // With no culture set, the neutral format applies with two decimals: 0.5 gives "50.00 %".
    if (!cultureOverride && s.currentCulture.empty()) {
        Culture::NumberFormat invariant;
        invariant.percentDecimalDigits = 2;
        return Culture::FormatPercent(value, invariant);
    }
    Culture::NumberFormat format;
    if (cultureOverride) {
        format = Culture::NumberFormatOf(*cultureOverride);
    } else {
        if (!s.reusedPercentageNumberInfo)
            s.reusedPercentageNumberInfo = Culture::NumberFormatOf(s.currentCulture);
        // Works on a copy, so the digits and pattern set below do not alter the cached format.
        format = *s.reusedPercentageNumberInfo;
    }
    format.percentDecimalDigits = decimalPlaces;
    // Keeps the side the culture puts the sign on but drops the space: "n %" becomes "n%" and "%
    // n" becomes "%n".
    format.percentPositivePattern = format.percentPositivePattern >= 2 ? 2 : 1;
    return Culture::FormatPercent(value, format);
}

void KVTLocalization::Add(const std::map<std::string, std::string>&) {
    KVTLogger::LogError("Adding to the localization at runtime is not supported!");
}

std::string KVTLocalization::Get(std::string_view textKey) {
    KVTLogger::LogError("Localization via string is deprecated. Use the LocKey enums: " +
                        std::string(textKey));
    return {};
}

namespace LocalizationExtensions {
std::string ToDelimitedString(std::int32_t value) {
    return Culture::FormatGrouped(value, KVTLocalization::currentCulture());
}
std::string ToDelimitedString(std::uint32_t value) {
    // Widening to 64 bits keeps values above 2147483647 positive.
    return Culture::FormatGrouped(static_cast<std::int64_t>(value),
                                  KVTLocalization::currentCulture());
}
}  // namespace LocalizationExtensions

// Formats the number by a short code, a letter in either case with an optional digit count: "P1"
// is a percentage with one decimal. An empty code acts as "G".
std::string KVTLocalizationFormatPair::ToString() const {
    const std::string& culture = KVTLocalization::currentCulture();
    const char kind = formatString.empty() ? 'G' : static_cast<char>(std::toupper(formatString[0]));
    // -1 means that no count was given, which the cases below turn into two decimals; an explicit
    // "N0" keeps its zero.
    int digits = -1;
    if (formatString.size() > 1) {
        digits = 0;
        for (std::size_t i = 1;
             i < formatString.size() && std::isdigit(static_cast<unsigned char>(formatString[i]));
             ++i)
            digits = digits * 10 + (formatString[i] - '0');
    }
    switch (kind) {
        case 'N':
            return Culture::FormatFixed(targetObject, digits < 0 ? 2 : digits, culture);
        // Fixed decimals without grouping: the number is formatted neutrally, commas are dropped
        // and the point is replaced. For 1234.5 with "F1" in German, "1,234.5" becomes "1234,5".
        case 'F': {
            auto f = Culture::NumberFormatOf(culture);
            std::string t = Culture::FormatFixed(targetObject, digits < 0 ? 2 : digits, "");
            std::string out;
            for (char c : t) {
                if (c == ',') continue;
                if (c == '.')
                    out += f.decimalSeparator;
                else
                    out += c;
            }
            return out;
        }
        case 'P': {
            // Keeps the culture's own spacing around the percent sign, unlike ToPercent.
            auto f = Culture::NumberFormatOf(culture);
            f.percentDecimalDigits = digits < 0 ? 2 : digits;
            return Culture::FormatPercent(targetObject, f);
        }
        case 'D':
            // The cast drops the fraction, rounding toward zero.
            return std::to_string(static_cast<long long>(targetObject));
        default:
            return Common::RoundTripText(targetObject);
    }
}

}  // namespace KVT::Content
