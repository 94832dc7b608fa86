#pragma once
// The open requests of the game flow: the move request being answered, the
// round-over ready-up still open, the move this client sent and has not seen
// verified, a move made before the service asked for it, and the two timers
// (the automated move or ready-up, and the watch on repeated failed resyncs).
// A timer field keeps its timer after the timer ran out, until it is deleted.
#include <functional>
#include <memory>

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace TBX::Online::Network {

class TBXOnlineNetworkMessageRequestMoveIn;
class TBXOnlineNetworkMessageRoundOverIn;
class TBXOnlineNetworkComponentMove;

class TBXOnlineNetworkGameRoomStateRequests {
public:
    TBXOnlineNetworkGameRoomStateRequests() = default;
    TBXOnlineNetworkGameRoomStateRequests(const TBXOnlineNetworkGameRoomStateRequests&) = delete;
    TBXOnlineNetworkGameRoomStateRequests& operator=(const TBXOnlineNetworkGameRoomStateRequests&) =
        delete;

    std::shared_ptr<TBXOnlineNetworkMessageRequestMoveIn> openMoveRequest;
    std::shared_ptr<KVT::Timer::KVTCountdownTimer> openAutomatedTimer;
    std::shared_ptr<KVT::Timer::KVTCountdownTimer> openBotPromotionFailureTimer;
    std::shared_ptr<TBXOnlineNetworkComponentMove> pendingMoveSent;
    std::shared_ptr<TBXOnlineNetworkComponentMove> capturedMoveLocal;
    std::shared_ptr<TBXOnlineNetworkMessageRoundOverIn> openRoundRequest;

    bool IsWaitingOnAnOpenTimedRequest() const { return openAutomatedTimer != nullptr; }
    // Replaces the automated timer by a countdown of max(0, ms / 1000) seconds
    // on the timer manager that calls the action when it ends.
    void StartAutomatedTimer(float durationMs, std::function<void()> onComplete);
    void StartBotPromotionFailureTimer(float durationMs, std::function<void()> onComplete);
    // Stop the timer without calling its action and clear the field.
    void DeleteAutomatedTimer();
    void DeleteBotPromotionFailureTimer();
    void Clear(bool onlyClearGameplayBasedRequests);
};

}  // namespace TBX::Online::Network
