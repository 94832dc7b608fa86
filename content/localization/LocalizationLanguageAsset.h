#pragma once
// One language's string table: parallel lists of key values and texts as
// stored, and the map that lookups use, built after loading. The stored form
// is JSON: {"_language": "EN", "_fallbackFont": "", "keys": [..], "translations": [..]}.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace KVT::Content {

class LocalizationLanguageAsset {
public:
    std::vector<std::int32_t> keys;
    std::vector<std::string> translations;
    // Glyph fall-back font of this language (a font family name), may be empty.
    std::string _fallbackFont;
    // The language's name or code, used in messages.
    std::string _language;

    // The table read from its stored text; none when the text is not a table
    // (malformed JSON, missing or mistyped lists).
    static std::optional<LocalizationLanguageAsset> Parse(std::string_view text);
    std::string Serialize() const;

    // Fills the map from the lists in list order (a repeated key keeps its
    // last text). With lists of unequal length the error is logged and the map
    // stays empty, so every lookup misses.
    void BuildTranslationValues();
    // Rebuilds both lists from the map, for saving after edits.
    void RebuildListsFromMap();

    // The text of a key, or null when the table does not hold it.
    const std::string* Find(std::int32_t key) const;
    std::size_t Size() const { return translationValues.size(); }
    void Set(std::int32_t key, std::string text) { translationValues[key] = std::move(text); }

private:
    std::unordered_map<std::int32_t, std::string> translationValues;
};

}  // namespace KVT::Content
