/*
 * Turns a won deal into an ordered list of steps (banner, card animation, experience, streak,
 * awards, goals), plays it through winningSequencesQueue_ and decides what follows.
 * GetWinningSequences draws on the win result and on wonFeatures_, so both have to be filled in
 * before a win is queued. The victory banner is also kept in victorySequenceInstance, through
 * which a skip can cancel it while the card animation runs. When the queue finishes,
 * OnWinningSequencesCompleted hides the cards and either shows or skips the results screen. The
 * remaining methods prepare cards for an animation preview and restore animation packs.
 */
#include "foundations/extensions/StringExtensions.h"
#include "foundations/flow/KVTSequenceableAction.h"
#include "foundations/logging/KVTLogExcerpt.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTTextFormat.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/KVTDeck.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTDailyChallengeResults.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTGameWonExpResult.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/services/KVTIJigsawEventsManager.h"
#include "game/base/services/KVTIObjectiveEventManager.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/services/KVTIPuzzleManager.h"
#include "game/base/services/KVTIRoyalGardenEventsManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "game/base/services/KVTLocalLeaderboardResult.h"
#include "game/base/winning/KVTWinningAnimationBase.h"
#include "game/base/winning/KVTWinningAnimations.h"
#include "game/base/winning/KVTWinningSequenceQueue.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/config/KVTAppConfiguration.h"

namespace KVT::Common {

using DealType = KVTDealBase::Type;
using Kind = KVTWinningSequenceKind;
using Steps = std::vector<std::shared_ptr<KVTIWinningSequence>>;

namespace {
// Event wins are treated apart in two places: they have their own quick header, and they get the
// results screen even when the setting for it is off. A null deal is not an event.
bool IsEventDealType(const KVTDealBase* deal) {
    return deal &&
           (deal->type == DealType::WeeklyEvent || deal->type == DealType::HolidayEvent ||
            deal->type == DealType::TravelEvent || deal->type == DealType::TravelSouvenirEvent);
}
bool IsVictoryKind(Kind k) {
    return k == Kind::Victory || k == Kind::QuickVictory;
}
// Used for weekly event wins; an objective win manager supplies its own delay instead.
constexpr float OBJECTIVE_ACHIEVED_DEFAULT_DELAY = 0.0f;
}  // namespace

// Queues the normal win: goal animations are included, and the end of the queue leads to
// OnWinningSequencesCompleted.
void KVTGameLogic::QueueWinningSequences(const KVTDealBase* deal,
                                         const KVTDailyChallengeResults& dc) {
    QueueWinningSequences(GetWinningSequences(deal, gameWonResult_.get(), dc, false),
                          [this] { OnWinningSequencesCompleted(); });
}

// Fills in this class's own start and end handlers. The end handler is what drops the banner and
// closes the collection popup, so callers of the longer overload have to take care of that
// themselves.
void KVTGameLogic::QueueWinningSequences(Steps steps, std::function<void()> onComplete) {
    QueueWinningSequences(
        std::move(steps), std::move(onComplete),
        [this](KVTIWinningSequence* s) { OnWinningSequenceStarted(s); },
        [this](KVTIWinningSequence* s) { OnWinningSequenceEnded(s); });
}

void KVTGameLogic::QueueWinningSequences(Steps steps, std::function<void()> onComplete,
                                         KVTWinningSequenceQueue::WinningSequenceHandler onStart,
                                         KVTWinningSequenceQueue::WinningSequenceHandler onEnd) {
    // Clearing the queue first keeps steps of an earlier run from mixing with the new ones.
    winningSequencesQueue_.CancelAllSequences(false);
    winningSequencesQueue_.Enqueue(steps);
    winningSequencesQueue_.BeginSequences(std::move(onComplete), std::move(onStart),
                                          std::move(onEnd));
}

// Each call replaces the stored banner. Callers must go on with the value returned last, or the
// banner in the step list would differ from the one a skip cancels.
std::shared_ptr<KVTIWinningSequence> KVTGameLogic::ConfigureVictorySequenceInstance(
    const std::string& header, const std::string& subHeader, bool gotNewRecord,
    const std::string& collectionName, float collectionDelay) {
    victorySequenceInstance =
        CreateVictorySequence(header, subHeader, gotNewRecord, collectionName, collectionDelay);
    return victorySequenceInstance;
}

void KVTGameLogic::AddObjectiveAchievedStep(Steps& steps, float delaySeconds) const {
    // An unset maker and a maker that returns null end the same way, so no null step enters the
    // list.
    auto step = objectiveAchievedStepMaker ? objectiveAchievedStepMaker(delaySeconds) : nullptr;
    if (!step) {
        KVTLogger::LogWarning(
            "No objective-achieved step can be built: the objective win "
            "goes on without it.");
        return;
    }
    steps.push_back(std::move(step));
}

// The order of the pushes is the order of play. This is more than a query: it replaces
// victorySequenceInstance, may count an animation as played, clears the cached animation and
// refreshes a badge. Call it once per win, not to peek at the steps.
Steps KVTGameLogic::GetWinningSequences(const KVTDealBase* deal, const KVTGameWonResult* result,
                                        const KVTDailyChallengeResults& dc,
                                        bool skipGoalAnimations) {
    Steps steps;
    if (auto* objective = GetObjectiveEventWinManager())
        AddObjectiveAchievedStep(steps, objective->GetObjectiveWinningSequenceDelay());
    if (KVTIWeeklyEventsManager::IsFeatureAvailable() && deal &&
        deal->type == DealType::WeeklyEvent)
        AddObjectiveAchievedStep(steps, OBJECTIVE_ACHIEVED_DEFAULT_DELAY);

    auto* ui = KVTIUIManagerBase::instance();
    // quick can be true only when ui exists, which is why the quick branch further down uses ui
    // without testing it again.
    bool quick = ui && ui->ShouldUseQuickVictoryAnimation();
    std::string header = quick ? GetQuickVictoryHeader(deal, result) : GetVictoryHeader(result);
    std::string subHeader =
        quick ? GetQuickVictorySubHeader(deal, result) : GetVictorySubHeader(deal, result);
    bool newRecord = ShouldUseAlternateVictoryColor(result);
    auto victory =
        ConfigureVictorySequenceInstance(header, subHeader, newRecord, std::string(), 0.0f);

    auto* gm = KVTGameManagerBase::instance();
    if (gm && gm->baseSettings.skipWinningCardAnimations) {
        steps.push_back(victory);
        // With no card animation to give the quick banner its time, an empty timed step takes that
        // place.
        if (quick)
            steps.push_back(std::make_shared<KVTTimedSequence>(
                Kind::WinningAnimationEmpty, QUICK_VICTORY_SKIP_WINNING_ANIM_DURATION, true, true));
    } else {
        // Taken before the banner goes into the list, because the animation can still cause the
        // banner to be rebuilt.
        auto animation = TakeWinningAnimation();
        if (animation) {
            animation->Initialize(header, subHeader, newRecord, std::string(), 0.0f);
            if (quick) {
                if (animation->ignoreAnimationDelay()) {
                    // The banner's concrete type is not certain here, so the delay is changed only
                    // when it really is the quick form.
                    if (auto* q = dynamic_cast<KVTQuickVictorySequence*>(victory.get()))
                        q->cardAnimationDelay = 0.0f;
                    // An animation that ignores the delay starts at once and so gets the full
                    // quick duration.
                    animation->SetTimeLimit(QUICK_VICTORY_ANIM_DURATION);
                } else {
                    // The delay is taken off, so that waiting and playing together fill the quick
                    // duration. With a duration of 3 seconds and a delay of 0.5, the limit would
                    // be 2.5.
                    animation->SetTimeLimit(QUICK_VICTORY_ANIM_DURATION -
                                            ui->GetQuickVictoryCardAnimationDelay());
                }
                animation->centerOnRectParameters = true;
            }
        }
        // Reset first, so that a popup from an earlier win does not add the extra step below.
        showingCollectionPopupFlag = false;
        if (animation && IsCollectingWinningAnimations()) {
            auto name = animation->cachedAnimationName();
            // The order of the two calls counts: the animation is registered as played first, and
            // the popup question is asked only if that returned true.
            if (HandleWinningAnimationPlayed(name) && ShouldShowWinningAnimationPopup()) {
                showingCollectionPopupFlag = true;
                // The banner is built again, now with the animation's name for the popup and its
                // time limit as the delay. This also updates victorySequenceInstance, so the list
                // and the stored banner stay the same object.
                victory = ConfigureVictorySequenceInstance(header, subHeader, newRecord, name,
                                                           animation->timeLimit);
            }
        }
        steps.push_back(victory);
        steps.push_back(animation);
        // Adds one second after the animation. The end of this empty step is what makes
        // OnWinningSequenceEnded dismiss the popup.
        if (showingCollectionPopupFlag)
            steps.push_back(
                std::make_shared<KVTTimedSequence>(Kind::WinningAnimationEmpty, 1.0f, true, true));
        // The cache is emptied so that the next win prepares a new animation. The one in the list
        // lives on through its shared pointer.
        if (winningAnimations) winningAnimations->ClearCachedAnimation();
    }

    // Points into wonFeatures_, so that result must stay in place while the steps are built. Null
    // means the win brought no experience result, and the progression steps are then left out.
    const KVTGameWonExpResult* exp = wonFeatures_.expResult ? &*wonFeatures_.expResult : nullptr;
    // The banner is passed along because in quick mode it displays the experience itself, with no
    // separate step.
    for (auto& step : GetProgressionWinningSequences(exp, victory))
        steps.push_back(std::move(step));
    for (auto& step : GetFeaturesWinningSequences(dc)) steps.push_back(std::move(step));

    auto* puzzle = KVTIPuzzleManager::instance();
    // Daily deals never get a puzzle piece step. The result is tested for presence before its
    // pieceAdded is read, so the order of these conditions must stay.
    if (puzzle && gm && gm->PuzzleFeaturesEnabled() && !(deal && deal->type == DealType::Daily) &&
        wonFeatures_.puzzleResult && wonFeatures_.puzzleResult->pieceAdded &&
        puzzle->ShouldShowPuzzlePieceVisuals())
        steps.push_back(puzzle->CreatePuzzlePieceAwardSequence(*wonFeatures_.puzzleResult));

    if (KVTIJigsawEventsManager::IsFeatureAvailable() &&
        KVTIJigsawEventsManager::instance()->HasActiveEvent()) {
        if (KVTIJigsawEventsManager::instance()->ShouldShowJigsawWinningSequence(false))
            if (auto step = KVTIJigsawEventsManager::instance()->CreateJigsawEarnedSequence())
                steps.push_back(std::move(step));
        // Runs for an active event even when no jigsaw step was added, since the badge does not
        // depend on the animation.
        if (auto* hub = KVTIEventsHubManager::instance()) hub->RefreshPlayfieldButtonBadge();
    }

    // The trophy test sits inside the crown test, so a trophy is shown only after a crown earned
    // by the same win.
    if (deal && deal->type == DealType::Daily && dc.DidEarnCrown() && ui) {
        steps.push_back(ui->CreateCrownVictorySequence(*deal));
        if (dc.DidEarnTrophy()) steps.push_back(ui->CreateTrophyVictorySequence(*deal));
    }
    if (!skipGoalAnimations) AddGoalWinningSequences(steps);
    return steps;
}

// Creates the animations on first need and then keeps them. Creation may leave the pointer null,
// so callers test it again afterwards.
void KVTGameLogic::EnsureWinningAnimations() {
    if (winningAnimations) return;
    CreateWinningAnimations();
    if (winningAnimations) winningAnimations->Initialize();
}

// Prepares the animation ahead of time when the flag allows it. The result can be ignored, because
// TakeWinningAnimation runs the same preparation again.
void KVTGameLogic::CacheWinningAnimation() {
    if (_cacheWinningAnimation) PrepareCollectionsAnimation();
}

// Returns true only when playfield, deck and animation set all exist. TakeWinningAnimation relies
// on this and uses all three without further tests.
bool KVTGameLogic::PrepareCollectionsAnimation() {
    auto* playfield = playfieldBase();
    if (!playfield || !playfield->deck()) return false;
    EnsureWinningAnimations();
    if (!winningAnimations) return false;
    const auto foundations = playfield->GetWinningAnimationFoundationCardStacks();
    winningAnimations->CacheWinningAnimation(
        &foundations, playfield->deck(), playfield->GetWinningRect(), playfield->GetCameraRect(),
        playfield->GetCurrentCardRect());
    return true;
}

// Without a playfield or deck to animate, CreateWinningAnimation is still called, with null and an
// empty name, so the choice of a fallback lies there.
std::shared_ptr<KVTIWinningAnimation> KVTGameLogic::TakeWinningAnimation() {
    if (!PrepareCollectionsAnimation()) return CreateWinningAnimation(nullptr, std::string());
    auto* playfield = playfieldBase();
    // Copying the shared pointer keeps the animation alive after GetWinningSequences clears the
    // cache.
    std::shared_ptr<KVTWinningAnimationBase> animation = winningAnimations->cachedAnimation;
    // Prepared at the end of the deal: the table may have turned since.
    animation->Initialize(playfield->deck(), playfield->GetWinningRect(),
                          playfield->GetCameraRect(), playfield->GetCurrentCardRect());
    return CreateWinningAnimation(std::move(animation), winningAnimations->cachedAnimationName);
}

// Handles goals in one of two ways. With animations on, a step is added only if a goal was
// awarded; with them off, a silent action does the bookkeeping instead.
void KVTGameLogic::AddGoalWinningSequences(Steps& steps) {
    auto* goals = KVTIGoalsManager::instance();
    if (!KVTIGoalsManager::IsGoalsEnabled() || !goals->AreDailyGoalsAvailable()) return;
    if (goals->AreGoalAnimationsEnabled()) {
        if (goals->IsAnyGoalAwarded()) steps.push_back(goals->CreateGoalCompletedSequence());
        return;
    }
    // Without goal animations the goal deltas are taken off the queues silently.
    steps.push_back(std::make_shared<Sequences::KVTSequenceableAction>(
        [](std::function<void()> done) {
            // The managers are looked up again when the action runs, which can be well after the
            // list was built.
            if (auto* g = KVTIGoalsManager::instance()) {
                // One progression delta is removed for each goal delta, which keeps the two queues
                // in step: three goal deltas take three progression deltas with them.
                while (g->DequeueGoalsProgressionDelta()) {
                    if (auto* p = KVTIProgressionManager::instance())
                        p->DequeueProgressionDeltaQueue();
                }
                g->MarkAllAwardedGoalsAsShown();
            }
            // Called even when there is no goals manager, because the sequence learns only through
            // this call that the action has finished.
            done();
        },
        nullptr, false, false));
}

// Returns up to two steps. In normal mode they are the experience step and, if due, the level-up
// step. In quick mode the experience goes into the banner and at most the level-up step remains.
// Without progression, an experience result or a UI manager the list is empty.
Steps KVTGameLogic::GetProgressionWinningSequences(
    const KVTGameWonExpResult* exp, const std::shared_ptr<KVTIWinningSequence>& victory) {
    auto* progression = KVTIProgressionManager::instance();
    auto* ui = KVTIUIManagerBase::instance();
    if (!KVTIProgressionManager::IsProgressionEnabled() || exp == nullptr || ui == nullptr)
        return {};
    bool goalsOn = KVTIGoalsManager::IsGoalsEnabled();
    // A pending level counts only if goals are off or their animations are on; with silent goals
    // no level-up is announced here.
    bool willLevel = progression->GetDeltaWillLevel() &&
                     (!goalsOn || KVTIGoalsManager::instance()->AreGoalAnimationsEnabled());
    // The progression display may hide between steps only if nothing later needs it, so a coming
    // level-up or daily streak step keeps it on screen.
    bool hideUI = ui->CanHideProgressionUIBetweenWinningSequences() && !willLevel &&
                  !ShouldShowDailyStreakWinningSequence();
    // Drops the level-up step when the goals manager answers that its own goals will bring the
    // level-up, so that it is not announced twice.
    bool showLevelUp =
        willLevel &&
        !(goalsOn && KVTIGoalsManager::instance()->ShouldSkipFirstSequenceIfGoalsWillLevelUp(
                         progression->GetDeltaCurrentLevel()));
    // Kept as a lambda so that the level-up step is created only on the paths that return it.
    auto levelUp = [progression] {
        return progression->CreateLevelUpSequence(progression->GetDeltaNextLevel(),
                                                  progression->GetDeltaCurrentLevel());
    };
    if (ui->ShouldUseQuickVictoryAnimation()) {
        // The quick banner shows the experience itself.
        if (auto* q = dynamic_cast<KVTQuickVictorySequence*>(victory.get())) {
            if (!hideUI) q->PreventProgressionUIFromHiding();
            q->xpEarned = exp->GetTotalExpApplied();
            if (showLevelUp) q->PreventProgressionUIFromHiding();
        }
        if (showLevelUp) return {levelUp()};
        return {};
    }
    auto experience = ui->CreateExperienceVictorySequence(exp->GetTotalExpApplied(),
                                                          exp->HasExtraBonus(), hideUI, exp);
    if (showLevelUp) return {experience, levelUp()};
    return {experience};
}

// The streak step needs activity logged for the present day and is left out once its animation has
// been seen that day. The feature test comes first because the instance is used without a null
// test.
bool KVTGameLogic::ShouldShowDailyStreakWinningSequence() const {
    if (!KVTIDailyStreakManager::IsFeatureAvailable()) return false;
    auto* streak = KVTIDailyStreakManager::instance();
    return !streak->HasSeenDailyStreakAnimationsToday() &&
           streak->IsActivityLogged(KVTDateTime::Now());
}

Steps KVTGameLogic::GetFeaturesWinningSequences(const KVTDailyChallengeResults&) {
    if (!ShouldShowDailyStreakWinningSequence()) return {};
    auto step = KVTIDailyStreakManager::instance()->CreateDailyStreakAnimationSequence();
    // A null step is turned into an empty list, since the caller appends whatever it receives.
    if (!step) return {};
    return {std::move(step)};
}

// A personal best gives way to leaderboard news. With newPersonalBest set and one local
// leaderboard result present, this returns false and the header stays the plain congratulation,
// leaving the rank to the sub header.
bool KVTGameLogic::ShouldShowPersonalBest(const KVTGameWonResult* result) const {
    if (result == nullptr) return false;
    const auto& f = wonFeatures_;
    bool leaderboardBest =
        f.winningDealLeaderboardResults && f.winningDealLeaderboardResults->newBestOnLeaderboards;
    bool hasLocal = f.localLeaderboardResults && !f.localLeaderboardResults->empty();
    return !leaderboardBest && result->newPersonalBest && !hasLocal;
}

std::string KVTGameLogic::GetVictoryHeader(const KVTGameWonResult* result) const {
    return TranslateKey(ShouldShowPersonalBest(result) ? "NEW_BEST_ANIM_HEADER"
                                                       : "CONGRATULATIONS_HEADER");
}

// The first match wins: a new leaderboard best, then local leaderboard results, then the general
// message for the win.
std::string KVTGameLogic::GetVictorySubHeader(const KVTDealBase* deal,
                                              const KVTGameWonResult* result) const {
    const auto& f = wonFeatures_;
    if (f.winningDealLeaderboardResults && f.winningDealLeaderboardResults->newBestOnLeaderboards)
        return GetLeaderboardRankMessage(result, deal);
    if (f.localLeaderboardResults && !f.localLeaderboardResults->empty())
        return GetLocalLeaderboardRankMessage(f.localLeaderboardResults);
    return GetGameWonMessage(false, result);
}

// The quick banner has a single headline, so more cases compete for it than in the normal header.
// An event deal comes first and hides even a new leaderboard best; bonus experience is mentioned
// only when there is no record of any kind.
std::string KVTGameLogic::GetQuickVictoryHeader(const KVTDealBase* deal,
                                                const KVTGameWonResult* result) const {
    if (IsEventDealType(deal)) return TranslateKey("HOLIDAY_EVENTS_CONGRATULATIONS_YOU_WON");
    const auto& f = wonFeatures_;
    if (f.winningDealLeaderboardResults && f.winningDealLeaderboardResults->newBestOnLeaderboards)
        return GetLeaderboardRankMessage(result, deal);
    if (f.localLeaderboardResults && !f.localLeaderboardResults->empty())
        return GetLocalLeaderboardRankMessage(f.localLeaderboardResults);
    if (result && result->newPersonalBest) return GetGameWonMessage(true, result);
    if (f.expResult && f.expResult->HasExtraBonus()) return TranslateKey("BONUS_XP");
    return TranslateKey("CONGRATULATIONS_YOU_WON");
}

// The deal and the result play no part; the line depends on the experience alone. A total of 120
// is inserted into the translated text as "120", and without an experience result the line is
// empty.
std::string KVTGameLogic::GetQuickVictorySubHeader(const KVTDealBase*,
                                                   const KVTGameWonResult*) const {
    if (!wonFeatures_.expResult) return std::string();
    return FormatLenient(TranslateKey("ADD_XP"),
                         std::to_string(wonFeatures_.expResult->GetTotalExpApplied()));
}

// Several results are reduced to one message. A scope that compares greater takes over together
// with its own rank, so the rank shown always belongs to the scope named beside it.
std::string KVTGameLogic::GetLocalLeaderboardRankMessage(
    const std::optional<std::vector<KVTLocalLeaderboardResult>>& results) const {
    if (!results || results->empty()) return std::string();
    using Scope = KVTLocalLeaderboardResult::TimeScope;
    Scope scope = Scope::Week;
    std::int32_t rank = -1;
    for (const auto& r : *results) {
        if (r.timeScope > scope) {
            scope = r.timeScope;
            rank = r.rank;
        } else if (r.timeScope == scope && r.rank > rank) {
            rank = r.rank;
        }
    }
    const char* scopeKey = scope == Scope::Week    ? "LOCAL_LEADERBOARD_RANK_MESSAGE_WEEK"
                           : scope == Scope::Month ? "LOCAL_LEADERBOARD_RANK_MESSAGE_MONTH"
                                                   : "LOCAL_LEADERBOARD_RANK_MESSAGE_ALL_TIME";
    return FormatLenient(TranslateKey("LOCAL_LEADERBOARD_RANK_MESSAGE"), std::to_string(rank),
                         TranslateKey(scopeKey));
}

void KVTGameLogic::OnWinningSequenceEnded(KVTIWinningSequence* step) {
    if (step == nullptr) return;
    Kind kind = SequenceKindOf(step);
    // Once the card animation has ended, the stored banner is released, so a later skip can no
    // longer cancel it through this pointer.
    if (kind == Kind::WinningAnimation) victorySequenceInstance.reset();
    // The empty step that GetWinningSequences adds after the animation serves as the timer for the
    // popup, so its end closes the popup.
    if (kind == Kind::WinningAnimationEmpty) {
        if (auto* ui = KVTIUIManagerBase::instance()) ui->DismissWinningAnimationCollectionPopup();
    }
}

// Cleans up after the last step and then chooses the next screen. The popup and the cards go
// first, so neither remains visible when the results appear.
void KVTGameLogic::OnWinningSequencesCompleted() {
    winningSequencesQueue_.CancelAllSequences(false);
    KVTIRoyalGardenEventsManager::SetAfterGamePromptCheck(false);
    auto* ui = KVTIUIManagerBase::instance();
    if (ui) ui->DismissWinningAnimationCollectionPopup();
    HideAllCards();
    showingCollectionPopupFlag = false;
    if (KVTIDailyStreakManager::IsFeatureAvailable())
        KVTIDailyStreakManager::instance()->OnWinningSequencesCompleted();
    if (ui) ui->HideProgressionView();
    auto* gm = KVTGameManagerBase::instance();
    auto* deal = currDealBase();
    // Results are skipped on request or when there is no deal. Otherwise they appear if the
    // setting is on, if there is no game manager to read it from, or if the deal is an event. A
    // daily deal with the setting off is skipped, while a weekly event with the same setting is
    // shown.
    if (ShouldSkipResultsScreen() || deal == nullptr) {
        OnResultsScreenSkipped(true);
    } else if ((gm == nullptr || gm->baseSettings.showResultsScreen) || IsEventDealType(deal)) {
        ShowCongrats(gameWonResult_.get());
    } else {
        OnResultsScreenSkipped(true);
    }
    if (ui && ui->IsTapToSkipWinAnimEnabled()) ui->SetTapToSkipVisibility(false, false, 0.0f);
    // Saving comes last, after the results handling has run, so changes made by it are already in
    // place.
    if (gm && !gm->shouldAlwaysSkipCloudSavePointDuringGameWon)
        gm->SavePreferences(true, false, KVTGameManagerBase::CloudSaveType::SaveWithRules);
}

void KVTGameLogic::HideAllCards() {
    auto* p = playfieldBase();
    if (KVTDeck* deck = p ? p->deck() : nullptr) deck->SetCardsVisiblity(false);
}

// Gets the whole deck ready for a preview: visible, face up, without shadows and gathered at one
// starting point.
void KVTGameLogic::PrepareCardsForWinningAnimationPreview() {
    auto* p = playfieldBase();
    KVTDeck* deck = p ? p->deck() : nullptr;
    if (deck == nullptr) return;
    const Engine::Rect camera = p->GetCameraRect();
    const float cardHeight = p->GetCurrentCardRect().height;
    for (KVTCard* card : deck->myCards()) {
        card->SetVisibility(true, false);
        card->SetShadowVisibility(false);
        card->FlipToSideRotationOnly(KVTCard::Side::Front);
        // The point is centred across the camera rectangle and one card height less than its y.
        // For x = -5, width 10, y = -4 and card height 1.5 it is (0, -5.5).
        card->GetTransform().SetPosition(
            {camera.x + camera.width / 2.0f, camera.y - cardHeight, 0.0f});
    }
}

// The screen size handler runs first, and visibility is set after it. The cards stay visible only
// if a game is in progress, so a preview opened without one leaves the table empty.
void KVTGameLogic::ResetCardsAfterWinningAnimationPreview() {
    HandleScreenSizeChanged();
    auto* p = playfieldBase();
    if (KVTDeck* deck = p ? p->deck() : nullptr) deck->SetCardsVisiblity(IsGameInProgress());
}

// Two checks come before the restore: the hash must match the request text, and the number must
// lie in range. A failure logs an error and changes nothing.
void KVTGameLogic::AttemptWinningAnimPackRestoreFromUrl(const std::string& packs,
                                                        const std::string& hash) {
    const auto salt = Platform::KVTAppConfiguration::Current().GetString(
        WINNING_ANIM_PACKS_RESTORE_MD5_SALT_SETTING);
    // The hash covers the text exactly as received, before it is parsed, followed by the salt: for
    // packs "3" it is the MD5 of "3" plus the salt. If no salt is configured, every request is
    // refused.
    if (!salt || hash != KVTUtil::CalcMD5(packs + *salt)) {
        KVTLogger::LogErrorFormat(
            "Pack restore hash code does not match. Packs to restore = {0}, restore hash = {1}.",
            LogExcerpt(packs), LogExcerpt(hash));
        return;
    }
    const std::int32_t n = Extensions::ToInt32(packs, -1);
    // Pack numbers start at 1 and include the last pack: with five packs, 1 to 5 pass while 0 and
    // 6 are refused. The -1 passed as the fallback for unreadable text also fails here.
    if (n < 1 || n > GetNumWinningAnimationPacks()) {
        KVTLogger::LogErrorFormat(
            "Skipping Pack Restore: Number of packs to restore is out of range. Restore packs = "
            "{0}.",
            LogExcerpt(packs));
        return;
    }
    RestoreAllAnimsUpToPack(n);
    // Marks the new-feature prompt as shown, since the player now has packs from the collection.
    hasShownWinningAnimationCollectionNewFeaturePrompt = true;
}

// Ends the run without the tests that CancelWinningAnimations makes, and goes directly to the path
// for a skipped results screen.
void KVTGameLogic::ForceCancelWinningSequences(bool showPlayMenu) {
    winningSequencesQueue_.CancelAllSequences(false);
    OnResultsScreenSkipped(showPlayMenu);
}

// Handles a request to skip the step now playing. What happens depends on its kind: some kinds
// refuse, some are cut short in their own way, and the rest are skipped through the queue.
void KVTGameLogic::CancelWinningAnimations() {
    auto* ui = KVTIUIManagerBase::instance();
    // A level-up view or a reward prompt on screen blocks the skip, so the steps behind it do not
    // move on.
    if (ui && (ui->IsLevelUpViewShowing() ||
               (KVTIDailyStreakManager::IsFeatureAvailable() && ui->HasRewardPromptMessageBox())))
        return;
    auto* step = winningSequencesQueue_.currWinningSequence();
    Kind kind = SequenceKindOf(step);
    if (kind == Kind::WinningAnimation) {
        if (ui && ui->IsTapToSkipWinAnimEnabled()) ui->DismissWinningAnimationCollectionPopup();
        // The banner is still on show while the card animation plays, so it has to be cancelled as
        // well, or it would outlast the animation.
        if (victorySequenceInstance) {
            // A quick banner that cannot be skipped yet makes the whole request end here, and the
            // card animation runs on.
            if (SequenceKindOf(victorySequenceInstance.get()) == Kind::QuickVictory &&
                !victorySequenceInstance->canBeSkipped())
                return;
            victorySequenceInstance->CancelSequence(false, true);
            victorySequenceInstance.reset();
        }
    } else {
        // The elapsed time is read before the skip, while the queue is still on the step being
        // reported.
        Platform::AnalyticsParameters p{
            {"parameter_SkipTime", std::to_string(winningSequencesQueue_.ElapsedSeconds())}};
        auto* analytics = Platform::KVTIAnalyticsManager::Instance();
        if (step && analytics) {
            if (IsVictoryKind(kind))
                analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "SkipWinText", &p);
            if (kind == Kind::VictoryExperience)
                analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "SkipProgression",
                                    &p);
        }
        if (kind == Kind::PuzzlePieceAward) return;  // never skipped by a touch
        // If the UI shortens the goals animation itself, the queue is left alone and the step
        // finishes in its own time. If it declines, the normal skip below applies.
        if (kind == Kind::GoalCompleted && step->canBeSkipped() && ui &&
            ui->DoSimpleSkipOfGoalsAnimationsSequence())
            return;
    }
    winningSequencesQueue_.SkipSequence();
}

}  // namespace KVT::Common
