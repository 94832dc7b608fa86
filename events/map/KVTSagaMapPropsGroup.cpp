/*
 * Refills a scroller element's scenery by giving the zones it holds back to the pools, then
 * fetching one for each template the definitions draw. Zones are recycled by template address, so
 * the templates must stay where they are while the pools live. The pools own the zones; groups and
 * waiting lists hold plain pointers, which end with the pools.
 */
#include "events/map/KVTSagaMapPropsGroup.h"

namespace KVT::Events {

void KVTSagaMapPropsZone::ReturnToPool() {
    if (sourcePool) sourcePool->Release(this);
}

// The zone returned last is lent first, so drawing a template again right after ReturnAll reuses a
// zone instead of allocating. A null template gives null and creates no pool.
KVTSagaMapPropsZone* KVTSagaMapPropsPools::Fetch(const KVTSagaMapPropsZoneTemplate* t) {
    if (!t) return nullptr;
    auto& pool = pools_[t];
    KVTSagaMapPropsZone* zone = nullptr;
    if (!pool.waiting.empty()) {
        zone = pool.waiting.back();
        pool.waiting.pop_back();
    } else {
        pool.all.push_back(std::make_unique<KVTSagaMapPropsZone>());
        zone = pool.all.back().get();
        // Set once at creation, because a zone stays with one pool for life and Release finds that
        // pool by the template.
        zone->zoneTemplate = t;
        zone->SetSourcePool(this);
        // A waiting list that can hold every zone never grows on release.
        pool.waiting.reserve(pool.all.capacity());
    }
    zone->name = "[Fetched]";
    zone->active = true;
    return zone;
}

// Expects one release per loan: the zone joins the waiting list without a duplicate check, and a
// zone listed twice would be lent to two holders.
void KVTSagaMapPropsPools::Release(KVTSagaMapPropsZone* zone) {
    if (!zone) return;
    auto it = pools_.find(zone->zoneTemplate);
    if (it == pools_.end()) return;
    zone->name = "[Pooled]";
    zone->active = false;
    it->second.waiting.push_back(zone);
}

std::vector<std::string> KVTSagaMapPropsPools::PoolContainerNames() const {
    std::vector<std::string> names{"[Props Pools]"};
    for (const auto& [t, pool] : pools_) names.push_back("[Pool " + t->name + "]");
    return names;
}

std::size_t KVTSagaMapPropsPools::CreatedCount() const {
    std::size_t n = 0;
    for (const auto& [t, pool] : pools_) n += pool.all.size();
    return n;
}

std::size_t KVTSagaMapPropsPools::WaitingCount() const {
    std::size_t n = 0;
    for (const auto& [t, pool] : pools_) n += pool.waiting.size();
    return n;
}

void KVTSagaMapPropsGroup::ReturnAll() {
    // First to last, each zone goes back to its own pool.
    for (auto* zone : zoneObjects) zone->ReturnToPool();
    zoneObjects.clear();
}

void KVTSagaMapPropsGroup::OnSegmentIndexChanged(const KVTSagaMapPropsDefinitions* definitions,
                                                 KVTSagaMapPropsPools* pools, std::int32_t seed,
                                                 std::int64_t segmentIndex,
                                                 std::int64_t firstLevelIndex,
                                                 std::int64_t numLevels) {
    ReturnAll();
    GenerateForSegmentIndex(definitions, pools, seed, segmentIndex, firstLevelIndex, numLevels);
}

// Appends to zoneObjects without clearing it, which is why OnSegmentIndexChanged calls ReturnAll
// first. A slot that draws no template is skipped, so positions in zoneObjects need not match
// those in zoneTypes.
void KVTSagaMapPropsGroup::GenerateForSegmentIndex(const KVTSagaMapPropsDefinitions* definitions,
                                                   KVTSagaMapPropsPools* pools, std::int32_t seed,
                                                   std::int64_t segmentIndex,
                                                   std::int64_t firstLevelIndex,
                                                   std::int64_t numLevels) {
    if (segmentType == KVTSagaMapSegmentType::NONE || !definitions || !pools) return;
    for (const auto zoneType : zoneTypes) {
        const auto* t = definitions->GetZoneObjectForZoneType(
            segmentType, zoneType, seed, segmentIndex, firstLevelIndex, numLevels);
        if (auto* zone = pools->Fetch(t)) zoneObjects.push_back(zone);
    }
}

void KVTSagaMapPropsGroup::UpdatePropsZoneGuideObjectVisibility(bool visible) {
    for (auto* zone : zoneObjects) zone->UpdatePropsZoneGuideObjectVisibility(visible);
}

}  // namespace KVT::Events
