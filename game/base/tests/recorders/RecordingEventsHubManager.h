#pragma once
#include "game/base/services/KVTEventsHubManager.h"
#include "game/base/tests/recorders/WithoutCloudData.h"

namespace KVT::Testing {

class RecordingEventsHubManager : public WithoutCloudData<Common::KVTEventsHubManager> {
public:
    Common::KVTIEventManager* GetEventManagerForDeal(const Common::KVTDealBase*) const override {
        return dealOwner;
    }
    void RefreshPlayfieldButtonBadge() override { ++badgeRefreshes; }
    void ShowEventsHub(bool, std::function<void()>) override {}
    void SetPlayfieldButtonInteractable(bool interactable) override {
        if (hasPlayfieldButton) playfieldButtonInteractable = interactable;
    }
    const Common::KVTEventsHubEvent* GetEventToShowOnPlayfieldButton() const override {
        return nullptr;
    }
    bool HandleMultiRestoreParameters(
        const std::map<std::string, std::string, std::less<>>&) override {
        return false;
    }
    bool IsFeatureEnabled() const override { return featureEnabled; }
    bool featureEnabled = true;
    bool hasPlayfieldButton = true;
    bool playfieldButtonInteractable = false;
    Common::KVTIEventManager* dealOwner = nullptr;
    std::int32_t badgeRefreshes = 0;
};

}  // namespace KVT::Testing
