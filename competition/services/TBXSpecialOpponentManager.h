#pragma once
// The month's special opponent as a game sees it: which seat it takes in the
// match, whether the current deal is its game, its own emote, its entry into
// the next match and whether the player beat it.
#include <cstdint>
#include <functional>

#include "competition/services/TBXSpecialOpponentProgressArchive.h"

namespace TBX::Leagues {

class TBXLeaguesParticipantDefinition;

class TBXSpecialOpponentManager {
public:
    virtual ~TBXSpecialOpponentManager() = default;
    virtual std::int32_t GetSpecialOpponentIndexInMatch() const = 0;
    virtual bool IsCurrentDealSpecialOpponentGame() const = 0;
    // The opponent plays in the current match and the match is not a
    // rematch of a lost game; a leagues side that offers rematches narrows
    // it.
    virtual bool IsCurrentMatchASpecialOpponentMatchWithoutRematch() const {
        return IsCurrentDealSpecialOpponentGame();
    }
    // In a leagues deal, the participant of the first seat whose unique id
    // is a special opponent; none otherwise.
    virtual const TBXLeaguesParticipantDefinition* GetSpecialOpponentDefinitionFromCurrentDeal()
        const = 0;
    // When that opponent has an emote of its own: the emote id becomes it,
    // its default sound is switched on and "SpecialOpponentEmote" is logged;
    // otherwise nothing changes. True when the emote was rewritten.
    virtual bool MakeEmoteRequestSpecialOpponentEmoteForSpecialOpponentId(
        std::int32_t& emoteId, bool& playDefaultSound, std::int32_t specialOpponentId) = 0;
    // Puts the opponent into the next match when its archive allows a game;
    // true when it did. The archives are the leagues' own: without them the
    // opponent never joins.
    virtual bool AttemptToAddSpecialOpponentToNextLeaguesMatch() { return false; }
    // The player's game against the opponent counts as won.
    virtual bool DidPlayerDefeatSpecialOpponent() const = 0;
    // The user's progress against the participant of that id; none without
    // an archive for it.
    virtual const TBXSpecialOpponentProgressArchive* GetSpecialOpponentProgressArchiveById(
        std::int32_t uniqueId) const {
        (void)uniqueId;
        return nullptr;
    }
    // The active special opponent has a reward ready to be granted.
    virtual bool IsPendingReward() const { return false; }
    // Shows the rewards just earned, if any, then runs the completion.
    virtual void AttemptToShowSpecialOpponentRewardsEarned(bool inEndGameFlow,
                                                           std::function<void()> completion) {
        (void)inEndGameFlow;
        if (completion) completion();
    }
};

}  // namespace TBX::Leagues
