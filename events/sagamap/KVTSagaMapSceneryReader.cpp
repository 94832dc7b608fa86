#include "events/sagamap/KVTSagaMapSceneryReader.h"

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"

namespace KVT::SagaMap {
namespace {

using nlohmann::json;

std::vector<int> Ids(const json& j, const char* key, int holderCount) {
    std::vector<int> ids;
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return ids;
    for (const auto& v : *it) {
        if (!v.is_number_integer()) continue;
        const auto id = v.get<long long>();
        if (id >= 0 && id < holderCount) ids.push_back(static_cast<int>(id));
    }
    return ids;
}

int Int(const json& j, const char* key, int fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? static_cast<int>(it->get<long long>())
                                                    : fallback;
}

}  // namespace

std::optional<KVTScenerySet> ReadScenerySet(std::string_view text) {
    const json j = json::parse(text, nullptr, false);
    if (!j.is_object()) {
        Common::KVTLogger::LogError("Saga map scenery set is not a JSON object.");
        return std::nullopt;
    }
    KVTScenerySet set;
    if (const auto it = j.find("doNotRandomize"); it != j.end() && it->is_boolean())
        set.group.doNotRandomize = it->get<bool>();
    const auto holders = j.find("holders");
    const int count =
        holders != j.end() && holders->is_array() ? static_cast<int>(holders->size()) : 0;
    for (int i = 0; i < count; ++i) {
        const json& h = (*holders)[static_cast<std::size_t>(i)];
        KVTImageHolderSpec spec;
        if (h.is_object()) {
            spec.holderType =
                static_cast<KVTImageHolderType>(std::clamp(Int(h, "holderType", 0), 0, 7));
            spec.secondaryRequired = Ids(h, "secondaryRequired", count);
            spec.secondaryRandomized = Ids(h, "secondaryRandomized", count);
        }
        set.group.holders.push_back(spec);
    }
    if (const auto it = j.find("definitions"); it != j.end() && it->is_array()) {
        for (const auto& d : *it) {
            if (!d.is_object()) continue;
            KVTImageHolderDefinition def;
            def.primaryImageHolders = Ids(d, "primaryImageHolders", count);
            def.minPrimaryVisible = Int(d, "minPrimaryVisible", 1);
            def.maxPrimaryVisible = Int(d, "maxPrimaryVisible", 1);
            if (const auto r = d.find("randomizeAllSecondaryHolders");
                r != d.end() && r->is_boolean())
                def.randomizeAllSecondaryHolders = r->get<bool>();
            set.group.definitions.push_back(def);
        }
    }
    if (const auto c = j.find("config"); c != j.end() && c->is_object()) {
        if (const auto m = c->find("emptySpaceMask"); m != c->end() && m->is_array())
            for (const auto& v : *m)
                set.config.emptySpaceMask.push_back(v.is_boolean() && v.get<bool>());
        if (const auto s = c->find("spriteCounts"); s != c->end() && s->is_array())
            for (std::size_t i = 0; i < s->size() && i < 8; ++i)
                set.config.spriteCounts[i] =
                    (*s)[i].is_number_integer()
                        ? std::max(0, static_cast<int>((*s)[i].get<long long>()))
                        : 0;
    }
    return set;
}

}  // namespace KVT::SagaMap
