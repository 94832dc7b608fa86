#pragma once
// The prompt side of a game manager for the tests: each prompt is recorded
// and shows when named in willShow. Each test game supplies its logic.
#include <string>

#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/tests/recorders/RecordingPromptOffers.h"

namespace KVT::Testing {

class RecordingGameManager : public Common::KVTGameManagerBase, public RecordingPromptOffers {
public:
    using KVTGameManagerBase::KVTGameManagerBase;
    bool PuzzleFeaturesEnabled() const override { return puzzleFeatures; }
    void PrepareAppRater() override {}
    std::string GetAppTitle() const override { return "Cards"; }
    System::DateTime GetFreshInstallDateTime() const override { return freshInstall; }
    bool AttemptToShowGetXPopup() override { return Offer("GetXPopup"); }
    bool AttemptDisplayDailyChallengeMonthExpirationPopup() override {
        return Offer("DailyChallengeMonthExpirationPopup");
    }
    bool AttemptToShowSurvey() override { return Offer("Survey"); }
    bool AttemptToShowDailyChallengeIntroPrompt() override {
        return Offer("DailyChallengeIntroPrompt");
    }
    bool AttemptToShowAppRater() override { return Offer("AppRater"); }
    bool AttemptToShowCrossPromoRewardPopups() override { return Offer("CrossPromoRewardPopups"); }
    // The tap-to-move prompt, when the scene has one.
    bool AttemptToShowTapMovePrompt() override {
        return hasTapMovePrompt && Offer("TapMovePrompt");
    }

    bool puzzleFeatures = true;
    System::DateTime freshInstall;
    bool hasTapMovePrompt = true;
};

}  // namespace KVT::Testing
