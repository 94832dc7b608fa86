#pragma once
// The cross-promotion of the maker's other apps as the start-up prompts see
// it: whether a burst campaign is configured, and its popup for a day. The
// manager registers as its instance; without it no promotion shows.
#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/time/DateTime.h"

namespace KVT::Common {

class KVTCrossPromoManager : public KVTSingletonBehaviour<KVTCrossPromoManager> {
public:
    // True when the day's promotion popup showed.
    virtual bool DisplayGetXPromotionForDate(System::DateTime date) = 0;

    bool cpxBurstConfigured = false;

protected:
    KVTCrossPromoManager() = default;
};

}  // namespace KVT::Common
