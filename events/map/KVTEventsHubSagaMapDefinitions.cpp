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
    return "Unknown";
}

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

namespace {

using nlohmann::json;

void ReadText(const json& j, const char* key, std::string& out) {
    if (const auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}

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
        group.zoneTypes.clear();
        for (const auto& t : *z)
            if (t.is_number_integer() && t.get<std::int64_t>() >= 0 && t.get<std::int64_t>() <= 7)
                group.zoneTypes.push_back(static_cast<KVTSagaMapPropsZoneType>(t.get<int>()));
    }
    if (const auto o = it->find("offset"); o != it->end() && o->is_array() && o->size() >= 2 &&
                                           (*o)[0].is_number() && (*o)[1].is_number()) {
        group.offsetX = (*o)[0].get<float>();
        group.offsetY = (*o)[1].get<float>();
    }
    return group;
}

}  // namespace

void KVTEventsHubSagaMapDefinitions::ReadOwnFields(std::string_view text) {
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
    orthgraphicCameraSizingConstant = scroller.orthgraphicCameraSizingConstant;
    ReadText(j, "nodeButtonChallenge", nodeButtonChallenge);
    ReadText(j, "nodeTravelSouvenirBadge", nodeTravelSouvenirBadge);
    ReadText(j, "sagaMapCloudsPrefab", sagaMapCloudsPrefab);
    nodeNumberText.reset();
    if (const auto it = j.find("nodeNumberText"); it != j.end()) {
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
            nodeNumberText = SagaMap::KVTMapPoint{(*it)[0].get<float>(), (*it)[1].get<float>()};
        else
            Common::KVTLogger::LogError(
                "Events map definitions: \"nodeNumberText\" is not an [x, y] pair; no node "
                "number label");
    }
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
    d.scroller = std::move(*core);
    // The events map's scroller reads a pass's direction from the pass and
    // settles every new window (its clouds hold the strip).
    d.scroller.scroller.directionFromPassOffset = true;
    d.scroller.scroller.settleAfterPlacement = true;
    d.ReadOwnFields(text);
    return d;
}

}  // namespace KVT::Events
