/*
 * Plays one client's part in an online game: room messages change the shared state in
 * serverState_, the turn model is run on from there, and the app attachment is told through
 * requests. A local or automated input is captured, checked, sent and held as pendingMoveSent; the
 * model takes it only when OnVerifiedMove receives it back. When client and service disagree,
 * SendRequestStatus reports the client's position, and OnSendState rebuilds the model from the
 * state that arrives. RegisterMessages needs a network handler with a room, or it registers
 * nothing.
 */
#include "online/protocol/TBXOnlineNetworkGameRunner.h"

#include <algorithm>
#include <exception>

#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"
#include "online/protocol/TBXIOnlineNetworkAppAttachment.h"
#include "online/protocol/TBXOnlineNetworkGameRoom.h"
#include "online/protocol/TBXOnlineNetworkHandler.h"

namespace TBX::Online::Network {

using TBX::Model::TBXIModelInput;
using Status = TBXOnlineNetworkMessageRequestStatusOut;
using State = TBXOnlineNetworkGameRoomState;

// Index of this file: parts and logs; setup and rounds; running the model;
// move requests and automated moves; capturing and sending moves; verifying
// and applying moves; next turn, round over and game over; status and
// resync; other messages; timers and app data.

// --- Parts and logs ---------------------------------------------------

TBXOnlineNetworkGameRunner::TBXOnlineNetworkGameRunner(std::unique_ptr<State> state)
    : serverState_(std::move(state)) {}

// The state goes with the runner, and its destructor stops both timers. That matters because their
// actions hold a plain pointer to this runner.
TBXOnlineNetworkGameRunner::~TBXOnlineNetworkGameRunner() = default;

// Null without a network handler, and also when the handler has no room, so callers test the
// result each time.
TBXOnlineNetworkGameRoom* TBXOnlineNetworkGameRunner::gameRoom() const {
    return networkHandler ? networkHandler->gameRoom() : nullptr;
}

TBXIOnlineNetworkAppAttachment* TBXOnlineNetworkGameRunner::appAttachment() const {
    return networkHandler ? networkHandler->appAttachment() : nullptr;
}

void TBXOnlineNetworkGameRunner::Log(const std::string& text) {
    if (networkHandler) networkHandler->Log(text, {});
}

void TBXOnlineNetworkGameRunner::LogWarning(const std::string& text) {
    if (networkHandler) networkHandler->LogWarning(text);
}

void TBXOnlineNetworkGameRunner::LogError(const std::string& text) {
    if (networkHandler) networkHandler->LogError(text, {});
}

// Without a room the message is dropped with no log entry and no later retry.
void TBXOnlineNetworkGameRunner::SendToRoom(std::shared_ptr<TBXOnlineNetworkMessageOut> message) {
    if (auto* room = gameRoom()) room->SendMessageToRoom(std::move(message));
}

// The pointer belongs to the server model. It must not be kept across GenerateAndSetNewModel,
// which replaces that model.
TBX::Model::TBXIModelRound* TBXOnlineNetworkGameRunner::CurrentRound() const {
    return serverState_->serverModel ? serverState_->serverModel->GetCurrentRound() : nullptr;
}

void TBXOnlineNetworkGameRunner::RegisterMessages() {
    auto* room = gameRoom();
    // The handlers below capture this runner by plain pointer, so the room must not call them once
    // the runner is gone.
    if (!room) return;
    using namespace std::placeholders;
    room->RegisterMessage<TBXOnlineNetworkMessageStartGameIn>(
        [this](const auto& m) { OnStartGameMessageReceived(m); });
    room->RegisterMessage<TBXOnlinNetworkMessageStartRoundIn>(
        [this](const auto& m) { OnStartRound(m); });
    room->RegisterMessage<TBXOnlineNetworkMessagePrepareGameIn>(
        [this](const auto& m) { OnPrepareGame(m); });
    room->RegisterMessage<TBXOnlineNetworkMessagePrepareRoundIn>(
        [this](const auto& m) { OnPrepareRound(m); });
    room->RegisterMessage<TBXOnlineNetworkMessageRequestNextTurnIn>(
        [this](const auto& m) { OnRequestNextTurn(m); });
    room->RegisterMessage<TBXOnlineNetworkMessageRequestMoveIn>(
        [this](const auto& m) { OnRequestMove(m); });
    room->RegisterMessage<TBXOnlineNetworkMessageSendMoveIn>(
        [this](const auto& m) { OnSendMove(m); });
    room->RegisterMessage<TBXOnlineNetworkMessageVerifiedMoveIn>(
        [this](const auto& m) { OnVerifiedMove(m); });
    room->RegisterMessage<TBXOnlineNetworkMessageRejectedMoveIn>(
        [this](const auto& m) { OnRejectedMove(m); });
    room->RegisterMessage<TBXOnlineNetworkMessageRoundOverIn>(
        [this](const auto& m) { OnRoundOver(m); });
    room->RegisterMessage<TBXOnlineNetworkMessageGameOverIn>(
        [this](const auto& m) { OnGameOver(m); });
    room->RegisterMessage<TBXOnlineNetworkMessageUpdateStatusIn>(
        [this](const auto& m) { OnUpdateStatus(m); });
    room->RegisterMessage<TBXOnlineNetworkMessageSendStateIn>(
        [this](const auto& m) { OnSendState(m); });
    room->RegisterMessage<TBXOnlineNetworkMessageReadyStatusIn>(
        [this](const auto& m) { OnReadyStatus(m); });
    room->RegisterMessage<TBXOnlineNetworkMessageTerminateIn>(
        [this](const auto& m) { OnTerminate(m); });
    room->RegisterMessage<TBXOnlineNetworkMessageRejectedMessageIn>(
        [this](const auto& m) { OnRejectedMessage(m); });
    room->RegisterMessage<TBXOnlineNetworkMessageEmoteIn>([this](const auto& m) { OnEmote(m); });
    // Registered without a handler, so the runner takes no action of its own on a generic message.
    room->RegisterMessage<TBXOnlineNetworkMessageGenericIn>(nullptr);
}

// --- Setup and rounds -------------------------------------------------

void TBXOnlineNetworkGameRunner::OnPrepareGame(
    const std::shared_ptr<TBXOnlineNetworkMessagePrepareGameIn>& message) {
    // The generated input only fills the answer. The server model stays untouched until
    // OnStartGameMessageReceived loads the setup that comes back, which keeps this client on the
    // same path as the others.
    const auto gameInput = serverState_->GenerateNewGameInput();
    auto answer = std::make_shared<TBXOnlineNetworkMessagePrepareGameOut>();
    if (gameInput) {
        answer->gameSetup = serverState_->CreateGameSetupComponent(*gameInput);
        answer->gameScore = serverState_->CreateGameScoreComponent(gameInput.get());
    }
    // This is a copy of the clients' list that grows with each bot, so that the second bot's
    // avatar also avoids the first one's and its level is drawn with the first one's in view.
    auto known = message->clientAppDataList;
    for (int bot = 0; bot < message->numberOfBots; ++bot) {
        auto data = GenerateRandomAppData(&known);
        known.push_back(data);
        answer->botAppDataList.push_back(std::move(data));
    }
    SendToRoom(answer);
}

void TBXOnlineNetworkGameRunner::KeepServerSetup(
    const std::shared_ptr<TBXOnlineNetworkComponentServerSetup>& setup) {
    serverState_->serverSetup = setup;
    auto* room = gameRoom();
    // A limit of zero or less counts as not given, and the ticket keeps the value it had.
    if (setup && room && setup->maximumReconnectionMs > 0) {
        room->ticket.maximumReconnectionMs = setup->maximumReconnectionMs;
    }
}

void TBXOnlineNetworkGameRunner::OnStartGameMessageReceived(
    const std::shared_ptr<TBXOnlineNetworkMessageStartGameIn>& message) {
    // The seat map is stored before the app is told, so that an app reading it in answer to the
    // report finds the new players.
    serverState_->SetPlayers(message->playerIndex, message->players.get());
    if (auto* a = appAttachment()) a->ReportDidUpdatePlayers();
    KeepServerSetup(message->serverSetup);
    // No round is passed: the model then holds the game and its score, and the first round comes
    // with OnStartRound. Without a setup the model is removed, and the app gets no request.
    serverState_->GenerateAndSetNewModel(message->gameSetup, message->gameScore, nullptr);
    if (auto* a = appAttachment(); a && serverState_->serverModel) {
        auto request = std::make_shared<TBXOnlineAppRequestReceivedGame>(this);
        request->gameInput = serverState_->serverModel->GetGameInput();
        a->SendRequest(request);
    }
}

void TBXOnlineNetworkGameRunner::OnPrepareRound(
    const std::shared_ptr<TBXOnlineNetworkMessagePrepareRoundIn>&) {
    // A timer still running belongs to the round that has ended, and must not act during the next
    // one.
    serverState_->requests().DeleteAutomatedTimer();
    auto answer = std::make_shared<TBXOnlineNetworkMessagePrepareRoundOut>();
    // As with the game setup, the new round state is only sent. OnStartRound is what puts a round
    // into the model.
    answer->roundState = serverState_->GenerateNewRoundStateComponent();
    SendToRoom(answer);
}

void TBXOnlineNetworkGameRunner::OnStartRound(
    const std::shared_ptr<TBXOnlinNetworkMessageStartRoundIn>& message) {
    const auto& round = *message->roundState;
    if (networkHandler) {
        networkHandler->LogFormat(
            "===== {0} - Received round start with dealer : {1} and seed: {2}",
            serverState_->serverPlayerIndex, round.dealerIndex, round.seed);
    }
    serverState_->requests().DeleteAutomatedTimer();
    auto& model = serverState_->serverModel;
    // A round starts only on a model whose last round is over. A repeated start message in the
    // middle of a round therefore leaves that round and its moves alone.
    if (!model || !model->IsRoundOver()) return;
    model->StartNewRound(serverState_->GenerateNextRoundInput(*message));
    if (auto* a = appAttachment()) {
        a->SetLastNextRoundServerTimestamp(round.begin);
        auto request = std::make_shared<TBXOnlineAppRequestReceivedRound>(this);
        request->roundInput = model->GetRoundInput();
        a->SendRequest(request);
    }
    // This runs after the received-round request was sent, so the app learns of the round before
    // it is asked to step through it or to supply an input.
    Perform(RunModel());
}

// --- Running the model ------------------------------------------------

std::vector<TBXOnlineNetworkGameRunner::Action> TBXOnlineNetworkGameRunner::RunModel() {
    // The model runs ahead at once to the next input, or to the end of the round or game, while
    // the app's share is collected as actions. The caller performs them later and can send its own
    // request first. Two automatic steps followed by this client's turn give three actions: two
    // increments and one input request.
    std::vector<Action> actions;
    auto& model = serverState_->serverModel;
    for (;;) {
        // Tested again on each pass, because the step just taken can have ended the round or the
        // game, and no further action may be determined then.
        if (!model || model->HasGameBeenWon() || model->IsRoundOver()) return actions;
        auto* round = model->GetCurrentRound();
        if (model->IsWaitingForInput()) {
            const int seat = round->GetWaitingForInputPlayerIndex();
            // Only the own seat leads to an input request here. Bot seats of a host take the other
            // branch, and their moves come from the automated timer.
            if (seat == serverState_->serverPlayerIndex) {
                actions.push_back([this, seat] { RequestPlayerInput(seat); });
            } else {
                actions.push_back([this] { OnExternalInputIsNotYetAvailable(); });
            }
            return actions;
        }
        // Leaving the loop on a failed step keeps it from spinning on the same state. The actions
        // of the steps that did succeed are still handed back.
        if (!round->DetermineNextAction()) {
            LogError("GAMESERVER: Failed to handle next action during RunModel");
            return actions;
        }
        actions.push_back([this] {
            if (auto* a = appAttachment()) {
                a->SendRequest(std::make_shared<TBXOnlineAppRequestIncrementModel>(this));
            }
        });
    }
}

void TBXOnlineNetworkGameRunner::Perform(const std::vector<Action>& actions) {
    // The order is the order of the model's steps; the app would otherwise be asked for input
    // before it was told of the steps leading up to it.
    for (const auto& action : actions) action();
}

void TBXOnlineNetworkGameRunner::RequestPlayerInput(int seat) {
    auto* a = appAttachment();
    if (!a) return;
    // Both RunModel and HandleControlledMoveRequest lead here for the same turn, in either order.
    // The second call finds the first one's request still open and stops.
    if (a->HasOpenRequest([](const TBXOnlineAppRequest& r) {
            return dynamic_cast<const TBXOnlineAppRequestNewInput*>(&r) != nullptr;
        })) {
        Log("An open request already exists on the app attachment.");
        return;
    }
    const auto& requests = serverState_->requests();
    // The player has already answered this turn: the input is either waiting for a move request or
    // waiting for verification.
    if (requests.capturedMoveLocal || requests.pendingMoveSent) {
        Log("Already captured or sent input, did not resend request to app attachment.");
        return;
    }
    auto* round = CurrentRound();
    auto request = std::make_shared<TBXOnlineAppRequestNewInput>(this);
    request->serverPlayerIndex = seat;
    request->moveIndex = round ? round->GetNextMoveIndex() : 0;
    // The seat and move index come back from the app with the input, so SendLocalInput can tell an
    // answer to an earlier turn from one to the present turn.
    request->callback = [this](std::shared_ptr<TBXIModelInput> input, int inputSeat,
                               int moveIndex) {
        return CaptureLocalInput(input, inputSeat, moveIndex,
                                 TBXOnlineNetworkMessage::MOVE_SOURCE_MANUAL);
    };
    a->SendRequest(request);
}

void TBXOnlineNetworkGameRunner::OnExternalInputIsNotYetAvailable() {
    auto* a = appAttachment();
    auto* round = CurrentRound();
    // Without an app there is nobody to show the waiting to, and without a round there is no seat
    // to name.
    if (!a || !round) return;
    auto request = std::make_shared<TBXOnlineAppRequestOpen>(this);
    request->serverPlayerIndex = round->GetWaitingForInputPlayerIndex();
    request->moveIndex = round->GetNextMoveIndex();
    a->SendRequest(request);
}

// --- Move requests and automated moves ---------------------------------

bool TBXOnlineNetworkGameRunner::IsControllingGivenServerIndex(int seat) const {
    if (seat == serverState_->serverPlayerIndex) return true;
    // Bots are played by the host alone. With the host on seat 0 and bots on 2 and 3, the host
    // controls 0, 2 and 3, while the client on seat 1 controls only seat 1.
    if (!serverState_->isHost()) return false;
    const auto bots = serverState_->botIndexes();
    return std::find(bots.begin(), bots.end(), seat) != bots.end();
}

void TBXOnlineNetworkGameRunner::OnRequestMove(
    const std::shared_ptr<TBXOnlineNetworkMessageRequestMoveIn>& message) {
    auto& requests = serverState_->requests();
    // The old countdown goes before the new request is stored, since OnAutomatedMove reads
    // whichever request is open when it runs and would answer the new one too early.
    requests.DeleteAutomatedTimer();
    // Stored before the request is handled, because CaptureLocalInput sends at once only if it
    // finds an open request.
    requests.openMoveRequest = message;
    if (IsControllingGivenServerIndex(message->playerIndex)) HandleControlledMoveRequest(*message);
    auto* a = appAttachment();
    if (!a || !message->timer) return;
    // With no time left the inactivity timer is not started, but the app's display is still
    // refreshed below.
    if (message->timer->GetTimer(false).timeLeft > 0) {
        if (auto* room = gameRoom())
            room->StartInactivityTimer(message->timer->GetTimer(true).timeLeft);
    }
    a->RefreshMoveTimer(message->moveIndex, message->playerIndex);
}

void TBXOnlineNetworkGameRunner::HandleControlledMoveRequest(
    TBXOnlineNetworkMessageRequestMoveIn& request) {
    auto& requests = serverState_->requests();
    // The three cases are tried from the furthest along to the least: a move already sent, an
    // input captured but not sent, and finally a turn with nothing yet. Only the last one starts a
    // timer.
    if (requests.pendingMoveSent) {
        Log("Request Move: pending move message exists, re-sending to server.");
        const auto pending = requests.pendingMoveSent;
        // Whether the move goes out as verified is worked out anew, as this client can have become
        // host since it first sent the move.
        SendMove(pending,
                 serverState_->isHost() && IsControllingGivenServerIndex(pending->playerIndex));
        return;
    }
    if (requests.capturedMoveLocal) {
        Log("Request Move: local input already exists, sending to server.");
        const auto captured = requests.capturedMoveLocal;
        // Cleared before sending because SendLocalInput records the move as pending. Left in
        // place, it would block OnAutomatedMove and RequestPlayerInput on later turns. The local
        // pointer keeps the move alive meanwhile.
        requests.capturedMoveLocal.reset();
        SendLocalInput(captured->moveInput, captured->playerIndex, captured->moveIndex,
                       captured->sourceType, false);
        return;
    }
    const int seat = request.playerIndex;
    const TBXOnlineNetworkTimer timer = request.GetTimer(seat);
    // The own seat may use all the time that is left; the automated move is then only the fallback
    // for a player who does not answer.
    float delayMs = timer.timeLeft;
    if (seat != serverState_->serverPlayerIndex) {
        const float passedMs = timer.GetTimePassedInSeconds() * 1000.0f;
        // The delay counts from the start of the turn, so time already gone is taken off. With a
        // visual duration of 10000 ms, a drawn delay of 2000 and 500 ms passed, the bot moves in
        // 1500 ms.
        const float botDelay =
            static_cast<float>(CalculateBotDelayMs(static_cast<float>(timer.visualDuration))) -
            passedMs;
        // A late request gives a negative delay, which becomes 0 and moves without waiting. The
        // upper bound is itself kept from going below 0, since std::clamp requires its bounds to
        // be in order.
        delayMs = std::clamp(botDelay, 0.0f, std::max(0.0f, timer.timeLeft));
    }
    requests.StartAutomatedTimer(delayMs, [this] { OnAutomatedMove(); });
    // The timer is already running when the app is asked, so an answer given at once can still
    // delete it in SendLocalInput.
    if (seat == serverState_->serverPlayerIndex) RequestPlayerInput(seat);
}

int TBXOnlineNetworkGameRunner::CalculateBotDelayMs(float moveDurationMs) {
    // The delay is drawn from a tenth to three tenths of the move time: 10000 ms gives bounds of
    // 1000 and 3000.
    const auto low = static_cast<std::int32_t>(moveDurationMs * 0.1f);
    const auto high = static_cast<std::int32_t>(moveDurationMs * 0.3f);
    return KVT::Common::KVTUtil::GetSharedRandom().Next(low, high);
}

void TBXOnlineNetworkGameRunner::OnAutomatedMove() {
    const auto& requests = serverState_->requests();
    // The request is read when the timer fires, not when it was started, and the copied pointer
    // keeps it alive to the end of the method. The tests that follow repeat what was true at the
    // start, since messages may have changed the state in between.
    const auto request = requests.openMoveRequest;
    if (!request) {
        LogWarning("GAMESERVER: Automated move triggered, but there is no open move request.");
        return;
    }
    if (!IsControllingGivenServerIndex(request->playerIndex)) {
        LogWarning("GAMESERVER: Automated move triggered for a non-controlled player.");
        return;
    }
    // An input already captured or sent wins over the automated one, so that one turn does not get
    // two moves.
    if (requests.capturedMoveLocal) {
        LogWarning("GAMESERVER: Automated move triggered, but there is already captured input.");
        return;
    }
    if (requests.pendingMoveSent) {
        LogWarning(
            "GAMESERVER: Automated move triggered, but there is already a pending send move.");
        return;
    }
    if (!serverState_->IsModelWaitingForInput()) {
        LogWarning(
            "GAMESERVER: Automated move triggered, but there the model is not in the proper "
            "state.");
        return;
    }
    // No input means that neither the bot definition nor the round offered a move. The state is
    // then requested, as this client cannot answer the turn.
    const auto input = PickNextMove();
    if (!input) {
        LogError("GAMESERVER: Failed to create move from captured input.");
        SendRequestStatus(true, Status::CODE_SENDING_INPUT_UNABLE_TO_CREATE);
        return;
    }
    if (auto* a = appAttachment()) {
        a->ReportWillSendAutomatedMove(*input, request->playerIndex,
                                       GetCurrentTimer().GetTimePassedInSeconds());
    }
    // From here the move takes the same way as a manual one, with the same checks. Only the source
    // type tells them apart.
    CaptureLocalInput(input, request->playerIndex, request->moveIndex,
                      TBXOnlineNetworkMessage::MOVE_SOURCE_AUTO);
}

std::shared_ptr<TBXIModelInput> TBXOnlineNetworkGameRunner::PickNextMove() {
    auto* round = CurrentRound();
    if (auto* a = appAttachment()) {
        // The app chooses a bot definition by whether the awaited seat is the user's own. Without
        // a round this is false.
        const bool isUser =
            round && round->GetWaitingForInputPlayerIndex() == serverState_->serverPlayerIndex;
        if (auto move = PickMoveWithBotDefinition(a->GetBotDefinitionForOnline(isUser)))
            return move;
    }
    // The random valid move is the fallback for no app attachment as well as for a bot definition
    // that yields nothing. Without a round the result is null, which callers must test.
    return round ? round->PickARandomValidMove() : nullptr;
}

// --- Capturing and sending moves ---------------------------------------

bool TBXOnlineNetworkGameRunner::CaptureLocalInput(const std::shared_ptr<TBXIModelInput>& input,
                                                   int seat, int moveIndex,
                                                   const std::string& sourceType) {
    auto& requests = serverState_->requests();
    // An input can come before the service has asked for it, or while the move before it is still
    // unverified. It is kept, and HandleControlledMoveRequest sends it when the next request
    // arrives.
    if (!requests.openMoveRequest || requests.pendingMoveSent) {
        Log("Captured input will resend when a new request is opened.");
        auto move = std::make_shared<TBXOnlineNetworkComponentMove>();
        move->playerIndex = seat;
        move->moveIndex = moveIndex;
        move->moveInput = input;
        move->sourceType = sourceType;
        // There is room for one captured move; a later capture replaces the earlier one. It
        // carries no next turn yet, because SendLocalInput builds the full move when it is sent.
        requests.capturedMoveLocal = move;
    } else if (!SendLocalInput(input, seat, moveIndex, sourceType, false)) {
        // False tells the caller that the input was refused, and nothing is queued for the app.
        return false;
    }
    // The player's own input is queued for the app right away, without waiting for verification.
    // An automated input for a bot is queued only when its move comes back verified.
    if (seat == serverState_->serverPlayerIndex) QueueReceivedInput(input, seat, moveIndex);
    return true;
}

bool TBXOnlineNetworkGameRunner::SendLocalInput(const std::shared_ptr<TBXIModelInput>& input,
                                                int seat, int moveIndex,
                                                const std::string& sourceType,
                                                bool skipServerMessage) {
    // Each refusal below asks for the state with a code of its own, so that a client out of step
    // gets corrected and the reason can be told apart. The model is only read here; it advances in
    // OnVerifiedMove.
    auto* round = CurrentRound();
    if (!round) {
        LogWarning("GAMESERVER: Attempting to send input, but there is no round.");
        SendRequestStatus(true, Status::CODE_SENDING_INPUT_WITHOUT_ROUND);
        return false;
    }
    // A kept input can be out of date by the time it is sent: one captured for move 7 is refused
    // once the round has come to move 8.
    if (moveIndex != round->GetNextMoveIndex()) {
        LogWarning("GAMESERVER: Captured input is not the correct move index for the state.");
        SendRequestStatus(true, Status::CODE_SENDING_INPUT_ON_WRONG_MOVE);
        return false;
    }
    if (!round->CheckMoveValidity(input.get(), seat)) {
        LogWarning("GAMESERVER: Captured input is no longer valid for state.");
        SendRequestStatus(true, Status::CODE_SENDING_INPUT_NOT_VALID);
        return false;
    }
    const auto move = serverState_->CreateMoveFromInput(input, seat, sourceType);
    if (!move) {
        LogError("GAMESERVER: Failed to create move from captured input.");
        SendRequestStatus(true, Status::CODE_SENDING_INPUT_UNABLE_TO_CREATE);
        return false;
    }
    // The host's word settles a move, so for its own seat and its bots it sends the move as
    // verified at once. Other clients send it for the host to check.
    const bool verified = serverState_->isHost() && IsControllingGivenServerIndex(seat);
    // The input was checked before; this checks the finished move, as that is what the others will
    // receive.
    if (!move->IsValid() || !round->CheckMoveValidity(move->moveInput.get(), seat)) {
        LogError("GAMESERVER: Failed to consume captured input " +
                 MoveMessage(move, verified)->GetPrintString());
        SendRequestStatus(true, Status::CODE_SENDING_INPUT_VALIDITY_FAILED);
        return false;
    }
    auto& requests = serverState_->requests();
    // The turn is answered, so the automated move must no longer fire for it.
    requests.DeleteAutomatedTimer();
    // Recorded before the message goes out and kept until verification. OnVerifiedMove compares
    // the returned move with it, and a new request for the turn re-sends it.
    requests.pendingMoveSent = move;
    // Skipped when the move came from the service itself during a resync: it only has to become
    // pending again here.
    if (!skipServerMessage) SendMove(move, verified);
    return true;
}

std::shared_ptr<TBXOnlineNetworkMessageMoveOut> TBXOnlineNetworkGameRunner::MoveMessage(
    const std::shared_ptr<TBXOnlineNetworkComponentMove>& move, bool verified) {
    // The two message types carry the same move; the type alone says whether it still needs the
    // host's check. SendLocalInput also uses this to print a move it refuses to send.
    std::shared_ptr<TBXOnlineNetworkMessageMoveOut> message;
    if (verified) {
        message = std::make_shared<TBXOnlineNetworkMessageVerifiedMoveOut>();
    } else {
        message = std::make_shared<TBXOnlineNetworkMessageSendMoveOut>();
    }
    message->move = move;
    return message;
}

void TBXOnlineNetworkGameRunner::SendMove(
    const std::shared_ptr<TBXOnlineNetworkComponentMove>& move, bool verified) {
    SendToRoom(MoveMessage(move, verified));
}

void TBXOnlineNetworkGameRunner::QueueReceivedInput(const std::shared_ptr<TBXIModelInput>& input,
                                                    int seat, int moveIndex) {
    auto* a = appAttachment();
    // The model does not depend on this request, so play goes on without an app attachment.
    if (!a) return;
    auto request = std::make_shared<TBXOnlineAppRequestReceivedInput>(this);
    request->input = input;
    request->serverPlayerIndex = seat;
    request->moveIndex = moveIndex;
    a->SendRequest(request);
}

// --- Verifying and applying moves ----------------------------------------

void TBXOnlineNetworkGameRunner::OnSendMove(
    const std::shared_ptr<TBXOnlineNetworkMessageSendMoveIn>& message) {
    auto& requests = serverState_->requests();
    const auto& move = message->move;
    // The seats this client plays (its own, and on the host its bots) move
    // only from here: a relayed move for one of them is another peer's,
    // unless it is this client's own pending move coming back.
    const bool ownPendingMove =
        requests.pendingMoveSent && requests.pendingMoveSent->EqualsValue(move.get());
    if (IsControllingGivenServerIndex(move->playerIndex) && !ownPendingMove) {
        LogWarning("GAMESERVER: Ignored send message for a seat this client plays.");
        return;
    }
    // The awaited player has moved, so a countdown for this turn has no more use.
    requests.DeleteAutomatedTimer();
    auto* round = CurrentRound();
    // With a move pending, only that same move may pass. A different one means that the two sides
    // disagree about the turn, and it is neither verified nor kept.
    if (requests.pendingMoveSent) {
        if (!requests.pendingMoveSent->EqualsValue(move.get())) {
            LogError(
                "GAMESERVER: Received non-matching send message, while holding pending send that "
                "is not yet verified.");
            SendRequestStatus(true, Status::CODE_MISMATCHING_SEND_MOVE_IDENTIFIED);
            return;
        }
        // This client sent the move before it became host and now gets it back to judge. It goes
        // on to the end of the method and is sent out as verified.
        Log("NOTE, received self-send open becoming the host.");
    } else if (!round || !round->CheckMoveValidity(move->moveInput.get(), move->playerIndex)) {
        LogWarning(
            "GAMESERVER: Received send message which is not a valid move for the state of the "
            "game.");
        // An invalid move is answered with one picked here, so that the table does not stay
        // waiting for a turn that nobody else will settle.
        const auto replacement = PickNextMove();
        // The replacement is for the seat that the round awaits, which need not be the seat the
        // message names.
        const int seat = round ? round->GetWaitingForInputPlayerIndex() : move->playerIndex;
        const auto built =
            replacement ? serverState_->CreateMoveFromInput(replacement, seat, move->sourceType)
                        : nullptr;
        if (!built) {
            LogError("GAMESERVER: Failed to make replacement move for verified move.");
            SendRequestStatus(true, Status::CODE_UNABLE_TO_PICK_A_MOVE);
            return;
        }
        SendMove(built, true);
        // Held as pending like any other move, so the verified message that comes back is matched
        // against the replacement and not against the move it took the place of.
        requests.pendingMoveSent = built;
        return;
    }
    // A component of its own is filled, so the pending entry is not the very object that the
    // incoming message holds.
    auto copy = std::make_shared<TBXOnlineNetworkComponentMove>();
    copy->PopulateWithMove(*move);
    SendMove(copy, true);
    // The host does not advance its own model yet. It waits for the verified message like everyone
    // else, which keeps all models moving at the same point.
    requests.pendingMoveSent = copy;
}

void TBXOnlineNetworkGameRunner::OnVerifiedMove(
    const std::shared_ptr<TBXOnlineNetworkMessageVerifiedMoveIn>& message) {
    auto& requests = serverState_->requests();
    requests.DeleteAutomatedTimer();
    const auto& move = message->move;
    if (requests.pendingMoveSent) {
        // The model is left as it was, because applying a move other than the one already shown to
        // the player would leave the app behind. The pending entry stays until OnSendState resets
        // the requests.
        if (!requests.pendingMoveSent->EqualsValue(move.get())) {
            LogWarning(
                "GAMESERVER: Server replaced client's pending move with a different move upon "
                "verification.");
            SendRequestStatus(true, Status::CODE_PENDING_SEND_REPLACED_BY_HOST);
            return;
        }
        // Must be cleared before the actions run: RequestPlayerInput does not ask for the next
        // input while a move is pending.
        requests.pendingMoveSent.reset();
    }
    auto* round = CurrentRound();
    // Even a verified move is tested against this client's model. A failure here means that the
    // model has drifted from the host's, so a new state is requested in place of the move.
    if (!round || !round->CheckMoveValidity(move->moveInput.get(), move->playerIndex)) {
        LogError(
            "GAMESERVER: Received verified message which is not considered valid by this client.");
        SendRequestStatus(true, Status::CODE_CHECK_MOVE_VALIDITY_FAILED);
        return;
    }
    // The request is answered. Left open, it would make CaptureLocalInput send the next input too
    // early and SendNextTurnReadyToServer return without a word.
    requests.openMoveRequest.reset();
    round->HandleInput(move->moveInput);
    // The model runs first, but its actions wait until the app has been given the move itself.
    // Performed earlier, they would step the app past a move it has not seen.
    const auto actions = RunModel();
    OnVerifiedInputProcessed(message);
    Perform(actions);
}

void TBXOnlineNetworkGameRunner::OnVerifiedInputProcessed(
    const std::shared_ptr<TBXOnlineNetworkMessageVerifiedMoveIn>& message) {
    QueueReceivedInput(message->move->moveInput, message->move->playerIndex,
                       message->move->moveIndex);
}

void TBXOnlineNetworkGameRunner::OnRejectedMove(
    const std::shared_ptr<TBXOnlineNetworkMessageRejectedMoveIn>& message) {
    if (networkHandler) {
        networkHandler->LogWarning("GAMESERVER: Server rejected client's move due to error code " +
                                   std::to_string(message->errorCode));
    }
    const auto& pending = serverState_->requests().pendingMoveSent;
    // A full state is insisted on only when the rejected move is the one still pending. A
    // rejection of some older move merely reports the status. The pending entry is not cleared
    // here.
    SendRequestStatus(pending && pending->EqualsValue(message->move.get()),
                      Status::CODE_MOVE_REJECTED_BY_SERVER);
}

// --- Next turn, round over and game over -----------------------------------

void TBXOnlineNetworkGameRunner::SendNextTurnReadyToServer(int moveIndex) {
    // An open move request means that the next turn has already been settled.
    if (serverState_->requests().openMoveRequest) return;
    auto* round = CurrentRound();
    // The host can name the next turn itself once the app has caught up with its model. With the
    // model at move 8, an app index of 8 is answered directly, while 7 only sends the ready
    // message.
    if (serverState_->isHost() && round && moveIndex >= round->GetNextMoveIndex()) {
        AnswerNextTurn(nullptr);
        return;
    }
    SendToRoom(std::make_shared<TBXOnlineNetworkMessageReadyForNextTurnOut>());
}

void TBXOnlineNetworkGameRunner::OnRequestNextTurn(
    const std::shared_ptr<TBXOnlineNetworkMessageRequestNextTurnIn>& message) {
    AnswerNextTurn(message.get());
}

void TBXOnlineNetworkGameRunner::AnswerNextTurn(
    const TBXOnlineNetworkMessageRequestNextTurnIn* message) {
    // A null message is the host answering on its own account, which counts as immediate.
    const bool immediate = !message || message->immediate;
    auto* a = appAttachment();
    // While the app still shows a received input, a request that can wait gets no answer now;
    // SendNextTurnReadyToServer can give it later.
    if (!immediate && a && a->HasOpenRequest([](const TBXOnlineAppRequest& r) {
            return dynamic_cast<const TBXOnlineAppRequestReceivedInput*>(&r) != nullptr;
        })) {
        Log("Request Next Turn: waiting for the app to complete the animations.");
        return;
    }
    const auto& model = serverState_->serverModel;
    if (model && model->IsWaitingForInput()) {
        auto answer = std::make_shared<TBXOnlineNetworkMessageSetNextTurnOut>();
        answer->nextTurnIndex = model->GetCurrentRound()->GetWaitingForInputPlayerIndex();
        answer->nextTurnType = serverState_->GetWaitingForTurnType(model.get());
        SendToRoom(answer);
    } else if (model && model->HasGameBeenWon()) {
        auto answer = std::make_shared<TBXOnlineNetworkMessageGameOverOut>();
        answer->gameScore = serverState_->CreateGameScoreComponent(model->GetGameInput().get());
        SendToRoom(answer);
    } else if (model && model->IsRoundOver()) {
        auto answer = std::make_shared<TBXOnlineNetworkMessageRoundOverOut>();
        answer->gameScore = serverState_->CreateGameScoreComponent(model->GetGameInput().get());
        SendToRoom(answer);
    } else if (auto* room = gameRoom()) {
        room->SendRejectionOfMessage(TBXOnlineNetworkMessageRejectOut::ERROR_CODE_INVALID_STATE,
                                     TBXOnlineNetworkMessageRequestNextTurnIn::MESSAGE_NAME,
                                     message, false);
    }
}

void TBXOnlineNetworkGameRunner::OnRoundOver(
    const std::shared_ptr<TBXOnlineNetworkMessageRoundOverIn>& message) {
    auto& requests = serverState_->requests();
    // Kept so that GetCurrentTimer can show the time for readying up until
    // SendRoundReadyUpToServer clears it.
    requests.openRoundRequest = message;
    auto* a = appAttachment();
    // With no app there is no player to press ready, so the seat readies up at once, marked as a
    // bot's doing, and the others need not wait for it.
    if (!a) {
        auto ready = std::make_shared<TBXOnlineNetworkMessageReadyForRoundOut>();
        ready->sourceType = TBXOnlineNetworkMessage::MOVE_SOURCE_BOT;
        SendToRoom(ready);
        requests.openRoundRequest.reset();
        return;
    }
    // The app states how much time its own display takes off, so the countdown fits what the
    // player sees.
    const TBXOnlineNetworkTimer timer =
        message->GetShortenedTimer(a->GetMSToSubtractFromRoundOverTimerDisplay());
    if (networkHandler) {
        networkHandler->LogFormat("Setting timer for automated ready up {0}.",
                                  static_cast<long long>(timer.timeLeft));
    }
    requests.StartAutomatedTimer(timer.timeLeft, [] {});
    auto request = std::make_shared<TBXOnlineAppRequestRoundComplete>(this);
    request->serverModel = serverState_->serverModel;
    a->SendRequest(request);
}

void TBXOnlineNetworkGameRunner::SendRoundReadyUpToServer(const std::string& sourceType) {
    auto& requests = serverState_->requests();
    requests.DeleteAutomatedTimer();
    auto ready = std::make_shared<TBXOnlineNetworkMessageReadyForRoundOut>();
    ready->sourceType = sourceType;
    SendToRoom(ready);
    // Once cleared, GetCurrentTimer no longer reports the round-over time and falls back to the
    // model's duration.
    requests.openRoundRequest.reset();
}

void TBXOnlineNetworkGameRunner::OnGameOver(
    const std::shared_ptr<TBXOnlineNetworkMessageGameOverIn>&) {
    // This shared pointer keeps the model alive through the calls to the app, even if one of them
    // leads to the state being reset.
    const auto model = serverState_->serverModel;
    if (auto* a = appAttachment(); a && model) {
        auto request = std::make_shared<TBXOnlineAppRequestGameComplete>(this);
        request->serverModel = model;
        a->SendRequest(request);
        const auto* round = model->GetCurrentRound();
        // The app gets the complete inputs, so it can reload the final state if it is behind. If
        // it cannot, the game ends in the session-ended popup and the ordinary leaving below is
        // skipped.
        if (!a->AnnounceGameOverWithState(model->GetRoundInput(), model->GetGameInput(),
                                          round ? &round->GetAllInputs() : nullptr)) {
            LogError("GAMESERVER: Attempted to announce game over w/ reload, failed to reload.");
            if (auto* room = gameRoom()) {
                room->ForfeitOnlineGameAndShowSessionEndedPopup("Failed Game Over App Resync");
            }
            return;
        }
    }
    if (networkHandler) networkHandler->LeaveAllRooms(true);
}

// --- Status and resync -------------------------------------------------

void TBXOnlineNetworkGameRunner::EndInactivityAfterOwnSeatSeen() {
    // The service counts this client as playing, so the inactivity screen, the count of resyncs
    // and the watch on them all end together. A later problem starts counting again from 0.
    if (auto* room = gameRoom()) room->StopInactivityScreen();
    serverState_->numberOfTimesAttemptedToResolveState = 0;
    serverState_->requests().DeleteBotPromotionFailureTimer();
}

void TBXOnlineNetworkGameRunner::OnUpdateStatus(
    const std::shared_ptr<TBXOnlineNetworkMessageUpdateStatusIn>& message) {
    // The message carries no player list. Null keeps the known players, and only the own seat
    // changes before the roles are written.
    serverState_->SetPlayers(message->playerIndex, nullptr);
    serverState_->UpdateServerPlayers(message->hostIndex, &message->botIndexes);
    if (auto* a = appAttachment()) {
        a->ReportDidUpdatePlayers();
        a->ReceiveReadyStatus(message->readyIndexes);
    }
    // The own seat is now marked as a bot although this client is still here, so it asks for the
    // full state. The resync count is deliberately left standing in this case.
    if (serverState_->isBot()) {
        SendRequestStatus(true, Status::CODE_UPDATE_STATUS_IS_BOT);
    } else {
        EndInactivityAfterOwnSeatSeen();
    }
}

void TBXOnlineNetworkGameRunner::OnSendState(
    const std::shared_ptr<TBXOnlineNetworkMessageSendStateIn>& message) {
    // Pending and captured moves belong to the model about to be replaced. The promotion failure
    // timer survives, since it watches over several resyncs in a row.
    serverState_->ResetGameplayRequests();
    auto* a = appAttachment();
    if (a) a->PrepareForNewState();
    // Counted on arrival. EndInactivityAfterOwnSeatSeen sets it back to 0 below unless the own
    // seat is a bot, so it grows only over resyncs that did not win the seat back.
    ++serverState_->numberOfTimesAttemptedToResolveState;

    serverState_->SetPlayers(message->playerIndex, &message->players);
    if (a) a->ReportDidUpdatePlayers();
    KeepServerSetup(message->serverSetup);
    // Tells a failed rebuild from a state that simply has no setup. Both leave no model, but only
    // the failure ends the session.
    bool rebuilt = true;
    try {
        serverState_->GenerateAndSetNewModel(message->gameSetup, message->gameScore,
                                             message->roundState);
    } catch (const std::exception& e) {
        // A state whose moves do not replay leaves no model to play on.
        if (networkHandler) networkHandler->LogException("GAMESERVER", "sendState", e);
        serverState_->serverModel.reset();
        rebuilt = false;
    }
    const auto model = serverState_->serverModel;
    if (a && (model || !rebuilt)) {
        const auto* round = model ? model->GetCurrentRound() : nullptr;
        // The app reloads from the rebuilt model's own inputs, so both hold the same moves. If the
        // rebuild or the reload failed, there is no common state left to play on.
        if (!rebuilt || !a->ReloadRoundWithNewInput(model->GetRoundInput(), model->GetGameInput(),
                                                    round ? &round->GetAllInputs() : nullptr)) {
            LogError(
                "GAMESERVER: Failed to reload the application with the new server state from "
                "sendState.");
            if (auto* room = gameRoom()) {
                room->ForfeitOnlineGameAndShowSessionEndedPopup("Failed Client Resync");
            }
            return;
        }
    }
    // No seat map counts as not being a bot, since nothing then says that the seat was taken over.
    if (!serverState_->serverPlayers || !serverState_->isBot()) EndInactivityAfterOwnSeatSeen();
    // The model must have run on to its next wait before the open move below is judged, as
    // IsStateAllowed tests it against this state.
    if (model) Perform(RunModel());

    const auto& roundState = message->roundState;
    if (roundState && roundState->openMove) {
        const auto& open = roundState->openMove;
        // An open move inside a state is checked here by hand before it is passed to the handler
        // for live requests.
        if (open->IsMessageValid() && open->IsStateAllowed(*serverState_)) {
            OnRequestMove(open);
        } else {
            LogError("GAMESERVER: Failed to consume open request move during resync?");
        }
    }
    // A move this client had sent before the resync and that is not verified yet. It is restored
    // only for the own seat, and after the open request, because SendLocalInput deletes the
    // automated timer that the request may have started.
    if (roundState && roundState->pendingMove && roundState->pendingMove->IsValid() &&
        roundState->pendingMove->playerIndex == serverState_->serverPlayerIndex) {
        const auto& pending = roundState->pendingMove;
        if (SendLocalInput(pending->moveInput, pending->playerIndex, pending->moveIndex,
                           pending->sourceType, true)) {
            // The reload gave the app only the played moves, so the pending one is queued for it
            // separately.
            QueueReceivedInput(pending->moveInput, pending->playerIndex, pending->moveIndex);
        } else {
            LogError("GAMESERVER: Failed to consume pending move during resync?");
        }
    }
    // A won game needs no further checking, and the client leaves. Otherwise the status is sent
    // once more, without insisting on a state, to confirm that both sides now agree.
    if (model && model->HasGameBeenWon()) {
        if (networkHandler) networkHandler->LeaveAllRooms(true);
    } else {
        SendRequestStatus(false, Status::CODE_RECHECK_AFTER_SYNC);
    }
    // The loading screen ends only when there is a round to show; a state without one leaves it
    // up.
    if (a && model && roundState) {
        a->StopMatchmakingLoading(TBXOnlineNetworkHandler::LOADING_TAG_FIRST_ROUND_START);
    }
}

// Reports where this client stands and asks for a correction. Every failed check in the runner
// ends here, so this is also where repeated failures are noticed and the forced prompt is
// prepared.
void TBXOnlineNetworkGameRunner::SendRequestStatus(bool alwaysSendState, int code) {
    auto request = std::make_shared<Status>();
    request->code = code;
    request->alwaysSendState = alwaysSendState;
    request->clientStatus = serverState_->GenerateGameRoomStatus();
    SendToRoom(request);
    auto* room = gameRoom();
    // A room that is inactive or reconnecting already has its own way back, so no watch is started
    // on top of it.
    if (!room || room->isInactive() || room->isReconnecting()) return;
    auto& requests = serverState_->requests();
    // Up to three resyncs are tolerated; a count of 4 starts the countdown. A timer that has run
    // out still fills its field, so the prompt does not repeat until the timer is deleted.
    if (requests.openBotPromotionFailureTimer ||
        serverState_->numberOfTimesAttemptedToResolveState <= State::THRESHOLD_RESYNC_STATE_TIMES) {
        return;
    }
    requests.StartBotPromotionFailureTimer(
        static_cast<float>(State::THRESHOLD_RESYNC_STATE_FAILURE_MS), [this] {
            auto* r = gameRoom();
            // The same conditions are tested again after the 3000 ms, because the seat may have
            // been won back or the connection lost in the meantime.
            if (serverState_->numberOfTimesAttemptedToResolveState <=
                    State::THRESHOLD_RESYNC_STATE_TIMES ||
                !r || r->isInactive() || r->isReconnecting()) {
                return;
            }
            LogError(
                "GAMESERVER: Attempted to resync after too many failures to sync with the "
                "server. Forcing manual action.");
            r->ForceInactivityAndPromptForAction();
        });
}

// --- Other messages ---------------------------------------------------

void TBXOnlineNetworkGameRunner::OnReadyStatus(
    const std::shared_ptr<TBXOnlineNetworkMessageReadyStatusIn>& message) {
    if (auto* a = appAttachment()) a->ReceiveReadyStatus(message->readyIndexes);
}

void TBXOnlineNetworkGameRunner::OnRejectedMessage(
    const std::shared_ptr<TBXOnlineNetworkMessageRejectedMessageIn>& message) {
    if (networkHandler) {
        networkHandler->LogFormat("GAMESERVER: Rejected message {0} due to code {1}.",
                                  message->message, message->errorCode);
    }
    // Only a refusal saying that the service was not waiting for the message points to a client
    // out of step. Other codes are logged and need no resync.
    if (message->errorCode !=
        TBXOnlineNetworkMessageRejectOut::ERROR_CODE_NOT_WAITING_FOR_MESSAGE) {
        return;
    }
    // A refused join asks only for a check of the status, while a refused ready-up insists on the
    // state, since this client then has a wrong idea of the round.
    if (message->message == TBXOnlineNetworkMessageJoinGameOut::MESSAGE_NAME) {
        SendRequestStatus(false, Status::CODE_JOIN_MESSAGE_REJECTED);
    } else if (message->message == TBXOnlineNetworkMessageReadyForRoundOut::MESSAGE_NAME) {
        SendRequestStatus(true, Status::CODE_READY_ROUND_MESSAGE_REJECTED);
    }
}

void TBXOnlineNetworkGameRunner::OnTerminate(
    const std::shared_ptr<TBXOnlineNetworkMessageTerminateIn>& message) {
    if (networkHandler) {
        networkHandler->LogErrorFormat("GAMESERVER: Terminated by server due to code {0}.",
                                       message->errorCode);
    }
    // Termination is final: no resync is tried, and the code goes into the popup's reason.
    if (auto* room = gameRoom()) {
        room->ForfeitOnlineGameAndShowSessionEndedPopup("Terminate-" +
                                                        std::to_string(message->errorCode));
    }
}

// An emote comes from another peer: one naming a seat this client plays,
// or a seat that is not at the table, is not that peer's and is dropped.
void TBXOnlineNetworkGameRunner::OnEmote(
    const std::shared_ptr<TBXOnlineNetworkMessageEmoteIn>& message) {
    // The seat must be in the known map, so an emote that arrives before any player list is
    // dropped too.
    const int seat = message->playerIndex;
    const auto& players = serverState_->serverPlayers;
    if (IsControllingGivenServerIndex(seat) || !players || !players->count(seat)) {
        LogWarning("GAMESERVER: Ignored emote naming seat " + std::to_string(seat) + ".");
        return;
    }
    if (auto* a = appAttachment()) a->ReceiveEmoteRequest(*message);
}

// --- Timers and app data -------------------------------------------------

TBXOnlineNetworkTimer TBXOnlineNetworkGameRunner::GetCurrentTimer() {
    auto& requests = serverState_->requests();
    // An open move comes before an open round-over, and only without either is the duration taken
    // from the model.
    if (const auto& request = requests.openMoveRequest) {
        // For a seat played here, such as a host's bot, the timer of that seat counts. For anyone
        // else's turn it is the request's timer as seen from the own seat.
        return request->GetTimer(IsControllingGivenServerIndex(request->playerIndex)
                                     ? request->playerIndex
                                     : serverState_->serverPlayerIndex);
    }
    if (const auto& round = requests.openRoundRequest) return round->GetTimer();
    // The model gives seconds and the timer holds milliseconds: 12.5 becomes 12500. All of it
    // counts as left, since no request says when the time began.
    const auto ms = static_cast<std::int32_t>(GetExpectedCurrentTimerDurationFromModel() * 1000.0f);
    TBXOnlineNetworkTimer timer;
    timer.timeDuration = ms;
    timer.visualDuration = ms;
    timer.timeLeft = static_cast<float>(ms);
    return timer;
}

std::shared_ptr<TBXOnlineNetworkMessagePlayerAppData>
TBXOnlineNetworkGameRunner::GenerateAppUserAppData() {
    auto* a = appAttachment();
    // Without an app there is no profile to read. The null list then gives a level drawn from the
    // default range and the placeholder avatar.
    if (!a) return GenerateRandomAppData(nullptr);
    auto data = std::make_shared<TBXOnlineNetworkMessagePlayerAppData>();
    data->level = static_cast<std::int32_t>(a->GetAppUserLevel());
    data->avatar = a->GetAppUserAvatar();
    data->avatarTrophyRewardKey = a->GetAppUserAvatarTrophyRewardKey();
    return data;
}

std::shared_ptr<TBXOnlineNetworkMessagePlayerAppData>
TBXOnlineNetworkGameRunner::GenerateRandomAppData(
    const std::vector<std::shared_ptr<TBXOnlineNetworkMessagePlayerAppData>>* existing) {
    std::vector<std::string> avoid;
    // This range holds when no known player is given. The first entry replaces both ends, and
    // later ones only widen it.
    int lowest = 1;
    int highest = 10;
    bool any = false;
    if (existing) {
        for (const auto& entry : *existing) {
            if (!entry) continue;
            // Each avatar is entered in the lookup once; a later call with the same avatar reuses
            // the stored value.
            auto [it, inserted] = cachedAvatarDataLookup.try_emplace(entry->avatar, entry->avatar);
            avoid.push_back(it->second);
            lowest = any ? std::min(lowest, entry->level) : entry->level;
            highest = any ? std::max(highest, entry->level) : entry->level;
            any = true;
        }
    }
    // A narrow range is widened so that bots do not all get nearly the same level: levels 5 and 7
    // become 3 to 9. The lower end stops at 0, so a single level 1 gives 0 to 3. The default range
    // of 1 to 10 is wide enough and stays.
    if (highest - lowest < 6) {
        lowest = std::max(0, lowest - 2);
        highest += 2;
    }
    auto data = std::make_shared<TBXOnlineNetworkMessagePlayerAppData>();
    auto* a = appAttachment();
    data->avatar = a ? a->GenerateRandomAvatarData(avoid, true) : "missing";
    data->level = KVT::Common::KVTUtil::GetSharedRandom().Next(lowest, highest + 1);
    return data;
}

}  // namespace TBX::Online::Network
