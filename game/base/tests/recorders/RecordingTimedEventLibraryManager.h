/*
 * Stands in for the timed event library with no event active and no toolbar. Prompts go through
 * the shared offer recorder under fixed names, so a test decides by name which of them show and
 * can check their order. Wins and status updates are counted, and results screen set-up is
 * recorded by address.
 */
#pragma once
#include <vector>

#include "game/base/services/KVTITimedEventLibraryManager.h"
#include "game/base/tests/recorders/RecordingPromptOffers.h"

namespace KVT::Testing {

class RecordingTimedEventLibraryManager : public Common::KVTITimedEventLibraryManager,
                                          public RecordingPromptOffers {
public:
    // Returns true when willShow holds this exact name; the offer is recorded either way.
    bool ShowStartupPrompts() override { return Offer("TimedEventStartupPrompts"); }
    bool ShowAfterGamePrompts() override { return Offer("TimedEventAfterGamePrompts"); }
    bool ShowPromptForDeal() override { return Offer("TimedEventDealPrompt"); }
    void UpdateActiveEventStatusIfNeeded() override { ++statusUpdates; }
    void OnGameWon() override { ++gamesWon; }
    void HandleToolbarButtonClicked() override {}
    bool HasActiveEvent() const override { return false; }
    std::string GetToolbarMessageText() override { return {}; }
    bool ShouldShowToolbar() const override { return false; }
    bool WillOverrideUpcomingResultsScreenWindowInAudio() const override { return false; }
    // Leaves the screen untouched and notes which result and screen were passed.
    void ConfigureResultsScreen(const Common::KVTGameWonResult* result,
                                Common::KVTResultsView& screen) override {
        configuredResults.push_back({result, &screen});
    }
    // Neither pointer is owned. Compare them freely, but follow them only while the caller's
    // objects still exist.
    struct ConfiguredResults {
        const Common::KVTGameWonResult* result;
        Common::KVTResultsView* screen;
    };
    std::vector<ConfiguredResults> configuredResults;
    // Overwrites equal keys in the caller's data and leaves the others.
    void PopulatePlayerData(Common::KVTPlayerData& data) const override {
        for (const auto& [key, value] : playerData) data[key] = value;
    }
    Common::KVTPlayerData playerData;
    std::int32_t statusUpdates = 0;
    std::int32_t gamesWon = 0;
};

}  // namespace KVT::Testing
