/*
 * Float comparison from data, where NaN counts as the lowest value.
 */
#pragma once
#include "foundations/flow/KVTLogicOperatorBase.h"

namespace KVT::Common {

class KVTLogicOperatorFloat : public KVTLogicOperatorBase<float> {};

}  // namespace KVT::Common
