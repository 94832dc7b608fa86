#pragma once
#include "game/base/services/KVTCloudSaveClient.h"
#include "game/base/tests/recorders/RecordingPromptOffers.h"

namespace KVT::Testing {

class RecordingCloudSaveClient : public Common::KVTCloudSaveClient, public RecordingPromptOffers {
public:
    bool AttemptToShowCloudSaveAfterGamePopup() override {
        return Offer("CloudSaveAfterGamePopup");
    }
    void LoadLatestCloud() override { ++loadsRequested; }
    std::int32_t loadsRequested = 0;
};

}  // namespace KVT::Testing
