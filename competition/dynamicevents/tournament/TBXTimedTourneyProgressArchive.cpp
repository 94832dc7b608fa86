/*
 * Keeps the user's progress through a knockout of two stages: it draws a qualifier from the
 * leagues' participants, records results and moves the winners on to a final. The bracket lives in
 * allStages, while the counters of stages completed and won decide which match is next and whether
 * the tournament is over. Generate or LoadMyData must fill the bracket before a result can be
 * recorded. Each result stores winner indexes, raises the counters and has
 * PopulateMatchesFromOriginalQualifier seat the final anew. Storage holds just the qualifier's
 * participants and the winner indexes, because the final's teams follow from them. A bracket that
 * does not add up ends in a forfeit.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyProgressArchive.h"

#include <algorithm>

#include "competition/dynamicevents/TBXIDynamicEventInstance.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyEventDefinition.h"
#include "competition/leagues/TBXLeaguesHistoryArchive.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"
#include "foundations/extensions/ListExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTStoredRange.h"

namespace TBX::DynamicEvent::TimedTourney {

using KVT::Common::KVTLogger;
using TBX::Leagues::TBXILeaguesManager;
using TBX::Leagues::TBXLeaguesParticipantDefinition;

namespace {

// Special opponents are told apart by their class. They are kept out of the draw and never count
// as tournament winners.
bool IsSpecialOpponent(const TBXLeaguesParticipantDefinition& definition) {
    return dynamic_cast<const TBX::Leagues::TBXSpecialOpponentLeaguesParticipantDefinition*>(
               &definition) != nullptr;
}

// The tournament's stages won and completed and its retries: a few, far
// fewer than this.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXTimedTourneyProgressArchive",
    {{TBXTimedTourneyProgressArchive::KEY_NUM_STAGES_WON, 0, 1000000},
     {TBXTimedTourneyProgressArchive::KEY_NUM_STAGES_COMPLETED, 0, 1000000},
     {TBXTimedTourneyProgressArchive::KEY_NUM_RETRIES, 0, 1000000}}};

// A missing key counts as 0. Whatever is read then passes through the table's clamp for that key,
// with the bounds 0 and 1000000 given above.
std::int32_t ReadCount(const KVT::Common::KVTIStorageReader& reader, std::string_view key) {
    return kStoredKeys.Clamp(key, reader.GetInt(key, 0));
}

// The leagues history record of a rival, when the leagues keep one.
TBX::Leagues::TBXLeaguesParticipantHistoryData* HistoryOf(const TBXTourneyPlayer& player) {
    // The result is null without a leagues manager or for an empty seat, so RecordUserMatch tests
    // it before touching a counter.
    auto* leagues = dynamic_cast<TBX::Leagues::TBXLeaguesManager*>(TBXILeaguesManager::instance());
    if (!leagues || !player) return nullptr;
    return leagues->GetHistoricParticipantArchive().GetParticipantData(player->uniqueId, true);
}

}  // namespace

// Null when no event instance is attached or when its definition is of another type. Generate and
// LoadMyData test for this before they build a bracket.
const TBXTimedTourneyEventDefinition* TBXTimedTourneyProgressArchive::Definition() const {
    return eventInstance ? dynamic_cast<const TBXTimedTourneyEventDefinition*>(
                               eventInstance->GetEventDefinition())
                         : nullptr;
}

std::string TBXTimedTourneyProgressArchive::BracketKey(const char* family, std::size_t a,
                                                       std::size_t b, std::size_t c) {
    // Saving and loading both build their keys here, so a change of format makes stored brackets
    // unreadable. Seat 0 of team 1 in match 0 becomes the family name followed by "0_1_0". The
    // underscores keep 1, 11 apart from 11, 1.
    return std::string(family) + std::to_string(a) + "_" + std::to_string(b) + "_" +
           std::to_string(c);
}

// ---------------------------------------------------------------------------------------
// Bracket questions

bool TBXTimedTourneyProgressArchive::IsCompleted() const {
    // Any of three things ends the tournament: a forfeit, two completed stages, or a lost stage.
    // With 1 completed and 1 won the final is still ahead; with 1 completed and 0 won the user is
    // out.
    return didForfeitTournament || numberOfStagesCompleted >= 2 ||
           numberOfStagesWon < numberOfStagesCompleted;
}

bool TBXTimedTourneyProgressArchive::IsTournamentWinner() const {
    // Both stages must be played and won: 2 of 2 is a win, while 1 of 2 is a lost final.
    return numberOfStagesCompleted >= 2 && numberOfStagesWon >= numberOfStagesCompleted;
}

bool TBXTimedTourneyProgressArchive::IsTournamentWinner(
    const TBXLeaguesParticipantDefinition& participant) const {
    if (allStages.empty() || IsSpecialOpponent(participant)) return false;
    // For the human player the counters decide. Rivals are looked up by unique id among the
    // winning teams of the last stage, which gives false until that stage has a winner.
    if (participant.IsHumanPlayer()) return IsTournamentWinner();
    for (const auto& match : allStages.back())
        for (const auto& team : match.GetWinningTeams())
            for (const auto& player : *team)
                if (player && player->uniqueId == participant.uniqueId) return true;
    return false;
}

std::int32_t TBXTimedTourneyProgressArchive::GetProjectedAwardPlacement() const {
    // The placement counts down with each win: 2 wins give 0, 1 win gives 1 and no win gives 2.
    // Before the first tournament game there is no placement, shown as -1.
    return didEnterAnyTournamentGame ? 2 - numberOfStagesWon : -1;
}

// Finds the user's match, which is match 0 of its stage, and returns null when the tournament is
// over or has no match to offer. The pointer leads into allStages, so it must not be kept across a
// Generate or a load, which rebuild the bracket.
TBXTimedTourneyMatch* TBXTimedTourneyProgressArchive::GetInProgressOrNextMatch() {
    if (IsCompleted() || allStages.empty()) return nullptr;
    // The number of completed stages is also the index of the next one: 0 is the qualifier and 1
    // the final. The minimum keeps the index inside a bracket with fewer stages.
    const auto stage = std::min<std::size_t>(static_cast<std::size_t>(numberOfStagesCompleted),
                                             allStages.size() - 1);
    if (allStages[stage].empty()) return nullptr;
    auto& match = allStages[stage][0];
    if (!match.empty()) return &match;
    // An empty match may only lack its teams, so the filling is tried once more. The reference
    // stays valid because that call changes the contents of matches but adds or removes none.
    PopulateMatchesFromOriginalQualifier();
    if (!match.empty()) return &match;
    KVTLogger::LogErrorFormatAsException(
        "Warning, trying to start a TTO match when the user does not have access");
    return nullptr;
}

// Counts the matches a team has won. Teams are compared by pointer, which works across stages
// because the final holds the same team objects as the qualifier.
std::int32_t TBXTimedTourneyProgressArchive::GetMatchesWonByTeam(const TBXTimedTourneyTeamPtr& team,
                                                                 bool constrictToUserView) const {
    std::int32_t won = 0;
    for (const auto& stage : allStages)
        for (const auto& match : stage) {
            const auto winners = match.GetWinningTeams();
            if (std::find(winners.begin(), winners.end(), team) != winners.end()) ++won;
        }
    // Other qualifier matches are decided as soon as the bracket is drawn. Capping at the user's
    // own progress hides that: a rival with 1 win shows 0 while the user has completed no stage.
    return constrictToUserView ? std::min(won, numberOfStagesCompleted) : won;
}

std::int32_t TBXTimedTourneyProgressArchive::GetMatchesCompletedByTeam(
    const TBXTimedTourneyTeamPtr& team, bool constrictToUserView) const {
    // Counts the matches a team is seated in, decided or not. The cap below therefore matters here
    // too: before the user's first result it turns 1 into 0.
    std::int32_t played = 0;
    for (const auto& stage : allStages)
        for (const auto& match : stage)
            if (std::find(match.begin(), match.end(), team) != match.end()) ++played;
    return constrictToUserView ? std::min(played, numberOfStagesCompleted) : played;
}

KVT::Content::LocKey::TBX TBXTimedTourneyProgressArchive::GetTitleForCurrentOrNextMatch() const {
    return IsPlayingOrWillPlayFinalMatch()
               ? KVT::Content::LocKey::TBX::TBX_TTO_TOURNAMENT_FINAL
               : KVT::Content::LocKey::TBX::TBX_TTO_TOURNAMENT_QUALIFIER;
}

KVT::Content::LocKey::TBX
TBXTimedTourneyProgressArchive::GetTitleForCurrentOrNextMatchWithoutTournamentTitle() const {
    return IsPlayingOrWillPlayFinalMatch() ? KVT::Content::LocKey::TBX::TBX_TTO_HUB_NODE_FINAL
                                           : KVT::Content::LocKey::TBX::TBX_TTO_HUB_NODE_QUALIFIER;
}

KVT::Content::LocKey::TBX TBXTimedTourneyProgressArchive::GetTitleForCompletedMatch() const {
    return IsCompletedMatchTheFinalMatch()
               ? KVT::Content::LocKey::TBX::TBX_TTO_TOURNAMENT_FINAL
               : KVT::Content::LocKey::TBX::TBX_TTO_TOURNAMENT_QUALIFIER;
}

// ---------------------------------------------------------------------------------------
// Drawing and filling the bracket

void TBXTimedTourneyProgressArchive::Forfeit(const char* report) {
    // Reports the reason and sets the flag that makes IsCompleted true, after which
    // GetInProgressOrNextMatch offers no further match.
    KVTLogger::LogErrorFormatAsException(report);
    didForfeitTournament = true;
}

// Draws winners at random and appends their team indexes to the match. The match need not have its
// teams yet, because the number of teams is taken from the definition.
void TBXTimedTourneyProgressArchive::PickWinners(Match& match,
                                                 KVT::Common::KVTRandom& random) const {
    const auto* definition = Definition();
    const std::int32_t teams = definition->GetNumberOfTeamsPerMatch();
    const std::int32_t winners = definition->GetNumberOfWinningTeamsPerMatch();
    for (std::int32_t w = 0; w < winners; ++w) {
        // The list of open teams is rebuilt for each winner, so a team picked in one pass cannot
        // be picked in the next. With two teams and no winner yet it holds 0 and 1; after a pick
        // only the other is left.
        std::vector<std::int32_t> open;
        for (std::int32_t t = 0; t < teams; ++t)
            if (!match.HasWinner(t)) open.push_back(t);
        if (open.empty()) return;
        // An empty or reversed range gives its lower bound.
        match.winningTeamIndexes.push_back(
            open[static_cast<std::size_t>(random.Next(0, static_cast<std::int32_t>(open.size())))]);
    }
}

// Seats the qualifier in the order match, team, seat, and asks seatFor for each player. Generate
// passes a source that draws from the leagues and LoadMyData one that reads storage, so both give
// the same shape. A nullopt from the source gives up the whole stage, while an empty player
// pointer is accepted as an empty seat.
std::optional<TBXTimedTourneyStage> TBXTimedTourneyProgressArchive::BuildQualifier(
    const TBXTimedTourneyEventDefinition& definition, const SeatSource& seatFor) {
    // Negative counts are raised to 0 before the cast, since -1 as a size_t would become a huge
    // loop limit.
    const auto matches =
        static_cast<std::size_t>(std::max(0, definition.GetNumberOfMatchesForQualifier()));
    const auto teams = static_cast<std::size_t>(std::max(0, definition.GetNumberOfTeamsPerMatch()));
    const auto seats =
        static_cast<std::size_t>(std::max(0, definition.GetNumberOfPlayersPerTeam()));
    Stage qualifier;
    for (std::size_t m = 0; m < matches; ++m) {
        Match match;
        for (std::size_t t = 0; t < teams; ++t) {
            auto team = std::make_shared<Team>();
            for (std::size_t s = 0; s < seats; ++s) {
                auto player = seatFor(m, t, s);
                if (!player) return std::nullopt;
                team->push_back(std::move(*player));
            }
            match.push_back(std::move(team));
        }
        qualifier.push_back(std::move(match));
    }
    return qualifier;
}

void TBXTimedTourneyProgressArchive::FinalFrom(std::size_t qualifierMatches) {
    // Two qualifier matches feed one final match, so 2 give 1 and 4 give 2; fewer than 2 give a
    // stage without matches. The new matches have no teams until
    // PopulateMatchesFromOriginalQualifier seats them.
    allStages.emplace_back(qualifierMatches < 2 ? 0 : qualifierMatches / 2);
}

// Draws a new bracket. The user's path stays open while the other matches get their winners right
// away. A false result leaves the tournament forfeited.
bool TBXTimedTourneyProgressArchive::Generate(KVT::Common::KVTRandom& random) {
    const auto* definition = Definition();
    auto* leagues = TBXILeaguesManager::instance();
    // The old bracket goes before the checks, so a draw that fails for want of players leaves no
    // earlier teams behind.
    allStages.clear();
    if (!definition || !leagues || !leagues->GetHumanPlayerParticipantData()) {
        KVTLogger::LogErrorFormat("Failed to generate enough players for TTO.");
        didForfeitTournament = true;
        return false;
    }
    // The pool is a local list, so removing seated rivals from it below leaves the leagues' own
    // list alone.
    auto pool = leagues->GetSortedLeaguesParticipantsInTier();
    // The project's shuffle, seeded from the given generator.
    KVT::Extensions::Shuffle(pool, random.Next());
    const auto user = leagues->GetHumanPlayerParticipantData()->participantDefinition;

    auto qualifier = BuildQualifier(
        *definition,
        [&](std::size_t m, std::size_t t, std::size_t s) -> std::optional<TBXTourneyPlayer> {
            // The user takes the very first seat. RecordUserMatch and ForfeitUserMatch rely on
            // this when they treat team 0 as the user's.
            if (m == 0 && t == 0 && s == 0) return user;
            auto rival = std::find_if(pool.begin(), pool.end(), [](const auto& p) {
                return p && p->participantDefinition &&
                       !p->participantDefinition->IsHumanPlayer() &&
                       !IsSpecialOpponent(*p->participantDefinition);
            });
            // One missing rival fails the whole draw. Two matches of two teams with one player
            // each, for example, need three rivals beside the user.
            if (rival == pool.end()) return std::nullopt;
            auto seated = (*rival)->participantDefinition;
            // A seated rival leaves the pool, so nobody is seated twice.
            pool.erase(rival);
            return seated;
        });
    if (!qualifier) {
        KVTLogger::LogErrorFormat("Failed to generate enough players for TTO.");
        didForfeitTournament = true;
        return false;
    }
    allStages.push_back(std::move(*qualifier));
    // The loop starts at 1 because match 0 is the user's and must be played, not drawn.
    for (std::size_t m = 1; m < allStages[0].size(); ++m) PickWinners(allStages[0][m], random);
    FinalFrom(allStages[0].size());
    // This decides final matches in which the user has no part. With two qualifier matches the
    // final has a single match and the loop does nothing.
    for (std::size_t m = 1; m < allStages[1].size(); ++m) PickWinners(allStages[1][m], random);
    // The first final match stays empty at this point, because one of the two matches that feed it
    // is the user's undecided one. That is no failure.
    if (!PopulateMatchesFromOriginalQualifier()) return false;
    // Set last, because SaveMyData writes the bracket only when this flag is up.
    didGenerate = true;
    return true;
}

// Seats each later stage from the winners of the one before: match i takes them from matches 2i
// and 2i + 1, so final match 0 is fed by qualifier matches 0 and 1. It can be called at any time,
// since it starts each match afresh. False means the bracket does not add up and has been
// forfeited.
bool TBXTimedTourneyProgressArchive::PopulateMatchesFromOriginalQualifier() {
    const auto* definition = Definition();
    const std::size_t winners =
        definition ? static_cast<std::size_t>(definition->GetNumberOfWinningTeamsPerMatch()) : 1;
    for (std::size_t s = 1; s < allStages.size(); ++s) {
        const auto& previous = allStages[s - 1];
        for (std::size_t i = 0; i < allStages[s].size(); ++i) {
            auto& match = allStages[s][i];
            // The teams are removed first, or a repeated call would seat them twice.
            match.ResetTeams();
            if (2 * i + 1 >= previous.size()) {
                Forfeit(
                    "TTO: critical error can not populate match winners, stages do not "
                    "compute, forfeiting tournament");
                return false;
            }
            const auto& a = previous[2 * i];
            const auto& b = previous[2 * i + 1];
            // A feeding match without a result is normal while the user is still playing. The
            // match it feeds just stays empty.
            if (!a.IsComplete() || !b.IsComplete()) continue;
            const auto aWinners = a.GetWinningTeams();
            const auto bWinners = b.GetWinningTeams();
            // Both feeding matches must supply exactly the number of winners the definition asks
            // for. With one winner per match, 1 and 1 pass, while 1 and 2 forfeit the tournament.
            if (aWinners.size() != bWinners.size() || aWinners.size() != winners) {
                Forfeit(
                    "TTO: critical error can not populate match winners, num winners do not "
                    "compute, forfeiting tournament");
                return false;
            }
            // The winners of the lower match are seated first. A user who wins qualifier match 0
            // is thus ahead of the rivals from match 1 and is again found as team 0.
            match.insert(match.end(), aWinners.begin(), aWinners.end());
            match.insert(match.end(), bWinners.begin(), bWinners.end());
        }
    }
    return true;
}

// Plays out the undecided rest of the bracket once the user is out of it.
void TBXTimedTourneyProgressArchive::GenerateMissingWinners(KVT::Common::KVTRandom& random) {
    const auto winners = static_cast<std::size_t>(Definition()->GetNumberOfWinningTeamsPerMatch());
    for (auto& stage : allStages)
        for (auto& match : stage)
            while (match.winningTeamIndexes.size() < winners) {
                const auto before = match.winningTeamIndexes.size();
                PickWinners(match, random);
                // PickWinners adds nothing when each team has already won. Without this check, a
                // definition with more winners than teams would loop forever.
                if (match.winningTeamIndexes.size() == before) break;  // no team left to pick
            }
}

// Records the result of the user's current match, updates the rivals' history and moves the
// bracket on. It returns false when there was no match to record.
bool TBXTimedTourneyProgressArchive::RecordUserMatch(bool didWin, KVT::Common::KVTRandom& random) {
    auto* match = GetInProgressOrNextMatch();
    if (match) {
        if (didWin) {
            // Index 0 is the user's team. Later matches stay undecided, because the user goes on
            // to play them.
            match->winningTeamIndexes.push_back(0);
            ++numberOfStagesWon;
            for (const auto& team : match->GetLosingTeams())
                for (const auto& player : *team)
                    if (auto* history = HistoryOf(player)) ++history->ttoL;
        } else {
            // The winner of the user's match is set before the missing ones are drawn; otherwise
            // that match would get a random winner as well. Here the user's loss is a win for team
            // 1.
            match->winningTeamIndexes.push_back(1);
            GenerateMissingWinners(random);
            for (const auto& team : match->GetWinningTeams())
                for (const auto& player : *team)
                    if (auto* history = HistoryOf(player)) ++history->ttoW;
        }
        // Raised only now, as it also selects the current match. After a qualifier win the
        // counters stand at 1 won of 1 completed and the final is next; after a loss at 0 of 1,
        // which ends the tournament.
        ++numberOfStagesCompleted;
    }
    // The new result may complete a feeding match, so the final is seated here, before the next
    // match is asked for.
    if (!PopulateMatchesFromOriginalQualifier()) didForfeitTournament = true;
    return match != nullptr;
}

// Counts the open match as a loss without adding to any rival's history. The stage is completed
// but not won, which is enough for IsCompleted; the forfeit flag itself is raised only if seating
// fails.
void TBXTimedTourneyProgressArchive::ForfeitUserMatch(KVT::Common::KVTRandom& random) {
    auto* match = GetInProgressOrNextMatch();
    if (!match) return;
    match->winningTeamIndexes.push_back(1);
    GenerateMissingWinners(random);
    ++numberOfStagesCompleted;
    if (!PopulateMatchesFromOriginalQualifier()) didForfeitTournament = true;
}

// Starts the same tournament over with new rivals. The counters and flags are reset before
// Generate, because a failed draw sets the forfeit flag, which a later reset would wipe out.
void TBXTimedTourneyProgressArchive::Retry(KVT::Common::KVTRandom& random) {
    numberOfStagesCompleted = 0;
    numberOfStagesWon = 0;
    didForfeitTournament = false;
    hasViewedEventHub = false;
    needsToSeeStatsInFlow = false;
    // Marked as already shown, unlike the flags around it that go back to false.
    didShowAvailableToast = true;
    ++numberOfRetries;
    hasShownExpirationPopup = false;
    lastGameEntryPoint.clear();
    // Lowered before the draw, so a failed one is not saved as a generated bracket.
    didGenerate = false;
    if (!Generate(random)) {
        didForfeitTournament = true;
        KVTLogger::LogErrorFormatAsException(
            "Failed to generate participants in TTO, forfeiting tournament");
    }
}

// ---------------------------------------------------------------------------------------
// Storage

void TBXTimedTourneyProgressArchive::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    TBXDynamicEventProgressArchiveBase::SaveMyData(writer);
    writer.SetBool(KEY_HAS_SHOWN_EXPIRATION_POPUP, hasShownExpirationPopup);
    writer.SetBool(KEY_DID_ENTER_GAME, didEnterAnyTournamentGame);
    writer.SetInt(KEY_NUM_STAGES_WON, numberOfStagesWon);
    writer.SetInt(KEY_NUM_STAGES_COMPLETED, numberOfStagesCompleted);
    writer.SetInt(KEY_NUM_RETRIES, numberOfRetries);
    writer.SetBool(KEY_NEEDS_STATS, needsToSeeStatsInFlow);
    writer.SetBool(KEY_DID_SHOW_TOAST, didShowAvailableToast);
    writer.SetBool(KEY_DID_FORFEIT, didForfeitTournament);
    writer.SetString(KEY_GAME_ENTRY_POINT, lastGameEntryPoint);
    writer.SetBool(KEY_DID_REACH_TIME, didPreviouslyReachEndOfExpirationTime);
    // Without a bracket the generated flag is not written either. LoadMyData then reads it as
    // false and builds no stages.
    if (!didGenerate || allStages.empty()) return;
    writer.SetBool(KEY_DID_GEN, true);
    const auto& qualifier = allStages[0];
    for (std::size_t m = 0; m < qualifier.size(); ++m)
        for (std::size_t t = 0; t < qualifier[m].size(); ++t) {
            const auto& team = qualifier[m][t];
            // An empty seat is written as -1, which loading turns back into an empty seat.
            for (std::size_t s = 0; team && s < team->size(); ++s)
                writer.SetInt(BracketKey(KEY_QUALIFIER_PARTICIPANT, m, t, s),
                              (*team)[s] ? (*team)[s]->uniqueId : -1);
        }
    // Winners are stored for every stage, although participants are stored for the qualifier
    // alone. The final's first winner has a key ending in "1_0_0".
    for (std::size_t s = 0; s < allStages.size(); ++s)
        for (std::size_t m = 0; m < allStages[s].size(); ++m) {
            const auto& indexes = allStages[s][m].winningTeamIndexes;
            for (std::size_t w = 0; w < indexes.size(); ++w)
                writer.SetInt(BracketKey(KEY_MATCH_WINNER, s, m, w), indexes[w]);
        }
}

void TBXTimedTourneyProgressArchive::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    TBXDynamicEventProgressArchiveBase::LoadMyData(reader);
    hasShownExpirationPopup = reader.GetBool(KEY_HAS_SHOWN_EXPIRATION_POPUP, false);
    didEnterAnyTournamentGame = reader.GetBool(KEY_DID_ENTER_GAME, false);
    numberOfStagesWon = ReadCount(reader, KEY_NUM_STAGES_WON);
    numberOfStagesCompleted = ReadCount(reader, KEY_NUM_STAGES_COMPLETED);
    numberOfRetries = ReadCount(reader, KEY_NUM_RETRIES);
    needsToSeeStatsInFlow = reader.GetBool(KEY_NEEDS_STATS, false);
    didShowAvailableToast = reader.GetBool(KEY_DID_SHOW_TOAST, false);
    didForfeitTournament = reader.GetBool(KEY_DID_FORFEIT, false);
    lastGameEntryPoint = reader.GetString(KEY_GAME_ENTRY_POINT, std::string()).value_or("");
    didPreviouslyReachEndOfExpirationTime = reader.GetBool(KEY_DID_REACH_TIME, false);
    didGenerate = reader.GetBool(KEY_DID_GEN, false);
    // Any bracket held before is dropped, so one that was never generated, or has no definition to
    // give its shape, loads as empty.
    allStages.clear();
    const auto* definition = Definition();
    if (!didGenerate || !definition) return;

    auto* leagues = TBXILeaguesManager::instance();
    const std::int32_t winners = definition->GetNumberOfWinningTeamsPerMatch();
    const std::int32_t teams = definition->GetNumberOfTeamsPerMatch();
    auto qualifier = BuildQualifier(
        *definition,
        [&](std::size_t m, std::size_t t, std::size_t s) -> std::optional<TBXTourneyPlayer> {
            // Without the leagues each seat is left empty rather than refused, so the bracket
            // keeps its shape.
            if (!leagues) return TBXTourneyPlayer();
            // The user is created anew with the current name, and the id stored for this seat is
            // not read.
            if (m == 0 && t == 0 && s == 0)
                return leagues->CreateHumanParticipantDefinition(
                    TBXLeaguesParticipantDefinition::HUMAN_PLAYER_UNIQUE_ID,
                    leagues->GetUsersCurrentName());
            const auto id = reader.GetInt(BracketKey(KEY_QUALIFIER_PARTICIPANT, m, t, s), -1);
            return id >= 0 ? leagues->FindParticipantDefinitionFromConfig(id) : TBXTourneyPlayer();
        });
    // The result can be used unchecked because this seat source answers with an empty player,
    // never with nullopt, so the builder does not give up.
    allStages.push_back(std::move(*qualifier));
    FinalFrom(allStages[0].size());
    for (std::size_t s = 0; s < allStages.size(); ++s)
        for (std::size_t m = 0; m < allStages[s].size(); ++m)
            for (std::int32_t w = 0; w < winners; ++w) {
                // The loop reads as many winners per match as the definition allows. With two
                // teams, 0 and 1 are accepted; an absent key gives -1 and is skipped without a
                // report.
                const std::string key = BracketKey(KEY_MATCH_WINNER, s, m, w);
                const auto index = reader.GetInt(key, -1);
                if (index == -1) continue;  // no winner stored
                // A winner names one of its match's teams; any other is refused aloud.
                if (KVT::Common::StoredInRange(key, index, 0, teams - 1))
                    allStages[s][m].winningTeamIndexes.push_back(index);
            }
    // The final's teams are not stored, so they are seated here, once the winner indexes they
    // depend on have been read.
    PopulateMatchesFromOriginalQualifier();
}

}  // namespace TBX::DynamicEvent::TimedTourney
