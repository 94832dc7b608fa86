/*
 * Keeps a list of registered event managers and answers questions about deals and events by asking
 * them in turn. Other answers come from public flags that a test sets, some of which the hub also
 * changes itself when it is shown, dismissed or told of a first attempt. Selected requests are
 * noted in order as text; the remaining methods do nothing or give a fixed answer.
 */
#pragma once
// A stand-in hub for the framework's tests: answers what the test sets and
// records what the kinds ask of it.
#include <string>
#include <vector>

#include "game/base/services/KVTIEventManager.h"
#include "game/base/services/KVTIEventsHubManager.h"

namespace KVT::Events::Testing {

class RecordingEventsHub : public Common::KVTIEventsHubManager {
public:
    bool IsFeatureEnabled() const override { return enabled; }
    bool RegisterEventManager(Common::KVTIEventManager& m) override {
        // Compares addresses: registering the same manager again returns false and leaves the list
        // unchanged.
        for (auto* k : kinds)
            if (k == &m) return false;
        kinds.push_back(&m);
        return true;
    }
    Common::KVTIEventManager* GetEventManagerForDeal(
        const Common::KVTDealBase* deal) const override {
        // The first registered manager that claims the deal wins, so the order of registration
        // matters. A null deal gives null without asking any of them.
        for (auto* k : kinds)
            if (deal && k->IsEventDeal(deal)) return k;
        return nullptr;
    }
    bool IsDealAnEventDeal(const Common::KVTDealBase* deal) const override {
        // A query that is recorded as well, which is why the log is mutable. Calling
        // GetEventManagerForDeal directly leaves no entry.
        calls.push_back("IsDealAnEventDeal");
        return GetEventManagerForDeal(deal) != nullptr;
    }
    bool IsPlayingEvent(const KVTIEventInstance* instance) const override {
        // Matches by identity, not by equal contents: the manager must be playing an event deal,
        // and its current event must be this very object.
        for (auto* k : kinds)
            if (k->IsPlayingEventDeal() && k->GetEventForCurrentDeal().get() == instance)
                return true;
        return false;
    }
    bool ShouldSuppressAllEventPopups() const override { return suppressAll; }
    bool AreReducedPopupEnabled() const override { return reducedPopups; }
    bool hasEventEverBeenAttempted() const override { return attempted; }
    void MarkFirstEventEverHasBeenAttempted() override {
        attempted = true;
        calls.push_back("first attempt");
    }
    void ShowEventsHub(bool instant, std::function<void()>) override {
        // The callback is dropped without being called, so a test can't wait for it.
        calls.push_back(instant ? "show hub instantly" : "show hub");
        displayed = true;
    }
    void DismissEventsHub(bool animate) override {
        calls.push_back(animate ? "dismiss hub animated" : "dismiss hub");
        displayed = false;
    }
    bool IsEventsRewardCollectionDisplayed() const override { return rewardCollectionDisplayed; }
    bool IsEventsHubDisplayed() const override { return displayed; }
    void HandleEventsHubEventsUpdated() override { calls.push_back("events updated"); }
    void UpdatePlayfieldButton() override { calls.push_back("update button"); }
    void RefreshPlayfieldButtonBadge() override {}
    void SetPlayfieldButtonInteractable(bool) override {}
    InstancePtr GetEventToShowOnPlayfieldButton() const override { return nullptr; }
    void DoPlayfieldButtonUpdate(Common::KVTTimeVals) override {}
    void HandlePlayfieldButtonScreenSizeChanged(const KVT::UI::KVTLayout&) override {}
    void SetPlayfieldButtonVisible(bool) override {}
    void OnPlayfieldButtonToolbarToggled(bool) override {}
    float GetPlayfieldButtonHeightAboveToolbar() const override { return 0; }
    bool HasPlayfieldButton() const override { return false; }
    bool HandleMultiRestoreParameters(const Parameters&) override { return false; }
    void MergeNewDataFromCloud(Common::KVTIStorageReader&, Common::KVTIStorageReader&) override {}
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter&) override {}
    void ResetPlayerAccountData() override {}

    bool enabled = true, suppressAll = false, reducedPopups = false, attempted = false;
    bool displayed = false;
    bool rewardCollectionDisplayed = false;
    // Not owned: a registered manager has to stay alive as long as the hub is asked about deals or
    // events.
    std::vector<Common::KVTIEventManager*> kinds;
    mutable std::vector<std::string> calls;
};

}  // namespace KVT::Events::Testing
