/*
 * Keeps shared deals in a short vector of type-and-list pairs that is searched from the front, so
 * the types stay in the order they were filed. Lookups by type go through Find, and Remove,
 * ContainsDealId and Size treat a type without an entry like one with an empty list. Save flattens
 * the lists into one sequence numbered from 0. Load reads that sequence back and hands each valid
 * deal to Add, which rebuilds the grouping.
 */
#include "events/winningdeals/KVTWinningDealsCache.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredRange.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::WinningDeals {

namespace {

std::string NumberedKey(const std::string& format, std::int32_t n) {
    const std::string args[] = {std::to_string(n)};
    return Common::FormatCompositeLenient(format, args);
}

}  // namespace

const KVTWinningDealsCache::DealList* KVTWinningDealsCache::Find(std::int32_t typeIndex) const {
    for (const auto& [type, list] : lists_)
        if (type == typeIndex) return &list;
    return nullptr;
}

KVTWinningDealsCache::DealList* KVTWinningDealsCache::Find(std::int32_t typeIndex) {
    for (auto& [type, list] : lists_)
        if (type == typeIndex) return &list;
    return nullptr;
}

void KVTWinningDealsCache::Add(DealPtr deal, std::int32_t typeIndex) {
    if (!deal) return;
    DealList* list = Find(typeIndex);
    // The pointer into lists_ holds only until the vector grows again, so it is used within this
    // call and not kept.
    if (!list) list = &lists_.emplace_back(typeIndex, DealList{}).second;
    deal->isFromCache = true;
    list->push_back(std::move(deal));
}

bool KVTWinningDealsCache::Remove(const Common::KVTDealBase& deal, std::int32_t typeIndex) {
    DealList* list = Find(typeIndex);
    if (!list) return false;
    const auto it = std::find_if(list->begin(), list->end(),
                                 [&](const DealPtr& held) { return held.get() == &deal; });
    if (it == list->end()) return false;
    // The type's entry stays even when its list becomes empty, so the type keeps its place in the
    // order.
    list->erase(it);
    return true;
}

bool KVTWinningDealsCache::ContainsDealId(const Common::KVTDealBase& deal,
                                          std::int32_t typeIndex) const {
    const DealList* list = Find(typeIndex);
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [&](const DealPtr& held) {
        return held.get() == &deal || held->gameId == deal.gameId;
    });
}

std::int32_t KVTWinningDealsCache::Size(std::int32_t typeIndex) const {
    const DealList* list = Find(typeIndex);
    return list ? static_cast<std::int32_t>(list->size()) : 0;
}

void KVTWinningDealsCache::Save(Common::KVTIStorageWriter& writer, const std::string& keyFormat,
                                const std::string& countKey) const {
    // The number runs on across the types: two deals of one type and one of the next get 0, 1 and
    // 2, and the count is 3. Higher numbers from a longer earlier save are not erased here, but
    // the count keeps Load from reaching them.
    std::int32_t n = 0;
    for (const auto& [type, list] : lists_)
        for (const DealPtr& deal : list)
            writer.SaveMyDataWithPrefix(*deal, NumberedKey(keyFormat, n++));
    writer.SetInt(countKey, n);
}

void KVTWinningDealsCache::Load(
    Common::KVTIStorageReader& reader, const std::string& keyFormat, const std::string& countKey,
    const std::function<DealPtr()>& createDeal,
    const std::function<std::int32_t(const Common::KVTDealBase&)>& typeOf) {
    // Nothing is cleared first: loaded deals join those already held.
    const std::int32_t n =
        Common::StoredClamp(countKey, reader.GetInt(countKey, 0), 0, MAX_STORED_DEALS);
    for (std::int32_t i = 0; i < n; ++i) {
        DealPtr deal = createDeal();
        if (!deal) continue;
        reader.LoadMyDataWithPrefix(*deal, NumberedKey(keyFormat, i));
        if (!deal->IsValidDeal()) {
            Common::KVTLogger::LogError("Bad cached winning deal");
            continue;
        }
        // The type is read before the move, which leaves `deal` empty.
        const std::int32_t type = typeOf(*deal);
        Add(std::move(deal), type);
    }
}

}  // namespace KVT::WinningDeals
