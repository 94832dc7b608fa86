#pragma once
// Gives a weight to a value that has none of its own, for data assets.
#include <cstdint>

#include "foundations/containers/KVTIWeightedItem.h"

namespace KVT::Common {

template <typename ItemType>
class KVTWeightedContainer : public KVTIWeightedItem {
public:
    std::int32_t weight() const override { return _weight; }
    void weight(std::int32_t value) { _weight = value; }

    friend bool operator==(const KVTWeightedContainer& a, const KVTWeightedContainer& b) {
        return a._weight == b._weight && a.item == b.item;
    }

    std::int32_t _weight = 0;
    ItemType item{};
};

}  // namespace KVT::Common
