/*
 * Deals a daily challenge once the server time is known, and holds the calendar's small decisions
 * as free functions without state. A request begins a token, shows the indicator and then waits;
 * the reply deals or offers a random game only if that token is still accepted.
 */
#include "ui/shell/flows/KVTDailyChallengeCalendarRequests.h"

#include "foundations/time/TimeSpan.h"
#include "game/base/services/KVTServerTimeManager.h"

namespace KVT::UI {

KVTChallengeReplyAction DecideChallengeReply(bool stillWaiting, bool isValidTime, bool cached) {
    if (!stillWaiting) return KVTChallengeReplyAction::Ignore;
    return isValidTime || cached ? KVTChallengeReplyAction::Deal
                                 : KVTChallengeReplyAction::NetworkNotAvailable;
}

KVTSelectedDayAction ChooseSelectedDayAction(System::DateTime current, System::DateTime selected,
                                             bool canViewSelectedMonth) {
    // Today itself still deals, since the comparison includes equality.
    return selected <= current && canViewSelectedMonth ? KVTSelectedDayAction::Deal
                                                       : KVTSelectedDayAction::Repopulate;
}

std::string CalendarPlayEntryPoint(bool completed, bool validReplayDate) {
    return !completed && !validReplayDate ? "CalendarPlayDC" : "CalendarRedealDC";
}

// Differs from CalendarPlayEntryPoint only in the name for a day neither completed nor replayable.
std::string CalendarPlayFutureEntryPoint(bool completed, bool validReplayDate) {
    return completed || validReplayDate ? "CalendarRedealDC" : "CalendarPlayFutureDC";
}

KVTDailyChallengeCalendarRequests::KVTDailyChallengeCalendarRequests(
    Common::KVTServerTimeManager* serverTime, KVTCalendarFlowHooks hooks)
    : serverTime_(serverTime), hooks_(std::move(hooks)) {}

bool KVTDailyChallengeCalendarRequests::DealCurrentDailyChallenge(int daysOffset) {
    if (!serverTime_) return false;
    const auto offset = System::TimeSpan(daysOffset, 0, 0, 0, 0);
    const System::DateTime target = (serverTime_->currentTime() + offset).Date();
    const bool cached = hooks_.isCached && hooks_.isCached(target);
    // Begun before the indicator is shown, so a cancel already has a request to act on.
    const auto token = tokens_->Begin();
    if (hooks_.startLoading) {
        std::weak_ptr<KVTRequestTokens> weak = tokens_;
        hooks_.startLoading([weak] {
            if (auto tokens = weak.lock()) tokens->Cancel();
        });
    }
    std::weak_ptr<KVTRequestTokens> weak = tokens_;
    // The reply captures copies and a weak pointer instead of this, so it can run after the object
    // is gone.
    KVTCalendarFlowHooks hooks = hooks_;
    serverTime_->PerformTimeDependentAction(
        [weak, token, cached, offset, hooks](System::DateTime time, bool isValidTime) {
            auto tokens = weak.lock();
            const bool waiting = tokens && tokens->Accept(token);
            const auto action = DecideChallengeReply(waiting, isValidTime, cached);
            // Returns before stopLoading, so a stale reply does not close the indicator of a newer
            // request.
            if (action == KVTChallengeReplyAction::Ignore) return;
            if (hooks.stopLoading) hooks.stopLoading();
            if (action == KVTChallengeReplyAction::Deal) {
                // The day comes from the reply's time: with an offset of -1, a reply on the 10th
                // deals the 9th.
                if (hooks.dealChallenge) hooks.dealChallenge((time + offset).Date());
            } else if (hooks.showNetworkNotAvailable) {
                hooks.showNetworkNotAvailable(hooks.dealRandomGame);
            }
        });
    return true;
}

void KVTDailyChallengeCalendarRequests::CancelPending() {
    tokens_->Cancel();
}

}  // namespace KVT::UI
