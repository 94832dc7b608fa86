// The special opponent's hub steps: the announcement, its row on the
// leaderboard, its place in the next match, its leaving, the match bought
// with a video, and the events of leagues games.
#include <algorithm>

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "competition/leagues/champions/TBXLeaguesChampionsPromotionZoneLogic.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTRewardedAdEventParams.h"
#include "meta/rewards/TBXVisualCustomizationReward.h"

namespace TBX::Leagues {

using Config = TBXSpecialOpponentSystemConfiguration;
using KVT::Common::KVTLogger;

namespace {

// Used both as the reach of the search for a row to replace and as the distance beyond which the
// opponent counts as far from the user, so a newly placed opponent is not at once judged too far
// away.
constexpr std::int32_t kRange = Config::SPECIAL_OPPONENT_REPLACEMENT_CANDIDATE_INDEX_RANGE_AMOUNT;

}  // namespace

// --- Hub steps --------------------------------------------------------------------------------

bool TBXSpecialOpponentManager::AttemptToDoSpecialOpponentActionsBeforeOpeningHub(
    std::function<void()> /*callIfSwizzleOpening*/) {
    // The move runs first because it takes the row out and puts it back itself. Removal then comes
    // before adding, so an opponent whose time is up is not given a fresh row just to lose it in
    // the same pass.
    AttemptToMoveSpecialOpponentCloserToAppUser();
    AttemptToSetSpecialOpponentRewardsTrack();
    AttemptToRemoveSpecialOpponent();
    AttemptToAddSpecialOpponentToLeaguesLeaderboard();
    AttemptToUpdateSpecialOpponentDay();
    return false;
}

// Repeats the upkeep steps except the move towards the user, which happens only before the hub
// opens, then tries the popups one at a time. A true result means the continuation has been handed
// over, so the caller must not run it as well.
bool TBXSpecialOpponentManager::AttemptToDoSpecialOpponentActionsWhileHubIsOpen(
    std::function<void()> onContinueHubAnimations, int /*previousConditions*/,
    int currentActionDepth) {
    AttemptToSetSpecialOpponentRewardsTrack();
    AttemptToRemoveSpecialOpponent();
    AttemptToAddSpecialOpponentToLeaguesLeaderboard();
    AttemptToUpdateSpecialOpponentDay();
    // Runs after the leaderboard step because the seat in the match is filled with the opponent's
    // existing row, and without a row this step gives up.
    AttemptToAddSpecialOpponentToNextLeaguesMatch();
    // The first step that reports true ends the chain, so two popups never compete for the same
    // continuation.
    if (AttemptToAnnounceNewSpecialOpponent(onContinueHubAnimations, currentActionDepth))
        return true;
    if (AttemptToShowSpecialOpponentRewardsEarned(false, onContinueHubAnimations)) return true;
    return AttemptToShowRewardsEarnedForAnyRetroactiveOpponents(false, onContinueHubAnimations);
}

// Rewrites the track name on each pass, so a changed name also reaches an opponent that is already
// running. True means an opponent is active, not that the name changed.
bool TBXSpecialOpponentManager::AttemptToSetSpecialOpponentRewardsTrack() {
    auto* archive = GetActiveSpecialOpponentProgressArchive();
    if (archive == nullptr) return false;
    archive->selectedRewardsTrack = newOpponentRewardTrackName();
    return true;
}

// Without the required server time the day is left as it is, and a later hub pass tries again. The
// archive itself decides whether a new day has begun.
bool TBXSpecialOpponentManager::AttemptToUpdateSpecialOpponentDay() {
    auto* archive = GetActiveSpecialOpponentProgressArchive();
    if (archive == nullptr || !Config::HasRequiredServerTimeAccess()) return false;
    return archive->AttemptToResetForNextDay();
}

// --- The announcement ---------------------------------------------------------------------------

bool TBXSpecialOpponentManager::AttemptToAnnounceNewSpecialOpponent(
    const std::function<void()>& onContinueHubAnimations, int currentActionDepth) {
    // These checks come before the rotation is touched, so a call that is refused here has no side
    // effects. A depth other than 0 means other hub actions already ran in this chain, and the
    // announcement waits for another occasion.
    if (!isUserEligibleToUnlockSpecialOpponents() || currentActionDepth != 0 ||
        !Config::HasRequiredServerTimeAccess() || IsGameInProgress() ||
        GetActiveSpecialOpponentProgressArchive() != nullptr ||
        IsSpecialOpponentInCurrentLeaguesTierLeaderboard())
        return false;
    // At most one opponent starts per cycle, even when the last one left early.
    const int month =
        Config::GetMonthOfConfiguredAppearanceWithCurrentTime(Config::FIFTEENTH_DAY_OF_THE_MONTH);
    const int year =
        Config::GetYearOfConfiguredAppearanceWithCurrentTime(Config::FIFTEENTH_DAY_OF_THE_MONTH);
    // The cycle begins at midnight on the 15th. If month is 3, an archive started on the 16th of
    // March blocks a new opponent, while one started in February does not.
    const KVT::System::DateTime cycleStart(year, month, Config::FIFTEENTH_DAY_OF_THE_MONTH);
    for (const auto& [id, archive] : specialOpponentProgressArchivesById)
        if (archive->startedForUserDate > cycleStart) return false;

    // The choice moves the month's rotation on, whether or not a place is
    // found for the opponent below.
    const auto chosen = configuration().FindSpecialOpponentConfigurationForCurrentTime(
        true, repeatingSpecialOpponentMonthlyIndexes);
    if (!chosen) return false;
    const std::int32_t k = chosen->UniqueId();
    const auto definition = configuration().GetConfigCorrespondingToUniqueID(k);
    if (!definition) return false;

    // Owns a newly made archive until the opponent has really got a place. Returning early
    // destroys it and leaves the map as it was. The raw pointer below stays valid after the later
    // move, because only ownership changes hands.
    std::unique_ptr<TBXSpecialOpponentProgressArchive> made;
    TBXSpecialOpponentProgressArchive* archive = GetSpecialOpponentProgressArchiveById(k);
    if (archive == nullptr) {
        made = definition->MakeProgressArchive(*this);
        archive = made.get();
    }
    // An opponent that returns keeps its archive object but starts again from zero wins and
    // grants. The cosmetics list is cleared before it is refilled, otherwise a second visit would
    // record the same keys twice.
    archive->totalWins = 0;
    archive->totalConsumablesGranted = 0;
    archive->cosmeticsPreviouslyEarnedForThisOpponent.clear();
    // Records customization rewards that are already unlocked at the start, so they can be told
    // apart from those earned during this visit.
    for (const auto& reward : archive->GetAvailableRewards())
        if (reward->rewardType == SpecialOpponentRewardType::CustomizationOption &&
            reward->IsOptionUnlocked())
            archive->cosmeticsPreviouslyEarnedForThisOpponent.push_back(
                reward->customizationOption->rewardKey());
    if (!archive->hasBeenSeenInGoalsTab && services_.updateGoalsButtonBadge)
        services_.updateGoalsButtonBadge();

    // With no row to replace, the opponent does not start: the active id is still unset, and an
    // archive made above goes away with its owner.
    TBXLeaguesParticipantData* place = FindLeaguesParticipantToReplace();
    if (place == nullptr) return false;
    place->OverrideParticipantWithReplacementDefinition(definition->participantDefinition);

    activeSpecialOpponentUniqueId = k;
    archive->startedForUserDate = Config::CurrentTime();
    archive->startedForUserVersion = services_.versionFull ? services_.versionFull() : "0.0.0";
    archive->selectedRewardsTrack = newOpponentRewardTrackName();
    // Must happen before the popup is shown, because the popup's body text looks the archive up by
    // id and would leave out the line about rewards if it found none.
    if (made) specialOpponentProgressArchivesById[k] = std::move(made);
    // The line-up was drawn before the row changed hands, so it is drawn again now that the
    // opponent is on the leaderboard.
    leagues_.GenerateNewNextMatchParticipants();
    ShowNewSpecialOpponentPopup(definition, onContinueHubAnimations,
                                "SO Announcement - " + definition->Name());
    return true;
}

// --- The leaderboard
// ------------------------------------------------------------------------------

TBXLeaguesParticipantData* TBXSpecialOpponentManager::FindLeaguesParticipantToReplace() {
    const auto* user = leagues_.GetHumanPlayerParticipantData();
    // Looks only above the user when there are enough rows there. With a range of 3 and ranks
    // counted from 1, a user at rank 4 has three rows above and searches only those, while a user
    // at rank 3 has two and searches both sides. A missing user row, or the champions tier with
    // its promotion zone, also means both sides.
    const bool lookOnlyAtAbove = !leagues_.IsInChampionsTierWithPromotionZone() &&
                                 user != nullptr && user->currentRankInTier > kRange;
    // The league hands out a read-only pointer, but the callers overwrite this row in place, hence
    // the cast. Null means that no row fits.
    return const_cast<TBXLeaguesParticipantData*>(
        leagues_.GetActiveParticipantWithinXPositionsOfAppUser(kRange, lookOnlyAtAbove, false));
}

// Does nothing when the opponent already has a row, so both hub passes can call it freely. It also
// restores the row when a move took the opponent out but found no new place.
bool TBXSpecialOpponentManager::AttemptToAddSpecialOpponentToLeaguesLeaderboard() {
    auto* archive = GetActiveSpecialOpponentProgressArchive();
    if (archive == nullptr || IsGameInProgress() ||
        IsSpecialOpponentInCurrentLeaguesTierLeaderboard() || !archive->specialOpponentConfig)
        return false;
    TBXLeaguesParticipantData* place = FindLeaguesParticipantToReplace();
    if (place == nullptr) return false;
    place->OverrideParticipantWithReplacementDefinition(
        archive->specialOpponentConfig->participantDefinition);
    // The row just overwritten may also be seated in the next match, which would bring the
    // opponent into it unasked. Drawing new players undoes that, and the step for the next match
    // seats the opponent when it is entitled to play.
    if (IsSpecialOpponentInActiveLeaguesPlayers()) leagues_.GenerateNewNextMatchParticipants();
    RefreshHubUI();
    return true;
}

bool TBXSpecialOpponentManager::AttemptToMoveSpecialOpponentCloserToAppUser() {
    auto* archive = GetActiveSpecialOpponentProgressArchive();
    const auto* row = GetSpecialOpponentInCurrentLeaguesTierLeaderboard();
    if (archive == nullptr || IsGameInProgress() || row == nullptr) return false;
    // Far from the user once a session, or near the champions promotion zone.
    const auto* champions = leagues_.GetChampionsManager();
    const auto* zone = champions && leagues_.IsInChampionsTierWithPromotionZone()
                           ? champions->GetPromotionZoneLogic()
                           : nullptr;
    // The session flag limits only the distance test. The promotion zone test below ignores it, so
    // an opponent near the zone can be moved again in the same session.
    const bool far = !archive->didMoveCloserToAppUserThisSession &&
                     leagues_.GetDistanceOfParticipantFromAppUser(*row) > kRange;
    if (!far && !(zone && zone->IsOpponentNearOrWithinOneGameFromThePromotionZone(*row)))
        return false;
    // The old row must be given back first, since adding refuses to work while the opponent is
    // still on the leaderboard.
    if (!AttemptToRemoveSpecialOpponentFromLeagues()) return false;
    archive->didMoveCloserToAppUserThisSession = true;
    // The result is not checked: if no place is free now, the ordinary add step later in the hub
    // pass tries again.
    AttemptToAddSpecialOpponentToLeaguesLeaderboard();
    return true;
}

bool TBXSpecialOpponentManager::AttemptToRemoveSpecialOpponentFromLeagues() {
    bool changed = false;
    // Tested before the rows are reset, because the line-up can hold the very same row object, and
    // once reset that row no longer shows the opponent.
    if (IsSpecialOpponentInActiveLeaguesPlayers()) {
        leagues_.GenerateNewNextMatchParticipants();
        changed = true;
    }
    // The reset stands on the left of the "or" so that it runs for every matching row. With the
    // operands swapped, the first success would skip the remaining resets.
    for (const auto& row : leagues_.sortedParticipantsInTier)
        if (row && IsSpecialOpponentDefinition(row->participantDefinition.get()))
            changed = row->ResetParticipantToOriginalDefinition() || changed;
    if (changed) RefreshHubUI();
    return changed;
}

bool TBXSpecialOpponentManager::AttemptToRemoveInvalidSpecialOpponentFromLeagues() {
    bool kept = false;
    bool changed = false;
    for (const auto& row : leagues_.sortedParticipantsInTier) {
        if (!row || !IsSpecialOpponentDefinition(row->participantDefinition.get())) continue;
        // Keeps the first row that carries the active id and resets other special opponent rows,
        // duplicates included. With active id 7 and rows 7, 4, 7, the first 7 stays while the 4
        // and the second 7 return to their original participants.
        if (!kept && row->UniqueId() == activeSpecialOpponentUniqueId) {
            kept = true;
            continue;
        }
        changed = row->ResetParticipantToOriginalDefinition() || changed;
    }
    if (changed) RefreshHubUI();
    return changed;
}

// False covers two cases: everything is unlocked, or no opponent is active. A caller that needs to
// tell them apart must check for the archive itself.
bool TBXSpecialOpponentManager::DoesSpecialOpponentHaveAnyLockedRewards() const {
    const auto* archive = GetActiveSpecialOpponentProgressArchive();
    return archive != nullptr && archive->HasAnyLockedRewards();
}

bool TBXSpecialOpponentManager::AttemptToRemoveSpecialOpponent() {
    if (IsGameInProgress() || !Config::HasRequiredServerTimeAccess()) return false;
    if (auto* archive = GetActiveSpecialOpponentProgressArchive()) {
        AttemptToRemoveInvalidSpecialOpponentFromLeagues();
        // An active opponent stays only while its time is not up and it still has something to
        // win. Either condition failing sends it away.
        if (!archive->IsReadyToLeave() && DoesSpecialOpponentHaveAnyLockedRewards()) return false;
    } else if (!IsSpecialOpponentInCurrentLeaguesTierLeaderboard()) {
        return false;
    }
    if (!AttemptToRemoveSpecialOpponentFromLeagues()) return false;
    activeSpecialOpponentUniqueId = 0;
    return true;
}

// --- The next match
// ---------------------------------------------------------------------------------

bool TBXSpecialOpponentManager::AttemptToAddSpecialOpponentToNextLeaguesMatch() {
    auto* archive = GetActiveSpecialOpponentProgressArchive();
    // A match earned with a video skips the server time check. Other matches need it, and both
    // kinds need the archive to grant a game.
    if (IsGameInProgress() || archive == nullptr || !archive->IsEligibleForAFreeGame() ||
        !(archive->isNextMatchAnRVChallenge || Config::HasRequiredServerTimeAccess()))
        return false;
    const std::int32_t i = GetSpecialOpponentIndexInMatch();
    auto& players = leagues_.activeLeaguesPlayers;
    // The negative check comes first so that the cast to an unsigned type is only made on a valid
    // index. An index of 2 with two players is rejected, as the last seat is 1.
    if (i < 0 || players.size() <= static_cast<std::size_t>(i) ||
        IsSpecialOpponentInActiveLeaguesPlayers())
        return false;
    std::shared_ptr<TBXLeaguesParticipantData> row;
    for (const auto& entry : leagues_.sortedParticipantsInTier)
        if (entry && IsSpecialOpponentDefinition(entry->participantDefinition.get())) {
            row = entry;
            break;
        }
    if (!row) return false;
    // The seat shares the leaderboard's row object instead of copying it, so a change to one shows
    // in the other. The player who sat here loses only the seat, not the leaderboard row.
    players[static_cast<std::size_t>(i)] = row;
    if (services_.updateAllAvatars) services_.updateAllAvatars();
    RefreshHubUI();
    return true;
}

// Redraws the whole line-up instead of clearing one seat, so the match keeps its players. The
// leaderboard row stays.
bool TBXSpecialOpponentManager::AttemptToRemoveSpecialOpponentFromNextLeaguesMatch() {
    if (IsGameInProgress() || !IsSpecialOpponentInActiveLeaguesPlayers()) return false;
    leagues_.GenerateNewNextMatchParticipants();
    return true;
}

// --- Leagues games
// -----------------------------------------------------------------------------------

namespace {

// Logged when the line-up still contains the opponent but no archive is active, which leaves
// nowhere to record the event.
constexpr const char* kRemovedWhilePlaying =
    "Special Opponent was removed from being active before current game state completed.";

}  // namespace

void TBXSpecialOpponentManager::OnLeaguesGameDealt() {
    if (!IsSpecialOpponentInActiveLeaguesPlayers()) return;
    if (auto* archive = GetActiveSpecialOpponentProgressArchive())
        archive->OnSpecialOpponentGameDealt();
    else
        KVTLogger::LogErrorFormatAsException(kRemovedWhilePlaying);
}

// Shared by won and lost games. The league result does not matter here: what is recorded is
// whether the user beat the opponent, so a lost game can still count as a win against it.
void TBXSpecialOpponentManager::OnLeaguesGameWon() {
    if (!IsSpecialOpponentInActiveLeaguesPlayers()) return;
    auto* archive = GetActiveSpecialOpponentProgressArchive();
    if (archive == nullptr) {
        KVTLogger::LogErrorFormatAsException(kRemovedWhilePlaying);
        return;
    }
    if (DidPlayerDefeatSpecialOpponent())
        archive->OnSpecialOpponentGameWon();
    else
        archive->OnSpecialOpponentGameLost();
}

void TBXSpecialOpponentManager::OnLeaguesGameLost() {
    OnLeaguesGameWon();
}

// A forfeit has its own path because there is no finished result to compare with the opponent's.
void TBXSpecialOpponentManager::OnLeaguesGameForfeited() {
    if (!IsSpecialOpponentInActiveLeaguesPlayers()) return;
    if (auto* archive = GetActiveSpecialOpponentProgressArchive())
        archive->OnSpecialOpponentGameForfeited();
    else
        KVTLogger::LogErrorFormatAsException(kRemovedWhilePlaying);
}

// Clears the ticket as it reports it, so one ticket pays for one game and a second call returns
// false.
bool TBXSpecialOpponentManager::ConsumeFreeAdTicket() {
    auto* archive = GetActiveSpecialOpponentProgressArchive();
    if (archive == nullptr || !archive->hasFreeAdTicket) return false;
    archive->hasFreeAdTicket = false;
    return true;
}

// --- The match bought with a video ------------------------------------------------------------

void TBXSpecialOpponentManager::AttemptToPlayRVForPaidSpecialOpponentMatchAndDistributeTicket() {
    auto* ads = KVT::Common::KVTIAdManager::instance();
    // With no ad manager or with ads switched off there is no video to watch, so the ticket is
    // given straight away.
    if (ads == nullptr || !ads->AreAdsEnabled()) {
        DispenseTicketAndAnimateSpecialOpponentInNextGame();
        return;
    }
    KVT::Common::KVTRewardedAdEventParams params("SpecialOpponent", "SpecialOpponent", 1);
    // The ticket comes only from the second callback; the other two just show a message. The
    // callback captures this manager, which must therefore still exist when the video ends.
    ads->DisplayRewardedVideo(
        nullptr, [this] { DispenseTicketAndAnimateSpecialOpponentInNextGame(); },
        [ads] { ads->ShowNoSkippingAdMessage(nullptr); },
        [ads] { ads->ShowAdNotAvailableMessage(nullptr); }, &params);
}

void TBXSpecialOpponentManager::DispenseTicketAndAnimateSpecialOpponentInNextGame() {
    auto* archive = GetActiveSpecialOpponentProgressArchive();
    // The opponent may have left while the video was playing, and then there is no archive to hold
    // a ticket.
    if (archive == nullptr) return;
    archive->hasFreeAdTicket = true;
    // Both flags must be set before the seat is requested, since that step reads the challenge
    // flag to pass without server time. If seating fails, the flags remain and the next pass of
    // the open hub tries again.
    archive->isNextMatchAnRVChallenge = true;
    AttemptToAddSpecialOpponentToNextLeaguesMatch();
    if (auto* ui = UIManager()) {
        ui->PlaySpecialOpponentAnimationsFromCompletingRV();
        ui->UpdateSpecialOpponentLeaderboardLineItemState();
    }
}

}  // namespace TBX::Leagues
