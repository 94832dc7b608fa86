/*
 * Reads, writes and indexes one language's texts. Parse fills only the parallel lists, so
 * BuildTranslationValues has to run before Find can hit anything. Edits made through Set live only
 * in the map until RebuildListsFromMap copies them back, and Serialize writes the lists, so that
 * step comes before saving.
 */
#include "content/localization/LocalizationLanguageAsset.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Content {

std::optional<LocalizationLanguageAsset> LocalizationLanguageAsset::Parse(std::string_view text) {
    // The false argument turns parse exceptions off; malformed text gives a discarded value,
    // tested next.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    const auto keys = json.find("keys");
    const auto texts = json.find("translations");
    if (keys == json.end() || texts == json.end() || !keys->is_array() || !texts->is_array())
        return std::nullopt;
    LocalizationLanguageAsset table;
    table.keys.reserve(keys->size());
    for (const auto& k : *keys) {
        if (!k.is_number_integer()) return std::nullopt;
        // Read as 64 bits first so the range test sees the real number: 2147483648 rejects the
        // whole table instead of wrapping to a negative key.
        const auto v = k.get<std::int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        table.keys.push_back(static_cast<std::int32_t>(v));
    }
    table.translations.reserve(texts->size());
    for (const auto& t : *texts) {
        if (!t.is_string()) return std::nullopt;
        table.translations.push_back(t.get<std::string>());
    }
    // Both underscore fields are optional: a missing or mistyped one keeps its empty default and
    // does not reject the table.
    if (const auto lang = json.find("_language"); lang != json.end() && lang->is_string())
        table._language = lang->get<std::string>();
    if (const auto font = json.find("_fallbackFont"); font != json.end() && font->is_string())
        table._fallbackFont = font->get<std::string>();
    return table;
}

std::string LocalizationLanguageAsset::Serialize() const {
    nlohmann::json json = {{"_language", _language},
                           {"_fallbackFont", _fallbackFont},
                           {"keys", keys},
                           {"translations", translations}};
    return json.dump(1);
}

void LocalizationLanguageAsset::BuildTranslationValues() {
    // Cleared before the length check, so a mismatch also drops the earlier entries, along with
    // edits not yet copied to the lists.
    translationValues.clear();
    if (keys.size() != translations.size()) {
        Common::KVTLogger::LogErrorFormat(
            "There were {0} keys and {1} translation values! There should be an equal number of "
            "translation values to keys.",
            keys.size(), translations.size());
        return;
    }
    translationValues.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) translationValues[keys[i]] = translations[i];
}

void LocalizationLanguageAsset::RebuildListsFromMap() {
    // Holds pointers to the texts to avoid copying them for the sort; the map must stay unchanged
    // until the loop below has copied them out.
    std::vector<std::pair<std::int32_t, const std::string*>> sorted;
    sorted.reserve(translationValues.size());
    for (const auto& [k, v] : translationValues) sorted.emplace_back(k, &v);
    // Hash order is arbitrary, so sorting gives the same lists for the same content. Map keys are
    // unique, so the pointers never decide the order.
    std::sort(sorted.begin(), sorted.end());
    keys.clear();
    translations.clear();
    for (const auto& [k, v] : sorted) {
        keys.push_back(k);
        translations.push_back(*v);
    }
}

// The pointer leads into the map itself: a later Set on the same key changes the text behind it,
// and BuildTranslationValues leaves it dangling.
const std::string* LocalizationLanguageAsset::Find(std::int32_t key) const {
    const auto it = translationValues.find(key);
    return it == translationValues.end() ? nullptr : &it->second;
}

}  // namespace KVT::Content
