// The entry points that deal a game for a feature: a day's daily challenge
// (possibly unlocked by a rewarded video), a server winning deal by id, a deal
// description, and the event deals. The asynchronous ones show the loading
// indicator; a reply after the player cancelled it is ignored entirely.
#include <charconv>
#include <memory>
#include <optional>

#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/data/KVTDealDescription.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTIPlayableWinningDealsManager.h"
#include "game/base/services/KVTITravelEventsManager.h"
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "game/base/services/KVTServerTimeManager.h"

namespace KVT::Common {

namespace {

using Callback = std::function<void(bool)>;

void Call(const Callback& callback, bool dealt) {
    if (callback) callback(dealt);
}

// Prefers the server's time, so that a wrong device clock does not change which challenge is open;
// the device clock is the fallback.
System::DateTime ServerNow() {
    auto* server = KVTServerTimeManager::instance();
    return server ? server->currentTime() : KVTDateTime::Now();
}

// Shows the loading indicator; the flag stays true until the reply arrives or
// the player cancels.
std::shared_ptr<bool> StartLoading(bool cancellable) {
    // The flag is shared between the cancel callback and the reply, and both can run after this
    // function has returned.
    auto loading = std::make_shared<bool>(true);
    if (auto* ui = KVTIUIManagerBase::instance())
        ui->StartLoading(0.5f, true, cancellable, [loading] { *loading = false; });
    return loading;
}

// True when the reply still counts; the indicator is then stopped.
bool FinishLoading(const std::shared_ptr<bool>& loading) {
    // A false flag means the player cancelled, or an earlier reply was already taken. The caller
    // must then return without dealing or reporting anything.
    if (!*loading) return false;
    *loading = false;
    if (auto* ui = KVTIUIManagerBase::instance()) ui->StopLoading();
    return true;
}

// Reads exactly count digits at a position. Failure is added to ok and success never sets it back
// to true, so several calls can share one flag and be checked once at the end. Text that is too
// short fails before anything is read.
int Digits(std::string_view text, std::size_t at, std::size_t count, bool& ok) {
    int value = 0;
    if (at + count > text.size()) {
        ok = false;
        return 0;
    }
    auto [end, ec] = std::from_chars(text.data() + at, text.data() + at + count, value);
    ok = ok && ec == std::errc() && end == text.data() + at + count;
    return value;
}

// A date in the machine form "yyyy-MM-dd", optionally followed by a time
// "HH:mm:ss" after a 'T' or a space; none for anything else.
std::optional<System::DateTime> ParseDate(std::string_view text) {
    // The length test comes first because the two separators are read by index.
    bool ok = text.size() >= 10 && text[4] == '-' && text[7] == '-';
    const int y = Digits(text, 0, 4, ok), mo = Digits(text, 5, 2, ok), d = Digits(text, 8, 2, ok);
    int h = 0, mi = 0, s = 0;
    if (text.size() > 10) {
        // With a time the text must be exactly 19 characters, as in "2024-02-29T08:30:00";
        // "2024-02-29T08:30" has 16 and is refused.
        ok = ok && text.size() == 19 && (text[10] == 'T' || text[10] == ' ') && text[13] == ':' &&
             text[16] == ':';
        h = Digits(text, 11, 2, ok), mi = Digits(text, 14, 2, ok), s = Digits(text, 17, 2, ok);
    }
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The order of the tests matters: the month is known to be 1 to 12 before it indexes kDays.
    // February has 29 days in the table, so "2023-02-29" passes here and is refused by the
    // leap-year test below.
    ok = ok && y >= 1 && mo >= 1 && mo <= 12 && d >= 1 && d <= kDays[mo - 1] && h < 24 && mi < 60 &&
         s < 60;
    // 2024 and 2000 are leap years, 1900 is not: it divides by 100 but not by 400.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (!ok || (mo == 2 && d == 29 && !leap)) return std::nullopt;
    return System::DateTime(y, mo, d, h, mi, s);
}

// True when the event can be played now: feature available, event active and not yet completed.
// The manager pointer is not used until the feature check has passed.
template <typename Manager>
bool HasOpenEvent() {
    auto* m = Manager::instance();
    return Manager::IsFeatureAvailable() && m->HasActiveEvent() && !m->IsEventCompleted();
}

}  // namespace

void KVTGameLogic::DealNewWinningGame() {}

// Deals a winning game when one is cached. Otherwise it asks for the cache to be filled, for later
// games, and deals a random game now, so the player does not wait for the network.
void KVTGameLogic::DealClassicGameAfterDaily() {
    auto* winning = KVTIPlayableWinningDealsManager::instance();
    if (winning && winning->HasCachedWinningDeals()) {
        DealNewWinningGame();
        return;
    }
    if (winning) winning->FillCache();
    DealNewRandomGame();
}

// Deals the next open daily challenge after currentDate, or a classic game when there is none. The
// callback gets false in the classic case, although a game was dealt: it tells whether the daily
// challenge came about.
void KVTGameLogic::DealNextDailyChallenge(System::DateTime currentDate, Callback callback) {
    if (auto* daily = KVTIDailyChallengesManager::instance()) {
        const System::DateTime day =
            daily->archives().GetNextAvailableDailyChallengeDate(currentDate, ServerNow().Date());
        // The archive may return a day that is already completed, so this is checked before
        // dealing.
        if (!daily->archives().HasChallengeBeenCompleted(day)) {
            if (!daily->ShouldShowRVForDate(day)) {
                DealDailyChallenge(day, std::move(callback));
                return;
            }
            // A day that needs a rewarded video is offered only from this results-screen entry
            // point. From elsewhere the player gets a classic game instead of an unexpected video.
            if (pendingDealEntryPoint == DealEntryPoint::ResultsPlayFutureDC) {
                DealDailyChallengeAfterRV(day, std::string(DealEntryPoint::ResultsPlayFutureDC),
                                          std::move(callback));
                return;
            }
        }
    }
    DealClassicGameAfterDaily();
    Call(callback, false);
}

bool KVTGameLogic::IsDailyChallengeReplay(const KVTDealBase& deal) const {
    auto* daily = KVTIDailyChallengesManager::instance();
    return daily && daily->archives().GetNumTimesDealAttempted(deal.date, false) > 0;
}

// Loads the challenge first and offers the video afterwards, so the player does not watch a video
// for a deal that fails to load. The game is dealt in the reward callback alone; skipping the
// video or having none leads to a message and then to callback(false).
void KVTGameLogic::DealDailyChallengeAfterRV(System::DateTime day, std::string entryPoint,
                                             Callback callback) {
    auto onFailed = Guarded([this, callback] { OnLoadDailyChallengeFailed(callback); });
    auto onLoaded = Guarded([this, entryPoint, callback](std::shared_ptr<KVTDealBase> deal) {
        const bool isReplay = IsDailyChallengeReplay(*deal);
        auto* ads = KVTIAdManager::instance();
        if (ads == nullptr) {
            Call(callback, false);
            return;
        }
        KVTRewardedAdEventParams params(entryPoint, "FutureDC_1", 1);
        // A request the manager refuses (offline, too soon after the last)
        // runs none of the callbacks: the caller hears it then.
        auto answered = std::make_shared<bool>(false);
        auto onRewarded = Guarded([this, deal, isReplay, callback, answered] {
            *answered = true;
            // Must come before DealGame, whose ad check uses up this flag. Otherwise an
            // interstitial could follow directly after the rewarded video.
            SetDontShowNextInterstitial();
            if (auto* ui = KVTIUIManagerBase::instance()) ui->DismissDailyChallengesView();
            DealGame(deal, isReplay);
            Call(callback, true);
        });
        auto onSkipped = Guarded([callback, answered] {
            *answered = true;
            if (auto* adManager = KVTIAdManager::instance())
                adManager->ShowNoSkippingAdMessage([callback] { Call(callback, false); });
        });
        auto onNoAd = Guarded([callback, answered] {
            *answered = true;
            if (auto* adManager = KVTIAdManager::instance())
                adManager->ShowAdNotAvailableMessage([callback] { Call(callback, false); });
        });
        const bool shown = ads->DisplayRewardedVideo({}, onRewarded, onSkipped, onNoAd, &params);
        // If one of the callbacks has already run, it has taken charge of the reply, and a second
        // one here would report the same request twice.
        if (!shown && !*answered) Call(callback, false);
    });
    LoadChallengeForDay(day, std::move(onLoaded), std::move(onFailed));
}

// Loads the day's challenge and deals it. Without a daily challenge manager the next ordinary game
// is dealt and reported as true.
void KVTGameLogic::DealDailyChallenge(System::DateTime day, Callback callback) {
    if (KVTIDailyChallengesManager::instance() == nullptr) {
        DealNextGame();
        Call(callback, true);
        return;
    }
    LoadChallengeForDay(day, Guarded([this, callback](std::shared_ptr<KVTDealBase> deal) {
                            const bool isReplay = IsDailyChallengeReplay(*deal);
                            if (auto* ui = KVTIUIManagerBase::instance())
                                ui->DismissDailyChallengesView();
                            DealGame(std::move(deal), isReplay);
                            Call(callback, true);
                        }),
                        Guarded([this, callback] { OnLoadDailyChallengeFailed(callback); }));
}

// Lets the player choose after a failed load. The first handler reports false with no game dealt;
// the second deals a random game and reports true. So true means that a game was dealt, not that
// it was the daily challenge.
void KVTGameLogic::OnLoadDailyChallengeFailed(Callback callback) {
    auto* ui = KVTIUIManagerBase::instance();
    if (ui == nullptr) {
        Call(callback, false);
        return;
    }
    ui->ShowDailyChallengeNetworkNotAvailableMessageBox(
        [callback] { Call(callback, false); }, Guarded([this, callback] {
            if (auto* u = KVTIUIManagerBase::instance()) u->DismissDailyChallengesView();
            DealNewRandomGame();
            Call(callback, true);
        }));
}

// Fetches the challenge behind the loading indicator. onLoaded gets a deal that is not null, which
// is why its handlers use it unchecked; a null deal or a missing manager leads to onFailed. If the
// player cancels, neither runs, and the callback of the outer method is not called either.
void KVTGameLogic::LoadChallengeForDay(System::DateTime day,
                                       std::function<void(std::shared_ptr<KVTDealBase>)> onLoaded,
                                       std::function<void()> onFailed) {
    auto* daily = KVTIDailyChallengesManager::instance();
    if (daily == nullptr) {
        if (onFailed) onFailed();
        return;
    }
    auto loading = StartLoading(true);
    daily->GetChallengeForDay(day, ServerNow(),
                              [loading, onLoaded, onFailed](std::shared_ptr<KVTDealBase> deal) {
                                  if (!FinishLoading(loading)) return;
                                  if (!deal) {
                                      if (onFailed) onFailed();
                                  } else if (onLoaded) {
                                      onLoaded(std::move(deal));
                                  }
                              });
}

// Deals the winning deal with this id. An empty or invalid reply shows the network message and
// reports false; a cancelled one reports nothing.
void KVTGameLogic::DealWinningGame(std::int32_t gameId, Callback onFinished, bool cancellable) {
    auto* winning = KVTIPlayableWinningDealsManager::instance();
    if (winning == nullptr) {
        DealNextGame();
        Call(onFinished, true);
        return;
    }
    auto loading = StartLoading(cancellable);
    winning->GetWinningDealForGameID(
        gameId, Guarded([this, loading, onFinished](std::shared_ptr<KVTDealBase> deal) {
            if (!FinishLoading(loading)) return;
            // Checked here as well as in DealGame, because DealGame would only log an invalid
            // deal, and the player would see no message.
            const bool ok = deal && deal->IsValidDeal();
            if (ok) {
                DealGame(std::move(deal), false);
            } else if (auto* ui = KVTIUIManagerBase::instance()) {
                ui->ShowNetworkNotAvailableMessageBox({});
            }
            Call(onFinished, ok);
        }));
}

void KVTGameLogic::DealGameForDealDescriptions(std::span<const KVTDealDescription> descriptions) {
    DealGameForDealDescription(KVTDealDescription::GetCombinedDealDescription(descriptions));
}

// Turns a deal description into the matching deal call. An event that cannot be played, or a type
// without a case, falls back to DealNextGame, so an outdated description still leads to a game.
void KVTGameLogic::DealGameForDealDescription(const KVTDealDescription& description) {
    using Type = KVTDealBase::Type;
    switch (description.dealType) {
        case Type::Random:
            DealNewRandomGame();
            return;
        case Type::Winning: {
            const auto id = description.dealInfo.empty()
                                ? std::nullopt
                                : Extensions::TryParseInt32(description.dealInfo);
            // "12345" asks for the winning deal with that id, without a way to cancel the loading;
            // empty text or "abc" gives no id and leads to a new winning game.
            if (id) {
                DealWinningGame(*id, {}, false);
            } else {
                DealNewWinningGame();
            }
            return;
        }
        case Type::Daily:
            DealDailyChallengeBasedOnDescriptionDate(description, true);
            return;
        case Type::Multi:
            RequestMultiplayerMatch();
            return;
        case Type::SpecialEvent:
            DealGameForSpecialEvent();
            return;
        case Type::WeeklyEvent: {
            auto* weekly = KVTIWeeklyEventsManager::instance();
            // Tests for a missing manager or a completed event, and does not ask about feature
            // availability as HasOpenEvent does for the other events.
            if (weekly == nullptr || weekly->IsEventCompleted()) {
                DealNextGame();
            } else {
                DealWeeklyEventGame();
            }
            return;
        }
        case Type::HolidayEvent:
            HasOpenEvent<KVTIHolidayEventsManager>() ? DealHolidayEventGame() : DealNextGame();
            return;
        case Type::TravelEvent:
            HasOpenEvent<KVTITravelEventsManager>() ? DealTravelEventGame() : DealNextGame();
            return;
        case Type::TravelSouvenirEvent:
            HasOpenEvent<KVTITravelSouvenirEventsManager>() ? DealTravelSouvenirEventGame()
                                                            : DealNextGame();
            return;
        default:
            DealNextGame();
            return;
    }
}

// Handles three kinds of text. "2024-03-05" deals that day directly, "Today" deals the server's
// current day, and anything else, such as empty text or "2024-13-05", deals the next open
// challenge.
void KVTGameLogic::DealDailyChallengeBasedOnDescriptionDate(const KVTDealDescription& description,
                                                            bool replayLatestIfAllComplete) {
    const std::string& info = description.dealInfo;
    if (!info.empty() && info != "Today") {
        if (auto date = ParseDate(info)) {
            DealDailyChallenge(*date, {});
            return;
        }
    }
    auto showFailure = Guarded([this] {
        if (auto* ui = KVTIUIManagerBase::instance())
            ui->ShowDailyChallengeNetworkNotAvailableMessageBox(
                {}, Guarded([this] { DealNewRandomGame(); }));
    });
    auto* server = KVTServerTimeManager::instance();
    // Today has to come from the server here; unlike ServerNow, there is no fallback to the device
    // clock, and the player is offered a random game instead.
    if (server == nullptr) {
        showFailure();
        return;
    }
    auto loading = StartLoading(true);
    server->PerformTimeDependentAction(
        Guarded([this, loading, info, replayLatestIfAllComplete, showFailure](
                    System::DateTime serverTime, bool succeeded) {
            // Ends this loading phase before DealDailyChallenge starts its own for the challenge
            // itself.
            if (!FinishLoading(loading)) return;
            const System::DateTime today = serverTime.Date();
            if (succeeded && info == "Today") {
                DealDailyChallenge(today, {});
                return;
            }
            auto* daily = KVTIDailyChallengesManager::instance();
            if (succeeded && daily) {
                // Asks for a single date. An empty list means no challenge is left to play, and
                // then today's is dealt again if the caller allowed it.
                const auto dates =
                    daily->archives().GetNextAvailableDailyChallengeDates(today, today, 1, {});
                if (!dates.empty()) {
                    DealDailyChallenge(dates.front(), {});
                    return;
                }
                if (replayLatestIfAllComplete) {
                    DealDailyChallenge(today, {});
                    return;
                }
            }
            // Reached when the server time failed, the daily manager is missing, or no date is
            // left and a replay was not wanted.
            showFailure();
        }));
}

void KVTGameLogic::DealHolidayEventGame() {
    // Readies the interface for the objective intro, which HandleDealFinished plays once the cards
    // of a holiday deal are in place.
    if (auto* ui = KVTIUIManagerBase::instance()) ui->PrepareForObjectiveIntroAnimation();
}

void KVTGameLogic::DealWeeklyEventGame() {
    if (auto* ui = KVTIUIManagerBase::instance()) ui->PrepareForObjectiveIntroAnimation();
}

void KVTGameLogic::DealTravelEventGame() {
    auto* travel = KVTITravelEventsManager::instance();
    auto* ui = KVTIUIManagerBase::instance();
    // Unlike the weekly and holiday events, the travel event asks its manager whether an intro is
    // due. The pointer is used only after the feature check, and the same order holds in
    // DealTravelSouvenirEventGame.
    if (KVTITravelEventsManager::IsFeatureAvailable() && ui &&
        travel->ShouldPrepareForObjectiveIntroAnimation())
        ui->PrepareForObjectiveIntroAnimation();
}

void KVTGameLogic::DealTravelSouvenirEventGame() {
    auto* souvenir = KVTITravelSouvenirEventsManager::instance();
    auto* ui = KVTIUIManagerBase::instance();
    if (KVTITravelSouvenirEventsManager::IsFeatureAvailable() && ui &&
        souvenir->ShouldPrepareForObjectiveIntroAnimation())
        ui->PrepareForObjectiveIntroAnimation();
}

}  // namespace KVT::Common
