// The roster of the user's tier: ranking, rivals that leave upwards and the
// refill, the new roster after a promotion with its point spread, the
// players of the next game drawn near the user's rank, and the rivals'
// offline progression once a day.
#include <algorithm>
#include <cmath>

#include "competition/leagues/TBXILeaguesRulesetManager.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "foundations/extensions/ListExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/bots/data/TBXIBotDefinition.h"

namespace TBX::Leagues {

using KVT::Common::KVTLogger;

namespace {

// Null never equals anything here, not even another null, so rows without a definition do not
// match each other.
bool SameId(const TBXLeaguesParticipantDefinition* a, const TBXLeaguesParticipantDefinition* b) {
    return a != nullptr && b != nullptr && a->uniqueId == b->uniqueId;
}

// Works on lists of definitions and on lists of roster rows; the type of the item decides at
// compile time which is compared. The comparison is by uniqueId, so a different object with the
// same id counts as held. A null d is held by no list.
template <typename List>
bool HoldsId(const List& list, const TBXLeaguesParticipantDefinition* d) {
    return std::any_of(list.begin(), list.end(), [&](const auto& item) {
        if constexpr (std::is_same_v<std::decay_t<decltype(*item)>, TBXLeaguesParticipantData>)
            return item && SameId(item->participantDefinition.get(), d);
        else
            return SameId(item.get(), d);
    });
}

}  // namespace

// --- Ranking -----------------------------------------------------------------------------------

void TBXLeaguesManager::UpdateRanking() {
    // Stable, so that rows the comparison calls equal keep their order.
    std::stable_sort(sortedParticipantsInTier.begin(), sortedParticipantsInTier.end(),
                     [](const ParticipantPtr& a, const ParticipantPtr& b) {
                         // Empty rows go to the end. Two empty rows compare as equal, which the
                         // sort needs for a consistent order.
                         if (!a || !b) return a != nullptr && b == nullptr;
                         return TBXLeaguesParticipantData::ComparisonCurrentPoints(*a, *b) < 0;
                     });
    // Ranks start at 1, so the first row gets 1 and row 19 gets 20. They are valid until the
    // roster or its points change, and whoever changes those has to call this again.
    for (std::size_t i = 0; i < sortedParticipantsInTier.size(); ++i) {
        if (sortedParticipantsInTier[i])
            sortedParticipantsInTier[i]->currentRankInTier = static_cast<std::int32_t>(i + 1);
    }
}

// After this, previous and current points agree, so no gain from the last game is left to show.
void TBXLeaguesManager::UpdatePreviousPoints() {
    for (const auto& row : sortedParticipantsInTier) {
        if (!row) continue;
        row->previousPoints = row->currentPoints;
        row->pointsReceivedInLastGame = 0;
    }
}

void TBXLeaguesManager::UpdatePreviousRanks() {
    for (const auto& row : sortedParticipantsInTier) {
        if (row) row->previousRankInTier = row->currentRankInTier;
    }
}

// The current standing becomes the starting point for the next comparison. UpdateRanking has to
// run before this, or outdated ranks are copied into the previous ones.
void TBXLeaguesManager::RefreshPointsAndRanks() {
    UpdatePreviousPoints();
    UpdatePreviousRanks();
    // What the hub showed has been seen.
    rivalsMovedUpSinceHubLeft_.clear();
}

void TBXLeaguesManager::RefreshIsPromoting() {
    for (const auto& row : sortedParticipantsInTier) {
        if (row) row->isPromoting = false;
    }
}

// --- Rival lists ------------------------------------------------------------------------------

std::vector<TBXLeaguesManager::DefinitionPtr> TBXLeaguesManager::GetUnseenBots() const {
    // A rival is unseen when it is in neither of the two lists nor on the roster, and CanUseBot
    // accepts it. The answer changes with all three, so it matters when it is asked: a rival just
    // taken off the seen list is excluded by the roster once it has been added there.
    std::vector<DefinitionPtr> unseen;
    for (const auto& d : leaguesConfiguration.participantDefinitions) {
        if (!d || HoldsId(botsSeenByPlayer, d.get()) ||
            HoldsId(botsPromotedSeenByPlayer, d.get()) ||
            HoldsId(sortedParticipantsInTier, d.get()) || !CanUseBot(*d))
            continue;
        unseen.push_back(d);
    }
    return unseen;
}

std::vector<TBXLeaguesManager::DefinitionPtr> TBXLeaguesManager::GetSpecialBots() const {
    const auto tier = GetCurrentLeagueTier();
    return tier ? tier->GetSpecialBotDefinitions() : std::vector<DefinitionPtr>{};
}

namespace {
// Makes new rows with 0 points. They share the definitions but not the state of any roster row, so
// setting points on them leaves the roster alone.
TBXILeaguesManager::ParticipantList Rows(
    const std::vector<TBXLeaguesManager::DefinitionPtr>& list) {
    TBXILeaguesManager::ParticipantList rows;
    for (const auto& d : list)
        rows.push_back(std::make_shared<TBXLeaguesParticipantData>(false, 0, d));
    return rows;
}
}  // namespace

TBXILeaguesManager::ParticipantList TBXLeaguesManager::GetUnseenBotsData() const {
    return Rows(GetUnseenBots());
}
TBXILeaguesManager::ParticipantList TBXLeaguesManager::GetSpecialBotsData() const {
    return Rows(GetSpecialBots());
}
TBXILeaguesManager::ParticipantList TBXLeaguesManager::GetPromotedBotsData() const {
    return Rows(botsPromotedSeenByPlayer);
}
TBXILeaguesManager::ParticipantList TBXLeaguesManager::GetSeenBotsData() const {
    return Rows(botsSeenByPlayer);
}

// The last resort when other sources are empty: it ignores the seen and promoted lists and asks
// just that the rival is not on the roster and may be used. Null means that no such rival exists.
TBXLeaguesManager::DefinitionPtr TBXLeaguesManager::FindAnyUnusedBot() {
    std::vector<DefinitionPtr> candidates;
    for (const auto& d : leaguesConfiguration.participantDefinitions) {
        if (d && !HoldsId(sortedParticipantsInTier, d.get()) && CanUseBot(*d))
            candidates.push_back(d);
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(
        random.Next(static_cast<std::int32_t>(candidates.size())))];
}

bool TBXLeaguesManager::IsParticipantDefinitionInCurrentActiveTier(
    const TBXLeaguesParticipantDefinition* d) const {
    // Compares the definition objects themselves and not their ids, unlike HoldsId. The caller has
    // to pass the same object that the row holds.
    return std::any_of(
        sortedParticipantsInTier.begin(), sortedParticipantsInTier.end(),
        [&](const auto& row) { return row && row->participantDefinition.get() == d; });
}

void TBXLeaguesManager::AddSeenBots(const ParticipantList& list) {
    // Goes from the last place to the first, so the best placed rival ends up at the back. With A,
    // B, C in places 1 to 3 the list receives C, B, A, and the refill, which takes from the back,
    // brings A back first. The roster should be sorted before the call.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const auto& row = *it;
        // Promoting rivals are left out because they move along with the user. Their flag must
        // therefore be set before this runs.
        if (!row || row->isHumanPlayer || row->isPromoting || !row->participantDefinition) continue;
        if (!row->participantDefinition->SupportsSeenTracking()) continue;
        if (HoldsId(botsSeenByPlayer, row->participantDefinition.get())) continue;
        botsSeenByPlayer.push_back(row->participantDefinition);
    }
}

// --- Rivals leaving and the refill --------------------------------------------------------------

void TBXLeaguesManager::UpdateShouldPromoteBots() {
    // The roster is walked from its end: the names go in front of this
    // pass's earlier ones, so that they read from the highest place down.
    const std::size_t firstMovedUp = rivalsMovedUpSinceHubLeft_.size();
    // Counting down keeps the erase below from shifting rows that have not been visited. The test
    // i-- > 0 ends the loop at zero without the unsigned index wrapping inside it.
    for (std::size_t i = sortedParticipantsInTier.size(); i-- > 0;) {
        const auto& row = sortedParticipantsInTier[i];
        if (!row || row->isHumanPlayer || !row->ShouldPromote()) continue;
        if (row->participantDefinition && row->participantDefinition->SupportsSeenTracking())
            botsPromotedSeenByPlayer.push_back(row->participantDefinition);
        // The insert position stays fixed at the end of the earlier passes' names. If X left
        // earlier and A (place 1) and B (place 2) leave now, B is inserted first and then A before
        // it, giving X, A, B.
        if (row->participantDefinition)
            rivalsMovedUpSinceHubLeft_.insert(
                rivalsMovedUpSinceHubLeft_.begin() + static_cast<std::ptrdiff_t>(firstMovedUp),
                row->participantDefinition->GetName());
        // row refers into the vector and is no longer valid after this, so the definition and the
        // name are taken before the erase.
        sortedParticipantsInTier.erase(sortedParticipantsInTier.begin() +
                                       static_cast<std::ptrdiff_t>(i));
    }
}

// The order is fixed: leaving makes the room that the refill then fills. The refill ends with
// UpdateRanking, so the ranks are current afterwards.
void TBXLeaguesManager::PromoteBots() {
    UpdateShouldPromoteBots();
    AddBotsToLeaguesParticipantsUntilFull();
}

// Fills the free places from three sources in turn: rivals seen before, unseen ones in random
// order, then those that were promoted earlier. If the sources run dry, the roster stays short.
void TBXLeaguesManager::AddBotsToLeaguesParticipantsUntilFull() {
    const auto size = static_cast<std::size_t>(NUM_PARTICIPANTS_IN_LEAGUE_TIER());
    // In a champions tier new rivals enter just below the roster's last entry.
    const bool champions = IsInChampionsTier();
    // Read once, before anything is added, so several newcomers are placed relative to the same
    // last entry and do not sink further one after another. This relies on the roster still being
    // in ranked order.
    const std::int32_t lastPoints =
        champions && !sortedParticipantsInTier.empty() && sortedParticipantsInTier.back()
            ? sortedParticipantsInTier.back()->currentPoints
            : 0;
    const std::int32_t basePoints = GetPreviousPointsToCompleteTierInNormalTiers();
    const auto add = [&](const DefinitionPtr& d) {
        auto row = std::make_shared<TBXLeaguesParticipantData>(false, 0, d);
        // One place below the last, as if the newcomer had come in from outside: 21 for a tier of
        // 20.
        row->previousRankInTier = static_cast<std::int32_t>(size) + 1;
        // With a last entry of 120 points, a draw of -6 lets the newcomer start at 114. In other
        // tiers newcomers start at the points with which the tier begins.
        const std::int32_t newPoints = champions ? lastPoints + random.Next(-15, 0) : basePoints;
        row->SetPoints(newPoints, true, 0, true);
        sortedParticipantsInTier.push_back(std::move(row));
    };
    // Most recently seen first.
    while (sortedParticipantsInTier.size() < size && !botsSeenByPlayer.empty()) {
        // The entry is removed even if it turns out to be on the roster already, so the list
        // shrinks on each pass and the loop must end.
        auto d = botsSeenByPlayer.back();
        botsSeenByPlayer.pop_back();
        if (d && !HoldsId(sortedParticipantsInTier, d.get())) add(d);
    }
    if (sortedParticipantsInTier.size() < size) {
        // Asked after the loop above, so that the rivals just added are excluded through the
        // roster.
        auto unseen = GetUnseenBots();
        ShuffleList(unseen);
        for (const auto& d : unseen) {
            if (sortedParticipantsInTier.size() >= size) break;
            add(d);
        }
    }
    if (sortedParticipantsInTier.size() < size && !botsPromotedSeenByPlayer.empty()) {
        // Takes from the front of the list, where the earliest promoted rivals are. With 5 entries
        // and room for 2, entries 1 and 0 are used, in that order, so that the erase does not move
        // the one still to come.
        const std::size_t needed =
            std::min(size - sortedParticipantsInTier.size(), botsPromotedSeenByPlayer.size());
        for (std::size_t k = needed; k-- > 0;) {
            auto d = botsPromotedSeenByPlayer[k];
            botsPromotedSeenByPlayer.erase(botsPromotedSeenByPlayer.begin() +
                                           static_cast<std::ptrdiff_t>(k));
            if (d && !HoldsId(sortedParticipantsInTier, d.get())) add(d);
        }
    }
    // The newcomers were appended at the end without a rank. Sorting gives them their place and
    // number.
    UpdateRanking();
}

std::string TBXLeaguesManager::GetRivalsMovedUpText() const {
    // No names means empty text and not a sentence without names. The list collects over several
    // passes until RefreshPointsAndRanks or a new roster clears it.
    if (rivalsMovedUpSinceHubLeft_.empty()) return {};
    std::string names;
    for (const auto& name : rivalsMovedUpSinceHubLeft_) names += (names.empty() ? "" : ", ") + name;
    return LeaguesTextFormat("LEAGUES_HUB_RIVALS_MOVED_UP", names);
}

// Lists the rivals that move on, without changing them. In a champions tier championsManager
// decides. Otherwise the points with which the current tier begins are the limit: when that is
// 500, a rival with 510 is listed and one with 490 is not. For a promotion the user's tier must
// already be the new one while the old roster still stands.
TBXILeaguesManager::ParticipantList TBXLeaguesManager::GetShouldPromoteBots() const {
    ParticipantList promoting;
    const std::int32_t start = GetPreviousPointsToCompleteTierInNormalTiers();
    const bool champions = IsInChampionsTier();
    for (const auto& row : sortedParticipantsInTier) {
        if (!row || row->isHumanPlayer) continue;
        if (champions ? championsManager->CanPromotePlayer(*row, true)
                      : row->currentPoints >= start)
            promoting.push_back(row);
    }
    return promoting;
}

TBXILeaguesManager::ParticipantList TBXLeaguesManager::GetShouldPromoteBotsData() const {
    ParticipantList promoting = GetShouldPromoteBots();
    // The rows are shared with the roster, so the flag shows there as well; AddSeenBots relies on
    // that to skip them.
    for (const auto& row : promoting) row->isPromoting = true;
    return promoting;
}

// --- A new roster ------------------------------------------------------------------------------

void TBXLeaguesManager::GenerateNewActiveParticipantsForTierPromotion(bool demotePromotingBots) {
    // A new roster: the rivals that left the old one are not news in it.
    rivalsMovedUpSinceHubLeft_.clear();
    if (!humanPlayerParticipantData) humanPlayerParticipantData = NewHumanParticipant();
    // Tier 0 has no tier below it to come from, so neither the user nor any rival is marked as
    // promoting there.
    humanPlayerParticipantData->isPromoting = humanPlayerCurrentLeagueTier != 0;
    // Taken while the old roster stands, so its rivals do not count as unseen. That also covers
    // those that do not support seen tracking and will not enter the seen list.
    ParticipantList unseen = GetUnseenBotsData();
    ParticipantList special = GetSpecialBotsData();
    const ParticipantList promoting =
        humanPlayerCurrentLeagueTier != 0 ? GetShouldPromoteBotsData() : ParticipantList{};
    // AddSeenBots depends on the ranked order, and on the promoting flags set just above, so both
    // must come before it.
    UpdateRanking();
    AddSeenBots(sortedParticipantsInTier);
    // The promoted and seen lists are passed by reference, and the rivals picked from them are
    // removed there.
    ParticipantList roster = GetNewOrderedLeaguesParticipants(
        std::move(unseen), special, promoting, botsPromotedSeenByPlayer, botsSeenByPlayer);
    const std::vector<std::int32_t> spread = GetPointDistributionForCurrentTier();
    // Points go by position in the new list. The spread rises with the index, so the special
    // rivals at the end get the higher values, while the user at index 0 keeps the points already
    // held. A position beyond the spread gets 0.
    for (std::size_t i = 0; i < roster.size(); ++i) {
        auto& row = roster[i];
        if (!row || row->isHumanPlayer) continue;
        const std::int32_t points = i < spread.size() ? spread[i] : 0;
        // With demotion, the rivals that came along lose their flag and take points from the
        // spread like the others. Without it they keep the points they earned, and the spread
        // applies to the rest.
        if (demotePromotingBots) {
            row->isPromoting = false;
            row->SetPoints(points, true, 0, true);
        } else if (!row->isPromoting) {
            row->SetPoints(points, true, 0, true);
        }
    }
    sortedParticipantsInTier = std::move(roster);
    // The ranks must exist before the next game's players are drawn, because the draw looks at the
    // distance to the user's rank. Copying them to the previous ranks lets the new roster start
    // without any movement to show.
    UpdateRanking();
    UpdatePreviousRanks();
    GenerateNewNextMatchParticipants();
}

// Collects the new roster: the user, rivals that promote now, rivals promoted earlier, unseen
// ones, seen ones and last the special ones. Places for the special rivals are kept free along the
// way. Rivals already in the list are skipped by id.
TBXILeaguesManager::ParticipantList TBXLeaguesManager::GetNewOrderedLeaguesParticipants(
    ParticipantList unseen, const ParticipantList& special, const ParticipantList& shouldPromote,
    std::vector<DefinitionPtr>& promoted, std::vector<DefinitionPtr>& seen) {
    const auto N = static_cast<std::size_t>(NUM_PARTICIPANTS_IN_LEAGUE_TIER());
    const std::size_t k = static_cast<std::size_t>(NUM_PROMOTED_BOTS_ADDED());
    const std::size_t u = unseen.size();
    const std::size_t s = special.size();
    ParticipantList list{humanPlayerParticipantData};
    // The number carried over is normally k, but it grows when the other sources cannot fill the
    // tier. For N = 20, u = 10, s = 2 and k = 3, 16 is below 20, so the limit is 20 - 1 - 10 - 2 =
    // 7. With u = 16 the sum is 22 and the limit stays 3. The subtraction cannot go below zero, as
    // the condition has ruled that out.
    const std::size_t carriedLimit = u + s + k + 1 < N ? N - 1 - u - s : k;
    std::size_t carried = 0;
    const auto holds = [&](const ParticipantPtr& row) {
        return row && row->participantDefinition && HoldsId(list, row->participantDefinition.get());
    };
    for (const auto& row : shouldPromote) {
        if (carried >= carriedLimit) break;
        if (holds(row)) continue;
        // The row itself is carried over and not a copy, so its points and its promoting flag stay
        // with it.
        list.push_back(row);
        ++carried;
    }
    while (carried < carriedLimit && !promoted.empty()) {
        // The latest promoted come first. An entry is taken off the list before the duplicate
        // check, so a duplicate cannot hold up the loop.
        auto d = promoted.back();
        promoted.pop_back();
        auto row = std::make_shared<TBXLeaguesParticipantData>(false, 0, d);
        if (holds(row)) continue;
        list.push_back(row);
        ++carried;
    }
    ShuffleList(unseen);
    for (const auto& row : unseen) {
        // Stops while s places are still open for the special rivals.
        if (list.size() + s >= N) break;
        if (!holds(row)) list.push_back(row);
    }
    if (list.size() + s < N) {
        // Uses the front of the seen list, where the rivals seen longest ago stand; those of the
        // old roster were appended at the back just before. With room for 3 and 8 seen rivals,
        // entries 2, 1 and 0 are taken, backwards so that the erase does not shift the rest.
        const std::size_t m = std::min(N - list.size() - s, seen.size());
        for (std::size_t i = m; i-- > 0;) {
            auto d = seen[i];
            seen.erase(seen.begin() + static_cast<std::ptrdiff_t>(i));
            auto row = std::make_shared<TBXLeaguesParticipantData>(false, 0, d);
            if (!holds(row)) list.push_back(row);
        }
    }
    if (list.size() < N) {
        const std::size_t room = N - list.size();
        for (std::size_t i = 0; i < special.size() && i < room; ++i) {
            if (!holds(special[i])) list.push_back(special[i]);
        }
    }
    // A last guard on the size. It removes from the end, so the special rivals go first and the
    // user at index 0 goes last.
    while (list.size() > N) {
        KVTLogger::LogError(
            "Generation of leagues participants resulted in extraneous players. Could be due to "
            "improperly calling the method.");
        list.pop_back();
    }
    return list;
}

// Spreads the rivals evenly from the start of the tier to its goal, with some chance in each
// value. From 100 to 300 points with 20 places the step is 10, so index 4 lies around 140. A
// champions tier has its own spread.
std::vector<std::int32_t> TBXLeaguesManager::GetPointDistributionForCurrentTier() {
    if (IsInChampionsTier()) return championsManager->GetPointDistributionForChampionsTier();
    const auto N = NUM_PARTICIPANTS_IN_LEAGUE_TIER();
    std::vector<std::int32_t> spread(static_cast<std::size_t>(N), 0);
    const double a = GetPreviousPointsToCompleteTierInNormalTiers();
    const double step = (GetRequiredProgressForNextTier() - a) / static_cast<double>(N);
    const double half = std::ceil(step * POINTS_VARIANCE_RATIO);
    for (std::int32_t i = 0; i < N; ++i) {
        // The first value gets no variation and sits at the start of the tier. The others move by
        // up to half to either side, so neighbours can swap places; the list is only roughly
        // ascending.
        const double r = i == 0 ? 0.0 : -half + random.NextDouble() * (2.0 * half);
        spread[static_cast<std::size_t>(i)] =
            std::max(0, static_cast<std::int32_t>(std::floor(step * i + a + r)));
    }
    return spread;
}

// Covers the lowest third of the range, which leaves room above the rivals. From 300 to 900 points
// with 20 places the step is 600 / 3 / 20 = 10, so the top index 19 lies around 490.
std::vector<std::int32_t> TBXLeaguesManager::GetPointDistributionForCurrentTierSeasons(
    std::int32_t pointsMin, std::int32_t pointsMax) {
    const auto N = NUM_PARTICIPANTS_IN_LEAGUE_TIER();
    std::vector<std::int32_t> spread(static_cast<std::size_t>(N), 0);
    const double step = (static_cast<double>(pointsMax - pointsMin) / 3.0) / N;
    const double h = std::ceil(step * 0.5);
    for (std::int32_t i = 0; i < N; ++i) {
        // The three lowest places always fall below their even value. With a step of 10, h is 5
        // and index 0 draws from -5 to -1, which puts it just under pointsMin. The -2 keeps the
        // lower limit under the upper one when h is 0 or 1.
        const double low = i < 3 ? std::min(-2.0, -h) : -h;
        const double high = i < 3 ? -1.0 : h;
        const double r = low + random.NextDouble() * (high - low);
        spread[static_cast<std::size_t>(i)] =
            std::max(0, static_cast<std::int32_t>(std::floor(step * i + pointsMin + r)));
    }
    return spread;
}

// Puts the user and the existing rivals on the points of another tier without changing who is on
// the roster.
void TBXLeaguesManager::ResetLeaguesTier(std::int32_t newLeaguesTier) {
    const std::int32_t p = GetPointsRequiredToReachTier(newLeaguesTier);
    // Points are lowered to the start of the tier but not raised to it, so a user with fewer
    // points keeps them.
    if (humanPlayerParticipantData && humanPlayerParticipantData->currentPoints > p)
        humanPlayerParticipantData->SetPoints(p, true, 0, true);
    humanPlayerCurrentLeagueTier = newLeaguesTier;
    const auto tier = GetLeagueTier(newLeaguesTier);
    // For an unknown tier both limits are p, the step is 0 and the rivals gather around p.
    const auto spread =
        GetPointDistributionForCurrentTierSeasons(p, tier ? tier->pointsToCompleteTier() : p);
    // The spread rises while the roster runs from the top down, so it is read from its end. With
    // 20 values, rank 1 gets index 19. The user's row uses up its value without taking it: at rank
    // 5, index 15 is skipped. If the roster is longer than the spread, the remaining rows keep
    // their points.
    std::size_t next = spread.size();
    for (const auto& row : sortedParticipantsInTier) {
        if (next == 0) break;
        --next;
        if (row && !row->isHumanPlayer) row->SetPoints(spread[next], true, 0, true);
    }
    if (humanPlayerParticipantData) humanPlayerParticipantData->isPromoting = false;
    // Sort first, then copy to the previous ranks, then refresh the hub, so that the hub shows the
    // finished state.
    UpdateRanking();
    RefreshPointsAndRanks();
    RefreshIsPromoting();
    if (uiManager) uiManager->RefreshHubUI(false, false);
}

// --- Next-game players --------------------------------------------------------------------------

bool TBXLeaguesManager::IsIdealPlayerForNextGame(const TBXLeaguesParticipantData& entry) const {
    // From tier index 4 upwards rank distance plays no part, and any rival is suitable.
    if (humanPlayerCurrentLeagueTier > 3) return true;
    const std::int32_t user =
        humanPlayerParticipantData ? humanPlayerParticipantData->currentRankInTier : 0;
    // A negative distance means a better place than the user's: rank 6 against the user's 8 gives
    // -2. Both limits of each range count as inside.
    const std::int32_t d = entry.currentRankInTier - user;
    return (d >= IDEAL_RANK_ABOVE_MIN && d <= IDEAL_RANK_ABOVE_MAX) ||
           (d >= IDEAL_RANK_BELOW_MIN && d <= IDEAL_RANK_BELOW_MAX);
}

// The user always takes the first seat. The number of players is brought up to date before the
// seats are counted, and at least one seat is assumed.
std::vector<TBXLeaguesManager::ParticipantPtr> TBXLeaguesManager::GetNewActiveLeaguesPlayers() {
    UpdateNumPlayersInLeaguesGameIfNeeded();
    const auto seats =
        static_cast<std::size_t>(std::max(1, leaguesConfiguration.NUM_PLAYERS_PER_LEAGUE_GAME()));
    std::vector<ParticipantPtr> result{humanPlayerParticipantData};
    if (ShouldGiveStartingDeal()) {
        std::vector<ParticipantPtr> scripted;
        for (const auto& bot : GetLeaguesFTUEBotDefinitions()) {
            if (!bot) continue;
            // The lookup gives a plain pointer, so the loop finds the shared pointer of the same
            // row. A scripted rival missing from the roster is passed over.
            if (auto* row = GetParticipantByUniqueId(bot->GetUniqueId())) {
                for (const auto& r : sortedParticipantsInTier)
                    if (r.get() == row) scripted.push_back(r);
            }
            if (scripted.size() == seats - 1) break;
        }
        // The scripted game needs a full table. With 4 seats, exactly 3 scripted rivals must be on
        // the roster; with 2, the method logs an error and draws in the usual way.
        if (scripted.size() == seats - 1) {
            result.insert(result.end(), scripted.begin(), scripted.end());
            return result;
        }
        KVTLogger::LogError("FTUE players invalid, must use typical bot choices.");
    }
    ParticipantList ideal, other;
    for (const auto& row : sortedParticipantsInTier) {
        if (!row || row->isHumanPlayer || !row->participantDefinition ||
            !row->participantDefinition->SupportsAutomaticMatching())
            continue;
        (IsIdealPlayerForNextGame(*row) ? ideal : other).push_back(row);
    }
    // Adds empty seats behind the user for AssignLeaguesPlayers to fill. The ideal rivals are used
    // up first, and the others fill what is left.
    result.resize(seats);
    std::vector<ParticipantList> lists{ideal, other};
    std::vector<bool> shuffled(lists.size(), false);
    AssignLeaguesPlayers(result, lists, shuffled, nullptr);
    return result;
}

// Fills the empty seats from the lists in order of priority; chance works within a list and not
// between lists. Seats that are already taken stay as they are. A null invalidatedPlayers excludes
// nobody.
void TBXLeaguesManager::AssignLeaguesPlayers(std::vector<ParticipantPtr>& newPlayers,
                                             std::vector<ParticipantList>& prioritizedLists,
                                             std::vector<bool>& didShuffleFlags,
                                             ParticipantList* invalidatedPlayers) {
    const auto emptySeat = [&] {
        return std::any_of(newPlayers.begin(), newPlayers.end(), [](const auto& p) { return !p; });
    };
    std::size_t index = 0;
    for (std::size_t l = 0; l < prioritizedLists.size() && emptySeat(); ++l) {
        // The flags belong to the caller, so a list used in several calls is shuffled once and
        // then keeps its order.
        if (!didShuffleFlags[l]) {
            ShuffleList(prioritizedLists[l]);
            didShuffleFlags[l] = true;
        }
        index = AssignLeaguesPlayersFromAvailablePlayerSet(index, newPlayers, prioritizedLists[l],
                                                           invalidatedPlayers);
    }
    // Every seat still empty is dropped (never left to be dereferenced).
    if (emptySeat()) {
        KVTLogger::LogError("Ran out of players while assigning the new leagues game.");
        newPlayers.erase(std::remove(newPlayers.begin(), newPlayers.end(), nullptr),
                         newPlayers.end());
    }
}

// Fills seats from index on and returns where it stopped, so that the next list can continue
// there.
std::size_t TBXLeaguesManager::AssignLeaguesPlayersFromAvailablePlayerSet(
    std::size_t index, std::vector<ParticipantPtr>& newPlayers, const ParticipantList& available,
    const ParticipantList* invalidated) const {
    std::size_t next = 0;
    for (; index < newPlayers.size() && next <= available.size(); ++index) {
        if (newPlayers[index]) continue;
        ParticipantPtr pick;
        while (next < available.size() && !pick) {
            const auto& candidate = available[next++];
            if (!candidate || !candidate->participantDefinition ||
                !candidate->participantDefinition->SupportsAutomaticMatching())
                continue;
            if (invalidated && std::find(invalidated->begin(), invalidated->end(), candidate) !=
                                   invalidated->end())
                continue;
            // Keeps a rival from sitting twice, whether the first seat came from this list or from
            // an earlier one.
            if (std::find(newPlayers.begin(), newPlayers.end(), candidate) != newPlayers.end())
                continue;
            pick = candidate;
        }
        // The list is used up. Breaking here leaves index at the seat that is still empty, so the
        // next list starts with that seat and does not skip it.
        if (!pick) break;
        newPlayers[index] = pick;
    }
    return index;
}

void TBXLeaguesManager::SetActivePlayers(const std::vector<ParticipantPtr>& players) {
    activeLeaguesPlayers.assign(players.begin(), players.end());
}

// To be called after the roster and its ranks are final, since the draw depends on them. The hub
// is refreshed after the new players are set.
void TBXLeaguesManager::GenerateNewNextMatchParticipants() {
    SetActivePlayers(GetNewActiveLeaguesPlayers());
    if (uiManager) uiManager->RefreshHubUI(false, false);
}

// --- Position queries ---------------------------------------------------------------------------

std::int32_t TBXLeaguesManager::GetDistanceOfParticipantFromAppUser(
    const TBXLeaguesParticipantData& entry) const {
    // Finds a row by its object, so entry has to be the roster's own row and not a copy.
    const auto find = [&](const TBXLeaguesParticipantData* row) -> std::int32_t {
        for (std::size_t i = 0; i < sortedParticipantsInTier.size(); ++i)
            if (sortedParticipantsInTier[i].get() == row) return static_cast<std::int32_t>(i);
        return -1;
    };
    const std::int32_t at = find(&entry);
    const std::int32_t user = find(humanPlayerParticipantData.get());
    // -1 means that one of the two is not on the roster. Otherwise the result is the number of
    // places between them in either direction: positions 4 and 7 give 3.
    if (at < 0 || user < 0) return -1;
    return std::abs(user - at);
}

// Picks a random rival near the user who is not in the next game. The returned pointer belongs to
// the roster row and must not be kept beyond a change of the roster. Null means that nobody was
// found.
const TBXLeaguesParticipantData* TBXLeaguesManager::GetActiveParticipantWithinXPositionsOfAppUser(
    std::int32_t positionRange, bool lookOnlyAtAbove, bool allowPromoZone) {
    if (!humanPlayerParticipantData || sortedParticipantsInTier.size() < 2) return nullptr;
    const auto count = static_cast<std::int32_t>(sortedParticipantsInTier.size());
    std::int32_t b = 0;
    for (std::int32_t i = 0; i < count; ++i)
        if (sortedParticipantsInTier[static_cast<std::size_t>(i)] == humanPlayerParticipantData)
            b = i;
    // Each pass widens the search; the roster bounds how many passes there are.
    for (std::int32_t pass = 0; pass <= count + 1; ++pass) {
        std::vector<const TBXLeaguesParticipantData*> candidates;
        const std::int32_t from = std::max(0, b - positionRange);
        const std::int32_t to = lookOnlyAtAbove ? b : std::min(count - 1, b + positionRange);
        for (std::int32_t i = from; i <= to; ++i) {
            const auto& row = sortedParticipantsInTier[static_cast<std::size_t>(i)];
            if (!row || row == humanPlayerParticipantData) continue;
            if (std::find(activeLeaguesPlayers.begin(), activeLeaguesPlayers.end(), row) !=
                activeLeaguesPlayers.end())
                continue;
            if (IsInChampionsTier() &&
                championsManager->ShouldSkipCandidateIndexWhenLookingForClosenessToAppUser(
                    *row, allowPromoZone))
                continue;
            candidates.push_back(row.get());
        }
        if (!candidates.empty())
            return candidates[static_cast<std::size_t>(
                random.Next(static_cast<std::int32_t>(candidates.size())))];
        if (allowPromoZone && !lookOnlyAtAbove) {
            // The range already reaches both ends of the roster, so widening it would bring no new
            // rows. With 20 rows and the user at index 5, this is the case from range 15.
            if (b - positionRange < 1 && b + positionRange >= count) {
                KVTLogger::LogError("Could not randomly select a valid ranged participant");
                return nullptr;
            }
            ++positionRange;
            allowPromoZone = false;
        } else {
            allowPromoZone = !lookOnlyAtAbove;
        }
        // The limit to places above the user holds for the first pass alone.
        lookOnlyAtAbove = false;
    }
    KVTLogger::LogError("Could not randomly select a valid ranged participant");
    return nullptr;
}

// --- Offline progression ------------------------------------------------------------------------

void TBXLeaguesManager::UpdateDailyBotProgressIfNeeded() {
    // A promotion-zone tier simulates its rivals by the hour instead.
    if (IsInChampionsTierWithPromotionZone()) {
        UpdateChampionsBotPointsIfNeeded();
        return;
    }
    const KVT::System::DateTime today = KVT::Common::KVTDateTime::Today();
    // Due when the date differs from that of the last run, no starting deal is pending and at
    // least one game has been played since. If it is not due, nothing is marked, and the games
    // played keep counting towards a later run.
    const bool due = today.Date() != lastDailyBotProgressDateTime.Date() &&
                     !ShouldGiveStartingDeal() && numGamesPlayedSinceLastDailyBotProgression > 0;
    if (!due) return;
    const auto tier = GetCurrentLeagueTier();
    if (tier) {
        const std::int64_t G = numGamesPlayedSinceLastDailyBotProgression;
        const std::int64_t M = static_cast<std::int64_t>(tier->botDailyProgressionGamesModifier());
        // The more the user has played, the more games the rivals play, up to the tier's maximum.
        // With G = 3, M = 2 and a maximum of 5, the product 6 is cut to 5. A product below 1 still
        // gives one game. The product is formed in 64 bits, so large values do not overflow on the
        // way.
        const std::int64_t product = G * M;
        const std::int64_t n =
            product < 1 ? 1 : std::min<std::int64_t>(product, tier->botDailyProgressionGamesMax());
        // In the top tier the rivals move on only while the user holds one of the first three
        // places.
        const bool runs =
            !IsAtMaxLeagueTier() ||
            (humanPlayerParticipantData && humanPlayerParticipantData->currentRankInTier <= 3);
        if (runs) {
            for (std::int64_t i = 0; i < n; ++i) SimulateDailyBotProgressGame();
        }
    }
    // The replacement below takes the last row, so the ranking must be current. The day is marked
    // at the end even if no game was simulated, so this runs at most once per date.
    UpdateRanking();
    CheckForWeeklyGrandMasterTierBotReplacement();
    MarkBotUpdateAsHavingHappenedToday();
}

void TBXLeaguesManager::MarkBotUpdateAsHavingHappenedToday() {
    lastDailyBotProgressDateTime = KVT::Common::KVTDateTime::Today();
    numGamesPlayedSinceLastDailyBotProgression = 0;
}

TBXILeaguesManager::ParticipantList TBXLeaguesManager::GetBotsForDailyProgressGame() {
    ParticipantList bots;
    for (const auto& row : sortedParticipantsInTier) {
        if (!row || row->isHumanPlayer || !row->participantDefinition) continue;
        // Rivals already drawn for the user's next game sit out, so that game starts with the
        // points they had when they were drawn.
        const bool playing = std::any_of(
            activeLeaguesPlayers.begin(), activeLeaguesPlayers.end(), [&](const auto& p) {
                return p &&
                       SameId(p->participantDefinition.get(), row->participantDefinition.get());
            });
        if (!playing) bots.push_back(row);
    }
    ShuffleList(bots);
    const auto seats =
        static_cast<std::size_t>(std::max(0, leaguesConfiguration.NUM_PLAYERS_PER_LEAGUE_GAME()));
    if (bots.size() > seats) bots.resize(seats);
    return bots;
}

// The shuffled order is the result of the game: the first rival gets the points of placement 0,
// the second those of placement 1. Promotions and the refill follow at once, so the next simulated
// game already sees the changed roster.
void TBXLeaguesManager::SimulateDailyBotProgressGame() {
    const ParticipantList bots = GetBotsForDailyProgressGame();
    for (std::size_t i = 0; i < bots.size(); ++i)
        AssignPointsToParticipantByPlacement(*bots[i], static_cast<int>(i));
    PromoteBots();
}

// In the top tier, swaps the rival in last place for another one from time to time. If the user is
// last, or that rival is in the next game, nothing happens and the date stays open for a later
// call.
void TBXLeaguesManager::CheckForWeeklyGrandMasterTierBotReplacement() {
    if (!IsAtMaxLeagueTier() || sortedParticipantsInTier.empty()) return;
    const ParticipantPtr last = sortedParticipantsInTier.back();
    if (!last || last->isHumanPlayer || !last->participantDefinition) return;
    for (const auto& p : activeLeaguesPlayers)
        if (p && SameId(p->participantDefinition.get(), last->participantDefinition.get())) return;
    const KVT::System::DateTime today = KVT::Common::KVTDateTime::Today();
    // An empty date means that nothing is scheduled yet, and the replacement then goes ahead at
    // once. On the scheduled day itself it is already allowed.
    if (!(scheduledWeeklyGrandMasterBotReplacementDateTime == KVT::System::DateTime{}) &&
        today.Date() < scheduledWeeklyGrandMasterBotReplacementDateTime.Date())
        return;
    DefinitionPtr replacement;
    // Unseen rivals come first, then the latest promoted, then the latest seen, and finally anyone
    // not on the roster. If none is found, the last rival stays and the schedule is unchanged.
    auto unseen = GetUnseenBots();
    ShuffleList(unseen);
    if (!unseen.empty()) {
        replacement = unseen.front();
    } else if (!botsPromotedSeenByPlayer.empty()) {
        replacement = botsPromotedSeenByPlayer.back();
        botsPromotedSeenByPlayer.pop_back();
    } else if (!botsSeenByPlayer.empty()) {
        replacement = botsSeenByPlayer.back();
        botsSeenByPlayer.pop_back();
    } else if ((replacement = FindAnyUnusedBot())) {
        const auto drop = [&](std::vector<DefinitionPtr>& list) {
            list.erase(
                std::remove_if(list.begin(), list.end(),
                               [&](const auto& d) { return SameId(d.get(), replacement.get()); }),
                list.end());
        };
        drop(botsSeenByPlayer);
        drop(botsPromotedSeenByPlayer);
    }
    if (!replacement) return;
    // Goes to the front of the list. The refill takes from the back, so this rival is the last of
    // the seen ones to return that way.
    if (last->participantDefinition->SupportsSeenTracking())
        botsSeenByPlayer.insert(botsSeenByPlayer.begin(), last->participantDefinition);
    // Only the definition changes: the row keeps its points and its rank, so the newcomer takes
    // over the last place and no new ranking is needed.
    last->participantDefinition = replacement;
    // The date must be emptied first, because the scheduling call returns early when one is set.
    scheduledWeeklyGrandMasterBotReplacementDateTime = KVT::System::DateTime{};
    ScheduleWeeklyGrandMasterBotReplacement();
}

void TBXLeaguesManager::ScheduleWeeklyGrandMasterBotReplacement() {
    if (!(scheduledWeeklyGrandMasterBotReplacementDateTime == KVT::System::DateTime{})) return;
    const KVT::System::DateTime today = KVT::Common::KVTDateTime::Today();
    const int dayOfWeek = static_cast<int>(today.DayOfWeek());
    // The date always lies after today: a day value of 3 adds 4 days, 6 adds 1, and 0 adds a full
    // 7.
    scheduledWeeklyGrandMasterBotReplacementDateTime = today.AddDays(7 - dayOfWeek);
}

}  // namespace TBX::Leagues
