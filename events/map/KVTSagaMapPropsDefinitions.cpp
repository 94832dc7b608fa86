/*
 * Chooses which group of decorative props stands in a zone beside the map's path, and reads those
 * choices from JSON. A lookup narrows in steps: the level index picks a band, the segment's side
 * picks a props set, the zone type picks a definition, and a weighted draw seeded by the section
 * picks the template. Any step without an answer gives null, meaning no props. Lookups return
 * pointers into the definitions' own data, so the definitions must outlive their use.
 */
#include "events/map/KVTSagaMapPropsDefinitions.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Events {

// The first definition of a type wins. A later one of the same type is not reached, even when the
// first has nothing to draw from.
const KVTSagaMapPropsZoneTemplate* KVTSagaMapPropsSet::GetZoneObjectForZoneType(
    KVTSagaMapPropsZoneType zoneType, std::int32_t seed, std::int64_t sectionIndex) const {
    for (const auto& definition : zoneDefinitions)
        if (definition.zoneType == zoneType)
            return GetRandomZoneObjectForSet(definition, seed, sectionIndex);
    return nullptr;
}

const KVTSagaMapPropsZoneTemplate* KVTSagaMapPropsSet::GetRandomZoneObjectForSet(
    const KVTSagaMapPropsZoneTypeDefinition& definition, std::int32_t seed,
    std::int64_t sectionIndex) {
    if (definition.zonePrefabs.Count() == 0) return nullptr;
    // The section index goes into the draw's seed, so sections sharing one map seed can still be
    // given draws of their own.
    return definition.zonePrefabs.GetRandomItem(SagaMap::PropsDrawSeed(seed, sectionIndex), nullptr)
        .zone;
}

// A side without its own set gives null; the opposite side's set does not stand in for it. Segment
// types other than Left and Right give null too.
const KVTSagaMapPropsSet* KVTSagaMapPropsSetLevelRange::GetPropsSetForSegmentType(
    KVTSagaMapSegmentType segmentType) const {
    if (segmentType == KVTSagaMapSegmentType::Right && rightPropsSet) return &*rightPropsSet;
    if (segmentType == KVTSagaMapSegmentType::Left && leftPropsSet) return &*leftPropsSet;
    return nullptr;
}

const KVTSagaMapPropsSetLevelRange* KVTSagaMapPropsDefinitions::GetPropsSetForLevelIndex(
    std::int64_t levelIndex, std::int64_t numLevels) const {
    // The start list is a member refilled on each call, even though the method is const, so calls
    // on one object must not overlap. It keeps the order of levelRangePropsSets, because the band
    // number that comes back is used as an index into that vector.
    bandStarts_.clear();
    for (const auto& band : levelRangePropsSets) bandStarts_.push_back(band.startLevelIndex);
    const SagaMap::KVTPropsBandRules rules{firstLevelPropSet.has_value(), bandStarts_,
                                           loopLevelIndex, nodesPerElement};
    const auto band = SagaMap::PropsBandForLevelIndex(levelIndex, numLevels, rules);
    if (!band) return nullptr;
    switch (band->kind) {
        case SagaMap::KVTPropsBand::Kind::FirstLevel:
            // This dereference relies on the rules answering FirstLevel only when told, through
            // has_value above, that such a set exists.
            return &*firstLevelPropSet;
        case SagaMap::KVTPropsBand::Kind::LastLevel:
            return &lastLevelPropSet;
        case SagaMap::KVTPropsBand::Kind::Band:
            return &levelRangePropsSets[band->band];
    }
    return nullptr;
}

const KVTSagaMapPropsZoneTemplate* KVTSagaMapPropsDefinitions::GetZoneObjectForZoneType(
    KVTSagaMapSegmentType segmentType, KVTSagaMapPropsZoneType zoneType, std::int32_t seed,
    std::int64_t sectionIndex, std::int64_t firstLevelIndex, std::int64_t numLevels) const {
    const auto* band = GetPropsSetForLevelIndex(firstLevelIndex, numLevels);
    const auto* set = band ? band->GetPropsSetForSegmentType(segmentType) : nullptr;
    return set ? set->GetZoneObjectForZoneType(zoneType, seed, sectionIndex) : nullptr;
}

namespace {

using nlohmann::json;

float Number(const json& j, const char* key, float fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Only JSON integers count: 3.0 is a float and gives the fallback, as does 3000000000, which does
// not fit in 32 bits.
std::int32_t Whole(const json& j, const char* key, std::int32_t fallback) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return fallback;
    const auto v = it->get<std::int64_t>();
    return v < INT32_MIN || v > INT32_MAX ? fallback : static_cast<std::int32_t>(v);
}

// With duplicate names the first template is found. The pointer leads into the vector, so it
// dangles if the vector reallocates.
const KVTSagaMapPropsZoneTemplate* FindTemplate(
    const std::vector<KVTSagaMapPropsZoneTemplate>& templates, const std::string& name) {
    for (const auto& t : templates)
        if (t.name == name) return &t;
    return nullptr;
}

std::optional<KVTSagaMapPropsSet> ReadSet(const json& j,
                                          const std::vector<KVTSagaMapPropsZoneTemplate>& all) {
    // Something other than an object means no set at all, while an object without zoneDefinitions
    // gives a set that is present but empty.
    if (!j.is_object()) return std::nullopt;
    KVTSagaMapPropsSet set;
    const auto zones = j.find("zoneDefinitions");
    if (zones == j.end() || !zones->is_array()) return set;
    for (const auto& z : *zones) {
        if (!z.is_object()) continue;
        KVTSagaMapPropsZoneTypeDefinition definition;
        // A missing or non-integer type reads as 0 and passes the check; the accepted numbers are
        // 0 to 7.
        const std::int32_t type = Whole(z, "zoneType", 0);
        if (type < 0 || type > 7) {
            Common::KVTLogger::LogErrorFormat("Props zone type {0} is unknown; it is left out.",
                                              type);
            continue;
        }
        definition.zoneType = static_cast<KVTSagaMapPropsZoneType>(type);
        if (const auto prefabs = z.find("zonePrefabs"); prefabs != z.end() && prefabs->is_array()) {
            // The draw sums the weights in 32 bits; a list whose sum would
            // pass that cannot be drawn from.
            std::int64_t total = 0;
            for (const auto& p : *prefabs) {
                const std::string name =
                    p.is_object() && p.contains("zone") && p["zone"].is_string()
                        ? p["zone"].get<std::string>()
                        : std::string();
                // An entry without a usable name searches for the empty string, and is normally
                // logged and dropped here.
                const auto* zone = FindTemplate(all, name);
                if (!zone) {
                    Common::KVTLogger::LogErrorFormat(
                        "Props zone \"{0}\" names no zone template; it is left out.", name);
                    continue;
                }
                // A missing weight counts as 1 and a negative one as 0.
                const std::int32_t weight = std::max(0, Whole(p, "weight", 1));
                // The 64-bit total keeps this sum from overflowing. After a total of 2147483000, a
                // weight of 1000 would pass 2147483647 and is skipped; the total stays as it was,
                // so a later weight of 600 still fits.
                if (total + weight > INT32_MAX) {
                    Common::KVTLogger::LogErrorFormat(
                        "Props zone \"{0}\" weighs {1}, past what one slot's weights may sum "
                        "to; it is left out.",
                        name, weight);
                    continue;
                }
                total += weight;
                definition.zonePrefabs.Add({zone, weight});
            }
        }
        // A definition is kept even if none of its prefabs were usable; the empty list then makes
        // the lookup answer null.
        set.zoneDefinitions.push_back(std::move(definition));
    }
    return set;
}

KVTSagaMapPropsSetLevelRange ReadBand(const json& j,
                                      const std::vector<KVTSagaMapPropsZoneTemplate>& all) {
    KVTSagaMapPropsSetLevelRange band;
    // An entry that is not an object still yields a band with default values, so it keeps its
    // place in the list.
    if (!j.is_object()) return band;
    band.startLevelIndex = Whole(j, "startLevelIndex", 0);
    if (const auto it = j.find("leftPropsSet"); it != j.end())
        band.leftPropsSet = ReadSet(*it, all);
    if (const auto it = j.find("rightPropsSet"); it != j.end())
        band.rightPropsSet = ReadSet(*it, all);
    return band;
}

}  // namespace

std::optional<KVTSagaMapPropsDefinitions> KVTSagaMapPropsDefinitions::FromJson(
    std::string_view text) {
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object and so ends in the error below.
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object()) {
        Common::KVTLogger::LogError("Saga map props definitions are not a JSON object.");
        return std::nullopt;
    }
    KVTSagaMapPropsDefinitions d;
    auto& templates = *d.templates_;
    if (const auto it = j.find("zones"); it != j.end() && it->is_array()) {
        for (const auto& z : *it) {
            if (!z.is_object() || !z.contains("name") || !z["name"].is_string()) continue;
            KVTSagaMapPropsZoneTemplate zone;
            zone.name = z["name"].get<std::string>();
            if (const auto props = z.find("props"); props != z.end() && props->is_array()) {
                for (const auto& p : *props) {
                    // A prop needs a sprite name; position and scale have defaults, so a bare
                    // sprite lands at 0, 0 at scale 1.
                    if (!p.is_object() || !p.contains("sprite") || !p["sprite"].is_string())
                        continue;
                    zone.props.push_back({p["sprite"].get<std::string>(), Number(p, "x", 0.0f),
                                          Number(p, "y", 0.0f), Number(p, "scale", 1.0f)});
                }
            }
            templates.push_back(std::move(zone));
        }
    }
    // Entries point into the template list: it is complete before any band
    // is read and never grows afterwards.
    if (const auto it = j.find("firstLevelPropSet"); it != j.end() && it->is_object())
        d.firstLevelPropSet = ReadBand(*it, templates);
    // Bands keep the order of the file; nothing here sorts them by startLevelIndex.
    if (const auto it = j.find("levelRangePropsSets"); it != j.end() && it->is_array())
        for (const auto& b : *it) d.levelRangePropsSets.push_back(ReadBand(b, templates));
    // Unlike the first level's set this one is not optional: when it is absent, the default band
    // remains and is what the last level gets.
    if (const auto it = j.find("lastLevelPropSet"); it != j.end())
        d.lastLevelPropSet = ReadBand(*it, templates);
    d.loopLevelIndex = Whole(j, "loopLevelIndex", 30);
    d.nodesPerElement = Whole(j, "nodesPerElement", 3);
    return d;
}

}  // namespace KVT::Events
