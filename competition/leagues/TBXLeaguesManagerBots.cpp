// The bots' strength in a leagues game: the difficulty level (the tier, or
// dynamic difficulty's level), the pool of that level (a remote alternate
// track, the tier's own pool, or a pool above the top) and the pick of one
// parameter set per rival seat, plain or weighted by seat.
#include <algorithm>
#include <set>

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "foundations/containers/KVTWeightedList.h"
#include "foundations/extensions/ListExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "game/bots/data/TBXBotParametersScriptableObject.h"
#include "game/bots/data/TBXIBotDefinition.h"

namespace TBX::Leagues {

using KVT::Common::KVTLogger;

// Without dynamic difficulty the tier index is returned as it stands. With it, the manager's level
// is limited to the range that GetHighestDifficultyLevelOfCurrentBotTrack gives, so a caller may
// receive a level above the last tier.
std::int32_t TBXLeaguesManager::GetCurrentBotDifficultyLevel(
    RequestedBotRequirements requirements) const {
    const std::int32_t tier = GetHumanPlayerCurrentLeagueTier();
    if (!IsDynamicDifficultyEnabled() || !dynamicDifficultyManager) return tier;
    const std::int32_t level =
        dynamicDifficultyManager->GetDifficultyLevel(tier, leaguesConfiguration, requirements);
    // The upper bound is raised to at least 0 because std::clamp needs its low bound not to exceed
    // its high one. With no tiers and no extra pools the highest level comes out as -1.
    return std::clamp(level, 0, std::max(0, GetHighestDifficultyLevelOfCurrentBotTrack()));
}

std::int32_t TBXLeaguesManager::GetHighestDifficultyLevelOfCurrentBotTrack() const {
    const auto tiers = static_cast<std::int32_t>(Tiers().size());
    // A track never lowers the ceiling below the last tier. With 10 tiers, a track of 12 overrides
    // gives level 11, while a track of 4 still gives 9, because the levels it lacks fall back to
    // the tiers' own pools.
    if (const auto* track = GetCurrentOverrideBotTrack())
        return std::max(static_cast<std::int32_t>(track->tierOverrides.size()) - 1, tiers - 1);
    // Without a track the extra pools extend the tiers: 10 tiers and 3 extra pools make 12 the
    // highest level.
    return tiers +
           static_cast<std::int32_t>(leaguesConfiguration.beyondHighestTierBotParameters.size()) -
           1;
}

std::string TBXLeaguesManager::GetCurrentBotDifficultyLevelName() const {
    const auto tier = GetLeagueTier(GetCurrentBotDifficultyLevel({}));
    return tier ? LeaguesText(tier->tierTitle) : std::string();
}

// Yields a pointer into leaguesConfiguration, so it must not be kept across a change of that list.
// An empty id and an id that matches no track both give null, which callers read as "use the
// tiers"; when two tracks share an id, the first one wins.
const TBXLeaguesBotParameterOverride* TBXLeaguesManager::GetCurrentOverrideBotTrack() const {
    const std::string id = GetNextOverrideBotTrackId();
    if (id.empty()) return nullptr;
    for (const auto& track : leaguesConfiguration.alternateLeaguesTierBotParameters) {
        if (track.id == id) return &track;
    }
    return nullptr;
}

// Null tells GetRandomBotParameters to look elsewhere. An empty pool is treated like a missing
// one, so a track can leave a level blank and let the tier's own pool serve it.
const TBXBotParametersPool* TBXLeaguesManager::GetOverrideBotParameters(std::int32_t level) const {
    const auto* track = GetCurrentOverrideBotTrack();
    if (track == nullptr || level < 0 ||
        static_cast<std::size_t>(level) >= track->tierOverrides.size())
        return nullptr;
    const auto& pool = track->tierOverrides[static_cast<std::size_t>(level)].botsParameters;
    return pool.empty() ? nullptr : &pool;
}

// Scripted rivals are all or nothing: if even one seat lacks usable parameters, the partial list
// is dropped and each seat is filled at random. Two definitions in a two-player game leave one
// considered, which fills the single rival seat.
TBXILeaguesManager::BotParametersList TBXLeaguesManager::GetBotsForNewGame(
    int numberOfPlayers, RequestedBotRequirements requirements) {
    const int rivals = std::max(0, numberOfPlayers - 1);
    if (ShouldGiveStartingDeal()) {
        const auto definitions = GetLeaguesFTUEBotDefinitions();
        // The scripted rivals before the last one serve the seats (a
        // four-player game thus gets random bots).
        const std::size_t considered = definitions.empty() ? 0 : definitions.size() - 1;
        BotParametersList scripted;
        for (int seat = 0; seat < rivals; ++seat) {
            if (static_cast<std::size_t>(seat) >= considered ||
                !definitions[static_cast<std::size_t>(seat)] ||
                !definitions[static_cast<std::size_t>(seat)]->GetBotParameters())
                break;
            const auto& d = definitions[static_cast<std::size_t>(seat)];
            // The shared pointer owns the definition but points at the parameters inside it, so
            // the parameters stay alive for as long as the game holds the entry.
            scripted.push_back(
                std::shared_ptr<const Bots::TBXIBotParameters>(d, d->GetBotParameters()));
        }
        // One entry per rival seat, as on the random path (no trailing empty entry).
        if (static_cast<int>(scripted.size()) == rivals) return scripted;
    }
    return GetRandomBotParameters(rivals, requirements, 0);
}

// Settles the level first and then searches for a pool in a fixed order: the override track, the
// tier's pool, the pools above the top, and finally the first tier's pool. The second overload
// does the drawing.
TBXILeaguesManager::BotParametersList TBXLeaguesManager::GetRandomBotParameters(
    int num, RequestedBotRequirements requirements, int difficultyOffset) {
    // The floor keeps a negative offset from leaving the range: level 0 with an offset of -1 stays
    // at 0.
    std::int32_t level = std::max(0, GetCurrentBotDifficultyLevel(requirements) + difficultyOffset);
    // Both novice rules come after the offset, so they cancel it, and before the pool lookup, so
    // an override track is also read at level 0.
    if (pointsAllocationManager && pointsAllocationManager->AttemptToOverrideBotsToNoviceLevel())
        level = 0;
    if (requirements.botSource == RequestedBotRequirements::BotSource::FORCE_NOVICE) level = 0;
    const TBXBotParametersPool* pool = GetOverrideBotParameters(level);
    const auto tiers = Tiers();
    const auto count = static_cast<std::int32_t>(tiers.size());
    // Levels above the tiers play against the last tier's pool; the pools
    // authored for those levels serve only when that pool is empty.
    if (pool == nullptr && count > 0) {
        const auto& tier = tiers[static_cast<std::size_t>(std::min(level, count - 1))];
        if (tier && !tier->botsParameters.empty()) pool = &tier->botsParameters;
    }
    // Only levels at or above the tier count come here. A lower level whose tier has an empty pool
    // goes straight to the last resort below.
    if (pool == nullptr && level >= count)
        pool = &leaguesConfiguration.GetBeyondHighestLeagueTierBotParameters(level);
    if (pool == nullptr || pool->empty()) {
        KVTLogger::LogErrorFormatAsException(
            "Can not find matching bot parameters for difficulty level");
        // Static, so the empty pool outlives this block and the pointer to it is still valid at
        // the final call. Drawing from it gives one empty entry per rival.
        static const TBXBotParametersPool none;
        pool = tiers.empty() || !tiers.front() ? &none : &tiers.front()->botsParameters;
    }
    return GetRandomBotParameters(*pool, num);
}

// The weighted draw is tried first when enabled. It answers nullopt whenever it can't fill each
// seat by its rules, and the plain shuffled draw then takes over.
TBXILeaguesManager::BotParametersList TBXLeaguesManager::GetRandomBotParameters(
    const TBXBotParametersPool& selectable, int num) {
    if (firebaseBotWeightingEnabled) {
        if (auto weighted = GetRandomBotParametersWithWeights(selectable, num)) return *weighted;
    }
    // Sized before the pool is checked, so callers get one entry per seat even when there is
    // nothing to draw; those entries are null.
    BotParametersList drawn(static_cast<std::size_t>(std::max(0, num)));
    TBXBotParametersPool shuffled = selectable;
    ShuffleList(shuffled);
    if (shuffled.empty()) {
        KVTLogger::LogError("Leagues: No bot parameters to pull from, unable to build game.");
        return drawn;
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // The index wraps, so sets repeat only when the pool is smaller than the table: 3 sets for
        // 5 seats give 0, 1, 2, 0, 1. A set without parameters leaves its seat null.
        const auto& set = shuffled[i % shuffled.size()];
        if (set && set->GetBotParameters())
            drawn[i] = std::shared_ptr<const Bots::TBXIBotParameters>(set, set->GetBotParameters());
    }
    return drawn;
}

// Works in three stages: draw as many sets as there are seats by their overall weight, place them
// by their weights per seat, then turn the seats into parameters. Any dead end gives nullopt
// rather than a partial table.
std::optional<TBXILeaguesManager::BotParametersList>
TBXLeaguesManager::GetRandomBotParametersWithWeights(const TBXBotParametersPool& selectable,
                                                     int num) {
    using Set = std::shared_ptr<const Bots::TBXBotParametersScriptableObject>;
    // An empty list, not nullopt, since a game without rivals is a valid result and needs no
    // fallback draw.
    if (num <= 0) return BotParametersList{};
    // A weighted item over a shared set, for the weighted lists.
    struct WeightedSet : KVT::Common::KVTIWeightedItem {
        Set set;
        // A null set weighs nothing, so the check for a positive weight after the draw also keeps
        // null out of the chosen list.
        std::int32_t weight() const override { return set ? set->_weight : 0; }
        bool operator==(const WeightedSet& o) const { return set == o.set; }
    };
    struct WeightedPair : KVT::Common::KVTIWeightedItem {
        Bots::TBXBotSeatIndexWeightPair pair;
        std::int32_t weight() const override { return pair._weight; }
        bool operator==(const WeightedPair& o) const { return pair == o.pair; }
    };
    std::vector<WeightedSet> all;
    for (const auto& s : selectable) {
        WeightedSet w;
        w.set = s;
        all.push_back(w);
    }
    ShuffleList(all);
    KVT::Common::KVTWeightedList<WeightedSet> remaining(all);
    std::vector<Set> chosen;
    for (int i = 0; i < num && remaining.Count() > 0; ++i) {
        const WeightedSet pick = remaining.GetRandomItem(random, {}, true);
        // Chosen sets are dereferenced below without another null test, so this return must stay
        // ahead of the push.
        if (pick.weight() <= 0) return std::nullopt;
        chosen.push_back(pick.set);
        // Removal makes this a draw without replacement. What remains afterwards becomes the
        // reserve.
        remaining.Remove(pick);
    }
    if (static_cast<int>(chosen.size()) < num) return std::nullopt;
    std::vector<Set> reserve;
    for (const auto& w : remaining) reserve.push_back(w.set);

    std::vector<Set> seats(static_cast<std::size_t>(num));
    std::set<std::int32_t> usedSeats;
    std::set<const Bots::TBXBotParametersScriptableObject*> seated;
    // Tells whether a set may sit at a seat: it must list that seat with a weight above zero.
    const auto pairFor = [](const Set& set, std::int32_t seat) {
        for (const auto& p : set->seatWeights)
            if (p.seat == seat && p._weight > 0) return true;
        return false;
    };
    // Each step seats one set or moves to the next position; bounded by the
    // positions and one swap each.
    for (std::size_t i = 0, steps = 0; i < chosen.size() && steps < 4 * chosen.size() + 4;
         ++steps) {
        const Set B = chosen[i];
        std::vector<WeightedPair> pairs;
        for (const auto& p : B->seatWeights) {
            // Seats count from 0, so with 3 rivals a weight for seat 3 is ignored, as are seats
            // that are already filled.
            if (p.seat < 0 || p.seat >= num || usedSeats.count(p.seat)) continue;
            WeightedPair w;
            w.pair = p;
            pairs.push_back(w);
        }
        if (pairs.empty()) return std::nullopt;
        ShuffleList(pairs);
        KVT::Common::KVTWeightedList<WeightedPair> pairList(pairs);
        const WeightedPair S = pairList.GetRandomItem(random, {}, true);
        // A positive weight seats the set at once. Otherwise S still names a free seat, and the
        // code below finds some other set for it.
        if (S.pair._weight > 0) {
            seats[static_cast<std::size_t>(S.pair.seat)] = B;
            usedSeats.insert(S.pair.seat);
            seated.insert(B.get());
            ++i;
            continue;
        }
        // No seat left for B: another chosen set for seat S, else a reserve set.
        std::vector<WeightedSet> candidates;
        // Candidates must differ from B, be unseated and accept the seat with a positive weight.
        for (std::size_t j = 0; j < chosen.size(); ++j) {
            if (j == i || seated.count(chosen[j].get()) || !pairFor(chosen[j], S.pair.seat))
                continue;
            WeightedSet w;
            w.set = chosen[j];
            candidates.push_back(w);
        }
        if (!candidates.empty()) {
            const WeightedSet C = KVT::Common::KVTWeightedList<WeightedSet>(candidates)
                                      .GetRandomItem(random, {}, true);
            if (C.weight() <= 0) return std::nullopt;
            seats[static_cast<std::size_t>(S.pair.seat)] = C.set;
            usedSeats.insert(S.pair.seat);
            seated.insert(C.set.get());
            // C moves to position i so that the positions before i stay the seated ones. With
            // chosen A, B, C and i = 1, erasing C and inserting it at 1 gives A, C, B, and the
            // next step tries B again for another seat.
            chosen.erase(std::find(chosen.begin(), chosen.end(), C.set));
            chosen.insert(chosen.begin() + static_cast<std::ptrdiff_t>(i), C.set);
            ++i;  // C took position i; B moved down one and is treated next
            continue;
        }
        for (const auto& r : reserve) {
            if (r == B || seated.count(r.get()) || !pairFor(r, S.pair.seat)) continue;
            WeightedSet w;
            w.set = r;
            candidates.push_back(w);
        }
        if (candidates.empty()) return std::nullopt;
        const WeightedSet C =
            KVT::Common::KVTWeightedList<WeightedSet>(candidates).GetRandomItem(random, {}, true);
        if (C.weight() <= 0) return std::nullopt;
        // A reserve set takes over B's turn: i moves on without B being seated, so B is left out
        // of this game.
        seats[static_cast<std::size_t>(S.pair.seat)] = C.set;
        usedSeats.insert(S.pair.seat);
        seated.insert(C.set.get());
        ++i;
    }
    BotParametersList result;
    for (const auto& set : seats) {
        // Also catches a loop that stopped at its step limit, since a seat that was not filled is
        // still null here.
        if (!set || !set->GetBotParameters()) {
            KVTLogger::LogError(
                "Somehow ended up with an unassigned seated bot! Returning random bots instead.");
            return std::nullopt;
        }
        result.push_back(
            std::shared_ptr<const Bots::TBXIBotParameters>(set, set->GetBotParameters()));
    }
    return result;
}

}  // namespace TBX::Leagues
