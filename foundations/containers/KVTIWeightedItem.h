#pragma once
// An item that reports an integer weight, what a KVTWeightedList picks among.
// Weights are 0 or more; an item of weight 0 is never picked while another
// remaining item has a positive weight.
#include <cstdint>

namespace KVT::Common {

class KVTIWeightedItem {
public:
    virtual ~KVTIWeightedItem() = default;
    virtual std::int32_t weight() const = 0;
};

}  // namespace KVT::Common
