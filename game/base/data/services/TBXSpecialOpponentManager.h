#pragma once
// The month's special opponent as a game sees it: which seat it takes in the
// match, whether the current deal is its game, and its own emote.
#include <cstdint>

#include "game/base/data/services/TBXLeaguesParticipantDefinition.h"

namespace TBX::Leagues {

class TBXSpecialOpponentManager {
public:
    virtual ~TBXSpecialOpponentManager() = default;
    virtual std::int32_t GetSpecialOpponentIndexInMatch() const = 0;
    virtual bool IsCurrentDealSpecialOpponentGame() const = 0;
    // In a leagues deal, the participant of the first seat whose unique id
    // is a special opponent; none otherwise.
    virtual const TBXLeaguesParticipantDefinition* GetSpecialOpponentDefinitionFromCurrentDeal()
        const = 0;
    // When that opponent has an emote of its own: the emote id becomes it,
    // its default sound is switched on and "SpecialOpponentEmote" is logged;
    // otherwise nothing changes. True when the emote was rewritten.
    virtual bool MakeEmoteRequestSpecialOpponentEmoteForSpecialOpponentId(
        std::int32_t& emoteId, bool& playDefaultSound, std::int32_t specialOpponentId) = 0;
};

}  // namespace TBX::Leagues
