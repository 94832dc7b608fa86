// The templates every kind of the travel pattern ships alike, filled with
// the kind's names and pictures.
#include "PatternTemplates.h"

#include <fstream>
#include <utility>

namespace PatternTemplates {

// The float arrays make whole numbers come out with a fraction, such as 900.0. MapScreenTemplate
// has its own builder because it needs them without one.
Json Rect(std::array<float, 2> anchorMin, std::array<float, 2> anchorMax, std::array<float, 2> size,
          std::array<float, 2> position) {
    // In nlohmann's braces a list becomes an object when each entry is a pair that starts with a
    // string, and an array otherwise. The templates below rely on this, so an entry without its
    // key would turn the whole object into an array.
    return {{"type", "RectTransform"},
            {"anchorMin", anchorMin},
            {"anchorMax", anchorMax},
            {"anchoredPosition", position},
            {"sizeDelta", size}};
}

// Both anchors sit on the parent's middle, so the size has to carry the full width and height.
Json Centred(float w, float h) {
    return Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {w, h});
}

// The anchors lie on the parent's opposite corners, so a size of zero adds nothing to the span
// between them.
Json Stretched() {
    return Rect({0, 0}, {1, 1}, {0, 0});
}

// The id repeats the name, and components refer to other nodes by id. Names must therefore be
// unique within one template, and renaming a node means changing each reference to it. A leaf gets
// no "children" key at all.
Json Node(const std::string& name, Json components, Json children) {
    Json o{{"name", name}, {"components", std::move(components)}, {"id", name}};
    if (!children.empty()) o["children"] = std::move(children);
    return o;
}

// Only the root's name and two textures come from the caller; the inner names are fixed because
// the widget component refers to them. The badge and the dimmer both start at alpha 0, and the
// rays and the new marker start inactive, so nothing of the widget shows until something raises or
// activates them.
Json BadgeWidgetTemplate(const BadgeWidgetArt& art) {
    Json image{{"type", "Image"}, {"color", {1, 1, 1, 1}}};
    Json godRays =
        Node("BadgeGodRays",
             {Centred(900, 900),
              {{"type", "Image"}, {"color", {1, 1, 1, 1}}, {"texture", art.godRaysTexture}}});
    // Node has no argument for the active flag, so it is added afterwards, and before the rays are
    // moved into the badge's children.
    godRays["active"] = false;
    // The component's string fields are ids of nodes in this same template, BadgeDimmer and
    // BadgeContainer included, which are built further down. One node may serve several fields:
    // BadgeDimmer is both the dimmer image and its canvas group. The confetti has rate 0 and a
    // burst of 60, equal to maxParticles, so change those two together.
    Json badge =
        Node("BadgeWidget",
             {Stretched(),
              {{"type", "CanvasGroup"}, {"alpha", 0}},
              {{"type", "KVTEventHubBadgeWidget"},
               {"icon", "BadgeIcon"},
               {"yearLabel", "BadgeYear"},
               {"iconAspectRatioFitter", "BadgeIcon"},
               {"badgeBorderRectTransform", "BadgeBorder"},
               {"badgeBorderImage", "BadgeBorder"},
               {"badgeCanvasGroup", "BadgeWidget"},
               {"newlyEarnedIndicator", "BadgeNew"},
               {"badgeEarnedDimmerImage", "BadgeDimmer"},
               {"containerImage", "BadgeContainer"},
               {"dimmerCanvasGroup", "BadgeDimmer"},
               {"godrays", "BadgeGodRays"},
               {"badgeCompleteConfetti", "BadgeConfetti"},
               // The events hub's pair, shared by every badge widget.
               {"recolorEffectMaterial", "events/KVTEventHubBadgeRecolor.material"},
               {"gleamEffectMaterial", "events/KVTEventHubBadgeGleam.material"}}},
             {std::move(godRays),
              Node("BadgeIcon",
                   {Centred(540, 540), image, {{"type", "AspectRatioFitter"}, {"aspectMode", 2}}}),
              Node("BadgeBorder", {Centred(310, 310),
                                   {{"type", "Image"},
                                    {"color", {1, 1, 1, 1}},
                                    {"texture", art.borderTexture},
                                    {"preserveAspect", true}}}),
              Node("BadgeNew", {Rect({1, 1}, {1, 1}, {90, 90}, {-45, -45}),
                                {{"type", "Image"}, {"color", {0.9, 0.2, 0.2, 1}}}}),
              Node("BadgeYear", {Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {600, 150}, {0, -372}),
                                 {{"type", "Label"},
                                  {"text", ""},
                                  {"color", {1, 1, 1, 1}},
                                  {"fontSize", 96},
                                  {"horizontalAlignment", 1},
                                  {"verticalAlignment", 1}}}),
              // One burst when the animation plays it, falling away.
              Node("BadgeConfetti", {Centred(0, 0),
                                     {{"type", "ParticleEmitter"},
                                      {"settings",
                                       {{"duration", 1.5},
                                        {"loop", false},
                                        {"playOnStart", false},
                                        {"lifetime", 1.4},
                                        {"speed", {380, 760}},
                                        {"startSize", {12, 20}},
                                        {"endSize", 8},
                                        {"startColor", {1, 0.86, 0.4, 1}},
                                        {"endColor", {1, 0.55, 0.65, 0}},
                                        {"rate", 0},
                                        {"burst", 60},
                                        {"maxParticles", 60},
                                        {"gravity", {0, -900, 0}},
                                        {"spread", 150},
                                        {"worldSpace", false}}}}})});
    // Index 3 is BadgeNew, after the rays, the icon and the border. Adding or reordering children
    // ahead of it would switch off another node. It must also run before the badge is moved into
    // the container.
    badge["children"][3]["active"] = false;
    // The dimmer is a sibling of the container, not its parent, so moving, scaling or fading the
    // container leaves the dimmer alone.
    Json root = Node(art.rootName, {Stretched()},
                     {Node("BadgeDimmer", {Centred(4000, 4000),
                                           {{"type", "Image"}, {"color", {0, 0, 0, 1}}},
                                           {{"type", "CanvasGroup"}, {"alpha", 0}}}),
                      Node("BadgeContainer", {Centred(600, 600)}, {std::move(badge)})});
    return {{"objects", {std::move(root)}}};
}

Json MapDefinitions(const MapNodeKinds& kinds) {
    // A side of 1 or -1 mirrors the x values: the nodes stand at x 2.2, 1.1, -1.1 or at -2.2,
    // -1.1, 1.1. The two half heights of 2.25 add up to the 4.5 between elements. Nodes are 1.5
    // apart in y, and that holds across a joint: the last is at 1.5 and the next element's first
    // at 4.5 - 1.5 = 3. Keep these numbers in step when changing one.
    auto element = [](const char* name, float side, int segment) {
        return Json{
            {"name", name},
            {"distanceToNextElement", 4.5},
            {"heightFromCenterToTop", 2.25},
            {"heightFromCenterToBot", 2.25},
            {"levelNodes", {{2.2 * side, -1.5}, {1.1 * side, 0}, {-1.1 * side, 1.5}}},
            {"decorationLocations", {{-2.6 * side, -0.8, 10}, {2.6 * side, 0.8, 350}}},
            {"topDecorationHeightOffset", 1.0},
            {"bottomDecorationHeightOffset", -1.0},
            {"propsGroup",
             {{"segmentType", segment}, {"zoneTypes", {0, 1}}, {"offset", {-2.6 * side, 0}}}}};
    };
    // Just the level node, marker and blocker differ between kinds; the other values are shared,
    // so a change here reaches each map built from this function. The start element holds a single
    // node at its centre, unlike the three of the repeating ones.
    return {{"defaultNodeFontSize", 12},
            {"reducedNodeFontSize", 9},
            {"reducedNodeFontSizeLevelStart", 1000},
            {"nodeButton", kinds.levelNode},
            {"nodeButtonBadge", "BadgeNode"},
            {"nodeButtonDecoration", "DecorationNode"},
            {"nodeButtonChallenge", "HolidayChallengeNode"},
            {"nodeTravelSouvenirBadge", "SouvenirShopNode"},
            {"nodeMarkerPrefab", kinds.marker},
            {"sagaMapBlockerPrefab", kinds.blocker},
            {"sagaMapCloudsPrefab", "Clouds"},
            {"playfieldHorizontalSize", 0.5},
            {"orthgraphicCameraSizingConstant", 12},
            {"selectedNodeScale", 1.25},
            {"scroller",
             {{"numOfElementsToSpawn", 5},
              {"isInfinite", false},
              {"scrollMaxSpeed", 1},
              {"autoScrollMaxSpeed", 0.14},
              {"autoScrollTime", 0.2},
              {"scrollSensitivity", 1},
              {"scrollDeceleration", 0.1},
              {"minDragDistanceToCancelButtons", 12}}},
            {"startingScrollElement",
             {{"name", "StartElement"},
              {"distanceToNextElement", 4.5},
              {"heightFromCenterToTop", 2.25},
              {"heightFromCenterToBot", 2.25},
              {"levelNodes", {{0, 0}}},
              {"decorationLocations", {{-2.5, 0.5, 8}}}}},
            {"scrollElements", {element("ElementRight", 1, 0), element("ElementLeft", -1, 1)}}};
}

// The folder must exist already, since a file stream does not create one. An existing file is
// replaced. Keys keep the order in which the builders added them, so equal input gives an equal
// file.
void WriteJson(const std::filesystem::path& file, const Json& j) {
    std::ofstream(file) << j.dump(1) << "\n";
}

Json MapScreenTemplate(const std::string& name, const std::string& controllerType,
                       const std::vector<std::string>& layoutPrefabs) {
    // Whole-number rects, as the events map's own screen writes them.
    auto rect = [](Json anchorMin, Json anchorMax, Json size) {
        // Taking Json rather than float arrays keeps an integer an integer, so 0 is written as 0
        // and not 0.0.
        return Json{{"type", "RectTransform"},
                    {"anchorMin", std::move(anchorMin)},
                    {"anchorMax", std::move(anchorMax)},
                    {"anchoredPosition", {0, 0}},
                    {"sizeDelta", std::move(size)}};
    };
    // The mask is named by its id, MapMask, which here differs from its node name, ScrollAreaMask.
    // An empty layout list is written as an empty array.
    Json controller{
        {"type", controllerType}, {"scrollAreaMask", "MapMask"}, {"layoutPrefabs", layoutPrefabs}};
    Json mask{{"name", "ScrollAreaMask"},
              {"components", {rect({0.5, 0.5}, {0.5, 0.5}, {100, 100})}},
              {"id", "MapMask"}};
    // The screen is written inactive, so whoever loads it has to activate it.
    return {{"objects",
             {{{"name", name},
               {"components", {rect({0, 0}, {1, 1}, {0, 0}), std::move(controller)}},
               {"active", false},
               {"children", {std::move(mask)}}}}}};
}

}  // namespace PatternTemplates
