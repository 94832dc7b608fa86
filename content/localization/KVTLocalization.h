#pragma once
// The localization service: chooses the language once, at its first use,
// keeps the English table and the current one, translates keys with a
// fall-back to English (then the empty text; every miss is logged), and
// formats numbers, percentages, times, month names and numbers written out
// as words for display. Main thread only; the state is static.
//
// Where the service finds tables, the saved language mode, the device
// language and country and the text package's fonts is its environment;
// UseEnvironment replaces it and starts over (tests, the app's start-up).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "content/localization/DeviceLanguage.h"
#include "content/localization/LocKey.h"
#include "content/localization/LocalizationLanguageAsset.h"
#include "foundations/events/KVTEvent.h"
#include "foundations/extensions/StringExtensions.h"

namespace KVT::Platform {
class KVTIPreferenceStore;
}
namespace Engine::Text {
class FontLibrary;
}

namespace KVT::Content {

class LocString;

struct LocalizationEnvironment {
    // The bytes of a built-in resource ("Localization/DE"); none when absent.
    std::function<std::optional<std::string>(const std::string& resourcePath)> readResource;
    // The engine preference store holding "LANG"; none: nothing is saved.
    std::shared_ptr<Platform::KVTIPreferenceStore> preferences;
    std::function<DeviceLanguage()> deviceLanguage;
    // The device's country code from its locale ("BR"); none or empty when unknown.
    std::function<std::optional<std::string>()> deviceCountry;
    // The text package whose global fall-back fonts follow the language; may be null.
    Engine::Text::FontLibrary* fonts = nullptr;
    // Tables other than English are unloaded on a switch only while the game runs.
    bool gameRunning = true;
    // Lets go of every asset nothing holds any more, after a switch while the
    // game runs; none: nothing is released.
    std::function<void()> releaseUnusedAssets;

    // Tables from the build's generated folder and the assets, the device
    // language and country from the process locale, no preference store.
    static LocalizationEnvironment Default();
};

class KVTLocalization {
public:
    static constexpr std::string_view LANGUAGE_SAVE_KEY = "LANG";
    static constexpr std::string_view SYSTEM_LANGUAGE_CODE = "SYSTEM";
    static constexpr std::string_view ENGLISH_LANGUAGE_CODE = "EN";
    static constexpr std::string_view DEBUG_LONGEST_CODE = "LONGEST";
    static constexpr std::string_view DEBUG_GIBBERISH_CODE = "GIBBERISH";
    static constexpr std::string_view GERMAN_LANGUAGE_CODE = "DE";
    static constexpr std::string_view SPANISH_LANGUAGE_CODE = "ES";
    static constexpr std::string_view FRENCH_LANGUAGE_CODE = "FR";
    static constexpr std::string_view ITALIAN_LANGUAGE_CODE = "IT";
    static constexpr std::string_view PORTUGUESE_LANGUAGE_CODE = "PT-BR";
    static constexpr std::string_view RUSSIAN_LANGUAGE_CODE = "RU";
    static constexpr std::string_view KOREAN_LANGUAGE_CODE = "KO";
    static constexpr std::string_view JAPANESE_LANGUAGE_CODE = "JA";
    static constexpr std::string_view CHINESE_SIMPLIFIED_LANGUAGE_CODE = "ZH-HANS";
    static constexpr std::string_view CHINESE_TRADITIONAL_LANGUAGE_CODE = "ZH-HANT";
    static constexpr std::string_view DUTCH_LANGUAGE_CODE = "NL";
    static constexpr std::string_view SWEDISH_LANGUAGE_CODE = "SV";
    static constexpr std::string_view NORWEGIAN_LANGUAGE_CODE = "NO";
    static constexpr std::string_view DANISH_LANGUAGE_CODE = "DA";
    static constexpr std::string_view SPANISH_LATAM_LANGUAGE_CODE = "ES-419";
    static constexpr std::string_view POLISH_LANGUAGE_CODE = "PL";
    static constexpr std::string_view TURKISH_LANGUAGE_CODE = "TR";

    // Replaces the environment and forgets all state: the next use starts up again.
    static void UseEnvironment(LocalizationEnvironment environment);
    // Replaces only the environment's release of unused assets (none: nothing
    // is released), keeping the language state.
    static void SetReleaseUnusedAssets(std::function<void()> release);

    static const std::string& currentLanguageMode();
    static const std::string& currentLoadedLanguage();
    static const LocalizationLanguageAsset* englishStrings();
    static const LocalizationLanguageAsset* currentLanguageStrings();
    static bool englishFallbackWasLoaded();
    // BCP 47 name of the culture used for display formatting ("en-GB").
    static const std::string& currentCulture();

    static void SetLanguage(std::string_view languageCode, bool save);
    static void SetLanguage(DeviceLanguage language);
    static std::span<const std::string> GetSupportedLanguageStrings();
    static std::span<const std::string> GetSupportedLanguageCodes();
    static bool IsLanguageEnglish();

    // Texts are references into the loaded tables (or to a shared empty text):
    // a lookup allocates nothing. They stay valid until the language changes.
    static const std::string& GetTranslatedValue(std::int32_t key, LocKey::Type type);
    static const std::string& GetTranslatedValue(LocKey::KVT key);
    static const std::string& GetTranslatedValue(LocKey::TBX key);
    static const std::string& GetTranslatedValue(LocKey::Game key);
    static const std::string& GetEnglishString(std::int32_t key, LocKey::Type type);
    static const std::string& GetEnglishString(LocKey::KVT key);
    static const std::string& GetEnglishString(LocKey::TBX key);
    static const std::string& GetEnglishString(LocKey::Game key);
    static const std::string& GetEnglish(LocKey::KVT key) { return GetEnglishString(key); }
    static const std::string& GetEnglish(LocKey::Game key) { return GetEnglishString(key); }
    static const std::string& GetFallbackStringForEnvironment(std::int32_t key, LocKey::Type type);

    // The translated text, formatted with the arguments through the safe
    // formatter when there are any (a bad format is reported, the text shown).
    template <typename Key, typename... Args>
    requires std::is_enum_v<Key>
    static std::string Get(Key key, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return GetTranslatedValue(key);
        } else {
            return Extensions::SafeFormat(GetTranslatedValue(key), args...);
        }
    }
    static std::string GetFormatted(std::int32_t key, LocKey::Type type,
                                    std::span<const std::string> args);

    static LocString GetLocString(LocKey::KVT key);
    static LocString GetLocString(LocKey::TBX key);
    static LocString GetLocString(LocKey::Game key);

    // A game text by its key name at run time (banter lines named in data):
    // true only for a game key whose text is not empty or white space.
    static bool TryGetStringFromLoc(std::string_view keyName, std::string& text, bool englishOnly);

    // Month 1 to 12; any other month throws std::invalid_argument.
    static LocKey::KVT GetMonthLocKey(int month);
    static std::string GetMonthName(int month, bool titleCase = false);
    static LocKey::KVT GetMonthAbbrevLocKey(int month);
    static std::string GetMonthAbbreviation(int month);

    // Non-negative whole seconds. The builder forms write into a reused text
    // and allocate nothing once its capacity suffices.
    static std::string ToTimeString(std::int32_t seconds);
    static void ToTimeString(std::int32_t seconds, std::string& builder);
    static void AppendTimeStringHours(std::int32_t seconds, std::string& builder);
    static void NonAllocNumberString(std::int32_t number, std::string& builder);
    static std::string_view GetStringForDigit(int digit);

    // 0 to 20 as words, any other number as digits in the current culture.
    static std::string GetWrittenOutFormForInt(int number, bool lowerCase, bool english);
    // A fraction as percent text: 0.5 is fifty percent. The override is a
    // culture name whose number format is used instead of the current one.
    static std::string ToPercent(double value, int decimalPlaces,
                                 const std::string* cultureOverride = nullptr);

    static Common::KVTEvent<>& LanguageWillChange();
    static Common::KVTEvent<>& LanguageChanged();

    // Retired entry points, kept for old callers.
    static void Add(const std::map<std::string, std::string>& words);
    static std::string Get(std::string_view textKey);
    static std::string GetBadStringForEnvironment() { return {}; }

private:
    static void EnsureStarted();
};

// Numbers with group separators ("N0") in the current culture.
namespace LocalizationExtensions {
std::string ToDelimitedString(std::int32_t value);
std::string ToDelimitedString(std::uint32_t value);
}  // namespace LocalizationExtensions

// A value with a format ("N0", "N2", "P1", "F2", "D"), shown in the current culture.
struct KVTLocalizationFormatPair {
    double targetObject = 0;
    std::string formatString;
    std::string ToString() const;
};

}  // namespace KVT::Content
