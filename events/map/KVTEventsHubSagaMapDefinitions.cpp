/*
 * Builds the events map's definitions from JSON text and answers lookups on them. FromJson lets
 * the shared core form read the text first, then ReadOwnFields parses the same text again, copies
 * the shared values out of scroller and adds the fields that only events maps have. The core form
 * alone decides whether loading succeeds; a bad value among the added fields is skipped or falls
 * back to a default. The lookups read the copied members, so a later change to scroller's font or
 * playfield sizes does not reach them.
 */
#include "events/map/KVTEventsHubSagaMapDefinitions.h"

#include <nlohmann/json.hpp>

#include "events/sagamap/layout/KVTSagaMapNodeRules.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events {

std::string_view NodeTypeName(KVTEventsHubSagaMapNodeType type) {
    switch (type) {
        case KVTEventsHubSagaMapNodeType::Base:
            return "Base";
        case KVTEventsHubSagaMapNodeType::Normal:
            return "Normal";
        case KVTEventsHubSagaMapNodeType::Badge:
            return "Badge";
        case KVTEventsHubSagaMapNodeType::Decoration:
            return "Decoration";
        case KVTEventsHubSagaMapNodeType::Challenge:
            return "Challenge";
        case KVTEventsHubSagaMapNodeType::TravelSouvenirBadge:
            return "TravelSouvenirBadge";
    }
    // Reached only by a value outside the enumerators; it keeps log text readable instead of
    // leaving the function without a result.
    return "Unknown";
}

// The result points into this object, so it must not outlive the definitions. It can point to an
// empty string when the text named no template; null means that the type has no template field at
// all.
const std::string* KVTEventsHubSagaMapDefinitions::TemplateForNodeType(
    KVTEventsHubSagaMapNodeType type) const {
    switch (type) {
        case KVTEventsHubSagaMapNodeType::Normal:
            return &nodeButton;
        case KVTEventsHubSagaMapNodeType::Badge:
            return &nodeButtonBadge;
        case KVTEventsHubSagaMapNodeType::Decoration:
            return &nodeButtonDecoration;
        case KVTEventsHubSagaMapNodeType::Challenge:
            return &nodeButtonChallenge;
        case KVTEventsHubSagaMapNodeType::TravelSouvenirBadge:
            return &nodeTravelSouvenirBadge;
        case KVTEventsHubSagaMapNodeType::Base:
            break;
    }
    return nullptr;
}

float KVTEventsHubSagaMapDefinitions::FontSizeForLevel(std::int64_t levelNumber) const {
    return SagaMap::NodeLabelFontSize(levelNumber, defaultNodeFontSize, reducedNodeFontSize,
                                      reducedNodeFontSizeLevelStart);
}

float KVTEventsHubSagaMapDefinitions::GetPlayfieldHorizontalSize(const ::KVT::UI::KVTLayout& layout,
                                                                 float screenWidth,
                                                                 float screenHeight) const {
    // The list is empty when its key is absent, when it is not an array and when none of its
    // entries read, so the single size covers all three cases.
    if (playfieldSpacingValues.playfieldHorizontalSize.empty()) return playfieldHorizontalSize;
    return playfieldSpacingValues.GetPlayfieldHorizontalSize(layout, screenWidth, screenHeight);
}

namespace {

using nlohmann::json;

// A layout field's flags; -1 (any) when absent.
template <typename Enum>
bool ReadFlags(const json& j, const char* key, Enum& out) {
    // The result says whether the entry is still usable, not whether the key was found: an absent
    // key leaves the default in place and succeeds.
    const auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number_integer()) return false;
    const auto v = it->get<std::int64_t>();
    // Checked on the 64-bit value before the cast. A 3 sets both low bits and passes; a 4 makes
    // the whole entry unreadable instead of being cut down to the known bits.
    if (v < -1 || v > 3) return false;
    out = static_cast<Enum>(v);
    return true;
}

// "playfieldSpacingValues": [{"device", "orientation", "aspectRatio",
// "platform", "minValue", "maxValue"}]; an entry that does not read is left
// out with a log line.
std::vector<PlayfieldSpacingValue> ReadSpacing(const json& j) {
    std::vector<PlayfieldSpacingValue> values;
    const auto it = j.find("playfieldSpacingValues");
    if (it == j.end()) return values;
    if (!it->is_array()) {
        Common::KVTLogger::LogError(
            "Events map definitions: \"playfieldSpacingValues\" is not a list; the single "
            "playfield size stands");
        return values;
    }
    for (const auto& e : *it) {
        PlayfieldSpacingValue v;
        ::KVT::UI::KVTLayout& l = v.targetLayout;
        // The order of the tests matters: the object check comes before any key lookup, and each
        // contains comes before its operator[], which on a const json must not be given a missing
        // key.
        const bool read = e.is_object() && ReadFlags(e, "device", l.device) &&
                          ReadFlags(e, "orientation", l.orientation) &&
                          ReadFlags(e, "aspectRatio", l.aspectRatio) &&
                          ReadFlags(e, "platform", l.platform) && e.contains("minValue") &&
                          e["minValue"].is_number() && e.contains("maxValue") &&
                          e["maxValue"].is_number();
        if (!read) {
            Common::KVTLogger::LogErrorFormat(
                "Events map definitions: playfield spacing entry {0} does not read; it is left "
                "out",
                e.dump());
            continue;
        }
        v.minValue = e["minValue"].get<float>();
        v.maxValue = e["maxValue"].get<float>();
        values.push_back(v);
    }
    return values;
}

// Leaves the target untouched when the key is missing or does not hold a string, so its earlier
// value survives.
void ReadText(const json& j, const char* key, std::string& out) {
    if (const auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}

// Each key is read on its own, so a bad one costs only itself. Whatever is not read keeps the
// template's defaults: segment NONE, zones A and B, offset (0, 0).
KVTSagaMapPropsGroupTemplate ReadGroup(const json& element) {
    KVTSagaMapPropsGroupTemplate group;
    const auto it = element.find("propsGroup");
    if (it == element.end() || !it->is_object()) return group;
    if (const auto s = it->find("segmentType"); s != it->end() && s->is_number_integer()) {
        const auto v = s->get<std::int64_t>();
        if (v >= -1 && v <= 1)
            group.segmentType = static_cast<KVTSagaMapSegmentType>(v);
        else
            Common::KVTLogger::LogErrorFormat("Props segment type {0} is unknown; no props.", v);
    }
    if (const auto z = it->find("zoneTypes"); z != it->end() && z->is_array()) {
        // The default zones go as soon as a list is given: [] means no zones, while a missing key
        // keeps A and B. Unfit entries are dropped without a log line and duplicates stay, so [1,
        // 9, 1] gives zone 1 twice.
        group.zoneTypes.clear();
        for (const auto& t : *z)
            if (t.is_number_integer() && t.get<std::int64_t>() >= 0 && t.get<std::int64_t>() <= 7)
                group.zoneTypes.push_back(static_cast<KVTSagaMapPropsZoneType>(t.get<int>()));
    }
    // Needs two leading numbers and ignores anything after them.
    if (const auto o = it->find("offset"); o != it->end() && o->is_array() && o->size() >= 2 &&
                                           (*o)[0].is_number() && (*o)[1].is_number()) {
        group.offsetX = (*o)[0].get<float>();
        group.offsetY = (*o)[1].get<float>();
    }
    return group;
}

}  // namespace

// Needs scroller to be filled already, because the shared values are copied from it and not read
// from the text again.
void KVTEventsHubSagaMapDefinitions::ReadOwnFields(std::string_view text) {
    // The last argument turns exceptions off: text that does not parse gives a discarded value, in
    // which the lookups below find nothing.
    const json j = json::parse(text, nullptr, false);
    defaultNodeFontSize = scroller.defaultNodeFontSize;
    reducedNodeFontSize = scroller.reducedNodeFontSize;
    reducedNodeFontSizeLevelStart = scroller.reducedNodeFontSizeLevelStart;
    nodeButton = scroller.nodeButton;
    nodeButtonBadge = scroller.nodeButtonBadge;
    nodeButtonDecoration = scroller.nodeButtonDecoration;
    nodeMarkerPrefab = scroller.nodeMarkerPrefab;
    sagaMapBlockerPrefab = scroller.sagaMapBlockerPrefab;
    playfieldHorizontalSize = scroller.playfieldHorizontalSize;
    playfieldSpacingValues.playfieldHorizontalSize = ReadSpacing(j);
    orthgraphicCameraSizingConstant = scroller.orthgraphicCameraSizingConstant;
    ReadText(j, "nodeButtonChallenge", nodeButtonChallenge);
    ReadText(j, "nodeTravelSouvenirBadge", nodeTravelSouvenirBadge);
    ReadText(j, "sagaMapCloudsPrefab", sagaMapCloudsPrefab);
    // Cleared first, so a missing key means no label, without a log line. Unlike a group's offset,
    // the pair must have exactly two elements.
    nodeNumberText.reset();
    if (const auto it = j.find("nodeNumberText"); it != j.end()) {
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
            nodeNumberText = SagaMap::KVTMapPoint{(*it)[0].get<float>(), (*it)[1].get<float>()};
        else
            Common::KVTLogger::LogError(
                "Events map definitions: \"nodeNumberText\" is not an [x, y] pair; no node "
                "number label");
    }
    // Each position gets a group, even a default one, so that the indices stay aligned: with
    // scrollElements [A, 5, B], the starting element is 0, A is 1, the unreadable 5 is 2 and B is
    // 3. Skipping the 5 would give B's scenery the wrong index.
    propsGroups.clear();
    if (const auto it = j.find("startingScrollElement"); it != j.end() && it->is_object())
        propsGroups.push_back(ReadGroup(*it));
    else
        propsGroups.emplace_back();
    if (const auto it = j.find("scrollElements"); it != j.end() && it->is_array())
        for (const auto& e : *it)
            propsGroups.push_back(e.is_object() ? ReadGroup(e) : KVTSagaMapPropsGroupTemplate{});
}

std::optional<KVTEventsHubSagaMapDefinitions> KVTEventsHubSagaMapDefinitions::FromJson(
    std::string_view text) {
    auto core = SagaMap::KVTSagaMapDefinitionsAsset::FromJson(text);
    if (!core) return std::nullopt;
    KVTEventsHubSagaMapDefinitions d;
    // Has to come before the two flags below, which this assignment would overwrite, and before
    // ReadOwnFields, which copies out of scroller.
    d.scroller = std::move(*core);
    // The events map's scroller reads a pass's direction from the pass and
    // settles every new window (its clouds hold the strip).
    d.scroller.scroller.directionFromPassOffset = true;
    d.scroller.scroller.settleAfterPlacement = true;
    d.ReadOwnFields(text);
    return d;
}

}  // namespace KVT::Events
