/*
 * Manages the tournament across its active and finished slots, together with the rewards counted
 * per placement, the suspended game and the popups, toasts and reminders. Many queries go through
 * focusedEvent, which prefers the active event and falls back to the finished one. A placement
 * joins the stored counts when its finished event is removed, so until then the win and loss
 * totals add the focused event's result on top. Expiry forfeits a saved game in the bracket before
 * deleting it. Counts and dates from storage are brought into range before use.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"

#include <algorithm>
#include <charconv>

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/tournament/TBXITimedTourneySuspendGameLogic.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/services/TBXILeaguesManager.h"
#include "competition/services/TBXILeaguesUIManager.h"
#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "content/localization/LocString.h"
#include "foundations/extensions/ListExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTNotificationRequestCodes.h"
#include "services/notifications/cardgame/TBXNotificationManager.h"
#include "ui/controls/toasts/KVTToastConfig.h"
#include "ui/controls/toasts/KVTToastManager.h"

namespace TBX::DynamicEvent::TimedTourney {

using KVT::Common::KVTLogger;
using KVT::System::DateTime;
using Config = TBXDynamicEventCollectionConfiguration;
using LocTBX = KVT::Content::LocKey::TBX;

namespace {

// Placement 0 is stored under "NUM_0". The prefix has to stay in step with the "NUM_#" row below,
// which holds the limits for these keys.
std::string PlacementKey(std::size_t index) {
    return "NUM_" + std::to_string(index);
}

// The start popup's count, the rewards collected for each placement (far
// fewer than these), the last placement rewarded (-1: none; else one of the
// three placements) and two dates.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXTimedTourneyManager",
    {{TBXTimedTourneyManager::KEY_NUM_TIMES_START_POPUP_AUTO_SHOWN, 0, 1000000},
     {"NUM_#", 0, 1000000000},
     {TBXTimedTourneyManager::KEY_LAST_PLACEMENT, -1, 2},
     {TBXTimedTourneyManager::KEY_RECENT_AUTO_POPUP_DATE, KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks, true},
     {TBXTimedTourneyManager::KEY_MOST_RECENT_DATE, KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks, true}}};

// A default-built date stands for "never", which is also the fallback for a date missing from
// storage.
bool IsSet(DateTime date) {
    return date != DateTime();
}

KVT::Common::KVTIGameLogicBase* GameLogic() {
    auto* gameManager = KVT::Common::KVTIGameManagerBase::instance();
    return gameManager ? gameManager->gameLogicBase() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Slot operations

void TBXTimedTourneyManager::UnloadLeaguesAvatarsAndRedrawSeats() {
    auto* assets = TBX::Assets::TBXAssetBundleAssetManager::instance();
    // Without the asset manager nothing is unloaded, so the seats need no redraw either.
    if (!assets) return;
    assets->UnloadAllLeaguesAvatarAssets();
    // The service pointer has the interface's type; if another implementation is registered, the
    // cast gives null and the redraw is skipped.
    if (auto* leagues = dynamic_cast<TBX::Leagues::TBXLeaguesManager*>(
            TBX::Leagues::TBXILeaguesManager::instance()))
        leagues->RefreshAllAvatars();
}

void TBXTimedTourneyManager::DoFirstUpdate() {
    TBXDynamicEventManagerBase::DoFirstUpdate();
    // The leagues' dynamic difficulty asks the registered tournament, while
    // there is one, for its games' level adjustment.
    auto* leagues = dynamic_cast<TBX::Leagues::TBXLeaguesManager*>(
        TBX::Leagues::TBXILeaguesManager::instance());
    if (auto* difficulty = leagues ? leagues->GetDynamicDifficultyManager() : nullptr)
        difficulty->tournamentDifficultyTierAdjustment = [](std::int32_t level) {
            // Looked up on each call instead of capturing this, so the stored callback holds no
            // pointer to this manager.
            const auto* tournament = TBXTimedTourneyManager::instance();
            return tournament ? tournament->GetDifficultyTierAdjustment(level) : 0;
        };
    // Asks for a daily reset at hour 0 and a reset period of 4 hours. When the schedule already
    // has these values the call changes nothing.
    if (!suppressChangingSchedules()) TryChangeUpcomingSchedule(0, 4);
}

// Writes the keys that LoadMyData reads back, so a new field has to be added to both methods.
void TBXTimedTourneyManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    TBXDynamicEventManagerBase::SaveMyData(writer);
    writer.SetInt(KEY_NUM_TIMES_START_POPUP_AUTO_SHOWN, numTimesStartPopupAutoShown);
    writer.SetDateTime(KEY_RECENT_AUTO_POPUP_DATE, recentAutoPopupDate);
    writer.SetBool(KEY_HAS_EVER_VIEWED_EVENT_HUB, hasEverViewedEventHub);
    writer.SetBool(KEY_PLAY_BADGE_REENGAGEMENT, isBadgingPlayMenuForReEngagement);
    for (std::size_t i = 0; i < collectedRewardsPerPlacement.size(); ++i)
        writer.SetInt(PlacementKey(i), collectedRewardsPerPlacement[i]);
    writer.SetBool(KEY_HAS_SEEN_ANNOUNCE, hasSeenAnnouncementPopup);
    writer.SetInt(KEY_LAST_PLACEMENT, lastRewardPlacement);
    writer.SetDateTime(KEY_MOST_RECENT_DATE, mostRecentTournamentCompletion);
    schedule().SaveMyData(writer);
    // The suspended game goes into the same writer as the manager's own values, and only when a
    // store for it is set.
    if (suspendedTournamentGame) suspendedTournamentGame->SaveMyData(writer);
}

// A missing key gives the state of a new player: zero counts, unset dates, false flags and no last
// placement.
void TBXTimedTourneyManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    TBXDynamicEventManagerBase::LoadMyData(reader);
    numTimesStartPopupAutoShown =
        kStoredKeys.Clamp(KEY_NUM_TIMES_START_POPUP_AUTO_SHOWN,
                          reader.GetInt(KEY_NUM_TIMES_START_POPUP_AUTO_SHOWN, 0));
    recentAutoPopupDate = kStoredKeys.ClampDate(
        KEY_RECENT_AUTO_POPUP_DATE, reader.GetDateTime(KEY_RECENT_AUTO_POPUP_DATE, DateTime()),
        DateTime());
    hasEverViewedEventHub = reader.GetBool(KEY_HAS_EVER_VIEWED_EVENT_HUB, false);
    isBadgingPlayMenuForReEngagement = reader.GetBool(KEY_PLAY_BADGE_REENGAGEMENT, false);
    // The table keeps each count between 0 and 1000000000, so a damaged value cannot make it
    // negative, and later increments stay far from the integer limit.
    for (std::size_t i = 0; i < collectedRewardsPerPlacement.size(); ++i)
        collectedRewardsPerPlacement[i] =
            kStoredKeys.Clamp(PlacementKey(i), reader.GetInt(PlacementKey(i), 0));
    hasSeenAnnouncementPopup = reader.GetBool(KEY_HAS_SEEN_ANNOUNCE, false);
    // A placement out of the three is refused aloud: none.
    const std::int32_t placement = reader.GetInt(KEY_LAST_PLACEMENT, -1);
    // Replaced by -1 and not clamped, because clamping a stored 7 to the range would give 2 and
    // claim a placement that was never rewarded.
    lastRewardPlacement = kStoredKeys.InRange(KEY_LAST_PLACEMENT, placement) ? placement : -1;
    mostRecentTournamentCompletion = kStoredKeys.ClampDate(
        KEY_MOST_RECENT_DATE, reader.GetDateTime(KEY_MOST_RECENT_DATE, DateTime()), DateTime());
    schedule().LoadMyData(reader);
    if (suspendedTournamentGame) suspendedTournamentGame->LoadMyData(reader);
}

// Clears the reward history. The automatic popup's count and date, the hub-viewed flag and the
// play-menu badge are not touched here, so the announcement does not start over because of these
// lines.
void TBXTimedTourneyManager::Reset() {
    TBXDynamicEventManagerBase::Reset();
    collectedRewardsPerPlacement = {0, 0, 0};
    hasSeenAnnouncementPopup = false;
    lastRewardPlacement = -1;
    mostRecentTournamentCompletion = DateTime();
}

bool TBXTimedTourneyManager::HasSeenEventsAtLeastOnce() const {
    // An event in either slot counts, and so does the completion date, which remains after the
    // finished event has been removed.
    return finishedEvent() || IsSet(mostRecentTournamentCompletion) || activeEvent();
}

// A finished event blocks as well, because focusedEvent falls back to it. The next tournament
// waits until both slots are empty.
bool TBXTimedTourneyManager::IsAnyEventBlockingActivationOfNewEvent() const {
    return TBXDynamicEventManagerBase::IsAnyEventBlockingActivationOfNewEvent() ||
           focusedEvent() != nullptr;
}

TBXDynamicEventDefinitionBase* TBXTimedTourneyManager::AttemptToFindEventToBeActivated(
    DateTime now, DateTime& start, DateTime& end) {
    const auto finished = finishedEventOfKind();
    // A finished tournament holds back the next one until its expiration date; at exactly that
    // moment the search may go ahead.
    if (IsUserEligibleToActivateANewEventOfType() &&
        (!finished || now >= finished->GetExpirationDate()))
        return TBXDynamicEventManagerBase::AttemptToFindEventToBeActivated(now, start, end);
    // Both dates are cleared so that the caller cannot pick up old values when there is no event.
    start = end = DateTime();
    return nullptr;
}

// Does nothing without a saved game. The forfeit goes into the bracket before the data is deleted,
// so the abandoned match does not stay open. With a null instance there is no bracket to update
// and the game is only deleted.
void TBXTimedTourneyManager::ForfeitAndDeleteSuspendedGame(const InstancePtr& instance) {
    if (!HasSuspendedTournamentGameSaved()) return;
    if (instance) instance->ForfeitCurrentMatch();
    DeleteSuspendedTournamentGame();
}

void TBXTimedTourneyManager::FinishEvent(const TBXDynamicEventManagerCore::InstancePtr& instance) {
    // The cast is unchecked, so every instance handed to this manager must be a tournament
    // instance.
    auto tournament = std::static_pointer_cast<TBXTimedTourneyEventInstance>(instance);
    auto& archive = tournament->progressArchive();
    // Decided before the forfeit at the end of this method. That forfeit can change the bracket,
    // and a tournament cut short could then look completed and miss its expiration popup.
    if (archive.didEnterAnyTournamentGame && !archive.IsCompleted())
        needsToShowExpirationPopup = true;
    TBXDynamicEventManagerBase::FinishEvent(instance);
    archive.needsToSeeStatsInFlow = true;
    ForfeitAndDeleteSuspendedGame(tournament);
}

void TBXTimedTourneyManager::RemoveFinishedEvent() {
    const auto finished = finishedEventOfKind();
    // The forfeit comes first because the award below is taken from the projected placement, which
    // should already include the abandoned match.
    ForfeitAndDeleteSuspendedGame(finished);
    // A tournament that the player never entered leaves neither an award nor a completion date.
    if (finished && finished->progressArchive().didEnterAnyTournamentGame) {
        AddAwardForPlacement(finished->progressArchive().GetProjectedAwardPlacement());
        // This is the event's scheduled start, not the time of its removal.
        // IsEngagingWithPastEvents later compares the calendar day of this date.
        mostRecentTournamentCompletion = finished->progressArchive().scheduledStartDate;
    }
    TBXDynamicEventManagerBase::RemoveFinishedEvent();
}

// Placements count from 0, the win. With three counters, -1 and 3 are both rejected and change
// nothing. An accepted placement is counted and also remembered as the latest one, which later
// selects the reminder text.
bool TBXTimedTourneyManager::AddAwardForPlacement(std::int32_t placement) {
    if (placement < 0 || static_cast<std::size_t>(placement) >= collectedRewardsPerPlacement.size())
        return false;
    lastRewardPlacement = placement;
    ++collectedRewardsPerPlacement[static_cast<std::size_t>(placement)];
    return true;
}

bool TBXTimedTourneyManager::ShouldBadgeToolbarPlayButton() const {
    // The second flag is set when the player puts off the announcement or when the toast's
    // callback runs.
    return !hasEverViewedEventHub || isBadgingPlayMenuForReEngagement;
}

bool TBXTimedTourneyManager::ShouldBadgePlayMenuEntry() const {
    if (ShouldBadgeToolbarPlayButton()) return true;
    const auto active = activeEventOfKind();
    // The menu entry has one case more than the toolbar button: a player with a tournament from
    // today or yesterday who has not opened the hub of the current one.
    return active && !active->progressArchive().hasViewedEventHub && IsEngagingWithPastEvents();
}

KVT::Content::LocString TBXTimedTourneyManager::GetEventScheduleTitle() const {
    const auto& definition = schedule().eventDefinition;
    return definition ? definition->titleText : KVT::Content::LocString();
}

void TBXTimedTourneyManager::PopulatePlayerData(KVT::Common::KVTPlayerData& data) {
    // Both totals include the focused event's result, so they can be ahead of the stored counts.
    data["stat_total_tournament_won"] = GetNumberOfTournamentWins();
    data["stat_total_tournament_loss"] = GetNumberOfTournamentLosses();
    if (auto* leagues = TBX::Leagues::TBXILeaguesManager::instance()) {
        TBX::Leagues::RequestedBotRequirements requirements;
        requirements.botSource =
            TBX::Leagues::RequestedBotRequirements::BotSource::DAILY_TOURNAMENT;
        data["parameter_tournament_difficulty"] =
            leagues->GetCurrentBotDifficultyLevel(requirements);
    }
}

// Index 0 gives "tbx_tourn_award0". These names belong to the restore parameters and differ from
// the "NUM_0" keys of the saved data.
std::string TBXTimedTourneyManager::restorePlacementKeyForIndex(std::size_t index) {
    return "tbx_tourn_award" + std::to_string(index);
}

// Restoring can only raise a count: with 5 held, a restored 3 is ignored and an 8 replaces it.
// Running the same restore twice therefore changes nothing the second time. The result is true
// when at least one count rose.
bool TBXTimedTourneyManager::HandleMultiRestoreParameters(const Parameters& parameters) {
    bool restored = false;
    for (std::size_t i = 0; i < collectedRewardsPerPlacement.size(); ++i) {
        auto found = parameters.find(restorePlacementKeyForIndex(i));
        if (found == parameters.end()) continue;
        const std::string& text = found->second;
        std::int32_t count = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        // from_chars stops at the first character that does not fit without reporting an error, so
        // the end check is what refuses "12x". Empty text and numbers too large for 32 bits come
        // back as an error. A refused entry does not stop the other placements.
        if (error != std::errc() || end != text.data() + text.size()) {
            KVTLogger::LogErrorFormat(
                "TBX Timed Tourney Restore: placement count (idx {0}) is not an integer", i);
            continue;
        }
        if (count > 0 && count > collectedRewardsPerPlacement[i]) {
            collectedRewardsPerPlacement[i] = count;
            restored = true;
        }
    }
    return restored;
}

// ---------------------------------------------------------------------------------------
// Tournament-game queries

TBXTimedTourneyManager::InstancePtr TBXTimedTourneyManager::focusedEvent() const {
    // The active event wins when both slots are filled. The result is null when both are empty, so
    // each caller has to test it.
    if (auto active = activeEventOfKind()) return active;
    return finishedEventOfKind();
}

// Looks only at the type of the current deal, so a completed tournament game still counts here
// while it remains the current deal.
bool TBXTimedTourneyManager::IsCurrentDealTournamentGame() {
    auto* logic = GameLogic();
    const auto* deal = logic ? logic->currentDeal() : nullptr;
    return deal && deal->type == KVT::Common::KVTDealBase::Type::TimedTourneyGame;
}

bool TBXTimedTourneyManager::IsTournamentGameActive() {
    // The game logic's seam reports a game in progress; a completed game is
    // not in progress.
    return IsCurrentDealTournamentGame() && GameLogic()->IsGameInProgress();
}

std::int32_t TBXTimedTourneyManager::GetDifficultyTierAdjustment(std::int32_t currentLevel) const {
    const auto focused = focusedEvent();
    if (!focused) return 0;
    // Tournament games play one tier higher, plus one for each stage won, up to the last tier, and
    // the result is the difference to currentLevel. With 10 tiers, level 3 and one stage won,
    // raised is 5 and the result is 2. At level 9, raised is 11, is cut to 9 and the result is 0.
    const std::int32_t raised = currentLevel + focused->progressArchive().numberOfStagesWon + 1;
    return std::min(raised, GetNumberOfLeaguesTierDefinitions() - 1) - currentLevel;
}

std::int32_t TBXTimedTourneyManager::GetTournamentPoints(std::int32_t placement,
                                                         std::int32_t originalPoints) const {
    // Outside a tournament game the points pass through unchanged, negative ones included. Inside
    // one they cannot fall below zero, so -5 becomes 0.
    if (!IsCurrentDealTournamentGame()) return originalPoints;
    const std::int32_t points = std::max(originalPoints, 0);
    const auto focused = focusedEvent();
    // Doubling needs the setting, a won tournament and a placement at or below the threshold, so
    // 30 points become 60. The winner is read from the archive, so the final has to be recorded
    // there before the points are asked for.
    if (doubleLeaguesPointsForFinalMatch() && focused &&
        focused->progressArchive().IsTournamentWinner() &&
        placement <= _GetTournamentPoints_tournamentWinnerThreshold())
        return points * 2;
    return points;
}

bool TBXTimedTourneyManager::IsACurrentTournamentWinner(
    const TBX::Leagues::TBXLeaguesParticipantDefinition& participant) const {
    const auto focused = focusedEvent();
    // False once the event has left both slots, since the answer comes from the focused event's
    // archive.
    return focused && focused->progressArchive().IsTournamentWinner(participant);
}

namespace {
// Holds nothing: each answer asks the manager registered at that moment.
class RegisteredWinners final : public TBX::Leagues::TBXICurrentTournamentWinners {
public:
    bool IsACurrentTournamentWinner(
        const TBX::Leagues::TBXLeaguesParticipantDefinition& participant) const override {
        const auto* manager = TBXTimedTourneyManager::instance();
        return manager && manager->IsACurrentTournamentWinner(participant);
    }
};
}  // namespace

const TBX::Leagues::TBXICurrentTournamentWinners&
TBXTimedTourneyManager::RegisteredTournamentWinners() {
    // Built on first use and kept until the program ends, so the returned reference outlives each
    // tournament manager that gets registered.
    static const RegisteredWinners winners;
    return winners;
}

std::int32_t TBXTimedTourneyManager::GetNumberOfTournamentWins() const {
    const auto focused = focusedEvent();
    // Adds a win that is not yet in the stored counts. With 4 stored and a projected placement of
    // 0 the answer is 5; when the event is removed the stored count becomes 5 and the extra one
    // goes away, so the total does not jump.
    return collectedRewardsPerPlacement[0] +
           (focused && focused->progressArchive().GetProjectedAwardPlacement() == 0 ? 1 : 0);
}

std::int32_t TBXTimedTourneyManager::GetNumberOfTournamentLosses() const {
    std::int32_t losses = 0;
    // Starts at 1 because index 0 holds the wins.
    for (std::size_t i = 1; i < collectedRewardsPerPlacement.size(); ++i)
        losses += collectedRewardsPerPlacement[i];
    const auto focused = focusedEvent();
    // An open bracket is not a loss yet. With counts of 4, 2 and 3 and a completed, lost
    // tournament in focus, the result is 2 + 3 + 1 = 6.
    if (focused && focused->progressArchive().IsCompleted() &&
        !focused->progressArchive().IsTournamentWinner())
        ++losses;
    return losses;
}

// Counts the rewards at this placement or a better one. With counts of 4, 2 and 3 and no focused
// event, index 1 gives 6 and index 2 gives 9. An index past the end also gives 9, and a negative
// one gives 0.
std::int32_t TBXTimedTourneyManager::GetSummationOfRewardsAtIndex(std::int32_t index) const {
    std::int32_t sum = 0;
    const auto last = std::min<std::int32_t>(
        index, static_cast<std::int32_t>(collectedRewardsPerPlacement.size()) - 1);
    for (std::int32_t i = 0; i <= last; ++i)
        sum += collectedRewardsPerPlacement[static_cast<std::size_t>(i)];
    const auto focused = focusedEvent();
    if (focused) {
        const auto placement = focused->progressArchive().GetProjectedAwardPlacement();
        // The focused event adds one only if it has a placement and that placement is within the
        // range asked for; a negative value means there is none to count.
        if (placement >= 0 && index >= placement) ++sum;
    }
    return sum;
}

const TBXTimedTourneyAudioHooks& TBXTimedTourneyManager::GetAudioHooks() const {
    // Gives the function something to refer to when the schedule has no definition; its hooks are
    // all empty and so play nothing.
    static const TBXTimedTourneyAudioHooks none;
    const auto& definition = schedule().eventDefinition;
    return definition ? definition->tourneyAudioHooks : none;
}

// ---------------------------------------------------------------------------------------
// Game-layer operations

void TBXTimedTourneyManager::OnTimedTourneyGameCompleted(bool didWin) {
    const auto focused = focusedEvent();
    if (!focused) return;
    // Keeps the event from leaving the finished slot until its result has been shown, because
    // IsEventReadyToBeRemovedFromFinishedEvents tests this flag.
    focused->isViewingCompletionOfEventThisSession = true;
    focused->progressArchive().RecordUserMatch(didWin, KVT::Extensions::defaultRandom());
}

void TBXTimedTourneyManager::SuspendTournamentGame(
    const TBX::Leagues::TBXSuspendedGame::GameData& data) {
    if (suspendedTournamentGame) suspendedTournamentGame->SuspendCurrentGame(data);
}

TBX::Leagues::TBXSuspendedGame::GameData TBXTimedTourneyManager::ResumeCurrentTournamentGame() {
    // Without a store for suspended games the caller gets default-built data, not an error.
    return suspendedTournamentGame ? suspendedTournamentGame->ResumeCurrentGame()
                                   : TBX::Leagues::TBXSuspendedGame::GameData();
}

void TBXTimedTourneyManager::DeleteSuspendedTournamentGame() {
    if (suspendedTournamentGame) suspendedTournamentGame->DeleteData();
}

void TBXTimedTourneyManager::ResumeTournamentGame() {
    // Only the active event can be continued; a tournament in the finished slot deals no more
    // games.
    const auto active = activeEventOfKind();
    if (!active) return;
    if (IsTournamentGameActive()) return;
    // With nothing saved, the round is dealt afresh instead of being restored.
    if (!HasSuspendedTournamentGameSaved()) {
        active->DealNewLeaguesRound();
        return;
    }
    // Restoring the stored game is the game logic's business.
    if (auto* logic = dynamic_cast<TBXITimedTourneySuspendGameLogic*>(GameLogic()))
        logic->ResumeSuspendedTournamentGame();
}

// Ends a tournament game whose event has run out. True means that the given deal was a tournament
// game and was cancelled. A saved game can be forfeited and deleted even though the answer is
// false, when the deal is null or of another type.
bool TBXTimedTourneyManager::AttemptToAutoExpireActiveTournamentGame(
    const KVT::Common::KVTDealBase* deal) {
    const auto focused = focusedEvent();
    const DateTime now = Config::CurrentServerTime();
    // Without a focused event the time checks are skipped, so a saved or running tournament game
    // that has no event behind it is cleaned up at once.
    if (focused) {
        const auto& archive = focused->progressArchive();
        // The same rule as MayLeaveSlot in the event: an untrusted clock may not expire a
        // tournament unless its end was seen before.
        if (!Config::IsCurrentServerTimeTrusted() && !archive.didPreviouslyReachEndOfExpirationTime)
            return false;
        if (now < focused->GetExpirationDate()) return false;
    }
    if (HasSuspendedTournamentGameSaved()) {
        if (focused) focused->ForfeitCurrentMatch();
        DeleteSuspendedTournamentGame();
    }
    if (!deal || deal->type != KVT::Common::KVTDealBase::Type::TimedTourneyGame) return false;
    if (focused) {
        // A completed bracket has no open match to lose, so the deal is cancelled without a
        // forfeit and without asking for the expiration popup.
        if (focused->progressArchive().IsCompleted()) {
            CancelAndCleanupActiveTournamentGame();
            return true;
        }
        focused->ForfeitCurrentMatch();
    }
    CancelAndCleanupActiveTournamentGame();
    needsToShowExpirationPopup = true;
    return true;
}

void TBXTimedTourneyManager::ShowEventScreen(const std::string& entryPoint,
                                             std::function<void()> onComplete) {
    // With no event in focus nothing opens, and onComplete is not called.
    if (const auto focused = focusedEvent())
        focused->ShowEventScreen(entryPoint, std::move(onComplete), nullptr, false);
}

void TBXTimedTourneyManager::AddEventEntryPointToAnalytics(
    TBXAnalyticsParameters& parameters) const {
    const auto focused = focusedEvent();
    if (IsCurrentDealTournamentGame() && focused)
        parameters["parameter_tournament_entry_point"] =
            focused->progressArchive().lastGameEntryPoint;
}

bool TBXTimedTourneyManager::HasTimePassedForReminder(DateTime lastDate, int days) {
    // The comparison is strict. With 2 days and a last date of Monday 10:00, Wednesday 10:00 is
    // still too early and the next moment is not.
    return Config::CurrentServerTime() > lastDate.AddDays(days);
}

// Does not ask whether an event is active. AttemptToDoDynamicEventActionsWhileLeaguesHubIsOpen
// repeats these limits and adds that test, so a changed limit has to be changed in both.
bool TBXTimedTourneyManager::ShouldAutoShowAnnouncement() const {
    return !hasEverViewedEventHub && numTimesStartPopupAutoShown < MAX_TIMES_AUTO_POPUP &&
           HasTimePassedForReminder(recentAutoPopupDate, MIN_DAYS_BETWEEN_AUTO_POPUP);
}

// The count and the date change together because the limit on showings reads one and the waiting
// time reads the other.
void TBXTimedTourneyManager::MarkAnnouncementPopupShown() {
    ++numTimesStartPopupAutoShown;
    recentAutoPopupDate = Config::CurrentServerTime();
}

void TBXTimedTourneyManager::TryChangeUpcomingSchedule(std::int32_t hour, std::int32_t period) {
    // Hour and period must both lie between 0 and 23. Other values, and requests made while
    // schedule changes are suppressed, are dropped without a log line.
    if (suppressChangingSchedules() || hour < 0 || hour > 23 || period < 0 || period > 23) return;
    auto& daily = schedule();
    // Only a real difference is passed on, so the request that DoFirstUpdate makes leaves a
    // schedule with the same values alone.
    if (hour != daily.currentSchedule.dailyResetHour ||
        period != daily.currentSchedule.resetPeriodInHours)
        daily.ChangeCurrentSchedule(Config::CurrentServerTime(), hour, period);
}

void TBXTimedTourneyManager::PrepareCustomizationForTournamentGameIfNeeded() {
    using KVT::Common::KVTGameLogic;
    auto* logic = dynamic_cast<KVTGameLogic*>(GameLogic());
    if (!logic) return;
    // The logic's current choices, read back through its own storage form.
    KVT::Common::KVTDictionaryStorage current;
    logic->SaveCustomizationData(current);
    // A background that does not load leaves the present one in place, and the cards are still
    // updated.
    if (auto background = logic->LoadBackground(KVTGameLogic::CURRENT_BACKGROUND_CHOICE, current))
        logic->ChangeBackground(background);
    logic->ChangeCardVisuals(
        logic->LoadCardFace(KVTGameLogic::CURRENT_CARD_FACE_CHOICE, current, true),
        logic->LoadCardBack(KVTGameLogic::CURRENT_CARD_BACK_CHOICE, current, false), false);
}

void TBXTimedTourneyManager::ResetScheduleToDefault() {
    schedule().ResetCurrentScheduleToOriginalValues(Config::CurrentServerTime());
}

bool TBXTimedTourneyManager::IsEngagingWithPastEvents() const {
    if (!IsSet(mostRecentTournamentCompletion)) return false;
    const DateTime today = Config::CurrentServerTime().Date();
    const DateTime day = mostRecentTournamentCompletion.Date();
    // Compares calendar days and not spans of 24 hours. On Wednesday at 00:10 a tournament that
    // started on Tuesday at 00:00 counts, while one from Monday at 23:00 does not.
    return day == today || day == today.AddDays(-1);
}

// ---------------------------------------------------------------------------------------
// Announcement, toast and reminders

bool TBXTimedTourneyManager::AttemptToDoDynamicEventActionsWhileLeaguesHubIsOpen(
    std::function<void()> onContinueHubAnimations,
    const TBXLeaguesAnimationConditions& previousConditions, int currentActionDepth) {
    // The shared actions go first, and if one of them takes over, the announcement is not tried in
    // this call.
    if (TBXDynamicEventManagerBase::AttemptToDoDynamicEventActionsWhileLeaguesHubIsOpen(
            onContinueHubAnimations, previousConditions, currentActionDepth))
        return true;
    const auto active = activeEventOfKind();
    if (!active || hasEverViewedEventHub || numTimesStartPopupAutoShown >= MAX_TIMES_AUTO_POPUP ||
        !HasTimePassedForReminder(recentAutoPopupDate, MIN_DAYS_BETWEEN_AUTO_POPUP) ||
        !IsUserEligibleToActivateANewEventOfType())
        return false;
    MarkAnnouncementPopupShown();
    // This choice leads away from the hub, so the hub is closed and onContinueHubAnimations is not
    // called. onTryLater does call it, because the player stays in the hub.
    auto onLetsGo = [this] {
        auto* leagues = dynamic_cast<TBX::Leagues::TBXLeaguesManager*>(
            TBX::Leagues::TBXILeaguesManager::instance());
        if (auto* screens = leagues ? leagues->GetUIManager() : nullptr)
            screens->DimissLeaguesHubUI(false);
        ShowEventScreen(TBXTimedTourneyEventDefinition::ENTRY_POINT_LOCATION_ANNOUNCEMENT_LEAGUES,
                        nullptr);
    };
    auto onTryLater = [this, onContinueHubAnimations] {
        // Putting the tournament off keeps a badge on the play menu as a reminder. It also holds
        // back the toast, which tests the same flag.
        isBadgingPlayMenuForReEngagement = true;
        if (playMenu.refreshPlayMenuBadges) playMenu.refreshPlayMenuBadges();
        if (onContinueHubAnimations) onContinueHubAnimations();
    };
    if (!ShowAnnouncementPopup(active, onLetsGo, onTryLater)) {
        // Nothing to wait for without a popup: the hub goes on.
        return false;
    }
    return true;
}

bool TBXTimedTourneyManager::ShouldShowNewTTOAvailableToast() const {
    const auto active = activeEventOfKind();
    if (!active) return false;
    const auto& archive = active->progressArchive();
    // Meant for a player with a tournament from today or yesterday who has not yet opened this
    // one. The badge flag rules the toast out because the toast's own callback sets it, as does
    // putting off the announcement.
    return !archive.hasViewedEventHub && !archive.IsCompleted() && !archive.didShowAvailableToast &&
           !isBadgingPlayMenuForReEngagement && IsEngagingWithPastEvents();
}

void TBXTimedTourneyManager::AttemptToShowAnyRelevantToasts() {
    TBXDynamicEventManagerBase::AttemptToShowAnyRelevantToasts();
    if (ShouldShowNewTTOAvailableToast()) ShowNewTTOAvailableToast();
}

void TBXTimedTourneyManager::ShowNewTTOAvailableToast() {
    const auto active = activeEventOfKind();
    auto* toasts = KVT::UI::KVTToastManager::instance();
    if (!active || !toasts) return;
    // The toast may wait in the queue, so its callback holds the event weakly. If the event is
    // gone by then, only the badge is updated.
    std::weak_ptr<TBXTimedTourneyEventInstance> shown = active;
    auto config = std::make_shared<KVT::UI::KVTToastConfig>(
        KVT::Content::LocString(LocTBX::NEW_TTO_AVAILABLE_TOAST).Get(), KVT::UI::ToastImages::None,
        4.0f, nullptr,
        [this, shown] {
            // Marked in the callback and not when the toast is queued, so until it runs the event
            // does not count as announced.
            if (auto tournament = shown.lock())
                tournament->progressArchive().didShowAvailableToast = true;
            isBadgingPlayMenuForReEngagement = true;
            if (playMenu.refreshPlayMenuBadges) playMenu.refreshPlayMenuBadges();
        },
        true, [] {});
    config->canBeDismissedEarly = false;
    toasts->EnqueueToast(KVT::UI::KVTToastManager::ToastType::TimedTourneyAvailable, config);
}

void TBXTimedTourneyManager::AddEventNotifications(
    std::vector<KVT::Common::KVTNotification>& list) {
    TBXDynamicEventManagerBase::AddEventNotifications(list);
    // While a tournament game is running, the active event adds its own continue reminder instead.
    if (IsTournamentGameActive()) return;
    const auto focused = focusedEvent();
    // Goes on only for players with a recent tournament or with a completed one still in focus.
    if (!IsEngagingWithPastEvents() && !(focused && focused->progressArchive().IsCompleted()))
        return;
    // With no placement rewarded so far, neither the "won" nor the "lost" texts would be true.
    if (lastRewardPlacement == -1) return;
    const bool won = lastRewardPlacement == 0;
    static constexpr LocTBX wonTexts[] = {LocTBX::TBX_TTO_NOTIFICATION_PREVIOUSLY_WON_1,
                                          LocTBX::TBX_TTO_NOTIFICATION_PREVIOUSLY_WON_2,
                                          LocTBX::TBX_TTO_NOTIFICATION_PREVIOUSLY_WON_3};
    static constexpr LocTBX lostTexts[] = {LocTBX::TBX_TTO_NOTIFICATION_PREVIOUSLY_LOST_1,
                                           LocTBX::TBX_TTO_NOTIFICATION_PREVIOUSLY_LOST_2,
                                           LocTBX::TBX_TTO_NOTIFICATION_PREVIOUSLY_LOST_3};
    // The number indexes whichever of the two arrays is chosen, so both need the same three
    // entries, and the bounds here must change with their length.
    const auto pick = KVT::Extensions::defaultRandom().Next(0, 3);
    const auto key = (won ? wonTexts : lostTexts)[pick];
    const auto code = won ? KVT::Common::KVTRequestCodes::TimedTourneyStartedPreviouslyWon
                          : KVT::Common::KVTRequestCodes::TimedTourneyStartedPreviouslyLost;
    // Nine o'clock on the next calendar day in server time, however late it is now: built on
    // Monday at 23:30 it fires after 9.5 hours, built on Monday at 08:00 after 25.
    const DateTime fireTime = Config::CurrentServerTime().Date().AddDays(1).AddHours(9);
    list.push_back(TBX::Notifications::TBXNotificationManager::GenerateNotification(
        static_cast<std::int32_t>(code), NOTIFICATION_FLAG, "DynamicEventsNotificationChannelID",
        "", KVT::Content::LocString(key).Get(), "", fireTime, ""));
}

}  // namespace TBX::DynamicEvent::TimedTourney
