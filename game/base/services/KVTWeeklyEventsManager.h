#pragma once
// The weekly events: their deals are the WeeklyEvent deals.
#include <string>

#include "game/base/services/KVTEventManagerKind.h"

namespace KVT::Common {

class KVTWeeklyEventsManager : public KVTEventManagerKind<KVTWeeklyEventsManager> {
public:
    // True once the current objective has been replayed at least once: the
    // next deal eases the objective.
    virtual bool WillNextDealEase() const { return false; }
    // The current deal's objective, as the failure boxes show it.
    virtual std::string GetObjectiveText() const { return {}; }
    virtual std::string GetDealObjectiveSoftFailPopupBodyText() const { return {}; }
};

}  // namespace KVT::Common
