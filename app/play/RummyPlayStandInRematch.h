#pragma once
// A rematch manager of the app's own, for runs that ask for it (tests), in
// place of the leagues' rematch while the leagues are not in the app: a game
// the person lost may be played again, paid by a rewarded video (there are
// no free tickets). The video's reward lets the rematch go ahead (a new game
// is dealt); a skipped video shows the ad manager's no-skipping message and
// the results stay, so the rematch can be asked for again; no video at all
// shows the not-available message.
#include "competition/services/TBXILeaguesRematchManager.h"

namespace Rummy::Results {
class RummyResultsScreens;
}

namespace Rummy::App {

class RummyPlayStandInRematch final : public TBX::Leagues::TBXILeaguesRematchManager {
public:
    static constexpr const char* ENTRY_POINT = "LeaguesRematch";
    static constexpr const char* REWARD_TYPE = "Rematch";

    // Offered on the given results screens; they ask it while it lives.
    explicit RummyPlayStandInRematch(Results::RummyResultsScreens& results);
    ~RummyPlayStandInRematch() override;
    RummyPlayStandInRematch(const RummyPlayStandInRematch&) = delete;
    RummyPlayStandInRematch& operator=(const RummyPlayStandInRematch&) = delete;

    bool hasFreeRematchTicket() const override { return false; }
    // The game just completed was lost by the person.
    bool IsCompletedGameEligibleForRematch() const override;
    bool shouldRematchShowRewardedVideo() const override { return true; }
    bool Rematch(std::function<void()> onSuccessfulRematch) override;
    bool needsToEmoteInDealForRematch() const override { return false; }
    void SetNeedsToEmoteInDealForRematch(bool /*needs*/) override {}

    int rematchesTaken() const { return rematchesTaken_; }

private:
    Results::RummyResultsScreens& results_;
    int rematchesTaken_ = 0;
};

}  // namespace Rummy::App
