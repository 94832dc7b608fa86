#pragma once
// A ghost-match manager and replayer for tests: the manager's request sends
// fixed parameters; the replayer keeps both scores in fields, records the
// ghost's moves and shows nothing.
#include <string>
#include <vector>

#include "competition/ghostmatches/KVTMultiplayerGhostMatchReplayer.h"
#include "competition/ghostmatches/KVTMultiplayerManager.h"

namespace KVT::Multiplayer::Testing {

class TestMultiplayerManager : public KVTMultiplayerManager {
public:
    Parameters requestParameters{{"g", "1"}, {"n", "3"}};
    int requests = 0;
    void DoRequestMultiplayerMatch() override {
        ++requests;
        SendMultiplayerMatchRequest(requestParameters);
    }
};

class TestReplayer : public KVTMultiplayerGhostMatchReplayer {
public:
    using KVTMultiplayerGhostMatchReplayer::GetBonusXPHeader;
    using KVTMultiplayerGhostMatchReplayer::GetTotalXPApplied;
    std::int64_t playerScore = 0;
    std::int64_t opponentScore = 0;
    float duration = 60.0f;
    std::vector<float> replayedAt;  // the match time of each ghost move
    int resultsShown = 0;
    void HandlePlayerMove(const Common::KVTMoveData&) override {}
    void HandleOpponentMove(const Common::KVTMoveData& move) override {
        replayedAt.push_back(move.gameplayTimestamp);
    }
    // The won animation the replayer hands out (none unless set).
    std::shared_ptr<Common::KVTIWinningAnimation> wonAnimation;
    std::shared_ptr<Common::KVTIWinningAnimation> GetPlayerWonAnimation() override {
        return wonAnimation;
    }
    void ShowResultsScreen(std::function<void()>) override { ++resultsShown; }
    PlayerState GetPlayerState() const override {
        if (playerScore == opponentScore) return PlayerState::PlayerTied;
        return playerScore > opponentScore ? PlayerState::PlayerWinning : PlayerState::PlayerLosing;
    }
    float GetMultiplayerMatchDuration() const override { return duration; }
};

// A recorded match on a valid two-card deal with moves at the time stamps.
inline Common::KVTMultiplayerGhostMatch MakeMatch(const std::vector<std::string>& stamps,
                                                  float timeScale = 1.0f) {
    Common::KVTMultiplayerGhostMatch match;
    match.matchId = 7;
    match.timeScale = timeScale;
    match.deckString = "1124";  // ace of spades, two of hearts
    match.opponentDisplayName = "Ghost";
    match.source = "multiplayer";
    match.platform = "android";
    for (const auto& stamp : stamps) {
        Common::KVTMiniMoveData move;
        move.f = 1;
        move.o = 2;
        move.c = 1;
        move.s = stamp;
        match.opponentMiniMoves.push_back(move);
    }
    return match;
}

}  // namespace KVT::Multiplayer::Testing
