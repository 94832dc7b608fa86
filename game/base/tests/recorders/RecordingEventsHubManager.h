/*
 * Represents the events hub with a single configurable deal owner and a record of how the
 * playfield button is driven. Per-frame updates only raise buttonFrames, while screen, visibility
 * and toolbar changes are appended to buttonCalls as short texts, so their relative order can be
 * checked without frame noise. Showing or dismissing the hub has no effect, and it reports itself
 * as not displayed.
 */
#pragma once
#include <string>
#include <vector>

#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/tests/recorders/WithoutCloudData.h"

namespace KVT::Testing {

class RecordingEventsHubManager : public WithoutCloudData<Common::KVTIEventsHubManager> {
public:
    // The manager is refused and not kept; a test names the owner through dealOwner instead.
    bool RegisterEventManager(Common::KVTIEventManager&) override { return false; }
    // The deal is ignored, so the same owner is returned for every deal, even a null one.
    Common::KVTIEventManager* GetEventManagerForDeal(const Common::KVTDealBase*) const override {
        return dealOwner;
    }
    bool IsDealAnEventDeal(const Common::KVTDealBase*) const override {
        // Follows dealOwner, so it agrees with GetEventManagerForDeal: setting the owner makes
        // every deal an event deal.
        return dealOwner != nullptr;
    }
    bool IsPlayingEvent(const Events::KVTIEventInstance*) const override { return false; }
    bool ShouldSuppressAllEventPopups() const override { return false; }
    bool AreReducedPopupEnabled() const override { return false; }
    bool hasEventEverBeenAttempted() const override { return false; }
    void MarkFirstEventEverHasBeenAttempted() override {}
    void RefreshPlayfieldButtonBadge() override { ++badgeRefreshes; }
    // The callback is dropped without being run, so a caller must not depend on it here.
    void ShowEventsHub(bool, std::function<void()>) override {}
    void DismissEventsHub(bool) override {}
    bool IsEventsHubDisplayed() const override { return false; }
    bool IsEventsRewardCollectionDisplayed() const override { return false; }
    void HandleEventsHubEventsUpdated() override {}
    void UpdatePlayfieldButton() override {}
    void SetPlayfieldButtonInteractable(bool interactable) override {
        // Without a button the request is ignored and the previous value stays.
        if (hasPlayfieldButton) playfieldButtonInteractable = interactable;
    }
    InstancePtr GetEventToShowOnPlayfieldButton() const override { return nullptr; }
    // The UI manager's drive of the button, in order.
    void DoPlayfieldButtonUpdate(Common::KVTTimeVals) override { ++buttonFrames; }
    void HandlePlayfieldButtonScreenSizeChanged(const UI::KVTLayout&) override {
        buttonCalls.push_back("screen");
    }
    void SetPlayfieldButtonVisible(bool visible) override {
        buttonCalls.push_back(visible ? "show" : "hide");
    }
    void OnPlayfieldButtonToolbarToggled(bool showing) override {
        buttonCalls.push_back(showing ? "toolbar in" : "toolbar out");
    }
    float GetPlayfieldButtonHeightAboveToolbar() const override { return heightAboveToolbar; }
    bool HasPlayfieldButton() const override { return hasPlayfieldButton; }
    bool HandleMultiRestoreParameters(const Parameters&) override { return false; }
    bool IsFeatureEnabled() const override { return featureEnabled; }
    bool featureEnabled = true;
    bool hasPlayfieldButton = true;
    bool playfieldButtonInteractable = false;
    // Not owned; the manager it points to must outlive its use here.
    Common::KVTIEventManager* dealOwner = nullptr;
    std::int32_t badgeRefreshes = 0;
    std::int32_t buttonFrames = 0;
    std::vector<std::string> buttonCalls;
    float heightAboveToolbar = 0;
};

}  // namespace KVT::Testing
