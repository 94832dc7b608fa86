/*
 * Keeps one game's room connection working on top of a transport subclass. Incoming messages pass
 * through Receive, which filters them and hands them to the registered callbacks; outgoing ones
 * pass through SendMessageToRoom, which stamps them with the ticket's ids and may arm a watch.
 * Silence leads to a request for the state, an unanswered request to a popup, and repeated drops
 * to delayed reconnections. These paths share isReconnecting_, isInactive_ and
 * didSendLeaveToGameRoom, which decide which of them may act, so the order in which the flags
 * change around a call matters.
 */
#include "online/protocol/TBXOnlineNetworkGameRoom.h"

#include <algorithm>
#include <functional>

#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "online/protocol/TBXIOnlineNetworkAppAttachment.h"
#include "online/protocol/TBXOnlineNetworkCountdown.h"
#include "online/protocol/TBXOnlineNetworkGameRoomState.h"
#include "online/protocol/TBXOnlineNetworkGameRunner.h"
#include "online/protocol/TBXOnlineNetworkHandler.h"
#include "online/protocol/TBXOnlineNetworkLobbyRoom.h"

namespace TBX::Online::Network {

using Reject = TBXOnlineNetworkMessageRejectOut;
using Status = TBXOnlineNetworkMessageRequestStatusOut;

TBXOnlineNetworkGameRoom::TBXOnlineNetworkGameRoom() = default;

TBXOnlineNetworkGameRoom::~TBXOnlineNetworkGameRoom() {
    // The countdown callbacks capture this room, so none may fire once it is gone.
    StopTimers();
}

// --- Parts and logs ---------------------------------------------------

TBXOnlineNetworkGameRunner* TBXOnlineNetworkGameRoom::runner() const {
    // Runner, state and attachment are looked up afresh on each call and may be null, which is why
    // the callers test them.
    return networkHandler ? networkHandler->gameRunner() : nullptr;
}

TBXOnlineNetworkGameRoomState* TBXOnlineNetworkGameRoom::roomState() const {
    auto* r = runner();
    return r ? &r->serverState() : nullptr;
}

TBXIOnlineNetworkAppAttachment* TBXOnlineNetworkGameRoom::attachment() const {
    return networkHandler ? networkHandler->appAttachment() : nullptr;
}

void TBXOnlineNetworkGameRoom::Log(const std::string& text) {
    if (networkHandler) networkHandler->Log(text, {});
}

void TBXOnlineNetworkGameRoom::LogWarning(const std::string& text) {
    if (networkHandler) networkHandler->LogWarning(text);
}

void TBXOnlineNetworkGameRoom::LogError(const std::string& text) {
    if (networkHandler) networkHandler->LogError(text, {});
}

void TBXOnlineNetworkGameRoom::SendRequestStatus(bool alwaysSendState, int code) {
    if (auto* r = runner()) r->SendRequestStatus(alwaysSendState, code);
}

// --- Timings ----------------------------------------------------------

int TBXOnlineNetworkGameRoom::responseBufferTimeoutMs() const {
    const auto* state = roomState();
    const auto* setup = state ? state->serverSetup.get() : nullptr;
    // A setup value of zero or less counts as not given and yields the default.
    return setup && setup->responseBuffer > 0 ? setup->responseBuffer
                                              : DEFAULT_RESPONSE_BUFFER_TIMER_MS;
}

int TBXOnlineNetworkGameRoom::minimumInactivityTimeoutMs() const {
    const auto* state = roomState();
    const auto* setup = state ? state->serverSetup.get() : nullptr;
    return setup && setup->minimumInactivityTimer > 0 ? setup->minimumInactivityTimer
                                                      : DEFAULT_MINIMUM_INACTIVITY_TIMER_MS;
}

int TBXOnlineNetworkGameRoom::restoreInactivityTimeoutMs() const {
    const auto* state = roomState();
    const auto* setup = state ? state->serverSetup.get() : nullptr;
    // The restore wait must also be longer than the inactivity minimum: with a minimum of 3000, a
    // setting of 2500 is passed over and the default of 5000 is used.
    return setup && setup->restoreInactivityTimer > 0 &&
                   setup->restoreInactivityTimer > minimumInactivityTimeoutMs()
               ? setup->restoreInactivityTimer
               : DEFAULT_TIMEOUT_INACTIVITY_RESTORE_TIMER_MS;
}

// --- Joining and registering -------------------------------------------

void TBXOnlineNetworkGameRoom::JoinRoom(const TBXOnlineNetworkGameRoomTicket&, int) {
    didStartGameRoom = true;
}

void TBXOnlineNetworkGameRoom::RegisterGameRoomListeners() {
    RegisterOnLeave();
    RegisterOnError();
    RegisterMessage<TBXOnlineNetworkMessagePingIn>(
        [this](const std::shared_ptr<TBXOnlineNetworkMessagePingIn>& ping) { OnPing(*ping); });
    if (auto* r = runner()) r->RegisterMessages();
}

void TBXOnlineNetworkGameRoom::RegisterReceive(
    const std::string& messageName, std::type_index type,
    std::function<bool(const TBXOnlineNetworkMessageIn&)> isOfClass, MessageCallback callback) {
    // Bound even when no callback is given, so that such a message still reaches Receive, where it
    // counts as activity and is validated.
    ProviderRegisterOnMessageToRoom(
        messageName,
        [this, messageName](std::shared_ptr<TBXOnlineNetworkMessageIn> message, bool hasBody) {
            Receive(messageName, std::move(message), hasBody);
        });
    if (!callback || blockRegisteringCallbacks) return;
    // One entry per message class; a second registration for the class is appended, so its
    // callbacks run in the order they were registered.
    for (auto& entry : messageInCallbackMap_) {
        if (entry.type == type) {
            entry.callbacks.push_back(std::move(callback));
            return;
        }
    }
    messageInCallbackMap_.push_back({type, std::move(isOfClass), {std::move(callback)}});
}

void TBXOnlineNetworkGameRoom::OnRoomJoined() {
    Log("GAME-SERVER: joined room successfully");
    // Comes before the join is sent, so that the connection's age and its rejection counts start
    // from here.
    OnConnectionOpened();
    auto join = std::make_shared<TBXOnlineNetworkMessageJoinGameOut>();
    join->appApiVersion = 1;
    const auto* lobby = networkHandler ? networkHandler->lobbyRoom() : nullptr;
    join->playfabId = lobby ? lobby->ticket.playerId : std::string();
    if (auto* r = runner()) join->playerAppData = r->GenerateAppUserAppData();
    SendMessageToRoom(join);
    // A service that takes the join and then says nothing is a quiet
    // service: the watch leads to the restore request and, unanswered, to
    // the reconnect popup, in place of a loading that never ends.
    StartDefaultInactivityTimer();
    if (auto* a = attachment()) {
        // The new loading starts before the old one stops, which leaves no gap between the two
        // tags.
        a->StartMatchmakingLoading(TBXOnlineNetworkHandler::LOADING_TAG_FIRST_ROUND_START, nullptr,
                                   false);
        a->StopMatchmakingLoading(TBXOnlineNetworkHandler::LOADING_TAG_ROOM_ASSIGNED);
    }
}

// --- Receiving ----------------------------------------------------------

void TBXOnlineNetworkGameRoom::Receive(const std::string& messageName,
                                       std::shared_ptr<TBXOnlineNetworkMessageIn> message,
                                       bool hasBody) {
    const bool isPing = messageName == TBXOnlineNetworkMessagePingIn::MESSAGE_NAME;
    if (!isPing) {
        // Any message other than a ping clears the count, even one that is rejected further down.
        currentPingsWithoutActivity_ = 0;
    } else {
        const auto* a = attachment();
        const auto* state = roomState();
        const bool resultsShown = a && a->IsShowingAnyResultsScreen();
        const bool timedRequest = state && state->requests().IsWaitingOnAnOpenTimedRequest();
        // A quiet service is expected while results are shown or a timed request is open, so such
        // pings are not counted. Otherwise three pings in a row bring the count to 3, and the
        // fourth makes it 4, which OnPing takes as too quiet.
        if (!resultsShown && !timedRequest) ++currentPingsWithoutActivity_;
    }
    ticket.lastActiveTimestamp = TBXOnlineNetworkComponentTimer::CurrentAppTime();
    if (message) {
        // The ids come from the room's ticket, whatever the message carried, and are set before
        // the checks and callbacks see it.
        message->entityId = ticket.entityId;
        message->matchId = ticket.matchId;
    }
    // Whatever arrives proves the service is alive, so the watch is disarmed before any check can
    // return early.
    StopOnlineCountdown(identifyInactivityTimer_);

    // These three cases return without a rejection: SendMessageToRoom would refuse a reply in the
    // first two, and a reconnection is still under way in the third.
    if (didSendLeaveToGameRoom) {
        Log("GAMESERVER: Ignored receive message room while leaving game.");
        return;
    }
    if (!IsConnectedToGame()) {
        LogWarning("GAMESERVER: Trying to receive message room while not connected.");
        return;
    }
    if (isReconnecting_) {
        Log("Ignoring messages while reconnecting.");
        return;
    }
    // Must stay ahead of the validity and state tests, which dereference the message.
    if (!message || !hasBody) {
        SendRejectionOfMessage(Reject::ERROR_CODE_MISSING_MESSAGE_DATA, messageName, message.get(),
                               false);
        return;
    }
    if (!message->IsMessageValid()) {
        SendRejectionOfMessage(Reject::ERROR_CODE_MISSING_MESSAGE_FIELD, messageName, message.get(),
                               false);
        return;
    }
    const auto* state = roomState();
    // Without a room state this test is skipped and the message goes on. A rejection here is
    // logged as plain text rather than as an error.
    if (state && !message->IsStateAllowed(*state)) {
        SendRejectionOfMessage(Reject::ERROR_CODE_INVALID_STATE, messageName, message.get(), true);
        return;
    }
    // Only the count is cleared. The remembered rejections and the budget for the second stay, so
    // a replay of an earlier rejected message is still recognised after this one.
    rejections_.count = 0;
    // While restoring, the service's requests for the host's answer still go
    // on: the service waits for that answer, and dropping it would hold the
    // game until the restore ends, again at every restore.
    const bool serviceRequest =
        messageName == TBXOnlineNetworkMessagePrepareGameIn::MESSAGE_NAME ||
        messageName == TBXOnlineNetworkMessagePrepareRoundIn::MESSAGE_NAME ||
        messageName == TBXOnlineNetworkMessageRequestNextTurnIn::MESSAGE_NAME;
    // Pings are dropped here as well while restoring, so no pong goes out until isInactive_ is
    // cleared.
    if (isInactive_ && !serviceRequest &&
        messageName != TBXOnlineNetworkMessageSendStateIn::MESSAGE_NAME &&
        messageName != TBXOnlineNetworkMessageUpdateStatusIn::MESSAGE_NAME) {
        return;
    }
    if (networkHandler) {
        networkHandler->LogFormat("GAME-SERVER: message received: {0}\n\n{1}",
                                  message->GetPrintString(),
                                  TBXOnlineNetworkHandler::PrintMessage(message.get()));
    }
    // The entries may grow while a callback runs; index them.
    for (std::size_t e = 0; e < messageInCallbackMap_.size(); ++e) {
        // The test is a dynamic_cast, so a message of a derived class also reaches the callbacks
        // registered for its base; the loop therefore does not stop at the first match.
        if (!messageInCallbackMap_[e].isOfClass(*message)) continue;
        for (std::size_t c = 0; c < messageInCallbackMap_[e].callbacks.size(); ++c) {
            // Copied because a registration made inside the callback can reallocate this vector
            // and destroy the function object while it runs.
            const MessageCallback callback = messageInCallbackMap_[e].callbacks[c];
            if (callback) callback(message);
        }
    }
}

void TBXOnlineNetworkGameRoom::OnPing(TBXOnlineNetworkMessagePingIn& ping) {
    // The count is not cleared here; the next message that is not a ping clears it in Receive. The
    // pong below is still attempted after the restore has started.
    if (currentPingsWithoutActivity_ > MAX_PINGS_WITHOUT_ACTIVITY) {
        TryToRestoreActivityToGameRoom();
    }
    auto pong = std::make_shared<TBXOnlineNetworkMessagePongOut>();
    pong->pingInterval = ping.pingInterval;
    pong->pingTimestamp = ping.pingTimestamp;
    SendMessageToRoom(pong);
}

void TBXOnlineNetworkGameRoom::SendRejectionOfMessage(int errorCode, const std::string& messageName,
                                                      const TBXOnlineNetworkMessageIn* message,
                                                      bool suppressErrorLogging) {
    // Checked first, so a message over the budget costs no log line, no reply and no count.
    if (!WithinRejectionBudget()) return;
    if (networkHandler) {
        const std::string args[] = {std::to_string(errorCode), messageName,
                                    TBXOnlineNetworkHandler::PrintMessage(message)};
        const std::string format = "GAMESERVER: Rejection {0}, message received: {1}\n\n{2}";
        if (suppressErrorLogging) {
            networkHandler->Log(format, args);
        } else {
            networkHandler->LogError(format, args);
        }
    }
    auto reject = std::make_shared<Reject>();
    reject->errorCode = errorCode;
    if (const auto* state = roomState()) reject->clientStatus = state->GenerateGameRoomStatus();
    SendMessageToRoom(reject);
    // Only invalid-state rejections hint that the two sides have drifted apart. During a restore
    // the state has already been asked for, so they are not counted then.
    if (errorCode == Reject::ERROR_CODE_INVALID_STATE && !isInactive_) {
        CountStateRejection(messageName, message);
    }
}

void TBXOnlineNetworkGameRoom::OnConnectionOpened() {
    connectionOpenedMs_ = TBXOnlineNetworkComponentTimer::CurrentAppTime();
    // Replaces the whole record, the time of the last restore included, so the spacing of restores
    // applies within one connection. dropsInARow_ is left alone, since ReconnectAfterDrop judges
    // it by the connection's age.
    rejections_ = {};
}

// Whatever the connection sends, answering it costs at most so many replies
// and log lines a second; past that its invalid messages are dropped.
bool TBXOnlineNetworkGameRoom::WithinRejectionBudget() {
    const std::int64_t now = TBXOnlineNetworkComponentTimer::CurrentAppTime();
    auto& r = rejections_;
    // The window is fixed, not sliding: one opened at 5000 lasts through 5999, and a rejection at
    // 6000 opens the next. The first test opens a new window if the clock has gone back, which
    // could otherwise hold the old one for long.
    if (now < r.secondStartMs || now - r.secondStartMs >= 1000) {
        r.secondStartMs = now;
        r.answeredThisSecond = 0;
        r.overBudgetLogged = false;
    }
    if (r.answeredThisSecond < MAX_REJECTIONS_ANSWERED_PER_SECOND) {
        ++r.answeredThisSecond;
        return true;
    }
    // One warning per window, or the log would grow with the very messages being dropped.
    if (!r.overBudgetLogged) {
        r.overBudgetLogged = true;
        LogWarning("GAMESERVER: more than " + std::to_string(MAX_REJECTIONS_ANSWERED_PER_SECOND) +
                   " invalid messages in a second; the rest of the second's are dropped.");
    }
    return false;
}

// A move is the same move when its index and content, as the room decoded
// them, are the same: fields the room does not read (its source, unknown
// keys) do not make a replay new. Other messages are told by their printed
// form.
bool TBXOnlineNetworkGameRoom::IsRepeatedRejection(const std::string& messageName,
                                                   const TBXOnlineNetworkMessageIn* message) {
    auto& r = rejections_;
    // A null message gives a null cast and falls through to the test below, as does a move message
    // that holds no move.
    const auto* moveMessage = dynamic_cast<const TBXOnlineNetworkMessageMoveIn*>(message);
    if (moveMessage && moveMessage->move) {
        const auto* move = moveMessage->move.get();
        for (const auto& seen : r.moves) {
            if (seen->EqualsValue(move)) return true;
        }
        // The room remembers its own copy, so the comparison does not depend on the message's
        // object staying as it was.
        auto copy = std::make_shared<TBXOnlineNetworkComponentMove>();
        copy->PopulateWithMove(*move);
        // The oldest makes room before the new one is added, so at most 16 are held. The 17th
        // distinct move pushes out the first, which would then count as new again. The hashes
        // below have their own 16.
        if (r.moves.size() >= MAX_REMEMBERED_REJECTIONS) r.moves.pop_front();
        r.moves.push_back(std::move(copy));
        return false;
    }
    if (!message) return false;
    // Keeping a hash in place of the text bounds the memory whatever the message's size, and the
    // line break keeps the name apart from the text after it.
    const std::size_t print = std::hash<std::string>{}(
        messageName + '\n' + TBXOnlineNetworkHandler::PrintMessage(message));
    if (std::find(r.messages.begin(), r.messages.end(), print) != r.messages.end()) return true;
    if (r.messages.size() >= MAX_REMEMBERED_REJECTIONS) r.messages.pop_front();
    r.messages.push_back(print);
    return false;
}

// Counted for the connection, whatever seat its messages name; a message
// rejected before is answered again but not counted, and the restores the
// count starts are spaced, so that no sequence of stale messages can keep
// the room restoring.
void TBXOnlineNetworkGameRoom::CountStateRejection(const std::string& messageName,
                                                   const TBXOnlineNetworkMessageIn* message) {
    if (IsRepeatedRejection(messageName, message)) return;
    auto& r = rejections_;
    // The first two new rejections only raise the count; the third makes it 3, past the limit of
    // 2, and goes on to a restore.
    if (++r.count <= MAXIMUM_STATE_REJECTIONS_BEFORE_SYNC) return;
    const std::int64_t now = TBXOnlineNetworkComponentTimer::CurrentAppTime();
    // restoredBefore is needed because lastRestoreMs starts at 0: without it, a first restore
    // within 30 s of app time would be held. After a restore at 40000, new rejections are held
    // until 70000.
    if (r.restoredBefore && now >= r.lastRestoreMs &&
        now - r.lastRestoreMs < MIN_MS_BETWEEN_REJECTION_RESTORES) {
        // Held: the next new rejection once the time has passed restores.
        r.count = MAXIMUM_STATE_REJECTIONS_BEFORE_SYNC;
        if (!r.restoreHeldLogged) {
            r.restoreHeldLogged = true;
            Log("GAMESERVER: restore for rejected messages held back until " +
                std::to_string(MIN_MS_BETWEEN_REJECTION_RESTORES / 1000) +
                " s after the last one.");
        }
        return;
    }
    r.count = 0;
    r.restoredBefore = true;
    r.lastRestoreMs = now;
    r.restoreHeldLogged = false;
    TryToRestoreActivityToGameRoom();
}

// --- Sending ------------------------------------------------------------

void TBXOnlineNetworkGameRoom::SendMessageToRoom(
    std::shared_ptr<TBXOnlineNetworkMessageOut> message) {
    if (!message) return;
    // Tested before the watch is armed, so a message that is not sent never leaves a watch waiting
    // for its answer.
    if (!IsConnectedToGame() || didSendLeaveToGameRoom) {
        LogWarning("GAMESERVER: Trying to message room while not connected or leaving game.");
        return;
    }
    // Armed before the send, so that an answer arriving during the provider's call finds a watch
    // to stop. An answer due within 10000 ms with the default buffer of 2000 gives a watch of
    // 12000 ms.
    if (message->requiresResponse()) {
        StartInactivityTimer(
            static_cast<float>(message->receiveResponseByMs() + responseBufferTimeoutMs()));
    }
    message->entityId = ticket.entityId;
    message->matchId = ticket.matchId;
    // The capture keeps the message alive until the completion is released. A failed send is only
    // logged and not repeated; if it expected an answer, the watch armed above is what notices.
    ProviderSendMessageToRoom(message, [this, message](bool success) {
        if (!networkHandler) return;
        if (success) {
            networkHandler->LogFormat("GAME-SERVER: message sent: {0}\n\n{1}",
                                      message->GetPrintString(),
                                      TBXOnlineNetworkHandler::PrintMessage(message.get()));
        } else {
            networkHandler->Log("GAME-SERVER: failed to send message", {});
        }
    });
}

// --- Watches --------------------------------------------------------------

void TBXOnlineNetworkGameRoom::StartInactivityTimer(float milliseconds) {
    const auto* a = attachment();
    if (isReconnecting_ || didSendLeaveToGameRoom || isInactive_ ||
        (a && a->IsShowingReconnectPopup())) {
        return;
    }
    const int minimum = minimumInactivityTimeoutMs();
    // A time below the minimum is refused, not raised to it. A time equal to the minimum passes,
    // and StartDefaultInactivityTimer depends on that.
    if (milliseconds < static_cast<float>(minimum)) {
        LogWarning("GAMESERVER: Inactivity timer not activated, expected MS more than " +
                   std::to_string(minimum));
        return;
    }
    if (identifyInactivityTimer_) {
        const float left = OnlineCountdownLeftMs(identifyInactivityTimer_);
        // The earlier deadline wins: with 5000 ms left, a request for 12000 leaves the running
        // watch alone, while one for 4000 replaces it.
        if (!(milliseconds < left)) return;
        if (networkHandler) {
            networkHandler->LogFormat(
                "Starting new inactivity timer as desired {0} when current timer is {1}",
                static_cast<long long>(milliseconds), static_cast<long long>(left));
        }
        StopOnlineCountdown(identifyInactivityTimer_);
    }
    identifyInactivityTimer_ = StartOnlineCountdown(milliseconds / 1000.0f, [this] {
        // Dropped first, so that a watch started later is not compared with this finished one.
        identifyInactivityTimer_.reset();
        TryToRestoreActivityToGameRoom();
    });
}

void TBXOnlineNetworkGameRoom::StopTimers() {
    StopOnlineCountdown(identifyInactivityTimer_);
    StopOnlineCountdown(restoreInactivityTimer_);
    StopOnlineCountdown(reconnectionDelayTimer_);
}

// Ends a restore. Clearing isInactive_ lets Receive pass all kinds of messages again and
// StartInactivityTimer arm its watch; the loading and popup are left alone while disconnected or
// reconnecting, when they may belong to the reconnection.
void TBXOnlineNetworkGameRoom::StopInactivityScreen() {
    isInactive_ = false;
    StopOnlineCountdown(restoreInactivityTimer_);
    if (!isReconnecting_ && IsConnectedToGame()) {
        if (auto* a = attachment()) {
            a->StopReconnectingLoading();
            a->DismissReconnectPopup();
        }
    }
}

void TBXOnlineNetworkGameRoom::TryToRestoreActivityToGameRoom() {
    auto* a = attachment();
    if ((a && a->IsShowingReconnectPopup()) || didSendLeaveToGameRoom || isReconnecting_) return;
    // The state can't be requested over a closed connection, so this turns into a reconnection.
    if (!IsConnectedToGame()) {
        TryReconnectToGameRoom();
        return;
    }
    if (a) a->StartReconnectingLoading();
    // Set before the request goes out: StartInactivityTimer then declines to arm, and the restore
    // countdown below is the one watch on the answer.
    isInactive_ = true;
    SendRequestStatus(true, Status::CODE_ATTEMPT_TO_RESTORE_ACTIVITY);
    // The guards above don't test isInactive_, so a call during a restore asks again and starts
    // the wait over.
    StopOnlineCountdown(restoreInactivityTimer_);
    restoreInactivityTimer_ =
        StartOnlineCountdown(static_cast<float>(restoreInactivityTimeoutMs()) / 1000.0f, [this] {
            restoreInactivityTimer_.reset();
            // A reconnection under way shows its own outcome when it completes, so this expiry
            // must not add a second popup.
            if (isReconnecting_) return;
            HandleTryAgainPopupCompletion(false, false,
                                          [this] { TryToRestoreActivityToGameRoom(); });
        });
}

void TBXOnlineNetworkGameRoom::ForceInactivityAndPromptForAction() {
    const auto* a = attachment();
    if ((a && a->IsShowingReconnectPopup()) || didSendLeaveToGameRoom || isReconnecting_) return;
    if (!IsConnectedToGame()) {
        TryReconnectToGameRoom();
        return;
    }
    // Unlike a restore, this sends nothing yet. Most messages are held off by isInactive_ until
    // the user picks, and trying again starts the actual restore; without an attachment the
    // restore starts at once.
    isInactive_ = true;
    HandleTryAgainPopupCompletion(false, false, [this] { TryToRestoreActivityToGameRoom(); });
}

// --- Leaving, reconnecting and the try-again popup -------------------------

void TBXOnlineNetworkGameRoom::OnRoomLeft(int closeCode) {
    if (networkHandler) {
        networkHandler->LogFormat("GAME-SERVER: Left Room ({0})({1})", closeCode,
                                  ParseCloseCodeEnum(closeCode));
    }
    if (auto* a = attachment()) {
        a->StopMatchmakingLoading(TBXOnlineNetworkHandler::LOADING_TAG_FIRST_ROUND_START);
        a->StopMatchmakingLoading(TBXOnlineNetworkHandler::LOADING_TAG_ROOM_ASSIGNED);
    }
    const auto* state = roomState();
    // After a won game or the room's own leave the close is expected, so there is neither a
    // reconnection nor a popup.
    const bool gameWon = state && state->serverModel && state->serverModel->HasGameBeenWon();
    if (gameWon || didSendLeaveToGameRoom) {
        StopTimers();
        return;
    }
    if (closeCode == static_cast<int>(TBXOnlineNetworkHandler::WSCloseCode::Abnormal) ||
        tryReconnectionOnceRegardlessOfCloseCodeType) {
        // The flag buys a single reconnection, so it is used up before that one starts.
        tryReconnectionOnceRegardlessOfCloseCodeType = false;
        ReconnectAfterDrop();
        return;
    }
    // Any other close code ends the session. A watch left running could still fire and reconnect
    // after that.
    StopTimers();
    ForfeitOnlineGameAndShowSessionEndedPopup("Left-" + std::to_string(closeCode));
}

// A service that drops every connection it takes (a protocol violation
// right after each join, even after a valid message) would otherwise be
// reconnected to without end, as fast as the network allows. Only a drop
// after the connection was healthy starts the count again.
void TBXOnlineNetworkGameRoom::ReconnectAfterDrop() {
    const std::int64_t lived =
        TBXOnlineNetworkComponentTimer::CurrentAppTime() - connectionOpenedMs_;
    if (lived >= HEALTHY_CONNECTION_MS) dropsInARow_ = 0;
    ++dropsInARow_;
    if (dropsInARow_ > MAX_RECONNECTIONS_IN_A_ROW) {
        // Cleared so that a user who tries again gets the full run of reconnections, not another
        // popup at the next drop.
        dropsInARow_ = 0;
        StopTimers();
        HandleTryAgainPopupCompletion(false, false, [this] { TryReconnectToGameRoom(); });
        return;
    }
    if (dropsInARow_ == 1) {
        TryReconnectToGameRoom();
        return;
    }
    // Drop 1 has already reconnected at once. Drops 2, 3, 4 and 5 wait 1, 2, 4 and 8 s, and drop 6
    // brings the popup. The cap of 16 s would first be reached at drop 7, so it matters only if
    // the limit of 5 is raised.
    float delay = FIRST_RECONNECTION_DELAY_SECONDS;
    for (int n = 2; n < dropsInARow_ && delay < LONGEST_RECONNECTION_DELAY_SECONDS; ++n)
        delay *= 2.0f;
    delay = std::min(delay, LONGEST_RECONNECTION_DELAY_SECONDS);
    Log("GAME-SERVER: reconnecting in " + std::to_string(static_cast<int>(delay)) + " s");
    StopOnlineCountdown(reconnectionDelayTimer_);
    // isReconnecting_ stays false during this wait, so another path may reconnect sooner;
    // TryReconnectToGameRoom then stops this countdown through StopTimers.
    reconnectionDelayTimer_ = StartOnlineCountdown(delay, [this] {
        reconnectionDelayTimer_.reset();
        TryReconnectToGameRoom();
    });
}

void TBXOnlineNetworkGameRoom::OnRoomError(int code, const std::string& text) {
    if (networkHandler) {
        networkHandler->LogErrorFormat("GAMESERVER: Room Error ({0})\n\t{1}", code, text);
    }
}

void TBXOnlineNetworkGameRoom::TryReconnectToGameRoom() {
    auto* a = attachment();
    if ((a && a->IsShowingReconnectPopup()) || didSendLeaveToGameRoom || isReconnecting_) return;
    // With the connection still open, asking for the state takes the place of reconnecting.
    if (IsConnectedToGame()) {
        LogError("GAMESERVER: Trying to reconnect while still connected to room");
        SendRequestStatus(true, Status::CODE_TRY_RECONNECT_ALREADY_CONNECTED);
        return;
    }
    // A watch or delay left from the old connection would otherwise fire during the attempt. The
    // restore it may have belonged to is given up as well, hence isInactive_ is cleared.
    StopTimers();
    isInactive_ = false;
    if (a) a->StartReconnectingLoading();
    // Set before the provider is called, because a completion that runs at once clears it again;
    // set afterwards, it would stay true and block later attempts.
    isReconnecting_ = true;
    ProviderAttemptReconnection([this](bool error, bool canceled) {
        // An attempt without an error that still leaves the room unconnected counts as a failure
        // and leads to the popup.
        const bool success = !error && IsConnectedToGame();
        if (!error) {
            tryReconnectionOnceRegardlessOfCloseCodeType = false;
            // Binds the listeners to the transport again while the callback map stays as it is;
            // without the flag each callback would be added a second time and run twice per
            // message.
            blockRegisteringCallbacks = true;
            RegisterGameRoomListeners();
            blockRegisteringCallbacks = false;
            if (success) OnConnectionOpened();
            Log("GAME-SERVER: successful reconnection");
        } else {
            Log("GAME-SERVER: failed to reconnect");
        }
        // Cleared before the outcome is handled: TryReconnectToGameRoom returns early while it is
        // set, and Receive would ignore the answer to the state request.
        isReconnecting_ = false;
        HandleTryAgainPopupCompletion(success, canceled, [this] { TryReconnectToGameRoom(); });
    });
}

void TBXOnlineNetworkGameRoom::HandleTryAgainPopupCompletion(bool success, bool cancelled,
                                                             std::function<void()> onTryAgain) {
    auto* a = attachment();
    if (a) a->StopReconnectingLoading();
    // Tested ahead of success, so a cancelled attempt ends the session in either case.
    if (cancelled) {
        ForfeitOnlineGameAndShowSessionEndedPopup("Server is no longer available.");
        return;
    }
    if (success) {
        SendRequestStatus(true, Status::CODE_TRY_RECONNECT_SUCCESSFUL);
        return;
    }
    // With no attachment there is nobody to ask, so the retry runs straight away.
    if (!a) {
        if (onTryAgain) onTryAgain();
        return;
    }
    // Stays empty when there is neither a connection nor internet. It is not shown in the popup
    // call itself but passed on only if the user gives up.
    std::string text;
    if (IsConnectedToGame()) {
        const auto* state = roomState();
        const std::string bot = state && state->isBot() ? "True" : "False";
        text = isInactive_ ? "Reconnect failed due to inactivity, (bot: " + bot + ")."
                           : "Reconnect failed but connected to game, (bot: " + bot + ").";
    } else if (KVT::Common::KVTEngineContext::SystemInfo().internetReachable) {
        text = "Reconnect failed to connect to game with internet.";
    }
    a->ShowReconnectPopup([this, text] { ForfeitOnlineGameAndShowSessionEndedPopup(text); },
                          std::move(onTryAgain));
}

void TBXOnlineNetworkGameRoom::ForfeitOnlineGameAndShowSessionEndedPopup(
    const std::string& errorText) {
    if (auto* a = attachment()) {
        a->ForfeitOnlineGameAndShowSessionEndedPopup(errorText);
    } else if (networkHandler) {
        // With no attachment to show the popup, leaving the rooms is what ends the session.
        networkHandler->LeaveAllRooms(true);
    }
}

std::string TBXOnlineNetworkGameRoom::GetGameRoomLogString() const {
    return IsConnectedToGame() ? "\n\nIn Game Room" : std::string();
}

}  // namespace TBX::Online::Network
