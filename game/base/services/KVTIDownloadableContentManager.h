#pragma once
// What the game logic asks of the downloadable-content manager: a downloaded
// background by its id, or none when it is not (or no longer) present. The
// manager registers as its instance; without it no background is downloadable.
#include <cstdint>
#include <memory>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common {

class KVTIDownloadableContentManager
    : public KVTSingletonBehaviour<KVTIDownloadableContentManager> {
public:
    virtual std::shared_ptr<KVTBackgroundDefinition> GetBackgroundForId(std::int32_t id) const = 0;

protected:
    KVTIDownloadableContentManager() = default;
};

}  // namespace KVT::Common
