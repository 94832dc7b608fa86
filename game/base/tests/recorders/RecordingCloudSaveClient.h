#pragma once
// A cloud-save client that records the reloads and offers the after-game
// invitation; the instance while it lives.
#include "game/base/services/KVTICloudSaveClient.h"
#include "game/base/tests/recorders/RecordingPromptOffers.h"

namespace KVT::Testing {

class RecordingCloudSaveClient : public Common::KVTICloudSaveClient, public RecordingPromptOffers {
public:
    RecordingCloudSaveClient() { SetInstance(this); }
    ~RecordingCloudSaveClient() override {
        if (instance() == this) SetInstance(nullptr);
    }
    bool AttemptToShowCloudSaveAfterGamePopup() override {
        return Offer("CloudSaveAfterGamePopup");
    }
    void LoadLatestCloud() override { ++loadsRequested; }
    std::int32_t loadsRequested = 0;
};

}  // namespace KVT::Testing
