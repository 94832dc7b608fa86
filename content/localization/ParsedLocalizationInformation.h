#pragma once
// Authoring-time records of the translation sheet; not used while the game runs.
#include <map>
#include <string>
#include <string_view>

namespace KVT::Content {

// An authoring marker on LocString fields: the field must hold a key.
struct LocStringDisplayParamsAttribute {
    bool requireValue = false;
};

// One key read from the translation sheet, with its text per language code.
class ParsedLocalizationInformation {
public:
    std::string _context;
    int _characterLimit = 0;
    std::string _key;
    std::map<std::string, std::string> _languageTranslations;

    // Adds a language's text; a second text for the same code is refused
    // (logged) and the first kept. False when refused.
    bool AddLanguageValue(std::string_view languageCode, std::string_view text);
};

}  // namespace KVT::Content
