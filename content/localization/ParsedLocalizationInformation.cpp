/*
 * Adds one language's text to a translation-sheet key, relying on the map to detect a repeated
 * language code.
 */
#include "content/localization/ParsedLocalizationInformation.h"

#include "foundations/logging/KVTLogger.h"

namespace KVT::Content {

bool ParsedLocalizationInformation::AddLanguageValue(std::string_view languageCode,
                                                     std::string_view text) {
    // emplace leaves an existing entry untouched, so added alone tells a repeat.
    const auto [it, added] =
        _languageTranslations.emplace(std::string(languageCode), std::string(text));
    if (!added)
        Common::KVTLogger::LogErrorFormat(
            "Trying to add a translation for {0} to the '{1}' key when one already exists.",
            languageCode, _key);
    return added;
}

}  // namespace KVT::Content
