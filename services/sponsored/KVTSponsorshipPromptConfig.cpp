/*
 * Turns the prompt list of a JSON document into configs, keeping their order and dropping single
 * rows that have no usable ID, so one bad row doesn't cost the others.
 */
#include "services/sponsored/KVTSponsorshipPromptConfig.h"

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Sponsorship {
namespace {

// A missing key and a value that is not a string both read as empty, so a row with the number 7 as
// its ID is skipped like one without an ID.
std::string Text(const nlohmann::json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::vector<KVTSponsorshipPromptConfig> KVTSponsorshipPromptConfig::ParseList(
    std::string_view json) {
    std::vector<KVTSponsorshipPromptConfig> out;
    // The last argument turns exceptions off: a text that can't be parsed gives a discarded value,
    // which is not an object and so fails the test below.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    const auto list = doc.is_object() ? doc.find("prompts") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        Common::KVTLogger::LogError("[KVTSponsorshipManager] Prompt list is not readable.");
        return out;
    }
    for (const auto& row : *list) {
        if (!row.is_object() || Text(row, "ID").empty()) {
            Common::KVTLogger::LogError("[KVTSponsorshipManager] Prompt without an ID skipped.");
            continue;
        }
        KVTSponsorshipPromptConfig c;
        c.ID = Text(row, "ID");
        c.sponsorshipName = Text(row, "sponsorshipName");
        c.CTAButtonName = Text(row, "CTAButtonName");
        c.topCloseButtonName = Text(row, "topCloseButtonName");
        c.bottomCloseButtonName = Text(row, "bottomCloseButtonName");
        c.CTAButtonURL = Text(row, "CTAButtonURL");
        const std::string prefab = Text(row, "promptPrefab");
        // "sponsored/KVTSponsorshipPrompt" becomes
        // "Resources/sponsored/KVTSponsorshipPrompt.json". An empty name leaves the asset unset,
        // and ShowSponsorshipPrompt then refuses the prompt.
        if (!prefab.empty()) c._promptPrefab.setAssetPath("Resources/" + prefab + ".json");
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace KVT::Sponsorship
