#pragma once
#include "game/base/services/KVTTimedEventLibraryManager.h"
#include "game/base/tests/recorders/RecordingPromptOffers.h"

namespace KVT::Testing {

class RecordingTimedEventLibraryManager : public Common::KVTTimedEventLibraryManager,
                                          public RecordingPromptOffers {
public:
    bool AttemptToShowAfterGamePrompts() override { return Offer("TimedEventAfterGamePrompts"); }
    bool ShowPromptForDeal() override { return Offer("TimedEventDealPrompt"); }
    void UpdateActiveEventStatusIfNeeded() override { ++statusUpdates; }
    void OnGameWon() override { ++gamesWon; }
    void HandleToolbarButtonClicked() override {}
    std::string GetToolbarMessageText() const override { return {}; }
    bool ShouldShowToolbar() const override { return false; }
    void PopulatePlayerData(Common::KVTPlayerData& data) const override {
        for (const auto& [key, value] : playerData) data[key] = value;
    }
    Common::KVTPlayerData playerData;
    std::int32_t statusUpdates = 0;
    std::int32_t gamesWon = 0;
};

}  // namespace KVT::Testing
