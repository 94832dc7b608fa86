#pragma once
// A special-opponent manager for tests: its seat, whether the deal is its
// game, and its own emote for the opponent's id.
#include <cstdint>
#include <map>

#include "competition/services/TBXSpecialOpponentManager.h"

namespace LeaguesTest {

class FakeSpecialOpponentManager : public TBX::Leagues::TBXSpecialOpponentManager {
public:
    std::int32_t GetSpecialOpponentIndexInMatch() const override { return seat; }
    bool IsCurrentDealSpecialOpponentGame() const override { return isSpecialGame; }
    const TBX::Leagues::TBXLeaguesParticipantDefinition*
    GetSpecialOpponentDefinitionFromCurrentDeal() const override {
        return isSpecialGame ? definition : nullptr;
    }
    bool MakeEmoteRequestSpecialOpponentEmoteForSpecialOpponentId(std::int32_t& emoteId,
                                                                  bool& playDefaultSound,
                                                                  std::int32_t id) override {
        const auto it = ownEmotes.find(id);
        if (it == ownEmotes.end()) return false;
        emoteId = it->second;
        playDefaultSound = true;
        ++rewrites;
        return true;
    }

    bool DidPlayerDefeatSpecialOpponent() const override { return playerDefeatedOpponent; }

    std::int32_t seat = -1;
    bool playerDefeatedOpponent = false;
    bool isSpecialGame = false;
    const TBX::Leagues::TBXLeaguesParticipantDefinition* definition = nullptr;
    // Special opponent's unique id -> its own emote.
    std::map<std::int32_t, std::int32_t> ownEmotes;
    int rewrites = 0;
};

}  // namespace LeaguesTest
