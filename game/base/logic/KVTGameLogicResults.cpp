/*
 * Carries the player from a won game to whatever comes next. ShowCongrats picks a presentation by
 * deal type and brain training or jigsaw state, and hands the UI callbacks that lead back into
 * this class. Once the results are up, OnCongratsScreenShown runs the after-game prompts, where
 * the first one that shows ends the search. The button handlers close the results through
 * OnEndGameFlowFinished and then deal, open a menu or open an event view. The steps share the
 * current deal, the feature results of the win and showedAfterGamePrompt. Service managers may be
 * absent, in which case the step that needs them is skipped.
 */
#include <charconv>

#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/logic/KVTDealTypeName.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTDailyChallengeStatus.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIAudioManager.h"
#include "game/base/services/KVTIAuthenticationManager.h"
#include "game/base/services/KVTIBrainTrainingEventsManager.h"
#include "game/base/services/KVTICloudSaveClient.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTIJigsawEventsManager.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTIPuzzleManager.h"
#include "game/base/services/KVTIRoyalGardenEventsManager.h"
#include "game/base/services/KVTITimedEventLibraryManager.h"
#include "game/base/services/KVTITravelEventsManager.h"
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTMessageBoxConfig.h"
#include "game/base/services/KVTResultIcons.h"
#include "game/base/services/KVTResultsView.h"
#include "game/base/services/KVTStatisticsBase.h"
#include "game/base/services/LeaderboardImages.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

namespace {

using Type = KVTDealBase::Type;

// The deal types that ShowCongrats sends to their own popup or map instead of the results view.
// The HUD call there and the feature intro check in ShowAfterGamePrompts rely on the same list, so
// a new event type has to be added here as well as in the branches.
bool IsEventDealType(Type t) {
    return t == Type::WeeklyEvent || t == Type::HolidayEvent || t == Type::TravelEvent ||
           t == Type::TravelSouvenirEvent;
}

// A status without a crown, such as NeverAttempted, falls through to Stars, the same icon an
// ordinary win gets.
KVTResultIcons DailyChallengeStatusToIcon(KVTDailyChallengeStatus status) {
    switch (status) {
        case KVTDailyChallengeStatus::CompletedLate:
            return KVTResultIcons::Crown;
        case KVTDailyChallengeStatus::CompletedOnTime:
            return KVTResultIcons::JeweledCrown;
        case KVTDailyChallengeStatus::CompletedLatePerfect:
            return KVTResultIcons::CrownPerfectLate;
        case KVTDailyChallengeStatus::CompletedOnTimePerfect:
            return KVTResultIcons::CrownPerfectOnTime;
        default:
            return KVTResultIcons::Stars;
    }
}

// Does nothing without an audio manager, so callers need no check of their own.
void PlayCoreSound(std::string_view hook) {
    if (auto* audio = KVTIAudioManager::instance()) audio->PlayCoreSound(hook, {}, 0.0f, 1.0f);
}

// The device's Android SDK level; 0 when the platform cannot say.
int AndroidSdkLevel() {
    // With no notification manager the text stays empty, from_chars reports an error and the
    // result is 0.
    std::string text;
    if (auto* n = KVTINotificationManager::instance()) text = n->GetAndroidSdkVersion();
    int level = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The whole text has to be one number that fits an int. "34" gives 34, while "14.0" stops at
    // the dot before the end and gives 0, which fails the minimum level test of the notification
    // prompt.
    return ec == std::errc() && end == text.data() + text.size() ? level : 0;
}

}  // namespace

// Entry point after a win; a null result ends it before anything is shown or saved. One branch
// presents the win, then the preferences are saved and the HUD is set whichever branch ran.
void KVTGameLogic::ShowCongrats(const KVTGameWonResult* result) {
    if (result == nullptr) return;
    auto* ui = KVTIUIManagerBase::instance();
    auto* deal = currDealBase();
    // With no current deal the type is Invalid, which matches no event branch and ends up in the
    // general results view.
    const Type type = deal ? deal->type : Type::Invalid;
    if (type == Type::WeeklyEvent) {
        if (ui)
            ui->ShowWeeklyEventGameWonPopup(
                Guarded([this] { OnCongratsScreenShown(); }),
                Guarded([this] { OnResultsScreenMenuButtonPressed(); }));
    } else if (type == Type::HolidayEvent) {
        // The three saga map branches pass no shown callback, unlike the weekly popup and the
        // results view, so OnCongratsScreenShown is not started from here for them.
        if (auto* m = KVTIHolidayEventsManager::instance()) m->ShowSagaMap(true, false);
    } else if (type == Type::TravelEvent) {
        if (auto* m = KVTITravelEventsManager::instance()) m->ShowSagaMap(true, false);
    } else if (type == Type::TravelSouvenirEvent) {
        if (auto* m = KVTITravelSouvenirEventsManager::instance()) m->ShowSagaMap(true, true);
    } else if (ui) {
        // The view can come back null. The set-up is then skipped, but the save and the HUD call
        // below still run.
        KVTResultsView* view =
            ui->ShowResultsUI(true, Guarded([this] { OnCongratsScreenShown(); }));
        if (view != nullptr) {
            auto* brain = KVTIBrainTrainingEventsManager::instance();
            auto* jigsaw = KVTIJigsawEventsManager::instance();
            const auto& features = gameWonFeatureResults();
            // The daily branch alone changes this. A daily deal that is taken by the brain
            // training or jigsaw branch first keeps the Winning image.
            LeaderboardImages image = LeaderboardImages::Winning;
            // The availability check has to stay first, because brain is dereferenced without a
            // null check of its own. The order of the branches is their priority: brain training,
            // jigsaw, daily, then puzzle piece or stars.
            if (KVTIBrainTrainingEventsManager::IsFeatureAvailable() && brain->HasActiveEvent() &&
                brain->IsPlayingEventDeal()) {
                PlayCoreSound("brainTrainingResultsScreenPopupSound");
                // The UI manager is looked up again when the button is pressed, since that happens
                // long after this method has returned. The event page is opened before the results
                // are dismissed.
                view->SetUpForBrainTraining([this] {
                    if (auto* u = KVTIUIManagerBase::instance()) {
                        u->ShowEventPage("ResultScreenTrainBrain");
                        u->DismissResultsUI();
                        u->SetUIForAfterGame();
                    }
                });
            } else if (jigsaw != nullptr && jigsaw->ShouldShowJigsawWinningSequence(true)) {
                // Comes before the daily branch, so a daily win with a jigsaw sequence shows the
                // jigsaw results and gets no crown icon here.
                ConfigureJigsawResults(*view);
            } else if (type == Type::Daily) {
                auto* daily = KVTIDailyChallengesManager::instance();
                // The type can be Daily only if there is a deal, so deal is not null here. Without
                // a daily manager the status is NeverAttempted and the icon becomes Stars.
                view->SetResultIcon(
                    DailyChallengeStatusToIcon(daily ? daily->archives().GetStatusForDay(deal->date)
                                                     : KVTDailyChallengeStatus::NeverAttempted));
                image = LeaderboardImages::Daily;
            } else {
                auto* puzzle = KVTIPuzzleManager::instance();
                // The piece icon needs a piece that this win really added, and a puzzle manager
                // that wants its visuals shown. If one of these fails, the view gets plain stars.
                if (features.puzzleResult && features.puzzleResult->pieceAdded && puzzle &&
                    puzzle->ShouldShowPuzzlePieceVisuals()) {
                    view->SetResultIcon(KVTResultIcons::PuzzlePiece);
                    view->SetPuzzlePieceButton([] {
                        if (auto* p = KVTIPuzzleManager::instance())
                            p->ShowPuzzleGallery("PuzzleGalleryResults");
                    });
                } else {
                    view->SetResultIcon(KVTResultIcons::Stars);
                }
            }
            const ResultButtonConfigs buttons = GetResultScreenButtonConfigs(deal);
            // A config with an empty label leaves its button slot untouched.
            for (int i = 0; i < 2; ++i)
                if (!buttons[static_cast<std::size_t>(i)].item1.empty())
                    view->SetButton(i, buttons[static_cast<std::size_t>(i)]);
            // Needs both a leaderboard result from the win and a deal that wants the button; image
            // was settled by the branches above.
            if (features.winningDealLeaderboardResults && deal &&
                deal->ShouldShowLeaderboardButton()) {
                view->SetLeaderboardButton(
                    features.winningDealLeaderboardResults->numRankedLeaderboards, image, [] {
                        if (auto* u = KVTIUIManagerBase::instance())
                            u->OnResultsLeaderboardButtonPressed();
                    });
            }
            // Receives the view last, after the icon, the buttons and the leaderboard button have
            // been set.
            ConfigureResultsScreen(result, *view);
        }
    }
    // Runs for every deal type, even when no view came up. DontSave keeps this call from asking
    // for a cloud save.
    if (auto* gm = KVTGameManagerBase::instance())
        gm->SavePreferences(false, false, KVTGameManagerBase::CloudSaveType::DontSave);
    // Event deals pass false, because their popup or map takes the place of the results view.
    if (ui) ui->ShowHUD(!IsEventDealType(type));
}

// Slot 0 leads to the menu and slot 1 to the next game. A Daily deal gets NEXT_DEAL with the daily
// handler, a Numbered one NEXT_DEAL with the ordinary handler, and the rest, including a null
// deal, NEW_DEAL with the ordinary handler.
KVTGameLogic::ResultButtonConfigs KVTGameLogic::GetResultScreenButtonConfigs(
    const KVTDealBase* completedDeal) {
    ResultButtonConfigs configs;
    configs[0] = {TranslateKey("MENU"), Guarded([this] { OnResultsScreenMenuButtonPressed(); })};
    const Type type = completedDeal ? completedDeal->type : Type::Invalid;
    if (type == Type::Daily) {
        configs[1] = {TranslateKey("NEXT_DEAL"),
                      Guarded([this] { OnResultScreenDailyNextButtonPressed(); })};
    } else {
        configs[1] = {TranslateKey(type == Type::Numbered ? "NEXT_DEAL" : "NEW_DEAL"),
                      Guarded([this] { OnResultScreenNewDealButtonPressed(); })};
    }
    return configs;
}

// The results are closed before the menu opens, so SetUIForAfterGame cannot run on top of it. The
// menu gets an empty callback, while OnResultsScreenSkipped uses that callback to run the prompts.
void KVTGameLogic::OnResultsScreenMenuButtonPressed() {
    OnEndGameFlowFinished();
    if (auto* ui = KVTIUIManagerBase::instance()) ui->ShowPlayMenu({});
}

void KVTGameLogic::OnResultScreenDoneButtonPressed() {
    OnEndGameFlowFinished();
}

// Same order as the menu button: close the results first, then open the calendar view over the
// after-game UI.
void KVTGameLogic::OnResultScreenCalendarButtonPressed() {
    OnEndGameFlowFinished();
    if (auto* ui = KVTIUIManagerBase::instance()) ui->ShowDailyChallengesView();
}

// Closes the results, logs the choice and deals. The event is logged before DealNextGame, so that
// its type is that of the deal just finished; without a deal it is Invalid.
void KVTGameLogic::OnResultScreenNewDealButtonPressed() {
    OnEndGameFlowFinished();
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        auto* deal = currDealBase();
        Platform::AnalyticsParameters p{
            {"Type", std::string(KVTDealTypeName(deal ? deal->type : Type::Invalid))}};
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "CongratsNewDeal", &p);
    }
    // Has to be set before dealing, so that it is in place when DealNextGame runs.
    SetLastKnownEntryPoint(std::string(DealEntryPoint::NextDeal));
    DealNextGame();
}

// Either deals at once or, when the daily manager asks for it, lets the player choose between a
// classic game and a future daily deal. In the second case the choice's callback does the closing
// and dealing.
void KVTGameLogic::OnResultScreenDailyNextButtonPressed() {
    SetLastKnownEntryPoint(std::string(DealEntryPoint::NextDeal));
    auto* daily = KVTIDailyChallengesManager::instance();
    auto* deal = currDealBase();
    auto* ui = KVTIUIManagerBase::instance();
    if (daily && deal && ui && daily->ShouldShowFutureDCEndGamePopup(*deal)) {
        // The date is copied because the callback runs later, when the deal pointer may no longer
        // be valid.
        const System::DateTime day = deal->date;
        ui->ShowDailyChallengeFutureDaysMessageBox(
            Guarded([this] {
                PlayCoreSound("defaultButtonTapSound");
                if (auto* u = KVTIUIManagerBase::instance()) u->CloseRVFutureDayPopUp();
                OnEndGameFlowFinished();
                DealClassicGameAfterDaily();
                if (auto* a = Platform::KVTIAnalyticsManager::Instance())
                    a->FirePopupClickedEvent("DailyChallengeFutureDays", "Classic");
            }),
            Guarded([this, day] {
                // Replaces the NextDeal entry point set at the top, before the daily deal is
                // requested.
                SetLastKnownEntryPoint(std::string(DealEntryPoint::ResultsPlayFutureDC));
                PlayCoreSound("uiButtonRV");
                // The popup and the results are closed only if a deal was made. On failure both
                // stay open, so the player can still choose; the click is logged either way.
                DealNextDailyChallenge(day, [](bool dealt) {
                    if (dealt) {
                        if (auto* u = KVTIUIManagerBase::instance()) {
                            u->CloseRVFutureDayPopUp();
                            u->DismissResultsUI();
                        }
                    }
                    if (auto* a = Platform::KVTIAnalyticsManager::Instance())
                        a->FirePopupClickedEvent("DailyChallengeFutureDays", "Future");
                });
            }));
        // The results screen is still open at this point, behind the message box.
        return;
    }
    OnEndGameFlowFinished();
    DealNextGame();
}

// Fills the view and then clears the pending piece. The icon and the number of unplaced pieces are
// read first, so the view shows the state from before the clearing. Without a current deal the
// daily flag is false.
void KVTGameLogic::ConfigureJigsawResults(KVTResultsView& view) {
    auto* jigsaw = KVTIJigsawEventsManager::instance();
    if (!jigsaw) return;
    const auto* deal = currDealBase();
    view.ConfigureJigsawEventResults(
        jigsaw->GetCurrentPuzzleEventIcon(), Guarded([this] { OnJigsawResultsButtonPressed(); }),
        jigsaw->GetNumPiecesNotPlaced(), deal && deal->type == Type::Daily);
    jigsaw->ClearPendingAwardedPiece();
}

// Leads from the results to the puzzle, with a stop at the extra pieces prompt when the jigsaw
// manager wants one. The results stay up behind that prompt and are dismissed by its callbacks.
void KVTGameLogic::OnJigsawResultsButtonPressed() {
    auto* ui = KVTIUIManagerBase::instance();
    if (ui) ui->CloseResultsScreenCrossPromoTray(true);
    PlayCoreSound("playYourJigsawButton");
    auto* jigsaw = KVTIJigsawEventsManager::instance();
    if (ui && jigsaw && jigsaw->ShouldShowExtraPiecesPopup()) {
        // Both ways out of the prompt lead to the puzzle.
        auto toPuzzle = [this] {
            if (auto* u = KVTIUIManagerBase::instance()) u->DismissResultsUI();
            ShowPuzzleUIFromResults();
        };
        // The second callback receives an int that is not needed here, hence the wrapper around
        // toPuzzle.
        ui->ShowExtraPiecesPopup(Guarded(toPuzzle), Guarded([toPuzzle](int) { toPuzzle(); }),
                                 jigsaw->GetNumExtraPiecesToAward(),
                                 jigsaw->ShouldShowRVForExtraPieces());
        return;
    }
    if (ui) ui->DismissResultsUI();
    ShowPuzzleUIFromResults();
}

// The active event is checked again at this moment, since it may have ended while the results were
// open. The events hub is then opened instead, if there is one.
void KVTGameLogic::ShowPuzzleUIFromResults() {
    if (auto* jigsaw = KVTIJigsawEventsManager::instance(); jigsaw && jigsaw->HasActiveEvent()) {
        jigsaw->ShowPuzzleView("ResultsScreen");
    } else if (auto* hub = KVTIEventsHubManager::instance()) {
        hub->ShowEventsHub(false, {});
    }
}

// Common closing step of the results buttons. The results go away before the after-game UI is set
// up. It deals nothing, so callers that want a new game do that afterwards.
void KVTGameLogic::OnEndGameFlowFinished() {
    if (auto* ui = KVTIUIManagerBase::instance()) {
        ui->DismissResultsUI();
        ui->SetUIForAfterGame();
    }
}

// Passed as the shown callback to the weekly popup and the results view. The royal garden flag is
// set to true here and to false in OnResultsScreenSkipped.
void KVTGameLogic::OnCongratsScreenShown() {
    CheckForEndGamePrompts();
    KVTIRoyalGardenEventsManager::SetAfterGamePromptCheck(true);
    ShowAndroidNotificationPromptIfNeeded();
}

// The path for a win whose results are not shown. The after-game prompts then wait for the play
// menu's callback; with showPlayMenu false they are not tried here.
void KVTGameLogic::OnResultsScreenSkipped(bool showPlayMenu) {
    KVTIRoyalGardenEventsManager::SetAfterGamePromptCheck(false);
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::Flurry, "CongratsNotShown", nullptr);
    OnEndGameFlowFinished();
    if (showPlayMenu) {
        if (auto* ui = KVTIUIManagerBase::instance())
            ui->ShowPlayMenu(Guarded([this] { CheckForEndGamePrompts(); }));
    }
}

// Returns true if a prompt has been shown for this win. Once showedAfterGamePrompt is set, further
// calls return true without running the chain again; while it is false, a later call tries once
// more. The nickname check comes before the flag and is not held back by it.
bool KVTGameLogic::CheckForEndGamePrompts() {
    if (CheckForNicknamePromptOnGameWon()) return true;
    if (showedAfterGamePrompt) return true;
    showedAfterGamePrompt = ShowAfterGamePrompts();
    return showedAfterGamePrompt;
}

// Applies to a new best on the leaderboards by a player without a valid nickname, while the
// results are on screen. Reporting the win to the deal's manager counts as a prompt, so the caller
// skips the others.
bool KVTGameLogic::CheckForNicknamePromptOnGameWon() {
    auto* ui = KVTIUIManagerBase::instance();
    auto* gm = KVTGameManagerBase::instance();
    const auto& board = gameWonFeatureResults().winningDealLeaderboardResults;
    auto* result = gameWonResultBase();
    auto* deal = currDealBase();
    if (!ui || !ui->IsResultsUIShowing() || !board || !board->newBestOnLeaderboards || !result ||
        !deal)
        return false;
    // A missing game manager counts as having no nickname, and the check goes on.
    if (gm && gm->nickname.HasValidNickname()) return false;
    auto* manager = GetWinningDealManagerForDeal(deal);
    if (manager == nullptr) return false;
    manager->ReportWinningDealResults(*deal, *result);
    return true;
}

// The order is the priority. Each attempt shows its prompt itself and returns true if it did,
// which ends the search, so moving a line changes which prompt the player sees.
bool KVTGameLogic::ShowAfterGamePrompts() {
    auto* gm = KVTGameManagerBase::instance();
    auto* daily = KVTIDailyChallengesManager::instance();
    auto* deal = currDealBase();
    if (KVTIDailyStreakManager::IsFeatureAvailable() &&
        KVTIDailyStreakManager::instance()->AttemptToShowDailyStreakNotification())
        return true;
    // With a daily manager, its cloud save popup takes the place of the general one, and the
    // general one is not tried even if the daily one declines.
    if (KVTICloudSaveClient::IsAvailable() && KVTIAuthenticationManager::IsFeatureAvailable()) {
        if (daily ? daily->AttemptToShowDCCloudSavePopup(dailyChallengeResults)
                  : KVTICloudSaveClient::instance()->AttemptToShowCloudSaveAfterGamePopup())
            return true;
    }
    if (auto* n = KVTINotificationManager::instance();
        n &&
        n->AttemptToShowPendingNotificationPermissionPrompt(AFTER_GAME_NOTIFICATION_PROMPT_KEY))
        return true;
    if (auto* puzzle = KVTIPuzzleManager::instance(); puzzle && gm && gm->PuzzleFeaturesEnabled() &&
                                                      puzzle->ShouldShowPuzzlePieceVisuals() &&
                                                      !puzzle->ShouldSuppressPuzzlePiecePrompt()) {
        const auto& piece = gameWonFeatureResults().puzzleResult;
        // The explanation needs a piece added by this win; the end of content prompt does not, and
        // is tried whenever the explanation was not shown.
        if (piece && piece->pieceAdded && puzzle->AttemptToShowFirstPieceEarnedExplanationPopup())
            return true;
        if (puzzle->AttemptToShowEndOfContentPrompt()) return true;
    }
    if (auto* timed = KVTITimedEventLibraryManager::instance();
        timed && timed->ShowAfterGamePrompts())
        return true;
    if (daily && daily->AttemptToShowInGameReminder()) return true;
    if (gm && gm->AttemptToShowGetXPopup()) return true;
    // Prompts for daily deals only. The late crown is tried before the imperfect one, and both
    // need a crown from this win, while the notification prompt does not.
    if (deal && deal->type == Type::Daily && daily) {
        if (dailyChallengeResults.DidEarnCrown() &&
            (daily->AttemptToShowLateCrownPrompt(deal->date) ||
             daily->AttemptToShowNonPerfectCrownPrompt(deal->date)))
            return true;
        if (daily->AttemptToShowNotificationPrompt()) return true;
    }
    if (gm && gm->AttemptDisplayDailyChallengeMonthExpirationPopup()) return true;
    if (gm && gm->AttemptToShowSurvey()) return true;
    // Event deals skip the feature intro. With no deal at all the inner test is false, so the
    // intro is still tried.
    if (!(deal && IsEventDealType(deal->type)) && AttemptToShowFeatureIntroPrompts()) return true;
    return gm && gm->AttemptToShowAppRater();
}

bool KVTGameLogic::AttemptToShowFeatureIntroPrompts() {
    auto* gm = KVTGameManagerBase::instance();
    return gm && gm->AttemptToShowDailyChallengeIntroPrompt();
}

// The flag is set before the popup is requested, so a second call returns false. Players who skip
// the winning animations are not offered the collection.
bool KVTGameLogic::CheckForAnimationCollectionPopupOnGameWon() {
    auto* gm = KVTGameManagerBase::instance();
    if (!ShouldShowWinningAnimationPopup() || hasShownWinningAnimationCollectionNewFeaturePrompt ||
        (gm && gm->baseSettings.skipWinningCardAnimations))
        return false;
    hasShownWinningAnimationCollectionNewFeaturePrompt = true;
    if (auto* ui = KVTIUIManagerBase::instance())
        ui->ShowWinningAnimationCollectionNewFeaturePrompt();
    return true;
}

void KVTGameLogic::ShowAndroidNotificationPromptIfNeeded() {
    auto* stats = statisticsBase();
    auto* notifications = KVTINotificationManager::instance();
    auto* ui = KVTIUIManagerBase::instance();
    // The win count has to match exactly: if the required number were 3, the prompt could come at
    // the third win but not at the fourth. Level 33 is Android 13, the first with a runtime
    // permission for notifications, and a permission already asked for is not asked for again.
    if (!stats || !notifications || !ui ||
        stats->numGamesEverWon != GetNumGamesWonRequiredForAndroidNotificationPrompt() ||
        AndroidSdkLevel() < 33 ||
        notifications->GetPermissionStatus() !=
            KVTINotificationManager::PermissionStatus::NotRequested)
        return;
    auto* gm = KVTGameManagerBase::instance();
    KVTMessageBoxConfig box;
    box.title = "GREAT_JOB";
    // Translated here because the app title has to be filled into the text.
    box.message = FormatLenient(TranslateKey("ANDROID_COMEBACK_HOOK_PROMPT_BODY"),
                                gm ? gm->GetAppTitle() : std::string());
    box.image = gm ? gm->GetMessageBoxAppIcon() : std::string();
    using Color = KVTMessageBoxButton::ButtonColor;
    // The empty callback means that declining runs no code of this class.
    box.button1 = {"NO_THANKS", {}, Color::Grey};
    box.button2 = {"YES",
                   [] {
                       // Both lambdas look the manager up again, as they run after this method has
                       // returned. Notifications are refreshed only once permission is granted.
                       if (auto* n = KVTINotificationManager::instance())
                           n->RegisterForLocalNotifications([](bool enabled) {
                               auto* m = KVTINotificationManager::instance();
                               if (enabled && m) m->RefreshLocalNotifications();
                           });
                   },
                   Color::Green};
    ui->ShowMessageBox(std::move(box));
}

// Tries the prompts of a running deal in order of priority and returns true at the first one
// shown. The bool argument is not used.
bool KVTGameLogic::ShowPromptForDeal(bool) {
    // A deal that replaced a weekly events deal gets no prompt on this call. The mark is cleared
    // before returning, so that later calls can go on to the prompts below.
    if (KVTIHolidayEventsManager::IsFeatureAvailable() &&
        KVTIHolidayEventsManager::instance()->HasReplacedWeeklyEventsDealAfterMigration()) {
        KVTIHolidayEventsManager::instance()->ClearReplacedWeeklyEventsDealAfterMigration();
        return false;
    }
    auto* gm = KVTGameManagerBase::instance();
    if (gm && gm->AttemptToShowTapMovePrompt()) return true;
    auto* deal = currDealBase();
    if (auto* daily = KVTIDailyChallengesManager::instance();
        daily && deal && daily->AttemptToShowStuckPromptOnDeal(*deal))
        return true;
    if (auto* timed = KVTITimedEventLibraryManager::instance(); timed && timed->ShowPromptForDeal())
        return true;
    return gm && gm->AttemptToShowCrossPromoRewardPopups();
}

}  // namespace KVT::Common
