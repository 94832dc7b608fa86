#pragma once
// The manager of one kind of timed event: it owns the kind's event data,
// keeps at most one of them active and answers the library manager's
// prompts, toolbar and results-screen questions for it. The kinds derive the
// typed base; the library manager sees the interface.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/timedevents/KVTTimedEventData.h"
#include "engine/core/Component.h"
#include "foundations/core/KVTIManager.h"
#include "foundations/core/KVTTimeVals.h"
#include "game/base/services/KVTPlayerData.h"

namespace KVT::Common {
class KVTGameWonResult;
class KVTResultsView;
}  // namespace KVT::Common

namespace KVT::TimedEvents {

class KVTITimedEventManagerBase : public virtual Common::KVTIManager {
public:
    virtual KVTITimedEventData* GetActiveEvent() const = 0;
    virtual bool HasActiveEvent() const = 0;
    // The active event after the attempt; none when none.
    virtual KVTITimedEventData* AttemptToActivateEvent() = 0;
    virtual bool AttemptToDeactivateEvent() = 0;
    virtual void HandleAdParamsReady() = 0;
    virtual void OnGameWon() = 0;
    // Each answers whether it showed something.
    virtual bool ShowStartupPrompts() = 0;
    virtual bool ShowPromptForDeal() = 0;
    virtual bool ShowAfterGamePrompts() = 0;
    virtual bool HandleToolbarButtonClicked() = 0;
    virtual void PopulatePlayerData(Common::KVTPlayerData& data) const = 0;
    virtual bool WillOverrideUpcomingResultsScreenWindowInAudio() const = 0;
    virtual void ConfigureResultsScreen(const Common::KVTGameWonResult* result,
                                        Common::KVTResultsView& screen) = 0;
    virtual bool ShouldShowToolbar() = 0;
    // The toolbar bubble's text; none for no bubble.
    virtual std::optional<std::string> GetToolbarMessageText() = 0;
    // The resource path of the toolbar's template; none without one.
    virtual std::optional<std::string> GetToolbarAsset() const = 0;
};

template <typename Data>
class KVTTimedEventManagerBase : public Engine::Component, public KVTITimedEventManagerBase {
public:
    std::shared_ptr<Data> activeEvent;
    std::vector<std::shared_ptr<Data>> eventList;

    KVTITimedEventData* GetActiveEvent() const override { return activeEvent.get(); }
    bool HasActiveEvent() const override { return activeEvent != nullptr; }
    void HandleAdParamsReady() override {
        for (const auto& event : eventList) event->HandleAdParamsReady();
    }
    virtual void ActivateEvent(const std::shared_ptr<Data>& event) {
        activeEvent = event;
        if (event) event->SetIsActive(true);
    }
    virtual void DeactivateActiveEvent() {
        if (!activeEvent) return;
        activeEvent->SetIsActive(false);
        activeEvent = nullptr;
    }
    void OnGameWon() override {}
    bool ShowStartupPrompts() override { return false; }
    bool ShowPromptForDeal() override { return false; }
    bool ShowAfterGamePrompts() override { return false; }
    bool HandleToolbarButtonClicked() override { return false; }
    void PopulatePlayerData(Common::KVTPlayerData&) const override {}
    bool WillOverrideUpcomingResultsScreenWindowInAudio() const override { return false; }
    void ConfigureResultsScreen(const Common::KVTGameWonResult*, Common::KVTResultsView&) override {
    }
    bool ShouldShowToolbar() override { return activeEvent != nullptr; }
};

}  // namespace KVT::TimedEvents
