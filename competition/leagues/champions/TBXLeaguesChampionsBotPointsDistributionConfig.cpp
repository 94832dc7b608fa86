/*
 * Turns JSON text into the weighted point tables for simulated rival games, and names the table
 * kinds for log messages. Parsing fills a local configuration table by table and hands it over
 * only when both tables were accepted, so a caller gets either a complete configuration or an
 * error text.
 */
#include "competition/leagues/champions/TBXLeaguesChampionsBotPointsDistributionConfig.h"

#include <nlohmann/json.hpp>

namespace TBX::Leagues {

// The returned view points at a string literal, so it needs no owner. A number outside the enum
// gives "Unknown".
std::string_view ToString(ChampionsBotPointsDistributionType type) {
    switch (type) {
        case ChampionsBotPointsDistributionType::None:
            return "None";
        case ChampionsBotPointsDistributionType::General:
            return "General";
        case ChampionsBotPointsDistributionType::Chase:
            return "Chase";
        case ChampionsBotPointsDistributionType::Challenger:
            return "Challenger";
    }
    return "Unknown";
}

namespace {

bool ReadTable(const nlohmann::json& root, const char* name,
               TBXLeaguesChampionsBotPointsDistributionConfig::WeightedPoints& table,
               std::string& error) {
    const auto it = root.find(name);
    // A missing table is no error: it stays empty and the rest of the text still counts.
    if (it == root.end()) return true;
    if (!it->is_array()) {
        error = std::string(name) + " is not an array";
        return false;
    }
    for (const auto& entry : *it) {
        // An entry that is not an object gets end() for both lookups and is refused by the first
        // test below, before either iterator is read.
        const auto points = entry.is_object() ? entry.find("pointValue") : entry.end();
        const auto weight = entry.is_object() ? entry.find("weight") : entry.end();
        if (!entry.is_object() || points == entry.end() || weight == entry.end() ||
            !points->is_number_integer() || !weight->is_number_integer()) {
            error = std::string(name) + " holds an entry without integer pointValue and weight";
            return false;
        }
        // Read in 64 bits so that the range test sees the real number: 4294967297 would become 1
        // in 32 bits and pass, but here it is refused.
        const auto w = weight->get<std::int64_t>();
        if (w < 1 || w > 1'000'000) {
            error =
                std::string(name) + " holds a weight that is not positive: " + std::to_string(w);
            return false;
        }
        table.Add({points->get<std::int32_t>(), static_cast<std::int32_t>(w)});
    }
    return true;
}

}  // namespace

TBXChampionsPointTablesReadResult ParseChampionsBotPointsDistributionConfig(std::string_view text) {
    TBXChampionsPointTablesReadResult result;
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        result.error = "the champions point tables are not a JSON object";
        return result;
    }
    TBXLeaguesChampionsBotPointsDistributionConfig config;
    if (!ReadTable(root, "generalBotPointsDistributionWeights",
                   config.generalBotPointsDistributionWeights, result.error) ||
        !ReadTable(root, "challengerBotPointsDistributionWeights",
                   config.challengerBotPointsDistributionWeights, result.error))
        return result;
    result.config = std::move(config);
    return result;
}

}  // namespace TBX::Leagues
