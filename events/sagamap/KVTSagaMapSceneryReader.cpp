/*
 * Turns parsed JSON into the scenery configuration and a holder group, tolerating bad input: a
 * wrong top-level value is logged and gives an empty result, while a wrong field falls back or is
 * skipped. Small helpers look up one key each and check its type before converting it. A group is
 * read in two passes, since the links between holders, and from definitions to holders, are plain
 * pointers into the group's own holder list.
 */
#include "events/sagamap/KVTSagaMapSceneryReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "foundations/logging/KVTLogger.h"

namespace KVT::SagaMap {
namespace {

using nlohmann::json;

// Ids are indexes into the group's holder list, so that list must already be full. Order and
// repeats are kept: with three holders, [0, 2, 3, -1, 2] gives holders 0, 2 and 2. The pointers do
// not own; they stay good when the group is moved, because each holder is its own heap object.
std::vector<KVTSagaMapImageHolder*> Holders(const json& j, const char* key,
                                            const KVTSagaMapImageHolderGroupLogic& group) {
    std::vector<KVTSagaMapImageHolder*> holders;
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return holders;
    for (const auto& v : *it) {
        if (!v.is_number_integer()) continue;
        const auto id = v.get<long long>();
        if (id >= 0 && id < static_cast<long long>(group.holders.size()))
            holders.push_back(group.holders[static_cast<std::size_t>(id)].get());
    }
    return holders;
}

// A number written as 1.0 is not an integer to the JSON library, so it gives the fallback.
int Int(const json& j, const char* key, int fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? static_cast<int>(it->get<long long>())
                                                    : fallback;
}

bool Bool(const json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

Engine::Vector2 Pair(const json& j, const char* key, Engine::Vector2 fallback) {
    const auto it = j.find(key);
    // Both entries must be numbers or the whole pair falls back; entries past the second are
    // ignored.
    if (it == j.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number())
        return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

}  // namespace

std::shared_ptr<const KVTSagaMapImageHolderConfiguration> ReadImageHolderConfiguration(
    const json& j) {
    auto config = std::make_shared<KVTSagaMapImageHolderConfiguration>();
    if (!j.is_object()) {
        Common::KVTLogger::LogError("Saga map scenery pictures are not a JSON object.");
        return config;
    }
    // A non-boolean entry counts as false instead of being dropped, so later entries keep their
    // index.
    if (const auto m = j.find("emptySpaceMask"); m != j.end() && m->is_array())
        for (const auto& v : *m) config->emptySpaceMask.push_back(v.is_boolean() && v.get<bool>());
    // The position in this list is cast to the holder type, so its order must match the enum's.
    static constexpr const char* kLists[] = {"a_Sprites", "b_Sprites", "c_Sprites", "d_Sprites",
                                             "e_Sprites", "f_Sprites", "g_Sprites", "h_Sprites"};
    for (int t = 0; t < 8; ++t) {
        const auto it = j.find(kLists[t]);
        if (it == j.end() || !it->is_array()) continue;
        auto& list = config->SpritesOf(static_cast<SagaMapImageHolderType>(t));
        for (const auto& v : *it)
            if (v.is_string()) list.push_back(v.get<std::string>());
    }
    return config;
}

KVTSagaMapImageHolderGroupLogic ReadImageHolderGroup(
    const json& j, std::shared_ptr<const KVTSagaMapImageHolderConfiguration> config) {
    KVTSagaMapImageHolderGroupLogic group;
    group.config = std::move(config);
    if (!j.is_object()) {
        Common::KVTLogger::LogError("Saga map scenery group is not a JSON object.");
        return group;
    }
    group.doNotRandomize = Bool(j, "doNotRandomize");
    const auto holders = j.find("holders");
    if (holders == j.end() || !holders->is_array()) return group;
    // Every holder first, so that any may name any other.
    for (std::size_t i = 0; i < holders->size(); ++i)
        group.holders.push_back(std::make_unique<KVTSagaMapImageHolder>());
    for (std::size_t i = 0; i < holders->size(); ++i) {
        const json& h = (*holders)[i];
        // A bad entry keeps its default holder, so the ids of those after it do not shift.
        if (!h.is_object()) continue;
        auto& holder = *group.holders[i];
        // Clamped to the eight picture lists: 9 becomes 7 and -2 becomes 0.
        holder.holderType =
            static_cast<SagaMapImageHolderType>(std::clamp(Int(h, "holderType", 0), 0, 7));
        holder.localPosition = Pair(h, "position", {0, 0});
        holder.size = Pair(h, "size", {1, 1});
        holder.secondaryImageHoldersRequired = Holders(h, "secondaryRequired", group);
        holder.secondaryImageHoldersRandomized = Holders(h, "secondaryRandomized", group);
    }
    if (const auto it = j.find("definitions"); it != j.end() && it->is_array()) {
        for (const auto& d : *it) {
            if (!d.is_object()) continue;
            SagaMapImageHolderDefinition definition;
            definition.primaryImageHolders = Holders(d, "primaryImageHolders", group);
            definition.minPrimaryVisible = Int(d, "minPrimaryVisible", 1);
            definition.maxPrimaryVisible = Int(d, "maxPrimaryVisible", 1);
            definition.randomizeAllSecondaryHolders = Bool(d, "randomizeAllSecondaryHolders");
            group.imageHolderDefinitions.push_back(std::move(definition));
        }
    }
    return group;
}

}  // namespace KVT::SagaMap
