#pragma once
// The cache of server-supplied deals per deal type, oldest first in each
// type, with the types in the order they were first filed. Saved as one
// numbered sequence of deals and a count; each loaded deal is filed under
// the type its owner reads from it again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/base/data/KVTDealBase.h"

namespace KVT::Common {
class KVTIStorageReader;
class KVTIStorageWriter;
}  // namespace KVT::Common

namespace KVT::WinningDeals {

class KVTWinningDealsCache {
public:
    using DealPtr = std::shared_ptr<Common::KVTDealBase>;
    using DealList = std::vector<DealPtr>;
    // A stored count above this is damage: no more deals are read.
    static constexpr std::int32_t MAX_STORED_DEALS = 1024;

    // Files the deal under its type, marked as coming from the cache; none is
    // ignored. Neither the limit nor duplicates are checked here.
    void Add(DealPtr deal, std::int32_t typeIndex);
    // Removes this very deal object; false when its type's list does not hold it.
    bool Remove(const Common::KVTDealBase& deal, std::int32_t typeIndex);
    // A cached deal of the type with the deal's game id, or this very object.
    bool ContainsDealId(const Common::KVTDealBase& deal, std::int32_t typeIndex) const;
    std::int32_t Size(std::int32_t typeIndex) const;
    const DealList* Find(std::int32_t typeIndex) const;
    DealList* Find(std::int32_t typeIndex);
    void Clear() { lists_.clear(); }
    const std::vector<std::pair<std::int32_t, DealList>>& lists() const { return lists_; }

    // Every deal under keyFormat with its running number ({0}), then the count.
    void Save(Common::KVTIStorageWriter& writer, const std::string& keyFormat,
              const std::string& countKey) const;
    // Valid deals go back under the type `typeOf` gives; others are dropped
    // with the error "Bad cached winning deal".
    void Load(Common::KVTIStorageReader& reader, const std::string& keyFormat,
              const std::string& countKey, const std::function<DealPtr()>& createDeal,
              const std::function<std::int32_t(const Common::KVTDealBase&)>& typeOf);

private:
    std::vector<std::pair<std::int32_t, DealList>> lists_;
};

}  // namespace KVT::WinningDeals
