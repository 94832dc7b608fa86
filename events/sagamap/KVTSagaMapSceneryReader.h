#pragma once
// Reads a saga map's scenery from JSON: the pictures per holder type with
// the mask of bare elements (shared by a map's elements), and one element
// template's scenery group (its holders with their places and sizes, and
// the definitions that dress them). Missing fields keep their defaults;
// holder ids outside the group are dropped, so nothing points past it.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "events/sagamap/layout/KVTSagaMapImageHolder.h"

namespace KVT::SagaMap {

// Logged and empty when the text is not an object.
std::shared_ptr<const KVTSagaMapImageHolderConfiguration> ReadImageHolderConfiguration(
    const nlohmann::json& j);
// A new group of its own holders, dressed with the configuration given.
KVTSagaMapImageHolderGroupLogic ReadImageHolderGroup(
    const nlohmann::json& j, std::shared_ptr<const KVTSagaMapImageHolderConfiguration> config);

}  // namespace KVT::SagaMap
