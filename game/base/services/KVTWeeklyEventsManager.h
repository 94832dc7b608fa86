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
    // True once the current objective has been replayed at least once: the
    // next deal eases the objective.
    virtual bool WillNextDealEase() const { return false; }
    // The current deal's objective, as the failure boxes show it.
    virtual std::string GetObjectiveText() const { return {}; }
    virtual std::string GetDealObjectiveSoftFailPopupBodyText() const { return {}; }
};

}  // namespace KVT::Common
