#pragma once
// The card game's daily streak: on by default, no no-ads time ever awarded,
// a day logged at the round that completes a won game (or at every round end
// when the remote switch turns round activation on), the round or game text
// on the end-of-game step, and the tracker button opening the hub from the
// play menu, the results, the level-up view or a daily deal.
#include "meta/streak/KVTDailyStreakManager.h"

namespace KVT::DailyStreak {

class TBXDailyStreakManager : public KVTDailyStreakManager {
public:
    static constexpr const char* FIREBASE_DAILY_STREAK_ROUND_ACTIVATION_ENABLED =
        "daily_streak_multi_deal_activation";

    bool isInAppDefaultValueDailyStreakEnabled() const override { return true; }
    virtual bool defaultInAppRoundActivationValue() const { return false; }
    bool IsRoundBasedActivationEnabled() const { return firebaseDailySteakRoundActivationEnabled; }
    bool DoesActivateOnRoundComplete() const { return IsRoundBasedActivationEnabled(); }
    bool DoesActivateOnlyOnGameComplete() const { return !IsRoundBasedActivationEnabled(); }
    bool shouldShowDailyStreakEndResultText() const override { return true; }
    std::string dailyStreakEndResultText() const override;
    std::string dailyStreakStartedResultText() const override;
    bool CanReceiveTemporarySubscriptionRewards() const override { return false; }
    bool ShouldAvoidLoggingStreakForCurrentDeal(const Common::KVTDealBase* deal) const override;
    bool ShouldOverrideOnUITrackerButton() const override { return true; }
    bool CallOverrideUITrackerButtonAction() override;
    void DoFirstUpdate() override;
    void ActivateRemoteConfigValues() override;

    bool firebaseDailySteakRoundActivationEnabled = false;
};

}  // namespace KVT::DailyStreak
