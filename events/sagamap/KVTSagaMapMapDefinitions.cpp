/*
 * Turns the definitions' JSON text into an asset whose fields all have usable defaults. FromJson
 * parses the text and goes through the root object key by key: Read copies a plain value only when
 * its JSON type fits, and ReadTemplate builds each scroller element with its points, paths and
 * scenery. The work is lenient below the root, so a bad entry costs that entry and not the whole
 * asset. MakeCycle runs afterwards on the loaded templates and is where a set of elements can
 * still be refused.
 */
#include "events/sagamap/KVTSagaMapMapDefinitions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "events/sagamap/KVTSagaMapSceneryReader.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::SagaMap {
namespace {

using nlohmann::json;

// Leaves out untouched when the key is absent or its value has another type, so the caller's
// initial value is the default. A j that isn't an object finds no key and changes nothing.
template <typename T>
void Read(const json& j, const char* key, T& out) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->template get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        // bool is an integral type too, so it must be caught before the number branch; a JSON 0 or
        // 1 is not taken for false or true.
        if (it->is_boolean()) out = it->template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        // Whole numbers outside the field's range are held at its ends.
        if (!it->is_number()) return;
        // Goes through double so that the range check sees the written value before it is
        // narrowed: for a 32-bit field 3000000000 becomes 2147483647, and 2.7 is cut to 2.
        const double v = it->template get<double>();
        if (!std::isfinite(v)) return;
        out = static_cast<T>(std::clamp(v, static_cast<double>(std::numeric_limits<T>::min()),
                                        static_cast<double>(std::numeric_limits<T>::max())));
    } else {
        if (it->is_number()) out = it->template get<T>();
    }
}

// The [x, y] entries of a list; others are skipped.
std::vector<KVTMapPoint> ReadPointList(const json& list) {
    // Skipped entries leave no gap, so later points move up an index; lists that run parallel to
    // this one must skip by the same test.
    std::vector<KVTMapPoint> points;
    if (!list.is_array()) return points;
    for (const auto& p : list) {
        if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number())
            points.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    return points;
}

std::vector<KVTMapPoint> ReadPoints(const json& j, const char* key) {
    const auto it = j.find(key);
    return it == j.end() ? std::vector<KVTMapPoint>{} : ReadPointList(*it);
}

KVTSagaMapElementTemplate ReadTemplate(const json& j) {
    KVTSagaMapElementTemplate t;
    // Anything but an object gives an empty template with no nodes, not an error.
    if (!j.is_object()) return t;
    Read(j, "name", t.metrics.name);
    Read(j, "distanceToNextElement", t.metrics.distanceToNextElement);
    Read(j, "heightFromCenterToTop", t.metrics.heightFromCenterToTop);
    Read(j, "heightFromCenterToBot", t.metrics.heightFromCenterToBot);
    Read(j, "topDecorationHeightOffset", t.topDecorationHeightOffset);
    Read(j, "bottomDecorationHeightOffset", t.bottomDecorationHeightOffset);
    t.nodePositions = ReadPoints(j, "levelNodes");
    t.decorationLocations = ReadPoints(j, "decorationLocations");
    // An optional third number of a location is its rotation.
    if (const auto it = j.find("decorationLocations"); it != j.end() && it->is_array()) {
        for (const auto& p : *it) {
            // The same test as in ReadPointList keeps the rotations in step with the locations.
            // [[1, 2, 30], "x", [3, 4]] gives two locations with the rotations 30 and 0.
            if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number())
                t.decorationRotations.push_back(
                    p.size() >= 3 && p[2].is_number() ? p[2].get<float>() : 0.0f);
        }
    }
    // "pathSegments": one list of points per node, in path order.
    if (const auto it = j.find("pathSegments"); it != j.end() && it->is_array()) {
        // A segment that is not a list still adds an empty entry, so the segments after it stay
        // with their own nodes.
        for (const auto& segment : *it) t.pathPoints.push_back(ReadPointList(segment));
    }
    // The count comes from the nodes that were really read and not from a field: five entries with
    // one malformed give 4.
    t.metrics.amountOfItemsInElement = static_cast<std::int32_t>(t.nodePositions.size());
    // The group is copied because the parsed document ends with FromJson; copies of the template
    // then share this one.
    if (const auto it = j.find("scenery"); it != j.end() && it->is_object())
        t.scenery = std::make_shared<const json>(*it);
    return t;
}

}  // namespace

std::optional<KVTSagaMapDefinitionsAsset> KVTSagaMapDefinitionsAsset::FromJson(
    std::string_view text) {
    // With exceptions turned off, a syntax error yields a discarded value, which is not an object,
    // so the next check catches broken text and a wrong root alike.
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object()) {
        Common::KVTLogger::LogError("Saga map definitions are not a JSON object.");
        return std::nullopt;
    }
    KVTSagaMapDefinitionsAsset d;
    Read(j, "defaultNodeFontSize", d.defaultNodeFontSize);
    Read(j, "reducedNodeFontSize", d.reducedNodeFontSize);
    Read(j, "reducedNodeFontSizeLevelStart", d.reducedNodeFontSizeLevelStart);
    Read(j, "nodeButton", d.nodeButton);
    Read(j, "nodeButtonBadge", d.nodeButtonBadge);
    Read(j, "nodeButtonDecoration", d.nodeButtonDecoration);
    Read(j, "nodeMarkerPrefab", d.nodeMarkerPrefab);
    Read(j, "sagaMapBlockerPrefab", d.sagaMapBlockerPrefab);
    Read(j, "blockerLevelsDistance", d.blockerLevelsDistance);
    // The mode is written as its number; without the field the mode numbered 0 is stored, whatever
    // the member's own initial value.
    std::int32_t mode = 0;
    Read(j, "blockerExclusionMode", mode);
    d.blockerExclusionMode = static_cast<KVTBlockerExclusionMode>(mode);
    if (const auto it = j.find("excludedBlockerLevels"); it != j.end() && it->is_array()) {
        for (const auto& r : *it) {
            KVTBlockerRange range;
            // Only entries that aren't objects are dropped. An object lacking a bound is kept,
            // with the range's default for that bound.
            if (!r.is_object()) continue;
            Read(r, "startLevel", range.startLevel);
            Read(r, "endLevel", range.endLevel);
            d.excludedBlockerLevels.push_back(range);
        }
    }
    Read(j, "playfieldHorizontalSize", d.playfieldHorizontalSize);
    Read(j, "orthgraphicCameraSizingConstant", d.orthgraphicCameraSizingConstant);
    Read(j, "selectedNodeScale", d.selectedNodeScale);
    // One JSON group fills two records: the offsets lie flat beside the scroller's settings but go
    // into endMargins.
    if (const auto it = j.find("scroller"); it != j.end() && it->is_object()) {
        auto& s = d.scroller;
        Read(*it, "numOfElementsToSpawn", s.numOfElementsToSpawn);
        Read(*it, "isInfinite", s.isInfinite);
        Read(*it, "scrollMaxSpeed", s.scrollMaxSpeed);
        Read(*it, "autoScrollMaxSpeed", s.autoScrollMaxSpeed);
        Read(*it, "autoScrollTime", s.autoScrollTime);
        Read(*it, "scrollSensitivity", s.scrollSensitivity);
        Read(*it, "scrollDeceleration", s.scrollDeceleration);
        Read(*it, "minDragDistanceToCancelButtons", s.minDragDistanceToCancelButtons);
        auto& m = d.endMargins;
        Read(*it, "offsetFromTopPhonePortrait", m.offsetFromTopPhonePortrait);
        Read(*it, "offsetFromBottomPhonePortrait", m.offsetFromBottomPhonePortrait);
        Read(*it, "offsetFromTopPhoneLandscape", m.offsetFromTopPhoneLandscape);
        Read(*it, "offsetFromBottomPhoneLandscape", m.offsetFromBottomPhoneLandscape);
        Read(*it, "offsetFromTopTabletPortrait", m.offsetFromTopTabletPortrait);
        Read(*it, "offsetFromBottomTabletPortrait", m.offsetFromBottomTabletPortrait);
        Read(*it, "offsetFromTopTabletLandscape", m.offsetFromTopTabletLandscape);
        Read(*it, "offsetFromBottomTabletLandscape", m.offsetFromBottomTabletLandscape);
    }
    // Handed on whatever its JSON type, so judging the value is up to the reader. Without the key
    // the pointer stays null.
    if (const auto it = j.find("imageHolderConfiguration"); it != j.end())
        d.imageHolderConfiguration = ReadImageHolderConfiguration(*it);
    if (const auto it = j.find("startingScrollElement"); it != j.end())
        d.startingScrollElement = ReadTemplate(*it);
    // Each entry adds a template, even a malformed one, so slots follow the file's order:
    // TemplateAt(1) is the first entry here, and slot 0 is the starting element.
    if (const auto it = j.find("scrollElements"); it != j.end() && it->is_array())
        for (const auto& t : *it) d.scrollElements.push_back(ReadTemplate(t));
    // The remote blocker fields are not read from this text; they keep 0 and an empty list until
    // the event's configuration sets them.
    return d;
}

// Takes copies of the scroll elements' metrics in the order TemplateAt counts its slots, so
// reordering scrollElements later would put the two out of step.
std::optional<KVTSagaMapElementCycle> KVTSagaMapDefinitionsAsset::MakeCycle() const {
    std::vector<KVTScrollerElementMetrics> cycle;
    for (const auto& t : scrollElements) cycle.push_back(t.metrics);
    return KVTSagaMapElementCycle::Create(startingScrollElement.metrics, std::move(cycle));
}

}  // namespace KVT::SagaMap
