// Each prop stands on the bottom edge of its picture, drawn from simple
// shapes in flat colours, so a test can find it by colour on the map.
#include "TravelPropsArt.h"

#include <fstream>

#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace TravelPropsArt {
namespace {

using namespace ArtTools;
using Engine::Color32;

// The shapes are painted over a fully transparent ground, so only the prop itself is visible on
// the map.
Texture Blank(int w, int h) {
    Texture t(w, h);
    t.Fill(Color32(0, 0, 0, 0));
    return t;
}

Texture Palm() {
    Texture t = Blank(64, 96);
    Fill(t, Polygon({{29, 95}, {35, 95}, {38, 30}, {33, 30}}), Color32(150, 100, 55, 255));
    const Color32 leaf(30, 160, 70, 255);
    // Each leaf is the same 27 by 8 bar, hinged at the middle of its left end, 35, 28, near the
    // top of the trunk. Steps of 40 degrees spread the five into a fan.
    for (float a : {-150.0f, -110.0f, -70.0f, -30.0f, 10.0f})
        Fill(t, Turned(RoundRect(35, 24, 62, 32, 4), 35, 28, a), leaf);
    // Filled last so that neither trunk nor leaves cover it.
    Fill(t, Disc(32, 34, 4), Color32(110, 70, 40, 255));
    return t;
}

Texture Suitcase() {
    Texture t = Blank(64, 56);
    Fill(t, Arc(32, 16, 9, 4, 0, 180), Color32(90, 60, 40, 255));
    // The body hides whatever part of the handle's ring lies below y 16. The two straps that
    // follow mirror each other about x 32, the middle of the picture.
    Fill(t, RoundRect(4, 16, 60, 55, 6), Color32(200, 90, 40, 255));
    Fill(t, RoundRect(18, 16, 22, 55, 1), Color32(240, 200, 120, 255));
    Fill(t, RoundRect(42, 16, 46, 55, 1), Color32(240, 200, 120, 255));
    return t;
}

Texture Lighthouse() {
    Texture t = Blank(48, 112);
    const Color32 red(210, 50, 50, 255), white(245, 245, 240, 255);
    Fill(t, Polygon({{12, 111}, {36, 111}, {31, 28}, {17, 28}}), white);
    // Three bands, each 10 pixels high. The tower narrows by 5 pixels a side over its 83 pixels of
    // height, about 0.06 per pixel, and the bands use that same slope. They sit about 0.6 pixels
    // inside its edges: at y 110 the lowest band starts at x 12.66, where the tower starts at
    // 12.06.
    for (float y : {40.0f, 70.0f, 100.0f})
        Fill(t,
             Polygon({{12 + (111 - y) * 0.06f, y + 10},
                      {36 - (111 - y) * 0.06f, y + 10},
                      {36 - (111 - y + 10) * 0.06f, y},
                      {12 + (111 - y + 10) * 0.06f, y}}),
             red);
    Fill(t, RoundRect(15, 14, 33, 28, 2), Color32(255, 220, 90, 255));
    // The roof reaches down to y 15, one pixel over the lamp room's top at 14, so no gap shows
    // between them.
    Fill(t, Polygon({{12, 15}, {24, 2}, {36, 15}}), red);
    return t;
}

}  // namespace

// The file names must match the sprite paths in WriteTravelProps, which leave out the extension. A
// folder that cannot be made ends the work before anything is drawn, while a failed picture still
// lets the others be saved.
bool SaveTravelProps(const std::filesystem::path& images) {
    const auto folder = images / "Props";
    if (!MakeOutputFolder(folder)) return false;
    bool ok = SavePicture(Palm(), folder / "palm.png");
    ok = SavePicture(Suitcase(), folder / "suitcase.png") && ok;
    ok = SavePicture(Lighthouse(), folder / "lighthouse.png") && ok;
    return ok;
}

// Palms and suitcases along the path, a lighthouse at its first and last
// levels. Sprites are resource paths of the pictures above.
void WriteTravelProps(const std::filesystem::path& file) {
    // Fixed text, written as it stands. The prop sets refer to zones by name, so a renamed zone
    // must change in both places. The nodesPerElement of 3 equals the number of level nodes in
    // each repeating element of MapDefinitions. By weight, zone type 0 favours palms 3 to 1, and
    // type 1 favours luggage 2 to 1.
    std::ofstream(file) << R"({
  "zones": [
    {"name": "Palms", "props": [{"sprite": "Images/Travel/Props/palm", "x": 0, "y": 0.5, "scale": 1.0},
                                {"sprite": "Images/Travel/Props/palm", "x": 0.6, "y": -0.3, "scale": 0.8}]},
    {"name": "Luggage", "props": [{"sprite": "Images/Travel/Props/suitcase", "x": 0, "y": -0.4, "scale": 1.0}]},
    {"name": "Lighthouse", "props": [{"sprite": "Images/Travel/Props/lighthouse", "x": 0, "y": 0, "scale": 1.0}]}
  ],
  "firstLevelPropSet": {
    "rightPropsSet": {"zoneDefinitions": [{"zoneType": 0, "zonePrefabs": [{"zone": "Lighthouse"}]}]}
  },
  "levelRangePropsSets": [
    {"startLevelIndex": 0,
     "leftPropsSet": {"zoneDefinitions": [
       {"zoneType": 0, "zonePrefabs": [{"zone": "Palms", "weight": 3}, {"zone": "Luggage", "weight": 1}]},
       {"zoneType": 1, "zonePrefabs": [{"zone": "Palms", "weight": 1}, {"zone": "Luggage", "weight": 2}]}]},
     "rightPropsSet": {"zoneDefinitions": [
       {"zoneType": 0, "zonePrefabs": [{"zone": "Palms", "weight": 3}, {"zone": "Luggage", "weight": 1}]},
       {"zoneType": 1, "zonePrefabs": [{"zone": "Palms", "weight": 1}, {"zone": "Luggage", "weight": 2}]}]}}
  ],
  "lastLevelPropSet": {
    "leftPropsSet": {"zoneDefinitions": [{"zoneType": 0, "zonePrefabs": [{"zone": "Lighthouse"}]}]},
    "rightPropsSet": {"zoneDefinitions": [{"zoneType": 0, "zonePrefabs": [{"zone": "Lighthouse"}]}]}
  },
  "loopLevelIndex": 30,
  "nodesPerElement": 3
}
)";
}

}  // namespace TravelPropsArt
