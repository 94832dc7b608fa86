// Leagues games: starting and resuming, the scripted starting deals and their
// tracks, the ad decision, the results of a finished game (points by
// placement for every player) and promotion.
#include <algorithm>
#include <limits>

#include "competition/leagues/TBXILeaguesRulesetManager.h"
#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "competition/leagues/champions/TBXLeaguesChampionsPromotionZoneLogic.h"
#include "competition/services/TBXILeaguesGameLogic.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTConversionEventType.h"
#include "game/base/services/KVTIConversionValueAnalytics.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace TBX::Leagues {

using KVT::Common::KVTLogger;

namespace {
const char* const PLACEMENT_ERROR =
    "Placement exceeds number of placements set by game points. It is likely that you need to "
    "override the placement settings.";
}

// --- Starting and continuing play ----------------------------------------------------------

void TBXLeaguesManager::StartGame() {
    // No daily tournament runs in this family's games: nothing to set aside first.
    if (gameLogic_) gameLogic_->DealNewLeaguesGame();
}

// Picks the least disruptive way back into play. The order matters: a round under way is left
// alone, a suspended game is restored before anything new is dealt, and only then is a new round
// or a new game started.
void TBXLeaguesManager::ResumeGame() {
    if (gameLogic_ == nullptr) return;
    // All three must hold. A leagues game that sits between rounds passes on and gets a new round
    // below.
    if (IsLeaguesGameActive() && gameLogic_->IsGameInProgress() && gameLogic_->IsRoundInProgress())
        return;
    if (HasSuspendedLeaguesGameSaved() && suspendLogic_) {
        suspendLogic_->ResumeSuspendedLeaguesGame();
    } else if (IsLeaguesGameActive()) {
        gameLogic_->DealNewLeaguesRound();
    } else {
        // No leagues game on the table (another kind of game, or none): a new
        // one, so that a relaxed game's scores never carry into leagues.
        gameLogic_->DealNewLeaguesGame();
    }
}

// Applies no points; it informs the special opponent manager and wipes the last match result, so
// the forfeited game leaves no winner there.
void TBXLeaguesManager::ForfeitLeaguesGame() {
    if (isSpecialOpponentCapabilityEnabled()) specialOpponentManager_->OnLeaguesGameForfeited();
    lastMatchResult.Clear();
}

// Asking has side effects: the restore flag or a ticket is used up by the answer, so call this
// once per deal. Only the first matching cause is spent. With a restore flag and a rematch ticket
// pending, the first call answers "RecentRestore" and the ticket still covers the next one. The
// reason stays empty when an ad may show.
bool TBXLeaguesManager::ShouldShowAdForDeal(const KVT::Common::KVTDealBase& /*deal*/,
                                            bool /*isReplay*/, std::string& reason) {
    reason.clear();
    if (willDisableNextAdDueToRestore) {
        willDisableNextAdDueToRestore = false;
        reason = "RecentRestore";
        return false;
    }
    // A paid rematch's deal shows no interstitial; the ticket is used up.
    if (isRematchCapabilityEnabled() && rematchManager_->hasFreeRematchTicket()) {
        rematchManager_->ConsumeFreeRematchTicket();
        reason = "RematchTicket";
        return false;
    }
    // So does the special opponent's match bought with a video.
    if (isSpecialOpponentCapabilityEnabled() && specialOpponentManager_->ConsumeFreeAdTicket()) {
        reason = "SpecialOpponentTicket";
        return false;
    }
    return true;
}

// --- Starting deals ------------------------------------------------------------------------

bool TBXLeaguesManager::IsLeaguesStartingDealsTrackValid(const std::string& trackId) const {
    // An empty id stands for the default deals and is accepted without looking at them, even if
    // that list is empty.
    if (trackId.empty()) return true;
    return std::any_of(
        alternateLeaguesStartingDealsTracks.begin(), alternateLeaguesStartingDealsTracks.end(),
        [&](const auto& track) { return track.trackId == trackId && !track.deals.empty(); });
}

// A failed check has lasting effects: the selection returns to the default track and the tutorial
// counts as finished, so the player isn't put through the default deals in place of the lost
// track. The next call then succeeds, because the id is empty.
bool TBXLeaguesManager::ValidateSelectedStartingDealsTrack() {
    if (IsLeaguesStartingDealsTrackValid(selectedAlternateLeaguesStartingDealsTrackId_))
        return true;
    selectedAlternateLeaguesStartingDealsTrackId_.clear();
    AssureLeaguesStartingDealsAreMarkedCompleted();
    hasCompletedTutorialGame_ = true;
    return false;
}

// Validates before it reads, so it can change the selection and the deal index; const callers
// reach it through a cast for that reason. The reference points into the manager's own lists and
// must not outlive a change to them.
const std::vector<std::shared_ptr<const TBXDealScriptableObject>>&
TBXLeaguesManager::GetSelectedLeaguesStartingDeals() {
    ValidateSelectedStartingDealsTrack();
    if (selectedAlternateLeaguesStartingDealsTrackId_.empty()) return leaguesStartingDeals;
    for (const auto& track : alternateLeaguesStartingDealsTracks) {
        if (track.trackId == selectedAlternateLeaguesStartingDealsTrackId_ && !track.deals.empty())
            return track.deals;
    }
    // Reached only if the validation and the loop above disagree, as both test for the same id and
    // a non-empty track.
    KVTLogger::LogErrorFormatAsException(
        "Unexpected action, selected leagues track was validated, it should return a valid track");
    return leaguesStartingDeals;
}

// A track can be chosen only while the next deal index is still below 1, because the index counts
// within the selected track and would point into a different script after a switch. A refusal
// leaves the earlier selection in place.
bool TBXLeaguesManager::SelectLeaguesStartingDealsTrack(const std::string& trackId) {
    if (nextLeaguesStartingDealsIndex_ >= 1) {
        KVTLogger::LogError(
            "Can not select alternate track for leagues starting deals, tutorial has already been "
            "started");
        return false;
    }
    if (!IsLeaguesStartingDealsTrackValid(trackId)) {
        KVTLogger::LogError("Leagues starting deals selection rejected, track is invalid");
        return false;
    }
    selectedAlternateLeaguesStartingDealsTrackId_ = trackId;
    return true;
}

// Uses the longest track, so the index lies at or past the end of whichever track is selected.
// With 3 default deals and alternates of 5 and 2, it becomes 5.
void TBXLeaguesManager::AssureLeaguesStartingDealsAreMarkedCompleted() {
    std::size_t longest = leaguesStartingDeals.size();
    for (const auto& track : alternateLeaguesStartingDealsTracks)
        longest = std::max(longest, track.deals.size());
    nextLeaguesStartingDealsIndex_ = static_cast<std::int32_t>(longest);
}

void TBXLeaguesManager::MarkTutorialAsCompleted() {
    AssureLeaguesStartingDealsAreMarkedCompleted();
    hasCompletedTutorialGame_ = true;
}

bool TBXLeaguesManager::ShouldGiveStartingDeal() const {
    // The deals must be fetched before the index is read: a failed validation moves the index to
    // the end, and the range check below has to see that new value.
    const auto& deals = const_cast<TBXLeaguesManager*>(this)->GetSelectedLeaguesStartingDeals();
    // The sign is tested first because a negative index cast to size_t would turn into a huge
    // number. A suspended game blocks the scripted deal, since it has to be resumed first.
    return nextLeaguesStartingDealsIndex_ >= 0 &&
           static_cast<std::size_t>(nextLeaguesStartingDealsIndex_) < deals.size() &&
           deals[static_cast<std::size_t>(nextLeaguesStartingDealsIndex_)] != nullptr &&
           !HasSuspendedLeaguesGameSaved();
}

std::shared_ptr<const TBXDealScriptableObject>
TBXLeaguesManager::GetNextLeaguesStartingDealsScriptedDeal() const {
    // This check also proves the index to be in range and the entry to be non-null, so the access
    // below needs no test of its own.
    if (!ShouldGiveStartingDeal()) return nullptr;
    const auto& deals = const_cast<TBXLeaguesManager*>(this)->GetSelectedLeaguesStartingDeals();
    return deals[static_cast<std::size_t>(nextLeaguesStartingDealsIndex_)];
}

std::string TBXLeaguesManager::GetNextLeaguesStartingDealsData() const {
    const auto deal = GetNextLeaguesStartingDealsScriptedDeal();
    return deal ? deal->GetEncodedStringForDeal() : std::string();
}

bool TBXLeaguesManager::HasCurrentLeaguesFTUEScriptedDeal() const {
    const auto& deals = const_cast<TBXLeaguesManager*>(this)->GetSelectedLeaguesStartingDeals();
    // The index names the next deal, so the one being played is one lower: index 1 means deal 0,
    // and index 0 means that no scripted deal has been given yet.
    const std::int32_t current = nextLeaguesStartingDealsIndex_ - 1;
    return current >= 0 && static_cast<std::size_t>(current) < deals.size();
}

// Null for an empty track; otherwise an index out of range is logged and pulled to the nearest
// deal. With 3 deals, a next index of 0 gives deal 0 and a next index of 5 gives deal 2.
std::shared_ptr<const TBXDealScriptableObject>
TBXLeaguesManager::GetCurrentLeaguesStartingDealsParams() const {
    const auto& deals = const_cast<TBXLeaguesManager*>(this)->GetSelectedLeaguesStartingDeals();
    if (deals.empty()) return nullptr;
    std::int32_t current = nextLeaguesStartingDealsIndex_ - 1;
    if (current < 0 || static_cast<std::size_t>(current) >= deals.size()) {
        KVTLogger::LogErrorFormat(
            "Attempting to use nextLeaguesStartingDealsIndex while out of range, value: {0}",
            nextLeaguesStartingDealsIndex_);
        current = std::clamp<std::int32_t>(current, 0, static_cast<std::int32_t>(deals.size()) - 1);
    }
    return deals[static_cast<std::size_t>(current)];
}

bool TBXLeaguesManager::AreAllFTUEDealsCompleted() const {
    const auto& deals = const_cast<TBXLeaguesManager*>(this)->GetSelectedLeaguesStartingDeals();
    // Without the floor at 0, a negative index would become a huge unsigned number and count as
    // completed. An empty track is complete from the start, since 0 >= 0.
    return static_cast<std::size_t>(std::max(0, nextLeaguesStartingDealsIndex_)) >= deals.size();
}

// Reads the first deal of the selected track, not the next one, so the same scripted rivals apply
// throughout the track.
std::vector<std::shared_ptr<const Bots::TBXIBotDefinition>>
TBXLeaguesManager::GetLeaguesFTUEBotDefinitions() const {
    const auto& deals = const_cast<TBXLeaguesManager*>(this)->GetSelectedLeaguesStartingDeals();
    if (deals.empty() || !deals.front()) return {};
    return deals.front()->GetOrderedBotDefinitions();
}

// --- Game end ----------------------------------------------------------------------------------

void TBXLeaguesManager::OnLeaguesGameWon() {
    if (IsDynamicDifficultyEnabled() && dynamicDifficultyManager)
        dynamicDifficultyManager->OnLeaguesGameWon();
    if (isSpecialOpponentCapabilityEnabled()) specialOpponentManager_->OnLeaguesGameWon();
    // Records the first ordinary opponent and stops. The special opponent is skipped here because
    // its own manager was told about the win above.
    for (const auto& opponent : GetLeaguesOpponentsInCurrentGame()) {
        if (opponent && opponent->participantDefinition &&
            !IsSpecialOpponentDefinition(opponent->participantDefinition.get())) {
            lastMatchResult.SetWinner(true, opponent->participantDefinition->uniqueId);
            break;
        }
    }
}

void TBXLeaguesManager::OnLeaguesGameLost() {
    if (IsDynamicDifficultyEnabled() && dynamicDifficultyManager)
        dynamicDifficultyManager->OnLeaguesGameLost();
    if (isSpecialOpponentCapabilityEnabled()) specialOpponentManager_->OnLeaguesGameLost();
    for (const auto& opponent : GetLeaguesOpponentsInCurrentGame()) {
        if (opponent && opponent->participantDefinition &&
            !IsSpecialOpponentDefinition(opponent->participantDefinition.get())) {
            // The id stored is the opponent's here as well as after a win; only the flag tells the
            // two outcomes apart.
            lastMatchResult.SetWinner(false, opponent->participantDefinition->uniqueId);
            break;
        }
    }
}

// Ranks by repeated selection, where totals[i] belongs to activeLeaguesPlayers[i]. With the lowest
// score winning, totals 12, 7, 7, 20 and the human at index 2, the order is 2, 1, 0, 3. The list
// can be shorter than the number of seats.
TBXILeaguesManager::ParticipantList TBXLeaguesManager::GetRankedLeaguesPlayersByTotalScores(
    const std::vector<std::int32_t>& totals) const {
    ParticipantList ranked;
    const auto seats =
        static_cast<std::size_t>(std::max(0, leaguesConfiguration.NUM_PLAYERS_PER_LEAGUE_GAME()));
    if (totals.empty()) {
        // Nothing to rank by: the first next-game player each time.
        for (std::size_t i = 0; i < seats && !activeLeaguesPlayers.empty(); ++i)
            ranked.push_back(activeLeaguesPlayers.front());
        return ranked;
    }
    const bool lowestWins = leaguesConfiguration.doesLowestScoreWin;
    std::vector<bool> taken(activeLeaguesPlayers.size(), false);
    // Limits the scan to players that have a score, so lists of unequal length never lead to a
    // read past the end.
    const std::size_t usable = std::min(totals.size(), activeLeaguesPlayers.size());
    for (std::size_t round = 0; round < seats; ++round) {
        // Kept in 64 bits so that the starting value lies outside the range of any 32-bit score
        // and a real score can't tie with it.
        std::int64_t best = lowestWins ? std::numeric_limits<std::int64_t>::max()
                                       : std::numeric_limits<std::int64_t>::min();
        std::optional<std::size_t> pick;
        for (std::size_t i = 0; i < usable; ++i) {
            if (taken[i] || !activeLeaguesPlayers[i]) continue;
            const std::int64_t score = totals[i];
            const bool better = lowestWins ? score < best : score > best;
            // The human wins a tie against bots. Bots that tie keep their list order, because the
            // comparison above is strict.
            const bool humanTie = score == best && activeLeaguesPlayers[i]->isHumanPlayer;
            if (!pick || better || humanTie) {
                best = score;
                pick = i;
            }
        }
        if (!pick) break;
        taken[*pick] = true;
        ranked.push_back(activeLeaguesPlayers[*pick]);
    }
    return ranked;
}

// Compares addresses, not contents, so the entry must be the very object held in the ranking. The
// result counts from 0 for the winner; -1 means not ranked.
int TBXLeaguesManager::GetPlacementByPlayerFromRankedLeaguesPlayers(
    const TBXLeaguesParticipantData* entry, const ParticipantList& ranked) const {
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        if (ranked[i].get() == entry) return static_cast<int>(i);
    }
    return -1;
}

// Placements count from 0. The configured table sets the valid range even when the allocation
// manager supplies other points: with a table of 3 entries, placement 3 is logged and gives 0
// points.
std::int32_t TBXLeaguesManager::GetPointsForGameResultPlacement(int placement) const {
    const auto& table = leaguesConfiguration.pointsForGamePlacement;
    if (placement < 0 || static_cast<std::size_t>(placement) >= table.size()) {
        KVTLogger::LogError(PLACEMENT_ERROR);
        return 0;
    }
    if (pointsAllocationManager) {
        const auto rules = pointsAllocationManager->GetPointsForGamePlacementRules(placement);
        // Rules that are missing or too short for this placement leave the decision to the
        // configured table.
        if (rules && static_cast<std::size_t>(placement) < rules->size())
            return (*rules)[static_cast<std::size_t>(placement)];
    }
    return table[static_cast<std::size_t>(placement)];
}

// Works out the points without applying them. An unranked seat gives 0 here directly, so the
// placement error isn't logged for it.
std::int32_t TBXLeaguesManager::GetPointsForPlayer(int seat,
                                                   const std::vector<std::int32_t>& totals) const {
    const auto ranked = GetRankedLeaguesPlayersByTotalScores(totals);
    const TBXLeaguesParticipantData* player = GetActiveLeaguesPlayer(seat);
    const int placement = GetPlacementByPlayerFromRankedLeaguesPlayers(player, ranked);
    return placement < 0 ? 0 : GetPointsForGameResultPlacement(placement);
}

// The stored points never drop below zero, while the last game's points keep their full value. If
// a loss of 8 takes an entry from 5 to -3, previous becomes -3 + 8 = 5, current becomes 0 and the
// last game shows -8.
void TBXLeaguesManager::AssignPointsToParticipantByPlacement(TBXLeaguesParticipantData& entry,
                                                             int placement) {
    const std::int32_t points = GetPointsForGameResultPlacement(placement);
    entry.AddPoints(points, true, points);
    const std::int32_t added = entry.currentPoints;
    // Must use the sum before the floor is applied; taken from the floored 0, the same example
    // would give 8 as the previous points instead of 5.
    entry.previousPoints = added - points;
    entry.currentPoints = std::max(0, added);
    entry.pointsReceivedInLastGame = points;
}

// An entry absent from the ranking arrives as placement -1, which is logged and adds 0 points.
void TBXLeaguesManager::AssignPointsToParticipant(TBXLeaguesParticipantData& entry,
                                                  const ParticipantList& ranked) {
    AssignPointsToParticipantByPlacement(
        entry, GetPlacementByPlayerFromRankedLeaguesPlayers(&entry, ranked));
}

void TBXLeaguesManager::AssignPointsToRankedParticipants(const ParticipantList& ranked) {
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        // A null entry is skipped but still uses up its placement, so those behind it don't move
        // up.
        if (ranked[i]) AssignPointsToParticipantByPlacement(*ranked[i], static_cast<int>(i));
    }
}

void TBXLeaguesManager::UpdateLeaguesPointsForGameResult(const std::vector<std::int32_t>& totals) {
    // An empty list has to stop here: the ranking would otherwise answer with the first player
    // repeated for each seat, and that player would collect the points of several placements.
    if (totals.empty()) {
        KVTLogger::LogError("Leagues game result without players: no points applied.");
        return;
    }
    // The previous points and ranks are taken before any points change, and the ranking is rebuilt
    // after all of them have changed, so that old and new standings can be compared.
    UpdatePreviousPoints();
    UpdatePreviousRanks();
    AssignPointsToRankedParticipants(GetRankedLeaguesPlayersByTotalScores(totals));
    UpdateRanking();
}

void TBXLeaguesManager::UpdateLeaguesPointsForHumanPlayer(int placement) {
    UpdatePreviousPoints();
    UpdatePreviousRanks();
    if (humanPlayerParticipantData)
        AssignPointsToParticipantByPlacement(*humanPlayerParticipantData, placement);
    UpdateRanking();
}

// Changes only the human's points. The ranking serves merely to find the human's entry among the
// players of this game, and the loop ends once it is found.
void TBXLeaguesManager::UpdateLeaguesPointsForAppUserFromPlacement(
    const std::vector<std::int32_t>& totals, int placement) {
    if (placement < 1 || placement > static_cast<int>(totals.size())) return;
    UpdatePreviousPoints();
    UpdatePreviousRanks();
    for (const auto& entry : GetRankedLeaguesPlayersByTotalScores(totals)) {
        if (!entry || !entry->isHumanPlayer) continue;
        const std::int32_t points = GetPointsForGameResultPlacement(placement);
        entry->pointsReceivedInLastGame = points;
        const std::int32_t before = entry->currentPoints;
        entry->currentPoints = std::max(0, entry->currentPoints + points);
        // Passes on the change that was really applied after the floor at zero. An entry with 3
        // points that loses 8 goes to 0, so the tier total receives -3, not -8.
        UpdateTotalTierPointsAchieved(entry->currentPoints - before);
        break;
    }
    UpdateRanking();
}

// The pending flag ensures that one finished game is counted once, however often this is called.
// Without it, a second call would award the same points again.
void TBXLeaguesManager::ProcessPendingLeaguesResultsIfNeeded(
    const std::vector<std::int32_t>& totals) {
    if (!pendingLeaguesGameResults_) return;
    if (areSeasonsActive()) AttemptToMarkGameAsCompletedThisSeason();
    UpdateLeaguesPointsForGameResult(totals);
    // Cleared before OnLeaguesGameCompleted because that call ends by saving the app data. An
    // empty totals list also clears it, although no points were applied.
    pendingLeaguesGameResults_ = false;
    OnLeaguesGameCompleted();
}

void TBXLeaguesManager::OnLeaguesGameCompleted() {
    AssureLeaguesStartingDealsAreMarkedCompleted();
    hasCompletedTutorialGame_ = true;
    // A default date means that daily bot progress has not begun. The first completed game sets it
    // to today, and later games leave it alone.
    if (lastDailyBotProgressDateTime == KVT::System::DateTime{})
        lastDailyBotProgressDateTime = KVT::Common::KVTDateTime::Today();
    // When the human is due to promote, bots and the next match are left alone: the promotion flow
    // does both itself once the tier has changed, and doing them here would prepare a match for
    // the old tier.
    if (!humanPlayerParticipantData || !humanPlayerParticipantData->ShouldPromote()) {
        PromoteBots();
        GenerateNewNextMatchParticipants();
    }
    IncrementGamesPlayedSinceBotProgression();
}

// Saves as well as counts, so it has to remain the last step of OnLeaguesGameCompleted for the
// changes made there to be included.
void TBXLeaguesManager::IncrementGamesPlayedSinceBotProgression() {
    ++numGamesPlayedSinceLastDailyBotProgression;
    SaveAppData();
}

void TBXLeaguesManager::OnEndGameFlowFinishedForLeaguesDeal() {
    PlayAudio(TBXLeaguesAudioType::NextButtonPressed);
    if (!uiManager) return;
    uiManager->ShowLeaguesHubUI(true, false, false);
    uiManager->SetupLeaguesHubUIAnimation();
}

// --- Promotion --------------------------------------------------------------------------------

void TBXLeaguesManager::CheckForMissedPromotionFlow(std::function<void(bool)> onCompletion) {
    // Catches a promotion that was earned but never carried out. It waits while a game is active
    // or suspended, and in champions tiers it runs only under threshold rules. The callback
    // receives true after the promotion's windows and false when there was nothing to do.
    if (humanPlayerParticipantData && humanPlayerParticipantData->ShouldPromote() &&
        !IsLeaguesGameActive() && !HasSuspendedLeaguesGameSaved() &&
        (IsInChampionsTierWithThresholdRules() || !IsInChampionsTier())) {
        UpdateLeaguesPromotionDataAndDisplayPopup([onCompletion] {
            if (onCompletion) onCompletion(true);
        });
        return;
    }
    if (onCompletion) onCompletion(false);
}

// The promotion is applied before any window opens, so it holds whatever happens in the UI. The
// windows then run as a chain: promoted popup, possible first-time notice, hub, and last the
// caller's callback.
void TBXLeaguesManager::UpdateLeaguesPromotionDataAndDisplayPopup(
    std::function<void()> onCompletion) {
    PlayAudio(TBXLeaguesAudioType::NewTierPopupSound);
    UpdateLeaguesPromotionParticipantLogic(true);
    // Captures the manager itself, so the manager must still exist when the last popup closes. The
    // callback is captured by value and can outlive this call.
    auto afterHub = [this, onCompletion] {
        if (uiManager) {
            if (uiManager->IsShowingHub())
                uiManager->RefreshHubUI(true, false);
            else
                uiManager->ShowLeaguesHubUI(false, true, false);
        }
        if (onCompletion) onCompletion();
    };
    // A first promotion into threshold champions tiers shows its notice first.
    auto afterPopup = [this, afterHub] {
        // Evaluated when the popup closes. The threshold check comes before the read of
        // championsManager because it is true only when that manager exists.
        if (uiManager && IsInChampionsTierWithThresholdRules() &&
            championsManager->firstTimeReachingChampionsTier)
            uiManager->ShowChampionsFirstTimePointsPromotionPopup(afterHub);
        else
            afterHub();
    };
    if (uiManager)
        uiManager->ShowLeaguesPromotedPopup(std::move(afterPopup));
    else
        afterPopup();
}

// In a promotion-zone tier this also runs when the human stays put: the bots move and new
// opponents are drawn, but the human's tier is kept. The tier changes first, since the steps after
// it depend on it.
void TBXLeaguesManager::UpdateLeaguesPromotionParticipantLogic(bool isHumanPromoting) {
    if (isHumanPromoting || IsInChampionsTierWithPromotionZone()) {
        if (isHumanPromoting) PromoteLeaguesTier();
        PromoteBots();
        GenerateNewNextMatchParticipants();
        UpdateRanking();
    }
    // Asked again after the promotion, so a human who has just climbed into a champions tier is
    // included.
    if (IsInChampionsTier()) championsManager->OnLeaguesPromotionOfParticipants(isHumanPromoting);
}

void TBXLeaguesManager::PromoteLeaguesTier() {
    // Thresholds are running totals: a large gain climbs several tiers at
    // once, one tier-reached event each. The loop stops at the top tier.
    // In champions tiers the climb past the last tier goes on in the next
    // series; a promotion-zone tier promotes one tier at a time.
    const std::int32_t rememberedTier = humanPlayerCurrentLeagueTier;
    const std::int32_t baseTiers = leaguesConfiguration.GetStartOfChampionsTiers();
    const auto tiers = static_cast<std::int32_t>(Tiers().size());
    // The guard allows as many steps as there are tiers. It is needed because the champions tiers
    // wrap round to their start, so the tier index alone would never end the loop.
    for (std::int32_t guard = 0;
         guard < tiers && humanPlayerParticipantData && humanPlayerParticipantData->ShouldPromote();
         ++guard) {
        // Raised before the champions checks, so they judge the tier just reached and not the one
        // left behind.
        ++humanPlayerCurrentLeagueTier;
        if (IsInChampionsTier()) {
            // With 15 tiers and champions starting at 10, a climb from 14 gives 15, which goes
            // back to 10 while the series advances by one.
            if (humanPlayerCurrentLeagueTier >= tiers) {
                humanPlayerCurrentLeagueTier = baseTiers;
                AdvanceChampionsSeries();
            }
            if (auto* zone = IsInChampionsTierWithPromotionZone()
                                 ? championsManager->GetPromotionZoneLogic()
                                 : nullptr) {
                zone->ResetPromotionTimeFrameStart();
                // Logged here because the break skips the call at the end of the loop body.
                LogLeaguesTierReachedEvent();
                break;
            }
        }
        LogLeaguesTierReachedEvent();
    }
    // Runs once after the loop, so a climb of several tiers draws participants only for the final
    // one.
    GenerateNewActiveParticipantsForTierPromotion(false);
    if (IsAtTierWithExtendedParticipants() && uiManager) uiManager->RefreshHubUI(false, false);
    if (IsAtMaxLeagueTier()) ScheduleWeeklyGrandMasterBotReplacement();
    // True only when this call crossed from the ordinary tiers into champions. With champions
    // starting at 10, a climb from 9 to 10 counts, while the wrap from 14 to 10 does not, since 14
    // was already a champions tier.
    if (championsManager)
        championsManager->SetFirstTimeChampionsPlayer(rememberedTier < baseTiers &&
                                                      IsInChampionsTier());
    // Sent once per promotion call, however many tiers were climbed, unlike the tier-reached
    // event.
    LogLeaguesEvent("LeaguesAdvance");
}

// The tier reached is a conversion milestone, sent once per install under the
// tier's English title (blanks as underscores).
void TBXLeaguesManager::LogLeaguesTierReachedEvent() {
    if (KVT::Platform::KVTIAnalyticsManager::Instance() == nullptr) return;
    auto* conversions = KVT::Common::KVTIConversionValueAnalytics::instance();
    if (conversions == nullptr) return;
    const auto tier = GetCurrentLeagueTier();
    // Takes the raw title, not the text from LeaguesText used for the difficulty name, so the
    // event name doesn't vary with the player's language. Without a tier the name is empty and the
    // event still goes out with the tier index.
    std::string name = tier ? tier->tierTitle : std::string();
    std::replace(name.begin(), name.end(), ' ', '_');
    conversions->LogEventWithNameOverride(KVT::Common::KVTConversionEventType::LeaguesTierReached,
                                          humanPlayerCurrentLeagueTier, name);
}

}  // namespace TBX::Leagues
