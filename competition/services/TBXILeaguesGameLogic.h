#pragma once
// What the leagues manager asks of the game controller: whether the deal on
// the table is a leagues deal and how far its game has come, dealing a new
// leagues game or its next round, and setting a leagues game aside and
// taking it back.
namespace TBX::Leagues {

class TBXILeaguesGameLogic {
public:
    virtual ~TBXILeaguesGameLogic() = default;
    virtual bool IsLeaguesDeal() const = 0;
    virtual void DealNewLeaguesGame() = 0;
    virtual void DealNewLeaguesRound() = 0;
    virtual bool DoesCurrentDealSupportLeaguesPoints() const = 0;
    // A game was dealt and not yet ended; a round of it is being played.
    virtual bool IsGameInProgress() const = 0;
    virtual bool IsRoundInProgress() const = 0;
    virtual bool IsGameCompleted() const = 0;
};

class TBXILeaguesSuspendGameLogic {
public:
    virtual ~TBXILeaguesSuspendGameLogic() = default;
    // Hands an unfinished leagues game to the leagues' store and empties the table.
    virtual void SuspendLeaguesGame() = 0;
    // Takes the stored leagues game back to the table; false when none was.
    virtual bool ResumeSuspendedLeaguesGame() = 0;
    virtual void CleanGameLogicBeforeResumingSuspendedLeaguesGame() = 0;
};

}  // namespace TBX::Leagues
