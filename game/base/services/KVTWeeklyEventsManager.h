#pragma once
// The weekly events: their deals are the WeeklyEvent deals.
#include <string>

#include "game/base/services/KVTEventManagerKind.h"

namespace KVT::Common {

// What the play menu shows of a weekly event: its badge picture.
struct KVTWeeklyEventDefinition {
    std::string badgeTexturePath;
};

class KVTWeeklyEventsManager : public KVTEventManagerKind<KVTWeeklyEventsManager> {
public:
    // The running event, and the running or the next one; none without.
    virtual const KVTWeeklyEventDefinition* GetCurrentEventDefinition() const { return nullptr; }
    virtual const KVTWeeklyEventDefinition* GetCurrentOrComingSoonEventDefinition() const {
        return nullptr;
    }
};

}  // namespace KVT::Common
