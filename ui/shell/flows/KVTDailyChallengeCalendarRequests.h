#pragma once
// The daily-challenge calendar's waits on the server time: today's challenge
// behind the loading indicator, and the choices the calendar makes with the
// time it gets. Each wait carries a request token, so a reply arriving after
// the player cancelled the indicator (or after a newer request) is dropped and
// deals nothing, cached or not.
#include <functional>
#include <memory>
#include <string>

#include "foundations/time/DateTime.h"
#include "ui/shell/widgets/interfaces/KVTRequestTokens.h"

namespace KVT::Common {
class KVTServerTimeManager;
}

namespace KVT::UI {

struct KVTCalendarFlowHooks {
    // Shows the cancellable loading indicator; onCancel runs when the player cancels.
    std::function<void(std::function<void()> onCancel)> startLoading;
    std::function<void()> stopLoading;
    std::function<bool(System::DateTime day)> isCached;
    std::function<void(System::DateTime day)> dealChallenge;
    std::function<void()> dealRandomGame;
    // The "no network: deal a random game?" box; its yes button deals a random game.
    std::function<void(std::function<void()> onDealRandom)> showNetworkNotAvailable;
};

enum class KVTChallengeReplyAction { Ignore, Deal, NetworkNotAvailable };

// What a reply to today's challenge request does: a reply nobody waits for
// any more is ignored; otherwise a valid time or a cached day deals.
KVTChallengeReplyAction DecideChallengeReply(bool stillWaiting, bool isValidTime, bool cached);

enum class KVTSelectedDayAction { Deal, Repopulate };

// A selected day after today, or in a month that may not be shown, refreshes
// the calendar instead of dealing.
KVTSelectedDayAction ChooseSelectedDayAction(System::DateTime current, System::DateTime selected,
                                             bool canViewSelectedMonth);

// The analytics entry point of the calendar's play buttons.
std::string CalendarPlayEntryPoint(bool completed, bool validReplayDate);
std::string CalendarPlayFutureEntryPoint(bool completed, bool validReplayDate);

class KVTDailyChallengeCalendarRequests {
public:
    KVTDailyChallengeCalendarRequests(Common::KVTServerTimeManager* serverTime,
                                      KVTCalendarFlowHooks hooks);

    // Deals the challenge daysOffset days from the server's today once the
    // time is known. False (and nothing shown) without a server time manager.
    bool DealCurrentDailyChallenge(int daysOffset);
    // The loading indicator's cancel: the pending reply is dropped.
    void CancelPending();
    bool IsWaiting() const { return tokens_->IsPending(); }

private:
    Common::KVTServerTimeManager* serverTime_;
    KVTCalendarFlowHooks hooks_;
    // Shared with the replies so a reply after this object is gone is dropped.
    std::shared_ptr<KVTRequestTokens> tokens_ = std::make_shared<KVTRequestTokens>();
};

}  // namespace KVT::UI
