#pragma once
// The templates every kind of the travel pattern ships alike: the map's
// earned-badge widget, the world-space map's definitions and the map screen,
// each filled with the kind's names and pictures; and the small JSON
// builders they are made of.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace PatternTemplates {

using Json = nlohmann::ordered_json;

Json Rect(std::array<float, 2> anchorMin, std::array<float, 2> anchorMax, std::array<float, 2> size,
          std::array<float, 2> position = {0, 0});
Json Centred(float w, float h);
Json Stretched();
Json Node(const std::string& name, Json components, Json children = Json::array());

// The earned-badge widget's names and pictures.
struct BadgeWidgetArt {
    std::string rootName, godRaysTexture, borderTexture;
};

// A full-screen dimmer, and a container (what flies to the rewards button)
// holding the badge with its god rays (fading with it), icon, ring, new
// marker, year label and confetti; it wears the events hub's badge
// materials, the normal one and the gleaming one.
Json BadgeWidgetTemplate(const BadgeWidgetArt& art);

// The world-space map's node, marker and blocker kinds.
struct MapNodeKinds {
    std::string levelNode, marker, blocker;
};

// The world-space map's definitions: node, marker, blocker and cloud
// kinds, camera sizing, and a path of alternating three-node elements.
Json MapDefinitions(const MapNodeKinds& kinds);

// The map screen: its controller over the layouts, and the scroll area's
// mask.
Json MapScreenTemplate(const std::string& name, const std::string& controllerType,
                       const std::vector<std::string>& layoutPrefabs);

void WriteJson(const std::filesystem::path& file, const Json& j);

}  // namespace PatternTemplates
