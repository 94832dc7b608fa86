#pragma once
// A pair of two 32-bit integers, as data-asset tables hold them (frame-rate steps,
// font-size pairs).
#include <cstdint>

#include "foundations/containers/KVTTuple.h"

namespace KVT::Common {

class KVTIntTuple : public KVTTuple<std::int32_t, std::int32_t> {
public:
    KVTIntTuple() = default;
    KVTIntTuple(std::int32_t argNum1, std::int32_t argNum2)
        : KVTTuple<std::int32_t, std::int32_t>(argNum1, argNum2) {}
};

}  // namespace KVT::Common
