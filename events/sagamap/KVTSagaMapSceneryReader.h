#pragma once
// Reads a scenery set (the holders of an element's scenery group, their
// dressing definitions and the pictures per holder type) from JSON. Missing
// fields keep their defaults; holder ids outside the list are dropped, so a
// set can never point past its holders.
#include <optional>
#include <string_view>

#include "events/sagamap/layout/KVTSceneryChoice.h"

namespace KVT::SagaMap {

struct KVTScenerySet {
    KVTSceneryGroup group;
    KVTImageHolderConfiguration config;
};

std::optional<KVTScenerySet> ReadScenerySet(std::string_view json);

}  // namespace KVT::SagaMap
