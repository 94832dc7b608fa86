#pragma once
// The travel events.
#include <cstdint>

#include "game/base/services/KVTEventManagerKind.h"

namespace KVT::Common {

class KVTTravelEventsManager : public KVTEventManagerKind<KVTTravelEventsManager> {
public:
    // The deals completed in travel events (the statistics' games won
    // outside the events leave them out).
    virtual std::int32_t GetNumDealsCompleted() const = 0;
};

}  // namespace KVT::Common
