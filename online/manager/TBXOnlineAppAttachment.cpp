/*
 * Connects the game runner of the online session to the app's game logic through a queue of
 * requests, of which one at a time is current. SendRequest queues a request, CheckRequests starts
 * it when nothing blocks it, and HandleRequest passes it to its handler; it then stays current
 * until the handler itself, one of the app's triggers or a newer request ends it. When app and
 * server disagree, ReloadRoundWithNewInput drops the queue and rebuilds the round. Server and app
 * number the seats differently, so seats pass through the two maps that SetAppPlayers fills.
 */
#include "online/manager/TBXOnlineAppAttachment.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTISmartNotificationScheduler.h"
#include "game/model/turn/TBXIModelAction.h"
#include "game/model/turn/TBXModelInputList.h"
#include "online/TBXOnlineAvatarRewardSource.h"
#include "online/manager/TBXIOnlineAvatarManager.h"
#include "online/manager/TBXIOnlineGameLogic.h"
#include "online/manager/TBXOnlineAnalyticsKeys.h"
#include "online/manager/TBXOnlineAppRequestNames.h"
#include "online/manager/TBXOnlineGameManager.h"
#include "online/manager/TBXOnlineNumberText.h"
#include "online/manager/TBXOnlineSeatMapping.h"
#include "online/protocol/TBXOnlineNetworkGameRoom.h"
#include "online/protocol/TBXOnlineNetworkGameRunner.h"
#include "online/protocol/TBXOnlineNetworkHandler.h"
#include "online/protocol/TBXOnlineNetworkMessagesOut.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace TBX::Online {

namespace Keys = TBXOnlineAnalyticsKeys;
using Network::TBXOnlineNetworkGameRoomState;
using Network::TBXOnlineNetworkGameRoomTicket;
using Network::TBXOnlineNetworkGameRunner;
using Network::TBXOnlineNetworkHandler;

namespace {

// Null for a request of another type and also for an empty pointer, so callers can test
// currentRequest_ without first asking whether there is one. The result is borrowed and lasts only
// as long as some shared_ptr holds the request.
template <class T>
const T* As(const std::shared_ptr<TBXOnlineAppRequest>& request) {
    return dynamic_cast<const T*>(request.get());
}

// Does nothing without an analytics manager. The parameters may be null, for an event that has
// none; callers pass the address of a local, so it is valid only during the call.
void LogOnlineEvent(const char* name, const KVT::Platform::AnalyticsParameters* parameters) {
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, name, parameters);
}

}  // namespace

// The handler may be null; the methods here test it before each use.
TBXOnlineAppAttachment::TBXOnlineAppAttachment(TBXOnlineNetworkHandler* handler)
    : networkHandler_(handler) {}

TBXOnlineAppAttachment::~TBXOnlineAppAttachment() = default;

// --- Reaching the other parts -------------------------------------------------

TBXOnlineGameManager* TBXOnlineAppAttachment::manager() {
    // Null when there is no manager and also when the instance is some other implementation of the
    // interface, so each caller has to allow for null.
    return dynamic_cast<TBXOnlineGameManager*>(TBXIOnlineGameManager::instance());
}

TBXOnlineNetworkGameRunner* TBXOnlineAppAttachment::runner() const {
    return networkHandler_ ? networkHandler_->gameRunner() : nullptr;
}

// Borrowed from the runner and null without one. Ask for it again at each use instead of storing
// it.
TBXOnlineNetworkGameRoomState* TBXOnlineAppAttachment::roomState() const {
    auto* r = runner();
    return r ? &r->serverState() : nullptr;
}

TBXOnlineNetworkGameRoomTicket* TBXOnlineAppAttachment::ticket() const {
    return networkHandler_ ? networkHandler_->GetGameRoomTicket() : nullptr;
}

TBX::Model::TBXIModelGame* TBXOnlineAppAttachment::appModel() const {
    auto* logic = gameLogic();
    return logic ? logic->GetAppModelForOnline() : nullptr;
}

// -1 means that no game logic is there to name a seat; RefreshActiveTimers tests for this value
// before it starts a timer.
int TBXOnlineAppAttachment::UserAppSeat() const {
    auto* logic = gameLogic();
    return logic ? logic->GetHumanPlayerIndexForOnline() : -1;
}

// --- Seats --------------------------------------------------------------------

void TBXOnlineAppAttachment::SetAppPlayers() {
    auto* state = roomState();
    if (!state || !networkHandler_) return;
    const int players = networkHandler_->GetRequiredNumberOfPlayers();
    // The maps are filled on the first call and then kept, so seats do not move when a later call
    // brings changed players. Both are created together, as each is the reverse of the other.
    if (!serverToAppPlayers || !appToServerPlayers) {
        serverToAppPlayers.emplace();
        appToServerPlayers.emplace();
        for (int k = 0; k < players; ++k) {
            // Each server seat from 0 to players - 1 gets its entry here, even if no player is
            // known for it yet.
            const int app = ConvertServerPlayerIndexToAppPlayerIndex(k, state->serverPlayerIndex,
                                                                     UserAppSeat(), players);
            (*serverToAppPlayers)[k] = app;
            (*appToServerPlayers)[app] = k;
        }
    }
    // Rebuilt from nothing on every call, so that a player who is gone from the server's list
    // disappears here too. This has to follow the maps, which give the keys.
    appPlayers.clear();
    if (state->serverPlayers) {
        for (const auto& [serverSeat, player] : *state->serverPlayers)
            appPlayers[GetAppPlayerIndexOfServerPlayer(serverSeat)] = player;
    }
    // Comes last, so that a level asked for during the refresh is read from the new appPlayers.
    RefreshUserVisuals();
}

// 0 is returned for an unknown seat and before the maps exist, but it is also a real seat: the
// result alone does not tell a miss from seat 0.
int TBXOnlineAppAttachment::GetAppPlayerIndexOfServerPlayer(int serverSeat) const {
    if (!serverToAppPlayers) return 0;
    const auto found = serverToAppPlayers->find(serverSeat);
    return found == serverToAppPlayers->end() ? 0 : found->second;
}

// The reverse lookup, with the same fallback to 0.
int TBXOnlineAppAttachment::GetServerPlayerIndexOfAppPlayer(int appSeat) const {
    if (!appToServerPlayers) return 0;
    const auto found = appToServerPlayers->find(appSeat);
    return found == appToServerPlayers->end() ? 0 : found->second;
}

// Decides in several places whether a move counts as the user's own: for asking for input, for the
// statistics and for the move events.
int TBXOnlineAppAttachment::GetServerPlayerIndexOfDefaultAppUser() const {
    return GetServerPlayerIndexOfAppPlayer(UserAppSeat());
}

// --- The queue ------------------------------------------------------------------

void TBXOnlineAppAttachment::SendRequest(std::shared_ptr<TBXOnlineAppRequest> request) {
    if (!request) return;
    // Logged before the push below, which moves the pointer away and leaves it empty.
    if (networkHandler_) networkHandler_->Log("Send request " + RequestTypeName(*request), {});
    requestQueue_.push_back(std::move(request));
    CheckRequests();
}

void TBXOnlineAppAttachment::CheckRequests() {
    // A loop, because some requests end inside their own handler. With a received game and then a
    // round queued, the game is handled and cleared, and the same pass goes on to start the round.
    while (!requestQueue_.empty()) {
        // Some requests end by themselves as soon as another one waits. The ready message has to
        // go out before the reset, because SendReadyForNextTurn looks at the type of
        // currentRequest_.
        if (currentRequest_ && currentRequest_->WillCompleteOnNewRequest()) {
            SendReadyForNextTurn();
            currentRequest_.reset();
        }
        if (currentRequest_) {
            if (networkHandler_)
                networkHandler_->LogFormat("check requested blocked by {0} (queue: {1})",
                                           RequestTypeName(*currentRequest_),
                                           static_cast<int>(requestQueue_.size()));
            return;
        }
        // Taken off the queue before it is handled: a handler may come back into CheckRequests or
        // clear the queue, and must not meet the same request there again. The local pointer also
        // keeps the request alive while its handler runs. HandleRoundComplete depends on that,
        // since its reload resets currentRequest_ and afterwards still reads the moves of the
        // request's server model.
        auto next = std::move(requestQueue_.front());
        requestQueue_.pop_front();
        HandleRequest(next);
    }
}

bool TBXOnlineAppAttachment::HandleRequest(const std::shared_ptr<TBXOnlineAppRequest>& request) {
    // Set before the dispatch, because the handlers call methods such as RefreshActiveTimers that
    // choose by the type of the current request.
    currentRequest_ = request;
    if (networkHandler_) networkHandler_->Log("Handle Request " + RequestTypeName(*request), {});
    bool handled = false;
    // The first type that matches wins, so a request type derived from another one must be tested
    // before its base. A type that matches none stays unhandled and takes the failure path below.
    if (const auto* game = As<TBXOnlineAppRequestReceivedGame>(request))
        handled = HandleRequestReceivedGame(*game);
    else if (const auto* round = As<TBXOnlineAppRequestReceivedRound>(request))
        handled = HandleReceivedRound(*round);
    else if (As<TBXOnlineAppRequestIncrementModel>(request))
        handled = HandleIncrementModel();
    else if (const auto* received = As<TBXOnlineAppRequestReceivedInput>(request))
        handled = HandleReceivedInput(*received);
    else if (const auto* newInput = As<TBXOnlineAppRequestNewInput>(request))
        handled = HandleNewInput(*newInput);
    else if (const auto* open = As<TBXOnlineAppRequestOpen>(request))
        handled = HandleOpen(*open);
    else if (const auto* roundOver = As<TBXOnlineAppRequestRoundComplete>(request))
        handled = HandleRoundComplete(*roundOver);
    else if (const auto* gameOver = As<TBXOnlineAppRequestGameComplete>(request))
        handled = HandleGameComplete(*gameOver);
    else if (networkHandler_)
        networkHandler_->LogError("GAMEATTACH: Handle unknown app request from game runner", {});
    // Handled means started, not finished: most handlers leave the request current until the app
    // reports back.
    if (handled) return true;
    // The request could not start: the service sends the whole state.
    SendReadyForNextTurn();
    // Cleared only if it is still this request, since a handler may already have put another one
    // in its place. The reset comes before the status request, so the failed request no longer
    // blocks the queue when an answer arrives.
    if (currentRequest_ == request) currentRequest_.reset();
    if (auto* r = runner()) r->SendRequestStatus(true, CODE_FAILED_APP_REQUEST);
    return false;
}

void TBXOnlineAppAttachment::UnBlockCurrentRequestWithConditions() {
    // Refuses the app's signal to go on while the current request still needs something from a
    // player. Otherwise the next request would run against a model that lacks the move or has not
    // left the finished round. Without a model neither check applies and the request is released.
    auto* model = appModel();
    const bool waitsForMove = As<TBXOnlineAppRequestNewInput>(currentRequest_) ||
                              As<TBXOnlineAppRequestOpen>(currentRequest_);
    if (waitsForMove && model && model->IsWaitingForInput()) {
        if (networkHandler_)
            networkHandler_->LogError(
                "GAMEATTACH: Improperly triggering next action while waiting for input.", {});
        return;
    }
    // Readying up does not pass through here: AppTriggerReadyUp and SendReadyForRoundToOnline end
    // a round-complete request while the model may still be between rounds.
    if (As<TBXOnlineAppRequestRoundComplete>(currentRequest_) && model &&
        model->IsBetweenRounds()) {
        if (networkHandler_)
            networkHandler_->LogError(
                "GAMEATTACH: Improperly triggering next action while waiting for ready up.", {});
        return;
    }
    UnBlockCurrentRequest();
}

void TBXOnlineAppAttachment::UnBlockCurrentRequest() {
    if (networkHandler_) networkHandler_->Log("Trigger new request", {});
    // The order matters: the ready message depends on the current request, and CheckRequests would
    // stop at that request if it were not reset first.
    SendReadyForNextTurn();
    currentRequest_.reset();
    CheckRequests();
}

bool TBXOnlineAppAttachment::IsModelReadyForNextTurn() const {
    auto* model = appModel();
    auto* round = model ? model->GetCurrentRound() : nullptr;
    const auto last = round ? round->GetLastAction() : nullptr;
    // A turn is over once its last action changes the turn or completes the round. A round without
    // any action yet is not ready.
    return last && (last->AsChangeTurn() || last->AsRoundComplete());
}

void TBXOnlineAppAttachment::SendReadyForNextTurn() {
    auto* model = appModel();
    auto* round = model ? model->GetCurrentRound() : nullptr;
    // Called wherever a request ends, but it sends only for an increment that leaves the turn
    // finished. If three increments show a draw, a discard and a change of turn, the first two end
    // silently and the third reports ready.
    if (!round || !As<TBXOnlineAppRequestIncrementModel>(currentRequest_) ||
        !IsModelReadyForNextTurn())
        return;
    if (auto* r = runner()) r->SendNextTurnReadyToServer(round->GetNextMoveIndex());
}

// The current request counts as open too, not just the queued ones. The predicate is never given a
// null request and is not called again after the first match.
bool TBXOnlineAppAttachment::HasOpenRequest(
    const std::function<bool(const TBXOnlineAppRequest&)>& predicate) const {
    if (currentRequest_ && predicate(*currentRequest_)) return true;
    for (const auto& queued : requestQueue_)
        if (queued && predicate(*queued)) return true;
    return false;
}

// --- The request handlers -------------------------------------------------------

bool TBXOnlineAppAttachment::HandleRequestReceivedGame(
    const TBXOnlineAppRequestReceivedGame& request) {
    isPlayingGame = true;
    SetAppPlayers();
    // Kept for AppTriggerDealRound, which loads it into the model when the first round is dealt.
    cachedNextGameInput = request.gameInput;
    SendReadyForNextTurn();
    // There is nothing to show for a received game, so the request ends here and the loop in
    // CheckRequests can take the next one.
    currentRequest_.reset();
    if (auto* scheduler = KVT::Common::KVTISmartNotificationScheduler::instance();
        scheduler && scheduler->isSmartNotificationCapabilityEnabled())
        scheduler->IncrementHistoryForTag(KVT::Common::KVTSmartNotificationTag::OnlineGame);
    return true;
}

bool TBXOnlineAppAttachment::HandleReceivedRound(const TBXOnlineAppRequestReceivedRound& request) {
    isPlayingGame = true;
    // Clears what the last round left behind before the new one is dealt: the ready marks, the
    // loading screen, the results still waiting for a ready-up and the count of expired timers.
    readyPlayerIndexes.clear();
    StopMatchmakingLoading(TBXOnlineNetworkHandler::LOADING_TAG_FIRST_ROUND_START);
    ForceReadyForRound();
    RefreshReadyStatusVisuals();
    if (auto* t = ticket()) t->timersExpiredSinceLastRoundStart = 0;
    // Stored in a member and not only passed on, because the deal below hands the game logic just
    // the seed; AppTriggerDealRound later starts the model's round from this input.
    cachedNextRoundInput = CreateAppRoundInput(request);
    auto* logic = gameLogic();
    if (!cachedNextRoundInput || !logic) return false;
    SendRoundStartedEvent(cachedNextRoundInput->GetNumberOfRounds());
    // The user's ready-up is used up by this round. If the flag stayed set, a reload after the
    // round could ready the user for the next one unasked.
    if (auto* t = ticket()) t->hasEntryForNextRound = false;
    const int seed = cachedNextRoundInput->GetSeed();
    // The first round has to create the game as well. The flag is cleared before the deal, so the
    // next round goes to DealNewOnlineRound whatever this deal returns.
    if (onlineNeedsFirstRound) {
        onlineNeedsFirstRound = false;
        return logic->DealNewOnlineGame(seed);
    }
    return logic->DealNewOnlineRound(seed);
}

bool TBXOnlineAppAttachment::HandleIncrementModel() {
    auto* model = appModel();
    auto* round = model ? model->GetCurrentRound() : nullptr;
    const auto action = round ? round->DetermineNextAction() : nullptr;
    // Without a next action the request fails, and HandleRequest reports it.
    if (!action) return false;
    if (networkHandler_) networkHandler_->Log("Handle Action " + ActionTypeName(*action), {});
    // The logic is known to exist here, since the model was reached through it. The request stays
    // current while the action is shown, and AppTriggerNextRequest then ends it.
    return gameLogic()->HandleActionFromOnline(*action);
}

bool TBXOnlineAppAttachment::HandleReceivedInput(const TBXOnlineAppRequestReceivedInput& request) {
    auto* model = appModel();
    if (model && model->IsWaitingForInput()) {
        const auto input = CreateAppMoveInput(request);
        return input && gameLogic()->HandleReceivedInputFromOnline(*input);
    }
    // The app is not waiting, so the move may be one it already holds. With five moves held,
    // indexes 0 to 4 can be looked up and index 5 cannot.
    auto* round = model ? model->GetCurrentRound() : nullptr;
    if (round && request.input && request.moveIndex >= 0 &&
        round->GetAllInputs().Count() > request.moveIndex) {
        const auto held = round->GetAllInputs().GetAtIndex(request.moveIndex);
        // An equal move at the same index is a repeat and counts as done. A different move there
        // means that app and server have parted, and the request fails.
        if (held && held->EqualsValue(*request.input)) {
            if (networkHandler_) networkHandler_->Log("App ignored already processed move", {});
            SendReadyForNextTurn();
            currentRequest_.reset();
            return true;
        }
    }
    if (networkHandler_)
        networkHandler_->LogError("GAMEATTACH: Received Input, but app is not waiting for input.",
                                  {});
    return false;
}

bool TBXOnlineAppAttachment::HandleNewInput(const TBXOnlineAppRequestNewInput& request) {
    auto* logic = gameLogic();
    if (!logic) return false;
    // The timer runs for whoever has to move, the user or another seat. The request then stays
    // current, because SendInputToOnline needs its callback to send the move.
    StartTurnTimerOfServerSeat(request.serverPlayerIndex);
    if (request.serverPlayerIndex == GetServerPlayerIndexOfDefaultAppUser()) {
        logic->HandlePlayerWaitingForInputFromOnline(UserAppSeat());
        return true;
    }
    const int appSeat = GetAppPlayerIndexOfServerPlayer(request.serverPlayerIndex);
    if (networkHandler_)
        networkHandler_->LogFormat("Request move from {0}(server) - {1}(app)",
                                   request.serverPlayerIndex, appSeat);
    logic->HandlePlayerWaitingForInputFromOnline(appSeat);
    return true;
}

bool TBXOnlineAppAttachment::HandleOpen(const TBXOnlineAppRequestOpen& request) {
    auto* model = appModel();
    auto* round = model ? model->GetCurrentRound() : nullptr;
    if (!round) return false;
    // The app must be waiting for the very seat the server has opened, compared in the server's
    // numbering. A negative seat means that the app waits for nobody; this or a different seat
    // fails the request.
    const int waiting = round->GetWaitingForInputPlayerIndex();
    if (waiting < 0 || request.serverPlayerIndex != GetServerPlayerIndexOfAppPlayer(waiting))
        return false;
    RefreshActiveTimers();
    return true;
}

bool TBXOnlineAppAttachment::HandleRoundComplete(const TBXOnlineAppRequestRoundComplete& request) {
    // Different scores mean that the app played the round differently, so the server's version
    // replaces it. True is returned even if that reload fails, because ReloadFromServerModel deals
    // with its own failure. Without a server model nothing is compared.
    if (request.serverModel && !CompareIfAppAndServerScoresAreEqual(*request.serverModel)) {
        ReloadFromServerModel(*request.serverModel);
        return true;
    }
    RefreshActiveTimers();
    return true;
}

bool TBXOnlineAppAttachment::HandleGameComplete(const TBXOnlineAppRequestGameComplete& request) {
    auto* model = appModel();
    // The app's own ending stands only if its model has a winner and the scores agree. In all
    // other cases the server's final state is loaded, if there is one.
    if (request.serverModel && model && model->HasGameBeenWon() &&
        CompareIfAppAndServerScoresAreEqual(*request.serverModel))
        return true;
    if (request.serverModel) ReloadFromServerModel(*request.serverModel);
    return true;
}

void TBXOnlineAppAttachment::ReloadFromServerModel(const TBX::Model::TBXIModelGame& serverModel) {
    // A server model without a current round supplies no move list. If it still has a round input,
    // the reload fails for want of moves; if it has neither, there is nothing to replay.
    auto* round = serverModel.GetCurrentRound();
    const bool reloaded =
        ReloadRoundWithNewInput(serverModel.GetRoundInput(), serverModel.GetGameInput(),
                                round ? &round->GetAllInputs() : nullptr);
    if (reloaded) return;
    if (networkHandler_)
        networkHandler_->LogError(
            "GAMESERVER: Attempted to announce game over w/ reload, failed to reload.", {});
    // The last resort: the app could not take over the server's state, so the two no longer share
    // a game to continue.
    if (auto* room = networkHandler_ ? networkHandler_->gameRoom() : nullptr)
        room->ForfeitOnlineGameAndShowSessionEndedPopup("Failed Game Over App Resync");
}

bool TBXOnlineAppAttachment::CompareIfAppAndServerScoresAreEqual(
    const TBX::Model::TBXIModelGame& serverModel) const {
    auto* model = appModel();
    if (!model) return false;
    // Each player's score is looked up by app seat in the app's model and by the player's own
    // index in the server's. A seat without player data counts as unequal, while an empty player
    // list leaves nothing to compare and gives true.
    for (const auto& [appSeat, player] : appPlayers) {
        if (!player ||
            !model->AreCurrentScoresForPlayerEqual(appSeat, player->playerIndex, serverModel))
            return false;
    }
    return true;
}

// --- Reload and game over -------------------------------------------------------

std::unique_ptr<TBX::Model::TBXIModelInputList>
TBXOnlineAppAttachment::ConvertServerInputListToLocalInputList(
    const TBX::Model::TBXIModelInputList* serverInputs) {
    // Null stays null and is reported by the reload as a missing list. An empty list gives an
    // empty list, which is valid for a round without moves.
    if (!serverInputs) return nullptr;
    auto local = std::make_unique<TBX::Model::TBXModelInputList<TBX::Model::TBXIModelInput>>();
    for (int i = 0; i < serverInputs->Count(); ++i) {
        auto input = CreateLocalMoveInputFromServer(serverInputs->GetAtIndex(i));
        // One move that cannot be converted rejects the whole list: leaving it out would shift the
        // index of every later move.
        if (!input) {
            if (networkHandler_)
                networkHandler_->LogError(
                    "GAMEATTACH: GAMEATTACH: Failed to create move input from server move.", {});
            return nullptr;
        }
        local->push_back(std::move(input));
    }
    return local;
}

// Replaces whatever the app was playing with the server's game, round and moves. True does not
// always mean that a round was rebuilt: with neither round nor moves a game input is only stored
// for the next deal, and a valid round with moves but without a game input is accepted without a
// replay.
bool TBXOnlineAppAttachment::ReloadRoundWithNewInput(
    std::shared_ptr<TBX::Model::TBXIModelRoundInput> round,
    std::shared_ptr<TBX::Model::TBXIModelGameInput> game,
    const TBX::Model::TBXIModelInputList* inputs) {
    isPlayingGame = true;
    onlineNeedsFirstRound = false;
    // The waiting requests belong to the state that is being replaced and would otherwise run on
    // top of the rebuilt round. They are dropped even if the reload fails further down.
    requestQueue_.clear();
    currentRequest_.reset();
    StopMatchmakingLoading(TBXOnlineNetworkHandler::LOADING_TAG_FIRST_ROUND_START);
    readyPlayerIndexes.clear();
    ForceReadyForRound();
    RefreshReadyStatusVisuals();
    if (auto* t = ticket()) t->timersExpiredSinceLastRoundStart = 0;

    // Neither a round nor moves means that no round has to be rebuilt.
    const bool nothingToReplay = !round && !inputs;
    std::shared_ptr<TBX::Model::TBXIModelGameInput> localGame;
    if (game) {
        // The seats come first, so that the seat maps and players are in place when the inputs are
        // converted.
        SetAppPlayers();
        localGame = CreateLocalGameInputFromServer(game);
        if (!localGame) {
            if (networkHandler_)
                networkHandler_->LogError(
                    "GAMEATTACH: Failed to reload round due to missing game input.", {});
            return false;
        }
        if (nothingToReplay) {
            cachedNextGameInput = localGame;
            return true;
        }
    } else if (nothingToReplay) {
        return true;
    }

    const auto localRound = round ? CreateLocalRoundInputFromServer(round) : nullptr;
    const auto localInputs = ConvertServerInputListToLocalInputList(inputs);
    // Reached both when the server sent no round and when its round could not be converted.
    if (!localRound) {
        if (networkHandler_)
            networkHandler_->LogError(
                "GAMEATTACH: Failed to reload round due to missing round input.", {});
        return false;
    }
    if (!localInputs) {
        if (networkHandler_)
            networkHandler_->LogError(
                "GAMEATTACH: Failed to reload round due to missing move input list.", {});
        return false;
    }
    if (!localGame) return true;
    auto* logic = gameLogic();
    if (!logic || !logic->ReloadRoundWithNewInputForOnline(*localRound, *localGame, *localInputs))
        return false;
    // Only after a successful rebuild, so that a failed reload does not cost the ticket. Later
    // reloads may call it again, as it acts once.
    ConsumeTicket();
    RefreshActiveTimers();
    if (auto* t = ticket()) {
        auto* model = appModel();
        const bool betweenRounds = model && model->IsBetweenRounds();
        // In a running round the user's ready-up has been used, so the start is reported and the
        // entry cleared. A game already won takes neither branch.
        if (model && !betweenRounds && !model->HasGameBeenWon()) {
            SendRoundStartedEvent(localRound->GetNumberOfRounds());
            t->hasEntryForNextRound = false;
        } else if (betweenRounds && t->hasEntryForNextRound) {
            // The user had readied up before the reload, so the ready-up is sent again without
            // asking a second time.
            ForceReadyForRound();
            SendReadyForRoundToOnline();
        }
    }
    return true;
}

bool TBXOnlineAppAttachment::AnnounceGameOverWithState(
    std::shared_ptr<TBX::Model::TBXIModelRoundInput> round,
    std::shared_ptr<TBX::Model::TBXIModelGameInput> game,
    const TBX::Model::TBXIModelInputList* inputs) {
    // Counts only the queued move requests; the current one is not among them.
    int newInputs = 0;
    for (const auto& queued : requestQueue_)
        if (As<TBXOnlineAppRequestNewInput>(queued)) ++newInputs;
    // A queue this long, or one still waiting for moves, would show a game
    // that is already over: the end state is loaded at once instead.
    if (requestQueue_.size() > MAX_QUEUED_REQUESTS_BEFORE_RELOAD || onlineNeedsFirstRound ||
        newInputs >= 2)
        return ReloadRoundWithNewInput(std::move(round), std::move(game), inputs);
    // Otherwise the queue plays on to the end by itself, as with a short queue that holds one move
    // request.
    return true;
}

bool TBXOnlineAppAttachment::HasGameBeenWon() const {
    auto* model = appModel();
    return model && model->HasGameBeenWon();
}

// --- The user's moves -------------------------------------------------------------

bool TBXOnlineAppAttachment::SendInputToOnline(const TBX::Model::TBXIModelInput& input) {
    // Holds its own share of the request: the callback below may lead to currentRequest_ being
    // reset, and the request is still read afterwards.
    const auto request = std::dynamic_pointer_cast<TBXOnlineAppRequestNewInput>(currentRequest_);
    if (!request) {
        if (networkHandler_)
            networkHandler_->LogError(
                "GAMEATTACH: Should not be called when no new input requested", {});
        return false;
    }
    try {
        const auto serverInput = CreateServerMoveInput(*request, input);
        auto* model = appModel();
        auto* round = model ? model->GetCurrentRound() : nullptr;
        // The model's own count of moves is preferred; the request's index serves only when there
        // is no round.
        const int moveIndex = round ? round->GetNextMoveIndex() : request->moveIndex;
        if (!serverInput || !request->callback ||
            !request->callback(serverInput, request->serverPlayerIndex, moveIndex))
            return false;
    } catch (const std::exception& exception) {
        // Converting or sending the move threw. The exception stops here, and the runner is told
        // by its own error code, so it can be told apart from a request that failed to start.
        KVT::Common::KVTLogger::LogException(exception);
        if (auto* r = runner()) r->SendRequestStatus(true, CODE_EXCEPTION_ON_CREATE_MOVE);
        return false;
    }
    auto* r = runner();
    const float seconds = r ? r->GetCurrentTimer().GetTimePassedInSeconds() : 0.0f;
    // Moves sent for other seats do not enter the user's statistics or the move events.
    if (request->serverPlayerIndex == GetServerPlayerIndexOfDefaultAppUser()) {
        UpdateMoveMadeStatisticsForAppUser(input, seconds, false);
        LogMoveEvents(input, seconds, false, false);
    }
    return true;
}

void TBXOnlineAppAttachment::ReportWillSendAutomatedMove(const TBX::Model::TBXIModelInput& input,
                                                         int serverSeat, float secondsPassed) {
    if (serverSeat != GetServerPlayerIndexOfDefaultAppUser()) return;
    // Only the user's expired timers are counted, from the start of the round;
    // GetCurrentExpiredTurnTimers reads the count.
    if (auto* t = ticket()) ++t->timersExpiredSinceLastRoundStart;
    UpdateMoveMadeStatisticsForAppUser(input, secondsPassed, true);
    LogMoveEvents(input, secondsPassed, true, true);
}

void TBXOnlineAppAttachment::LogMoveEvents(const TBX::Model::TBXIModelInput& input, float seconds,
                                           bool automated, bool timedOut) const {
    const std::string time = InvariantN2(seconds);
    const std::string type = input.GetReadableInputCode();
    // A timed-out move is logged twice, first as a timeout and then as a move made with the status
    // "Auto".
    if (timedOut) {
        const KVT::Platform::AnalyticsParameters timeout{{Keys::PARAMETER_MOVE_TIME, time},
                                                         {Keys::PARAMETER_MOVE_TYPE, type}};
        LogOnlineEvent(Keys::ONLINE_MOVE_TIMEOUT, &timeout);
    }
    const KVT::Platform::AnalyticsParameters made{
        {Keys::PARAMETER_MOVE_TIME, time},
        {Keys::PARAMETER_MOVE_STATUS, automated ? "Auto" : "Manual"},
        {Keys::PARAMETER_MOVE_TYPE, type}};
    LogOnlineEvent(Keys::ONLINE_MOVE_MADE, &made);
}

void TBXOnlineAppAttachment::AppTriggerNextRequest() {
    // The app calls this when it is done with the current request; the checks keep a signal that
    // comes too early from skipping a player's move.
    UnBlockCurrentRequestWithConditions();
}

void TBXOnlineAppAttachment::AppTriggerDealRound() {
    if (auto* model = appModel()) {
        // The game is loaded only if none is active, so that later rounds continue the running
        // game. It must come before the round, which is started inside it.
        if (!model->HasActiveGame() && cachedNextGameInput) model->LoadGame(cachedNextGameInput);
        if (cachedNextRoundInput) model->StartNewRound(cachedNextRoundInput);
    }
    // The first deal uses up the ticket; the deals after it change nothing.
    ConsumeTicket();
}

void TBXOnlineAppAttachment::AppTriggerReadyUp() {
    // Calls the unchecked variant on purpose, since the model may still be between rounds. With
    // any other current request nothing happens.
    if (As<TBXOnlineAppRequestRoundComplete>(currentRequest_)) UnBlockCurrentRequest();
}

void TBXOnlineAppAttachment::ConsumeTicket() {
    if (didConsumeTicket) return;
    // Set before the manager is called, so that a call coming back in cannot consume a second
    // ticket. It stays set even if there is no manager.
    didConsumeTicket = true;
    if (auto* m = manager()) {
        m->ConsumeTicket();
        m->TrackOnlineGameStarted();
    }
}

// --- Ready for the next round -------------------------------------------------------

void TBXOnlineAppAttachment::ForceReadyForRound() {
    auto* model = appModel();
    // Closes the ready-up step without animation. Without a round there is none to close, and a
    // model implies that the logic exists.
    if (model && model->GetCurrentRound()) gameLogic()->HandleReadyForRoundFromOnline(false);
}

void TBXOnlineAppAttachment::SendReadyForRoundToOnline() {
    if (auto* t = ticket()) {
        // The moment of readying up is the start of the wait that SendRoundStartedEvent measures.
        // The entry flag lets a reload between rounds repeat the ready-up.
        t->appReadyForRoundTimestamp = Network::TBXOnlineNetworkComponentTimer::CurrentAppTime();
        t->hasEntryForNextRound = true;
    }
    // Ends the request without starting the next one, unlike UnBlockCurrentRequest: the ready-up
    // goes to the server first, and the queue moves on with the next CheckRequests.
    if (As<TBXOnlineAppRequestRoundComplete>(currentRequest_)) {
        SendReadyForNextTurn();
        currentRequest_.reset();
    }
    if (auto* r = runner())
        r->SendRoundReadyUpToServer(Network::TBXOnlineNetworkMessage::MOVE_SOURCE_MANUAL);
}

void TBXOnlineAppAttachment::ReceiveReadyStatus(const std::vector<std::int32_t>& readyServerSeats) {
    // The list replaces the old one and is not added to it.
    readyPlayerIndexes.clear();
    for (const std::int32_t seat : readyServerSeats)
        readyPlayerIndexes.push_back(GetAppPlayerIndexOfServerPlayer(seat));
    for (const auto& [appSeat, player] : appPlayers) {
        const bool listed = std::find(readyPlayerIndexes.begin(), readyPlayerIndexes.end(),
                                      appSeat) != readyPlayerIndexes.end();
        // Bots count as ready even if the server does not list them. If it lists only the seat
        // that maps to app seat 0 and a bot sits at app seat 2, the result is 0 and 2; the check
        // for listed seats prevents duplicates.
        if (player && player->state == TBXOnlineNetworkGameRoomState::PLAYER_STATE_BOT && !listed)
            readyPlayerIndexes.push_back(appSeat);
    }
    RefreshReadyStatusVisuals();
}

void TBXOnlineAppAttachment::SendRoundStartedEvent(int roundNumber) {
    auto* t = ticket();
    // 0 means that no start time has arrived. As both times are set back to 0 at the end, a second
    // call for the same round sends nothing.
    if (!t || t->serverRoundStartedTimestamp == 0) return;
    if (t->appReadyForRoundTimestamp == 0)
        t->appReadyForRoundTimestamp = Network::TBXOnlineNetworkComponentTimer::CurrentAppTime();
    // Milliseconds to seconds: a start at 12500 after a ready-up at 10000 gives 2.5.
    const double seconds =
        static_cast<double>(t->serverRoundStartedTimestamp - t->appReadyForRoundTimestamp) / 1000.0;
    const KVT::Platform::AnalyticsParameters parameters{
        {Keys::PARAMETER_TIME, InvariantN2(seconds)},
        {Keys::MP_ROUND, std::to_string(roundNumber)}};
    LogOnlineEvent(Keys::ONLINE_ROUND_STARTED, &parameters);
    t->serverRoundStartedTimestamp = 0;
    t->appReadyForRoundTimestamp = 0;
}

void TBXOnlineAppAttachment::SetLastNextRoundServerTimestamp(std::int64_t milliseconds) {
    // Waits on the ticket until the next SendRoundStartedEvent; without a ticket it is dropped.
    if (auto* t = ticket()) t->serverRoundStartedTimestamp = milliseconds;
}

// --- Timers -----------------------------------------------------------------------------

void TBXOnlineAppAttachment::StartTurnTimerOfServerSeat(int serverSeat) {
    auto* r = runner();
    auto* logic = gameLogic();
    // The timer names its seat in the app's numbering, hence the conversion.
    if (r && logic)
        logic->StartTurnTimer(GetAppPlayerIndexOfServerPlayer(serverSeat), r->GetCurrentTimer());
}

void TBXOnlineAppAttachment::RefreshActiveTimers() {
    if (!appModel()) return;
    if (const auto* open = As<TBXOnlineAppRequestOpen>(currentRequest_)) {
        StartTurnTimerOfServerSeat(open->serverPlayerIndex);
        return;
    }
    if (const auto* asked = As<TBXOnlineAppRequestNewInput>(currentRequest_)) {
        StartTurnTimerOfServerSeat(asked->serverPlayerIndex);
        return;
    }
    // From here on only the wait between rounds is left, and its countdown is shown on the user's
    // seat.
    if (!As<TBXOnlineAppRequestRoundComplete>(currentRequest_) && !IsShowingRoundResultsScreen())
        return;
    auto* r = runner();
    auto* logic = gameLogic();
    if (!r || !logic) return;
    // A copy, so that setting the time to 0 below changes only what is displayed and not the
    // runner's timer. Without an open round request there is no time left to show.
    Network::TBXOnlineNetworkTimer timer = r->GetCurrentTimer();
    if (!r->serverState().requests().openRoundRequest) timer.timeLeft = 0;
    if (const int user = UserAppSeat(); user != -1) logic->StartTurnTimer(user, timer);
}

void TBXOnlineAppAttachment::RefreshMoveTimer(int moveIndex, int serverSeat) {
    if (const auto* open = As<TBXOnlineAppRequestOpen>(currentRequest_)) {
        // Move and seat must both match the current request. If the app is being asked for move 7,
        // a late refresh for move 6 is ignored and does not restart the running timer.
        if (open->moveIndex == moveIndex && open->serverPlayerIndex == serverSeat)
            RefreshActiveTimers();
    } else if (const auto* asked = As<TBXOnlineAppRequestNewInput>(currentRequest_)) {
        if (asked->moveIndex == moveIndex && asked->serverPlayerIndex == serverSeat)
            RefreshActiveTimers();
    }
}

std::int32_t TBXOnlineAppAttachment::GetCurrentExpiredTurnTimers() const {
    const auto* t = ticket();
    return t ? t->timersExpiredSinceLastRoundStart : 0;
}

// --- Players, levels and visuals ------------------------------------------------------------

void TBXOnlineAppAttachment::ReportDidUpdatePlayers() {
    auto* m = manager();
    if (auto* data = m ? m->serviceDataManager() : nullptr) data->UpdateGameInfoForCS();
}

std::uint32_t TBXOnlineAppAttachment::GetAppUserLevel() const {
    auto* logic = gameLogic();
    return logic ? logic->GetLevelNumberForOnline() : 0;
}

std::uint32_t TBXOnlineAppAttachment::GetPlayerLevel(int appSeat) const {
    // The user's level comes from the game logic, other levels from the data that came with each
    // player. A seat without a player or data gives 0.
    if (appSeat == UserAppSeat()) return GetAppUserLevel();
    const auto found = appPlayers.find(appSeat);
    if (found == appPlayers.end() || !found->second || !found->second->appData) return 0;
    // Limited to 0 before the conversion, because -1 would turn into 4294967295 as an unsigned
    // number.
    return static_cast<std::uint32_t>(std::max(0, found->second->appData->level));
}

const TBX::Bots::TBXIBotDefinition* TBXOnlineAppAttachment::GetBotDefinitionForOnline(
    bool isTheUser) {
    auto* logic = gameLogic();
    return logic ? logic->GetBotDefinitionForOnline(isTheUser) : nullptr;
}

void TBXOnlineAppAttachment::RefreshReadyStatusVisuals() {
    if (auto* logic = gameLogic()) logic->RefreshReadyStatusVisualsForOnline(readyPlayerIndexes);
}

void TBXOnlineAppAttachment::RefreshUserVisuals() {
    // The logic and the avatar manager are tested separately, so one is still refreshed when the
    // other is absent.
    if (auto* logic = gameLogic()) logic->UpdateLevelNumbersForOnline();
    if (auto* avatars = onlineAvatarManager()) avatars->UpdateAllAvatars();
}

// --- The manager and its UI -----------------------------------------------------------------

void TBXOnlineAppAttachment::StartNewOnlineGame() {
    if (auto* m = manager()) m->StartOnlineGame();
}

void TBXOnlineAppAttachment::ForfeitOnlineGameAndShowSessionEndedPopup(const std::string& error) {
    // Only a forfeit with an error text is logged as a crash; the call to the manager follows in
    // both cases.
    if (!error.empty()) {
        const KVT::Platform::AnalyticsParameters parameters{{Keys::PARAMETER_ERROR, error}};
        LogOnlineEvent(Keys::ONLINE_CRASHED, &parameters);
    }
    if (auto* m = manager()) m->ForfeitOnlineGameAndShowSessionEndedPopup(error);
}

void TBXOnlineAppAttachment::StartMatchmakingLoading(const std::string& tag,
                                                     std::function<void()> onCancel,
                                                     bool cancelable) {
    // The first of these two loading steps marks the start of the wait for the first round. A time
    // already set is kept, so the second step does not shorten the measured wait.
    if (auto* t = ticket(); t && t->appReadyForRoundTimestamp == 0 &&
                            (tag == TBXOnlineNetworkHandler::LOADING_TAG_ROOM_ASSIGNED ||
                             tag == TBXOnlineNetworkHandler::LOADING_TAG_FIRST_ROUND_START))
        t->appReadyForRoundTimestamp = Network::TBXOnlineNetworkComponentTimer::CurrentAppTime();
    auto* m = manager();
    if (!m || !m->uiManager) return;
    TBXOnlineGameUIManager::LoadingCallback callback;
    // The loading screen's callback takes a bool that onCancel has no use for. Without onCancel
    // the callback stays empty instead of wrapping an empty function, which would throw when
    // called.
    if (onCancel) callback = [onCancel](bool) { onCancel(); };
    m->uiManager->StartMatchmakingLoading(tag, std::move(callback), cancelable, {});
}

void TBXOnlineAppAttachment::StopMatchmakingLoading(const std::string& tag) {
    auto* m = manager();
    if (m && m->uiManager) m->uiManager->StopMatchmakingLoading(tag);
}

void TBXOnlineAppAttachment::ShowMatchmakingTryAgainPopup(bool isUserCancel, int errorCode,
                                                          const std::string& errorText,
                                                          std::function<void()> onTryAgain) {
    // Logged before any decision about a popup, so a cancel that shows none is counted too.
    const KVT::Platform::AnalyticsParameters parameters{
        {Keys::PARAMETER_CANCEL, isUserCancel ? "1" : "0"},
        {Keys::PARAMETER_CODE, std::to_string(errorCode)},
        {Keys::PARAMETER_ERROR, errorText}};
    LogOnlineEvent(Keys::ONLINE_TRY_AGAIN, &parameters);
    auto* m = manager();
    if (!m) return;
    // The failed game is given up before a popup can offer another try.
    m->ForfeitOnlineGame();
    auto* ui = m->uiManager.get();
    // A player who left the table's matchmaking on purpose gets no popup.
    if (!ui || (!ui->firebaseUseMatchmakingLoadingScreen && isUserCancel)) return;
    // Both popups get the same callback; the connection decides only which of them is shown.
    if (ui->IsInternetReachable())
        ui->ShowMatchmakingTryAgainPopup(std::move(onTryAgain));
    else
        ui->ShowMatchmakingTryAgainNoInternetPopup(std::move(onTryAgain));
}

void TBXOnlineAppAttachment::StartReconnectingLoading() {
    auto* m = manager();
    if (m && m->uiManager) m->uiManager->StartReconnectingLoading(nullptr);
}

void TBXOnlineAppAttachment::StopReconnectingLoading() {
    auto* m = manager();
    if (m && m->uiManager) m->uiManager->StopReconnectingLoading();
}

bool TBXOnlineAppAttachment::IsShowingReconnectPopup() const {
    auto* m = manager();
    return m && m->uiManager && m->uiManager->IsShowingReconnectPopup();
}

void TBXOnlineAppAttachment::ShowReconnectPopup(std::function<void()> onForfeit,
                                                std::function<void()> onReconnect) {
    auto* m = manager();
    if (m && m->uiManager)
        m->uiManager->ShowReconnectPopup(std::move(onForfeit), std::move(onReconnect));
    // The disconnect is logged even if there is no UI to show the popup.
    LogOnlineEvent(Keys::ONLINE_DISCONNECTED, nullptr);
}

void TBXOnlineAppAttachment::DismissReconnectPopup() {
    auto* m = manager();
    if (m && m->uiManager) m->uiManager->DismissReconnectPopup();
}

std::int32_t TBXOnlineAppAttachment::GetMSToSubtractFromRoundOverTimerDisplay() const {
    auto* m = manager();
    // Where interstitials replace rewarded ads, the displayed round-over time is shortened by the
    // average length of one; otherwise it stays as it is.
    return m && m->firebaseUseInterstitialsInPlaceOfRewardedAds
               ? TBXOnlineGameManager::AVERAGE_INTERSTITIAL_TIME_MS
               : 0;
}

}  // namespace TBX::Online
