#pragma once
// The bracket of one daily tournament and the user's progress in it, saved
// with the tournament's instance. The bracket is drawn when the tournament
// opens: the user in the first team of the first qualifier match, every
// other seat a rival of the user's leagues tier, every match without the user
// decided at random at once.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "competition/dynamicevents/TBXDynamicEventProgressArchiveBase.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyBracket.h"
#include "content/localization/LocKey.h"
#include "foundations/util/KVTRandom.h"

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyEventDefinition;

class TBXTimedTourneyProgressArchive : public TBXDynamicEventProgressArchiveBase {
public:
    using Tournament = TBXTimedTourneyBracket;
    using Stage = TBXTimedTourneyStage;
    using Match = TBXTimedTourneyMatch;
    using Team = TBXTimedTourneyTeam;

    static constexpr const char* KEY_HAS_SHOWN_EXPIRATION_POPUP = "HAS_SHOWN_EXPIRATION_POPUP";
    static constexpr const char* KEY_DID_ENTER_GAME = "DID_ENTER_GAME";
    static constexpr const char* KEY_NUM_STAGES_WON = "NUM_STAGES_WON";
    static constexpr const char* KEY_NUM_STAGES_COMPLETED = "NUM_STAGES_COMPLETED";
    static constexpr const char* KEY_NUM_RETRIES = "NUM_RETRIES";
    static constexpr const char* KEY_NEEDS_STATS = "NEEDS_STATS";
    static constexpr const char* KEY_DID_SHOW_TOAST = "DID_SHOW_TOAST";
    static constexpr const char* KEY_DID_FORFEIT = "DID_FORFEIT";
    static constexpr const char* KEY_GAME_ENTRY_POINT = "GAME_ENTRY_POINT";
    static constexpr const char* KEY_DID_REACH_TIME = "DID_REACH_TIME";
    static constexpr const char* KEY_DID_GEN = "DID_GEN";
    static constexpr const char* KEY_QUALIFIER_PARTICIPANT = "Q_PAR_";
    static constexpr const char* KEY_MATCH_WINNER = "M_WIN_";

    Tournament allStages;
    bool hasShownExpirationPopup = false;
    std::int32_t numberOfStagesWon = 0;
    std::int32_t numberOfStagesCompleted = 0;
    std::int32_t numberOfRetries = 0;
    bool didForfeitTournament = false;
    bool didEnterAnyTournamentGame = false;
    bool needsToSeeStatsInFlow = false;
    bool didShowAvailableToast = false;
    std::string lastGameEntryPoint;
    bool didPreviouslyReachEndOfExpirationTime = false;
    bool didGenerate = false;

    // --- Bracket questions --------------------------------------------------------------
    bool IsCompleted() const;
    bool IsTournamentWinner() const;
    bool IsTournamentLoser() const { return IsCompleted() && !IsTournamentWinner(); }
    // A rival: one of a winning team of a match of the last stage; the user:
    // the tournament won; a special opponent never.
    bool IsTournamentWinner(const TBX::Leagues::TBXLeaguesParticipantDefinition& participant) const;
    bool IsPlayingOrWillPlayFinalMatch() const { return numberOfStagesCompleted >= 1; }
    bool IsPlayingOrWillPlayQualifierMatch() const { return !IsPlayingOrWillPlayFinalMatch(); }
    bool IsCompletedMatchTheFinalMatch() const { return numberOfStagesCompleted >= 2; }
    // -1 before any game; else 0 won, 1 lost the final, 2 lost or missed the qualifier.
    std::int32_t GetProjectedAwardPlacement() const;
    // The user's current match; none when completed or when it has no teams.
    Match* GetInProgressOrNextMatch();
    std::int32_t GetMatchesWonByTeam(const TBXTimedTourneyTeamPtr& team,
                                     bool constrictToUserView) const;
    std::int32_t GetMatchesCompletedByTeam(const TBXTimedTourneyTeamPtr& team,
                                           bool constrictToUserView) const;
    KVT::Content::LocKey::TBX GetTitleForCurrentOrNextMatch() const;
    // The match's name alone ("Final", "Qualifier"), as the play button shows it.
    KVT::Content::LocKey::TBX GetTitleForCurrentOrNextMatchWithoutTournamentTitle() const;
    KVT::Content::LocKey::TBX GetTitleForCompletedMatch() const;
    int GetEventHistoryChartProgress() const override { return 0; }

    // --- Changes ------------------------------------------------------------------------
    // Draws a new bracket; false (forfeited) when the tier has too few rivals
    // or the bracket cannot be filled.
    bool Generate(KVT::Common::KVTRandom& random);
    // Fills every final match from its two feeders' winners.
    bool PopulateMatchesFromOriginalQualifier();
    void GenerateMissingWinners(KVT::Common::KVTRandom& random);
    // The tournament from the start, with a new bracket.
    void Retry(KVT::Common::KVTRandom& random);
    // Records the user's game: won, lost, or forfeited (lost without a game
    // and without history records). False when there was no match to record.
    bool RecordUserMatch(bool didWin, KVT::Common::KVTRandom& random);
    void ForfeitUserMatch(KVT::Common::KVTRandom& random);

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

    static std::string BracketKey(const char* family, std::size_t a, std::size_t b, std::size_t c);

private:
    const TBXTimedTourneyEventDefinition* Definition() const;
    void PickWinners(Match& match, KVT::Common::KVTRandom& random) const;
    // The qualifier's matches, teams and seats in that order, each seat from
    // the source; none when the source has no player for a seat.
    using SeatSource = std::function<std::optional<TBXTourneyPlayer>(
        std::size_t match, std::size_t team, std::size_t seat)>;
    static std::optional<Stage> BuildQualifier(const TBXTimedTourneyEventDefinition& definition,
                                               const SeatSource& seatFor);
    void FinalFrom(std::size_t qualifierMatches);
    void Forfeit(const char* report);
};

}  // namespace TBX::DynamicEvent::TimedTourney
