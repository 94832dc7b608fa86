/*
 * Takes a requested deal from validation to cards on the table and reports it to statistics,
 * analytics and event services. DealGame drives the sequence: it ends a deal animation still
 * running, checks the request, prepares logic, interface and table, logs the deal, then goes
 * through an optional ad. The ad and no-ad paths meet in ResumeDeal, which plays the shuffle sound
 * and then raises animateDealNextUpdate. The Dealing state gates the late steps: ResumeDeal and
 * HandleDealFinished return at once in another state. HandleDealFinished ends the sequence by
 * moving to Normal and starting the work that had to wait for the cards.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "foundations/engine_bound/KVTEngineContext.h"

#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTConversionEventType.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIAudioManager.h"
#include "game/base/services/KVTIBrainTrainingEventsManager.h"
#include "game/base/services/KVTICloudSaveClient.h"
#include "game/base/services/KVTIConversionValueAnalytics.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/services/KVTIJigsawEventsManager.h"
#include "game/base/services/KVTIPuzzleManager.h"
#include "game/base/services/KVTISponsoredAdManager.h"
#include "game/base/services/KVTITimedEventLibraryManager.h"
#include "game/base/services/KVTITravelEventsManager.h"
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTStatisticsBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Common {

using Platform::AnalyticsServices;
using Platform::KVTIAnalyticsManager;

void KVTGameLogic::DealGame(std::shared_ptr<KVTDealBase> deal, bool isReplay) {
    if (!isReplay) currReplayFromSMHTW = false;
    if (KVTICloudSaveClient::IsAvailable()) KVTICloudSaveClient::instance()->LoadLatestCloud();
    // An earlier deal may still be in its Dealing state. Ending it here lets its
    // HandleDealFinished run once and stops its fail-safe timer, which could otherwise fire during
    // the new deal and end that one early.
    FinishDealAnimationImmediately();
    if (KVTIDailyStreakManager::IsFeatureAvailable())
        KVTIDailyStreakManager::instance()->OnGameDealt();
    if (auto* sponsored = KVTISponsoredAdManager::instance()) sponsored->EvaluateCampaignActivity();
    if (auto* ui = KVTIUIManagerBase::instance()) {
        ui->DismissResultsUI();
        ui->SetUIForAfterGame();
        ui->ShowHUD(true);
    }
    CancelOutOfMovesCheckTimer();
    // A rejected deal leaves the current logic state and dealInPlay_ in place, but the steps above
    // have already run: a running deal animation is finished and the results view is dismissed.
    if (!deal || !deal->IsValidDeal()) {
        KVTLogger::LogError("Attempting to deal a game with an invalid deal; exiting early.");
        return;
    }
    if (!CanNewGameBeDealt(*deal)) {
        KVTLogger::LogError("Could not deal the requested deal");
        return;
    }
    if (auto* daily = KVTIDailyChallengesManager::instance();
        daily && deal->type == KVTDealBase::Type::Daily) {
        daily->SetCurrentDailyChallengeIsReplay(daily->IsChallengeInProgress(deal->date));
        daily->MarkChallengeViewed(deal->date);
    }
    // The lost-game check looks at the outgoing game, so it has to come before
    // PrepareGameLogicForNewDeal resets the state for the new deal.
    if (auto* state = logicStateBase()) CheckForLostGame(*state, isReplay);
    // Remembers the type of the deal being replaced, for the "after_DC" events in
    // LogAnalyticsForNewDeal. It must be read before the new deal is installed; with no current
    // deal the earlier value stays.
    if (auto* current = currDealBase()) analyticsComparisonDealType = current->type;
    if (auto* timed = KVTITimedEventLibraryManager::instance())
        timed->UpdateActiveEventStatusIfNeeded();

    PrepareGameLogicForNewDeal(deal, isReplay);
    PrepareUIForNewDeal(*deal, isReplay);
    PreparePlayfieldForNewDeal(*deal, isReplay);

    // The entry point is moved onto the deal before logging, because the analytics parameters read
    // it from the deal. Clearing the pending value keeps it from being credited to the next deal
    // as well.
    deal->dealEntryPoint = pendingDealEntryPoint;
    deal->PrepareForNewDeal(isReplay);
    pendingDealEntryPoint.clear();

    // A game run by the replayer is not a new game for the player, so it adds nothing to
    // statistics or analytics. Statistics go first because the analytics step reports
    // numGamesEverStarted.
    if (!IsGameBeingReplayed()) {
        LogStatisticsForNewDeal(*deal, isReplay);
        LogAnalyticsForNewDeal(*deal, isReplay);
        RaiseOnNewDeal(*deal, isReplay);
    }

    std::string reason;
    if (ShouldShowAdForDeal(*deal, isReplay, reason)) {
        // The insets the ad may change are kept to lay the UI out after it.
        if (auto* gm = KVTGameManagerBase::instance())
            gm->androidWindowInsets = KVTUtil::GetAndroidWindowInsets();
        if (auto* ads = KVTIAdManager::instance()) {
            // The deal is now suspended until one of the callbacks resumes it: the second after an
            // ad, the third when none could be shown. The first clears the views once the ad
            // starts to show.
            ads->DisplayAd(Guarded([this] { OnAdShowStartedBeforeDeal(); }),
                           Guarded([this] { ResumeDealAfterAd(); }),
                           Guarded([this] { ResumeDealAfterNoAd("AdManager"); }),
                           GetTimeBetweenAdsOverride());
        } else {
            ResumeDealAfterNoAd("AdManager");
        }
    } else {
        ResumeDealAfterNoAd(reason);
    }
    // The deal animation starts on a later frame, so these run before it.
    if (KVTIGoalsManager::IsGoalsEnabled()) KVTIGoalsManager::instance()->GameDealt();
    if (KVTIBrainTrainingEventsManager::IsFeatureAvailable() &&
        KVTIBrainTrainingEventsManager::instance()->IsPlayingEventDeal())
        KVTIBrainTrainingEventsManager::instance()->OnEventGameDealt();
    if (deal->type == KVTDealBase::Type::TravelSouvenirEvent &&
        KVTITravelSouvenirEventsManager::IsFeatureAvailable())
        KVTITravelSouvenirEventsManager::instance()->AttachTokensToCards();
    if (KVTIDailyStreakManager::IsFeatureAvailable()) {
        if (auto* ui = KVTIUIManagerBase::instance()) ui->AttemptShowDailyStreakToast();
    }
    currGameWonDateTime.reset();
}

void KVTGameLogic::PrepareGameLogicForNewDeal(const std::shared_ptr<KVTDealBase>& deal,
                                              bool isReplay) {
    // Dealing must be set before the ad step, since ResumeDeal does nothing in another state. If
    // the ad manager is absent or no ad is due, ResumeDeal can run within the same DealGame call.
    SetGameState(State::Dealing);
    cardsWaitingToAnimate = true;
    if (auto* s = logicStateBase()) s->PrepareForNewDeal(deal, isReplay);
    dealInPlay_ = deal;
    // Stays false until the shuffle sound is done, so a flag left over from the previous deal
    // cannot start the animation while an ad or prompt is still up.
    animateDealNextUpdate = false;
    gameWonResult_.reset();
    wasDebugWin = false;
    StopAutoComplete();
}

void KVTGameLogic::PreparePlayfieldForNewDeal(const KVTDealBase&, bool) {
    if (auto* h = hintManagerBase()) h->ClearHints();
    if (KVTIBrainTrainingEventsManager::IsFeatureAvailable())
        KVTIBrainTrainingEventsManager::instance()->OnEventDealReset(false);
}

void KVTGameLogic::SetGameState(State newState) {
    if (gameState_ != newState) gameState_ = newState;
}

// Decides whether an interstitial comes before this deal. On false, reason holds the text that
// ResumeDealAfterNoAd may send to analytics; on true it is empty.
bool KVTGameLogic::ShouldShowAdForDeal(const KVTDealBase&, bool, std::string& reason) {
    reason.clear();
    // A one-shot flag, used up by the first deal that gets here, even if no interstitial was due.
    // The rewarded-video path for daily challenges sets it just before it calls DealGame.
    if (dontShowNextInterstitialAd) {
        dontShowNextInterstitialAd = false;
        reason = "RecentNativeClick";
        return false;
    }
    auto* ads = KVTIAdManager::instance();
    if (ads && ads->ShouldShowInterstitial()) {
        // Asked after the manager has said an interstitial is due, so "SpecialGame" marks an ad
        // that was really held back by the kind of game.
        if (IsSpecialGameDealt()) {
            reason = "SpecialGame";
            return false;
        }
        return true;
    }
    // Covers the remaining cases: no ad manager, or one that does not want an interstitial now.
    reason = "RecentRewardedAd";
    return false;
}

void KVTGameLogic::OnAdShowStartedBeforeDeal() {
    if (auto* ui = KVTIUIManagerBase::instance()) ui->DismissAllViewsImmediately();
}

void KVTGameLogic::ResumeDealAfterAd() {
    // The prompt call comes before delayResumeDeal is read, so a hold placed during that call
    // still stops this deal. ResumeDealAfterNoAd keeps the same order.
    ShowPromptForDeal(true);
    if (delayResumeDeal)
        dealWaitsForResume = true;
    else
        ResumeDeal();
}

void KVTGameLogic::ResumeDealAfterNoAd(std::string_view reason) {
    auto* gm = KVTGameManagerBase::instance();
    auto* analytics = KVTIAnalyticsManager::Instance();
    // The suppression event is opt-in through the game manager; without the manager or the flag
    // the reason is dropped and the deal goes on.
    if (gm && gm->optInAdSuppressionAnalytics && analytics) {
        Platform::AnalyticsParameters p{{"ad_suppressed_reason", std::string(reason)}};
        analytics->LogEvent(AnalyticsServices::TreasureData, "Ad Suppressed", &p);
    }
    ShowPromptForDeal(false);
    if (delayResumeDeal)
        dealWaitsForResume = true;
    else
        ResumeDeal();
}

// Holds or releases the step between the ad and the shuffle. Example: held is set to true, the ad
// ends and dealWaitsForResume becomes true; the call with false then resumes the deal. A release
// with nothing waiting does nothing.
void KVTGameLogic::SetDealResumeHeld(bool held) {
    delayResumeDeal = held;
    if (held || !dealWaitsForResume) return;
    // Cleared before resuming, so a second release cannot resume the same deal again.
    dealWaitsForResume = false;
    ResumeDeal();
}

void KVTGameLogic::ResumeDeal() {
    if (gameState_ != State::Dealing) return;
    PlayShuffleSound(Guarded([this] {
        // The state is checked again because the wait for the sound can last up to two seconds,
        // and the deal may have been finished in the meantime. Raising the flag then would animate
        // cards that are already in place.
        if (gameState_ == State::Dealing) animateDealNextUpdate = true;
    }));
}

// Runs onComplete once the shuffle has been heard, or directly within this call when there is
// nothing to wait for. Callers must therefore be ready for both the immediate and the delayed
// case.
void KVTGameLogic::PlayShuffleSound(std::function<void()> onComplete) {
    auto* gm = KVTGameManagerBase::instance();
    auto* audio = KVTIAudioManager::instance();
    // A missing game manager counts as audio on; a missing audio manager is handled in the test
    // below.
    bool audioOff = gm && !gm->baseSettings.isAudioEnabled;
    if (audioOff || IsCurrGameReplay() || audio == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    audio->PlayCoreSound(KVTIAudioManager::SHUFFLE_SOUND, {}, 0.0f, 1.0f);
    audio->PlayCoreSound(KVTIAudioManager::GAME_FLOURISH_SOUND, {}, 0.0f, 1.0f);
    // The deal waits for the shuffle to be heard, at most two seconds.
    float wait = std::clamp(audio->GetHookClipLength(KVTIAudioManager::SHUFFLE_SOUND), 0.0f, 2.0f);
    auto* tm = Timer::KVTTimerManager::instance();
    // A clip of 3.5 seconds gives a wait of 2.0, one of 0.8 waits 0.8, and one of length 0
    // completes at once. Without a timer manager nothing would count the wait down, so the deal
    // goes on immediately instead of hanging.
    if (wait <= 0.0f || tm == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    shuffleSoundTimer = std::make_shared<Timer::KVTCountdownTimer>(
        wait, [done = std::move(onComplete)](Timer::KVTTimerBase&) {
            if (done) done();
        });
    tm->StartTimer(shuffleSoundTimer);
}

// Arms the fail-safe that ends the deal if the animation does not report back; no card is moved
// here. HandleDealFinished acts on the first call and ignores a later one, so the animation and
// the timer may both call it.
void KVTGameLogic::AnimateCardsIntoDealPosition() {
    dealAnimationFailSafeTimer = std::make_shared<Timer::KVTCountdownTimer>(
        GetDealAnimationFailSafeDuration(),
        Guarded([this](Timer::KVTTimerBase&) { HandleDealFinished(); }));
    if (auto* tm = Timer::KVTTimerManager::instance()) {
        tm->StartTimer(dealAnimationFailSafeTimer);
    } else {
        // With no manager to register with, the timer is started on its own.
        dealAnimationFailSafeTimer->Start();
    }
    if (IsGameBeingReplayed()) {
        if (auto* ui = KVTIUIManagerBase::instance()) ui->DismissAllViewsImmediately();
    }
    if (auto* deal = currDealBase(); deal && deal->type == KVTDealBase::Type::WeeklyEvent) {
        if (auto* ui = KVTIUIManagerBase::instance()) ui->PrepareForObjectiveIntroAnimation();
    }
}

// Flies a card from where it is to its stack and returns the tween already started. Both ends get
// the same zDepth, so the card keeps its drawing depth during the flight. A card without a stack
// gets its own position as target: it stays put, but still turns over at the end if showFront is
// set.
std::shared_ptr<UI::KVTTweenerBase> KVTGameLogic::AnimateCardIntoPosition(
    KVTCard& card, float zDepth, bool showFront, float duration, float startDelay) {
    using Easing = UI::KVTTweenerBase::TweenEasing;
    Engine::Vector3 from = card.GetTransform().LocalPosition();
    from.z = zDepth;
    card.GetTransform().SetLocalPosition(from);
    const KVTCardStack* stack = card.myStack.Get();
    Engine::Vector3 to = stack ? stack->GetTransform().LocalPosition() : from;
    to.z = zDepth;
    UI::KVTTweenerBase::OnTweenCompletedCallback turn;
    if (showFront) {
        // The callback runs when the flight ends, and the card may be gone by then. It therefore
        // holds a handle and looks the card up again rather than keeping the reference.
        Engine::Handle<KVTCard> flying(&card);
        turn = [flying] {
            if (KVTCard* c = flying.Get())
                c->FlipToSide(KVTCard::Side::Front, true, 0.0f, KVTCard::FLIP_DURATION, 1.0f,
                              Easing::Linear, Easing::Linear);
        };
    }
    auto tween = UI::KVTPositionTweener::GetPooledTween(
        from, to, &card.GetObject(), false, duration, startDelay, Easing::QuadOut, std::move(turn),
        UI::KVTTweenerBase::PlayStyle::Once);
    tween->Start();
    return tween;
}

void KVTGameLogic::FlipAllCards(const std::vector<KVTCard*>& cards, KVTCard::Side side,
                                bool animate) {
    for (KVTCard* card : cards) {
        if (card != nullptr)
            card->FlipToSide(side, animate, 0.0f, KVTCard::FLIP_DURATION, 1.0f,
                             UI::KVTTweenerBase::TweenEasing::Linear,
                             UI::KVTTweenerBase::TweenEasing::Linear, false);
    }
}

// Skips the rest of a running deal animation. In any other state it does nothing, so DealGame can
// call it without checking.
void KVTGameLogic::FinishDealAnimationImmediately() {
    if (gameState_ != State::Dealing) return;
    HandleDealFinished();
    if (auto* p = playfieldBase()) p->PositionAllCards();
}

// Single exit from the Dealing state, reached from the fail-safe timer or from
// FinishDealAnimationImmediately. The state check lets the follow-up work run once per deal,
// whichever comes first.
void KVTGameLogic::HandleDealFinished() {
    if (gameState_ != State::Dealing) return;
    SetGameState(State::Normal);
    cardsWaitingToAnimate = false;
    if (auto* p = playfieldBase()) p->PositionAllCards();
    // A timer left running could fire while the next deal is in the Dealing state and cut its
    // animation short.
    if (dealAnimationFailSafeTimer) {
        dealAnimationFailSafeTimer->Stop();
        dealAnimationFailSafeTimer.reset();
    }
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->SendExpensiveEventsImmediate();
    // Caching the winning animation and cleaning up memory are left out during a multiplayer
    // match.
    if (!IsPlayingMultiplayerMatch()) {
        CacheWinningAnimation();
        if (auto* gm = KVTGameManagerBase::instance()) gm->ScheduleMemoryCleanup(1);
    }
    if (auto* h = hintManagerBase()) h->ScheduleAutoHints();
    auto* deal = currDealBase();
    // Weekly and holiday events are recognised by the deal's type, the two travel events by asking
    // their managers. Each manager is used only after its feature check has passed.
    bool objectiveIntro =
        (deal && (deal->type == KVTDealBase::Type::WeeklyEvent ||
                  deal->type == KVTDealBase::Type::HolidayEvent)) ||
        (KVTITravelEventsManager::IsFeatureAvailable() &&
         KVTITravelEventsManager::instance()->ShouldPlayObjectiveIntroAnimation()) ||
        (KVTITravelSouvenirEventsManager::IsFeatureAvailable() &&
         KVTITravelSouvenirEventsManager::instance()->ShouldPlayObjectiveIntroAnimation());
    if (auto* ui = KVTIUIManagerBase::instance(); ui && objectiveIntro)
        ui->PlayObjectiveIntroAnimation(ui->GetReduceHeaderIntroAnimSpeedByPercentage());
    if (KVTIEventsHubManager::IsFeatureAvailable())
        KVTIEventsHubManager::instance()->SetPlayfieldButtonInteractable(true);
    if (KVTIJigsawEventsManager::IsFeatureAvailable() &&
        KVTIJigsawEventsManager::instance()->ShouldShowJigsawToast())
        KVTIJigsawEventsManager::instance()->ShowPlayfieldButtonToast();
}

// Picks the seed from the remotely configured range, or from the clock when that feature is off or
// there is no ad manager. A missing setting counts as enabled, with the default range as bounds.
std::int32_t KVTGameLogic::GetRandomSeedFromAdParams() const {
    auto* ads = KVTIAdManager::instance();
    if (ads && ads->GetAdParamBool(AD_PARAMS_KEY_RANDOM_SEED_ENABLED, true)) {
        auto range = GetRandomSeedDefaultRange();
        std::int32_t min = ads->GetAdParamInt(AD_PARAMS_KEY_RANDOM_SEED_MIN_VALUE, range.first);
        std::int32_t max = ads->GetAdParamInt(AD_PARAMS_KEY_RANDOM_SEED_MAX_VALUE, range.second);
        // A reversed remote range is a configuration fault: take its bounds in order.
        if (max < min) std::swap(min, max);
        // Equal bounds leave a single seed, so no random draw is made. A range of 9 to 4 was
        // turned into 4 to 9 above; 7 to 7 returns 7 here.
        if (max == min) return min;
        KVTRandom random(static_cast<std::int32_t>(KVTDateTime::UtcNow().Ticks()));
        return random.Next(min, max);
    }
    // Keeps the low 32 bits of the tick count, so the seed can be negative: ticks of 0x180000000
    // leave 0x80000000, which is -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(KVTDateTime::UtcNow().Ticks()));
}

KVTGameLogic::AnalyticsParameters KVTGameLogic::GameDealtAnalyticsParameters(
    const KVTDealBase& deal, bool) {
    AnalyticsParameters p;
    p["shuffle"] = GetShuffleTypeString(deal);
    auto* ui = KVTIUIManagerBase::instance();
    p["orientation"] = ui ? ui->GetCurrentDeviceAndOrientationString() : std::string();
    p["layout"] = deal.GetAnalyticsNameForLayout();
    p["parameter_random_seed"] = std::to_string(deal.randomSeed);
    // The pointer is fetched first but used only after the feature check. Jigsaw values replace an
    // earlier parameter of the same name.
    if (auto* jigsaw = KVTIJigsawEventsManager::instance();
        KVTIJigsawEventsManager::IsFeatureAvailable() && jigsaw->HasActiveEvent() &&
        jigsaw->IsPlayingEventDeal())
        for (auto& [k, v] : jigsaw->CreateJigsawAnalyticsParams()) p[k] = v;
    return p;
}

// Starts from the dealt parameters, so both events describe the deal alike, and adds the counts.
// They come from the result of a won game if given, otherwise from the live state; with neither,
// the counts are left out.
KVTGameLogic::AnalyticsParameters KVTGameLogic::GameEndAnalyticsParameters(
    const KVTDealBase& deal, const KVTGameWonResult* result) {
    auto* s = logicStateBase();
    bool isReplay = result ? result->wasReplay : (s && s->isCurrGameReplay);
    AnalyticsParameters p = GameDealtAnalyticsParameters(deal, isReplay);
    if (result) {
        p["Undos"] = std::to_string(result->undosUsed);
        p["Hints"] = std::to_string(result->hintsUsed);
        p["deal_time"] = std::to_string(result->time);
        p["parameter_moves"] = std::to_string(result->moves);
    } else if (s) {
        p["Undos"] = std::to_string(s->undosUsed);
        p["Hints"] = std::to_string(s->hintsUsed);
        // The running time is cut to a whole number, so 125.9 is sent as "125".
        p["deal_time"] = std::to_string(static_cast<std::int32_t>(gameplayTime()));
        p["parameter_moves"] = std::to_string(s->movesMade);
    }
    return p;
}

void KVTGameLogic::AddCustomTreasureDataDealParameters(AnalyticsParameters& p,
                                                       const KVTDealBase& deal, bool) {
    p["deal_entry_point"] = deal.dealEntryPoint;
}

void KVTGameLogic::AddCustomTreasureDataEndGameParameters(AnalyticsParameters& p,
                                                          const KVTDealBase& deal,
                                                          const KVTGameWonResult*) {
    // Read from the deal, since DealGame has cleared the pending entry point long before the game
    // ends.
    p["deal_entry_point"] = deal.dealEntryPoint;
}

void KVTGameLogic::LogAnalyticsForNewDeal(const KVTDealBase& deal, bool isReplay) {
    auto* analytics = KVTIAnalyticsManager::Instance();
    if (analytics == nullptr) return;
    bool daily = deal.type == KVTDealBase::Type::Daily;
    AnalyticsParameters p = GameDealtAnalyticsParameters(deal, isReplay);
    if (daily) {
        // The day it was played, as month/day/year whatever the device's culture.
        auto now = KVTDateTime::Now();
        // Ten characters and the terminator fit easily: 7 March 2025 becomes "03/07/2025".
        char text[16];
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", now.Month(), now.Day(), now.Year());
        p["DailyChallengeDate"] = text;
    }
    // The order of the sends matters, as p grows between them. Flurry gets the basic parameters;
    // TreasureData and Firebase also get the goal, puzzle and entry-point values added below.
    analytics->LogEvent(AnalyticsServices::Flurry, "Game dealt", &p);
    if (KVTIGoalsManager::IsGoalsEnabled()) KVTIGoalsManager::instance()->AddGoalsParameters(p);
    if (auto* puzzle = KVTIPuzzleManager::instance()) puzzle->AddPuzzleDealParameters(p, nullptr);
    AddCustomTreasureDataDealParameters(p, deal, isReplay);
    analytics->LogEvent(AnalyticsServices::TreasureData, "Game dealt", &p);
    if (analytics->shouldSendFirebaseDealEvents())
        analytics->LogEvent(AnalyticsServices::Firebase, "Game dealt", &p);
    if (daily) {
        auto* dc = KVTIDailyChallengesManager::instance();
        Platform::AnalyticsParameters d{
            {"Notifications", dc && dc->AreNotificationsEnabled() ? "On" : "Off"},
            {"isReplay", isReplay ? "Yes" : "No"}};
        analytics->LogEvent(AnalyticsServices::Flurry, "DailyDealDealt", &d);
    }
    // Here the comparison type is that of the previous deal. A random deal after a daily one logs
    // "RD_after_DC"; a travel event deal after a daily one has no name and logs nothing.
    if (analyticsComparisonDealType == KVTDealBase::Type::Daily) {
        const char* name = deal.type == KVTDealBase::Type::Random    ? "RD_after_DC"
                           : deal.type == KVTDealBase::Type::Winning ? "WD_after_DC"
                           : daily                                   ? "DC_after_DC"
                                                                     : nullptr;
        if (name) analytics->LogEvent(AnalyticsServices::Flurry, name, nullptr);
    }
    // The games-dealt count is a conversion milestone ("games_dealt_N" at its
    // configured values, once per install), not an event of its own.
    if (auto* stats = statisticsBase())
        if (auto* conversions = KVTIConversionValueAnalytics::instance())
            conversions->LogEvent(KVTConversionEventType::GamesDealt, stats->numGamesEverStarted);
}

std::int32_t KVTGameLogic::totalUndosUsed() const {
    const KVTGameLogicState* s = playerLogicStateBase();
    return s ? s->undosUsed : 0;
}

// Compares the device's memory with a threshold given in gigabytes. The remote text replaces the
// default only if all of it is a finite number: "1.5" gives 1536 MB, while "1.5GB" is ignored.
bool KVTGameLogic::DoesDeviceMeetMemoryFeatureThreshold() const {
    double gigabytes = DEFAULT_LOW_MEMORY_FEATURE_THRESHOLD;
    if (auto* ads = KVTIAdManager::instance()) {
        // Machine data: read in the C locale.
        if (auto text = ads->GetAdParamString(AD_PARAMS_KEY_LOW_MEMORY_FEATURE_THRESHOLD, "");
            !text.empty()) {
            double value = 0.0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // from_chars also accepts "inf" and "nan"; either would make the comparison below fail
            // on each device.
            if (ec == std::errc() && end == text.data() + text.size() && std::isfinite(value))
                gigabytes = value;
        }
    }
    double threshold = std::nearbyint(gigabytes * 1024.0);  // halves to even
    return KVTEngineContext::SystemInfo().systemMemorySizeMB >= threshold;
}

bool KVTGameLogic::IsPlayfieldBannerAdFeatureSupported() const {
    auto* ui = KVTIUIManagerBase::instance();
    // True if some layout allows the banner, which need not be the one on screen now.
    return ui && ui->ArePlayfieldBannerAdsEnabledForAnyLayout();
}

void KVTGameLogic::LogStatisticsForNewDeal(const KVTDealBase& deal, bool isReplay) {
    if (auto* stats = statisticsBase()) stats->UpdateGameStartedStatistics(deal, isReplay);
    // DealGame calls this before ShouldShowAdForDeal, so the deal being started is already counted
    // when the ad manager decides.
    if (auto* ads = KVTIAdManager::instance()) ads->IncrementNumberOfGamesSinceLastAd();
}

}  // namespace KVT::Common
