#pragma once
// A rematch manager for tests: holds a free ticket or not, offers the
// rematch when told to and lets it go ahead at once.
#include "competition/services/TBXILeaguesRematchManager.h"

namespace LeaguesTest {

class FakeLeaguesRematchManager : public TBX::Leagues::TBXILeaguesRematchManager {
public:
    bool hasFreeRematchTicket() const override { return freeTicket; }
    bool IsCompletedGameEligibleForRematch() const override { return eligible; }
    bool shouldRematchShowRewardedVideo() const override { return !freeTicket; }
    bool Rematch(std::function<void()> onSuccessfulRematch) override {
        if (onSuccessfulRematch) onSuccessfulRematch();
        return true;
    }
    bool needsToEmoteInDealForRematch() const override { return needsToEmote; }
    void SetNeedsToEmoteInDealForRematch(bool needs) override { needsToEmote = needs; }

    bool freeTicket = false;
    bool eligible = false;
    bool needsToEmote = false;
};

}  // namespace LeaguesTest
