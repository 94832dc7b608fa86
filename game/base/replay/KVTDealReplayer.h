#pragma once
// Plays a deal's stored solution back to the player: deals the deal again, then
// hands its moves one by one to the game logic at a chosen speed, with stop,
// pause, single step and speed changes from the on-screen replay controls. The
// game logic owns it, updates it every frame and is told when the replay ends.
// Times run on the game step of the frame.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundations/core/KVTIUpdatable.h"
#include "game/base/data/KVTMoveData.h"

namespace KVT::UI {
class KVTIReplayController;
}

namespace KVT::Common {

class KVTDealBase;
class KVTIDealReplayerHost;

class KVTDealReplayer : public KVTIUpdatable {
public:
    enum class ReplayState : std::int32_t {
        Stopped = 0,
        WaitingForDeal = 1,
        WaitingForTimer = 2,
        WaitingForMove = 3,
        WaitingToEnd = 4,
    };

    enum class ReplaySpeed : std::int32_t {
        Normal = 1,
        Double = 2,
        Triple = 3,
    };

    // True when the player stopped the replay, false at its natural end.
    using OnReplayCompleteCallback = std::function<void(bool)>;

    // The pause before each move, indexed by speed - 1.
    static constexpr std::array<float, 3> REPLAY_WAIT_TIME = {1.0f, 0.5f, 0.25f};
    static constexpr const char* ANALYTICS_EVENT_NAME = "SMHTW";
    static constexpr const char* ENTRY_POINT_SHOW_ME_HOW_TO_WIN = "ShowMeHowToWin";

    explicit KVTDealReplayer(KVTIDealReplayerHost& argGameLogic);
    ~KVTDealReplayer() override = default;

    KVTDealReplayer(const KVTDealReplayer&) = delete;
    KVTDealReplayer& operator=(const KVTDealReplayer&) = delete;

    void ReplaySolution(std::shared_ptr<KVTDealBase> deal, OnReplayCompleteCallback callback,
                        ReplaySpeed startingSpeed);

    void DoFirstUpdate() override {}
    void DoUpdate(KVTTimeVals timeVals) override;

    virtual void PerformNextMove();
    virtual void OnMovePerformed();
    void OnReplayComplete(bool wasStopped);
    void StopReplay();
    void EndReplay() { ResetReplayer(); }
    void ResetReplayer();
    // Pauses; when already paused, performs one move at once (a single step).
    virtual void PauseReplay();
    void ResumeReplay() { isPaused = false; }
    void ResumeAtSpeed(ReplaySpeed speed);
    void ResumeAtNormalSpeed() { ResumeAtSpeed(ReplaySpeed::Normal); }
    void ResumeAtDoubleSpeed() { ResumeAtSpeed(ReplaySpeed::Double); }
    void ResumeAtTripleSpeed() { ResumeAtSpeed(ReplaySpeed::Triple); }
    // Moves on without waiting for the running move's own completion.
    void SkipToNextMove();

    bool IsActive() const { return currentState != ReplayState::Stopped; }
    bool IsReplayingMoves() const {
        return currentState == ReplayState::WaitingForTimer ||
               currentState == ReplayState::WaitingForMove;
    }
    bool IsDoneReplayingMoves() const { return currentState == ReplayState::WaitingToEnd; }

    ReplayState state() const { return currentState; }
    ReplaySpeed speed() const { return currentSpeed; }
    bool paused() const { return isPaused; }
    std::int32_t nextMoveIndex() const { return moveIndex; }
    const KVTDealBase* dealBeingReplayedBase() const { return dealBeingReplayed.get(); }
    // The pause before the next move at the current speed.
    float currentWaitTime() const;

protected:
    // The parameters of the replay's analytics event (never filled).
    std::map<std::string, std::string, std::less<>> analyticsEventArgs;
    KVTIDealReplayerHost& gameLogic;
    std::shared_ptr<KVTDealBase> dealBeingReplayed;
    ReplayState currentState = ReplayState::Stopped;
    ReplaySpeed currentSpeed = ReplaySpeed::Double;
    OnReplayCompleteCallback onReplayCompleteCB;
    std::optional<std::vector<KVTMoveData>> replayMoves;
    bool isPaused = false;
    std::int32_t moveIndex = 0;
    float waitTime = 0.0f;

private:
    void BindReplayControls(UI::KVTIReplayController& controls, ReplaySpeed startingSpeed);

    // Bumped by every reset, so that a move completion handed out during an
    // earlier replay is recognised and dropped.
    std::uint32_t replayGeneration = 0;
};

}  // namespace KVT::Common
