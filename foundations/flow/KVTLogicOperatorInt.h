/*
 * Comparison of 32-bit integers from data; the NaN branch is compiled out.
 */
#pragma once
#include <cstdint>

#include "foundations/flow/KVTLogicOperatorBase.h"

namespace KVT::Common {

class KVTLogicOperatorInt : public KVTLogicOperatorBase<std::int32_t> {};

}  // namespace KVT::Common
