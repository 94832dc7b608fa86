/*
 * Builds boost definitions from JSON and picks widget templates out of them. FromJson keeps the
 * two template lists in their order and both lookups scan from the front, so the earlier of two
 * matching rows wins. Layout names stay text until a lookup, where LayoutFromName turns each into
 * a layout to compare.
 */
#include "meta/boosts/TBXBoostDefinition.h"

#include <nlohmann/json.hpp>

namespace TBX::Boosts {

std::optional<KVT::UI::KVTLayout> TBXBoostDefinition::LayoutFromName(const std::string& name) {
    using KVT::UI::KVTLayout;
    using D = KVTLayout::LayoutDevices;
    using O = KVTLayout::LayoutOrientations;
    struct Named {
        const char* name;
        D device;
        O orientation;
    };
    static constexpr Named kNames[] = {{"PhonePortrait", D::Phone, O::Portrait},
                                       {"PhoneLandscape", D::Phone, O::Landscape},
                                       {"TabletPortrait", D::Tablet, O::Portrait},
                                       {"TabletLandscape", D::Tablet, O::Landscape}};
    // The comparison is exact and case-sensitive, so "phoneportrait" yields no layout.
    for (const auto& n : kNames)
        if (name == n.name) {
            KVTLayout layout;
            layout.device = n.device;
            layout.orientation = n.orientation;
            return layout;
        }
    return std::nullopt;
}

std::optional<std::string> TBXBoostDefinition::GetPrefabForPlayMenuLayout(
    const KVT::UI::KVTLayout& layout) const {
    for (const auto& w : playMenuBoostWidgets) {
        const auto named = LayoutFromName(w.layoutType);
        // A row whose name gives no layout is passed over, so one bad row doesn't hide the later
        // ones.
        if (named && KVT::UI::KVTLayout::IsMatch(&*named, &layout)) return w.prefab;
    }
    return std::nullopt;
}

std::optional<std::string> TBXBoostDefinition::GetPrefabForLocationStringIfAny(
    const std::string& location) const {
    for (const auto& pair : prefabLocationPairs)
        if (pair.locationKey == location) return pair.prefab;
    return std::nullopt;
}

std::optional<TBXBoostDefinition> TBXBoostDefinition::FromJson(const nlohmann::json& j) {
    // Only the key and a whole-number duration are required: 30 passes, while "30" and 30.5 give
    // no definition.
    if (!j.is_object() || !j.contains("boostTypeKey") || !j["boostTypeKey"].is_string() ||
        !j.contains("durationInMinutes") || !j["durationInMinutes"].is_number_integer())
        return std::nullopt;
    TBXBoostDefinition d;
    d.boostTypeKey = j["boostTypeKey"].get<std::string>();
    d.durationInMinutes = j["durationInMinutes"].get<int>();
    d.boostIconSmall = j.value("boostIconSmall", std::string());
    // An absent list is read as an empty array; entries that aren't objects are dropped without
    // failing the definition.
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
