#pragma once
// What the leagues screens ask of the daily tournament: whether a leagues
// participant won the tournament now in focus, so that the hub's leaderboard
// can mark the row. The tournament's manager answers it; a game without a
// tournament answers no for everyone.
namespace TBX::Leagues {

class TBXLeaguesParticipantDefinition;

class TBXICurrentTournamentWinners {
public:
    virtual ~TBXICurrentTournamentWinners() = default;
    virtual bool IsACurrentTournamentWinner(
        const TBXLeaguesParticipantDefinition& participant) const = 0;
};

}  // namespace TBX::Leagues
