#pragma once
// The replay of one ghost match at a time beside the user's game: the
// recorded moves come on their recorded timing (scaled by the match's time
// scale, at least 0.1 s apart, several in one frame when a frame is long),
// the match ends when the user finishes or its time runs out, a winning user
// is reported, and a run of matches ends with the multiplayer end. A pause
// is caught up at once on resume. Abstract: a game derives it with its
// scores, moves, won animation and results screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/data/services/KVTMultiplayerGhostMatch.h"
#include "game/base/services/KVTIMultiplayerGhostMatchReplayer.h"

namespace KVT::Common {
class KVTGameLogic;
class KVTIWinningAnimation;
class KVTIWinningSequence;
}  // namespace KVT::Common

namespace KVT::Multiplayer {

class KVTMultiplayerGhostMatchReplayer : public Common::KVTIMultiplayerGhostMatchReplayer {
public:
    using MultiplayerMatchState = Common::KVTIMultiplayerGhostMatchReplayer::MultiplayerMatchState;
    using OnMPMatchEnded = std::function<void()>;
    using OnMPEnded = std::function<void()>;
    using PlayerState = Common::KVTMultiplayerPlayerState;

    static constexpr float MIN_MOVE_DURATION = 0.1f;
    // The won animation's time limit under the quick victory.
    static constexpr float WON_ANIMATION_QUICK_TIME_LIMIT = 5.0f;
    static constexpr const char* DISCONNECTED_IMAGE =
        "Message Box Images/Img_Popup_Icon_MessageBox_Cry_";

    MultiplayerMatchState currentMatchState = MultiplayerMatchState::WaitingForMatchStart;
    Common::KVTGameLogic* gameLogic = nullptr;
    Common::KVTMultiplayerGhostMatches ghostMatches;
    std::optional<Common::KVTMultiplayerGhostMatch> ghostMatch;
    OnMPMatchEnded onMatchEnded;
    OnMPEnded onMultiplayerEnded;
    std::int32_t currentOpponentMoveIndex = 0;
    float currentOpponentMoveTimer = 0.0f;
    float matchTime = 0.0f;
    double timeAtPause = 0.0;
    // The real time since start, in seconds (pause catch-up); the engine's
    // clock unless a test sets another.
    std::function<double()> realTimeSinceStartup;

    ~KVTMultiplayerGhostMatchReplayer() override = default;

    void DoFirstUpdate() override {}
    virtual void InitializeReplayer(Common::KVTGameLogic* logic,
                                    Common::KVTMultiplayerGhostMatches matches,
                                    OnMPMatchEnded matchEnded, OnMPEnded ended);
    virtual void DealNextMatch();
    virtual void DoDealNextMatch();
    // The next valid match of the queue (a match that fails its checks is refused, logged).
    virtual std::optional<Common::KVTMultiplayerGhostMatch> GetNextMatch();
    virtual void PrepareForMultiplayerMatch(Common::KVTGameLogic* logic);
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    virtual void OnMatchDealt();
    virtual void UpdateGhostMoves(Common::KVTTimeVals timeVals);
    static float GetWaitTimeForMove(const Common::KVTMultiplayerGhostMatch& match,
                                    std::int32_t index);
    void HandlePlayerMove(const Common::KVTMoveData& move) override = 0;
    virtual void HandleOpponentMove(const Common::KVTMoveData& move) = 0;
    virtual void HandleMatchTimedOut() { HandleMatchEnd(); }
    virtual void HandleMatchEnd();
    virtual void StartEndGameAnimations();
    virtual void ReportMatchToServer();
    virtual std::shared_ptr<Common::KVTIWinningAnimation> GetPlayerWonAnimation() = 0;
    virtual void ShowResultsScreen(std::function<void()> onTweenIn) = 0;
    virtual PlayerState GetPlayerState() const = 0;
    virtual float GetMultiplayerMatchDuration() const = 0;
    float GetTimeLeft() const override { return GetMultiplayerMatchDuration() - matchTime; }
    bool HasMatchTimedOut() const { return matchTime >= GetMultiplayerMatchDuration(); }
    bool CanCardsBeTouchedRightNow() const override {
        return currentMatchState == MultiplayerMatchState::PlayingMatch;
    }
    bool HasMatchEnded() const override {
        return currentMatchState == MultiplayerMatchState::MatchEnded;
    }
    MultiplayerMatchState matchState() const override { return currentMatchState; }
    virtual void OnMultiplayerMatchEnded();
    virtual void OnRematchRequested();
    virtual void DisplayDisconnectedMessage(std::function<void()> closeAction);
    virtual void OnRematchQuit();
    void OnMultiplayerMatchForfeited(bool silent) override;
    virtual void OnMultiplayerEnd();
    virtual std::optional<Common::KVTMultiplayerGhostMatch> GetGhostMatchFromPlayer() const;
    void OnAppPause() override;
    void OnAppResume() override;

    // The end-of-match steps: the daily streak's for a losing user; for a
    // tied or winning one the victory, the won animation, progression, the
    // daily streak and the daily goals.
    virtual std::vector<std::shared_ptr<Common::KVTIWinningSequence>>
    GetMultiplayerWinningSequences();
    virtual void OnWinningSequencesCompleted();

protected:
    // The game's parts of the set-up and of the end steps; none by default.
    virtual void ClearTableForMatch(Common::KVTGameLogic&) {}
    virtual void StopPlayButtonGlow() {}
    virtual std::shared_ptr<Common::KVTIWinningSequence> CreateDailyStreakStep() { return nullptr; }
    virtual void OnDailyStreakSequencesCompleted() {}
    // The XP the game logic applied for the won match and the bonus header
    // ("BONUS_XP" with a priority bonus, else empty); 0 and empty without a
    // result.
    virtual std::int32_t GetTotalXPApplied() const;
    virtual std::string GetBonusXPHeader() const;
    // Whether requests can reach the network.
    virtual bool IsInternetReachable() const;
};

}  // namespace KVT::Multiplayer
