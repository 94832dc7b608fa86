/*
 * Starts and stops the two countdowns of the open requests, holding at most one of each kind.
 */
#include "online/protocol/TBXOnlineNetworkGameRoomStateRequests.h"

#include "online/protocol/TBXOnlineNetworkCountdown.h"

namespace TBX::Online::Network {

void TBXOnlineNetworkGameRoomStateRequests::StartAutomatedTimer(float durationMs,
                                                                std::function<void()> onComplete) {
    // The running countdown is stopped first; otherwise its action could still be called after the
    // new one took over the field. 3000 ms become 3 seconds.
    DeleteAutomatedTimer();
    openAutomatedTimer = StartOnlineCountdown(durationMs / 1000.0f, std::move(onComplete));
}

void TBXOnlineNetworkGameRoomStateRequests::StartBotPromotionFailureTimer(
    float durationMs, std::function<void()> onComplete) {
    DeleteBotPromotionFailureTimer();
    openBotPromotionFailureTimer =
        StartOnlineCountdown(durationMs / 1000.0f, std::move(onComplete));
}

void TBXOnlineNetworkGameRoomStateRequests::DeleteAutomatedTimer() {
    StopOnlineCountdown(openAutomatedTimer);
}

void TBXOnlineNetworkGameRoomStateRequests::DeleteBotPromotionFailureTimer() {
    StopOnlineCountdown(openBotPromotionFailureTimer);
}

void TBXOnlineNetworkGameRoomStateRequests::Clear(bool onlyClearGameplayBasedRequests) {
    DeleteAutomatedTimer();
    // Only the timers are touched, not the open, pending or captured entries. With true the
    // promotion countdown runs on.
    if (!onlyClearGameplayBasedRequests) DeleteBotPromotionFailureTimer();
}

}  // namespace TBX::Online::Network
