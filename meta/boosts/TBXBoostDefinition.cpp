#include "meta/boosts/TBXBoostDefinition.h"

#include <nlohmann/json.hpp>

namespace TBX::Boosts {

std::optional<std::string> TBXBoostDefinition::GetPrefabForLocationStringIfAny(
    const std::string& location) const {
    for (const auto& pair : prefabLocationPairs)
        if (pair.locationKey == location) return pair.prefab;
    return std::nullopt;
}

std::optional<TBXBoostDefinition> TBXBoostDefinition::FromJson(const nlohmann::json& j) {
    if (!j.is_object() || !j.contains("boostTypeKey") || !j["boostTypeKey"].is_string() ||
        !j.contains("durationInMinutes") || !j["durationInMinutes"].is_number_integer())
        return std::nullopt;
    TBXBoostDefinition d;
    d.boostTypeKey = j["boostTypeKey"].get<std::string>();
    d.durationInMinutes = j["durationInMinutes"].get<int>();
    d.boostIconSmall = j.value("boostIconSmall", std::string());
    for (const auto& w : j.value("playMenuBoostWidgets", nlohmann::json::array()))
        if (w.is_object())
            d.playMenuBoostWidgets.push_back(
                {w.value("layoutType", std::string()), w.value("prefab", std::string())});
    for (const auto& p : j.value("prefabLocationPairs", nlohmann::json::array()))
        if (p.is_object())
            d.prefabLocationPairs.push_back(
                {p.value("locationKey", std::string()), p.value("prefab", std::string())});
    return d;
}

}  // namespace TBX::Boosts
