#pragma once
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "game/base/tests/recorders/RecordingEventManager.h"

namespace KVT::Testing {

class RecordingTravelSouvenirEventsManager
    : public RecordingEventManager<Common::KVTITravelSouvenirEventsManager> {
public:
    void OnCardsDragStarted(Common::KVTTouchCardGroup&) override {}
    void RemoveAllTokens(bool) override {}
    void AttachTokensToCards() override { ++tokensAttached; }
    std::int32_t tokensAttached = 0;
};

}  // namespace KVT::Testing
