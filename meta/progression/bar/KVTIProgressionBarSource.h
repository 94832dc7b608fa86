#pragma once
// The progression manager as the XP bar reads it: the titles list's part and
// the figures of the display state (while an award is queued, the values
// before it). The progression feature registers the instance; without it the
// bar shows its fallback figures.
#include <cstdint>
#include <string>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "meta/progression/bar/KVTIProgressionTitlesSource.h"

namespace KVT::Progression {

class KVTIProgressionBarSource : public KVTIProgressionTitlesSource,
                                 public Common::KVTSingletonBehaviour<KVTIProgressionBarSource> {
public:
    // The manager exists with its level table, titles and profile.
    virtual bool IsProgressionInitialized() const = 0;
    // The current title with its level, localized.
    virtual std::string GetPlayerTitleWithLevel() const = 0;
    // XP within the displayed level.
    virtual std::uint32_t GetDisplayExpSinceLevel() const = 0;
    // The XP that leaves level - 1.
    virtual std::uint32_t GetExpThresholdForLevel(std::uint32_t level) const = 0;

protected:
    KVTIProgressionBarSource() = default;
};

}  // namespace KVT::Progression
