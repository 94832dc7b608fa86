#pragma once
// One kind of boost: its key, how long one activation lasts, and the widget
// templates that show it on the play menu (one per layout) and at named
// screen spots.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundations/time/TimeSpan.h"
#include "ui/layout/KVTLayout.h"

namespace TBX::Boosts {

struct PrefabLocationPair {
    std::string locationKey;
    std::string prefab;  // template path of the widget
};

struct TBXPlayMenuWidgetTemplate {
    std::string layoutType;  // a layout name ("PhonePortrait", ...), matched by KVTLayout
    std::string prefab;
};

struct TBXBoostDefinition {
    std::string boostTypeKey;
    int durationInMinutes = 0;
    std::vector<TBXPlayMenuWidgetTemplate> playMenuBoostWidgets;
    std::vector<PrefabLocationPair> prefabLocationPairs;
    std::string boostIconSmall;  // sprite path

    KVT::System::TimeSpan duration() const {
        return KVT::System::TimeSpan::FromMinutes(durationInMinutes);
    }
    // The first play-menu template whose layout matches the given one.
    std::optional<std::string> GetPrefabForPlayMenuLayout(const KVT::UI::KVTLayout& layout) const;
    // The layout a template's name stands for ("PhonePortrait", ...); none
    // for another name.
    static std::optional<KVT::UI::KVTLayout> LayoutFromName(const std::string& name);
    // The template of the first pair whose key equals the location (exact).
    std::optional<std::string> GetPrefabForLocationStringIfAny(const std::string& location) const;
    const std::string& GetBoostIconSmall() const { return boostIconSmall; }

    // Reads {"boostTypeKey", "durationInMinutes", "playMenuBoostWidgets":
    // [{"layoutType", "prefab"}], "prefabLocationPairs": [{"locationKey",
    // "prefab"}], "boostIconSmall"}; none when the key or duration is missing.
    static std::optional<TBXBoostDefinition> FromJson(const nlohmann::json& j);
};

}  // namespace TBX::Boosts
