#pragma once
// A round of the turn model: a deterministic machine that keeps every action
// of the round in order and every input it accepted. It changes through two
// doors only: DetermineNextAction (the game's automatic next step) and
// HandleInput (the current phase applies one input while the round waits).
// Because all randomness comes from the round's seed, a round is rebuilt by
// starting it again from its round input and replaying the same inputs.
//
// TSelf is the concrete round class; the other parameters are the game's.
// Class identities are std::type_index of the dynamic type: counters and
// "exactly of class T" tests compare the dynamic type, "is a T" tests use
// dynamic_cast, except the round's own frequent tests for waits, changes of
// turn, round ends and seat actions, which use the actions' As* queries.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/model/turn/TBXDowncast.h"
#include "game/model/turn/TBXIModelAction.h"
#include "game/model/turn/TBXIModelActionChangeTurn.h"
#include "game/model/turn/TBXIModelActionPlayer.h"
#include "game/model/turn/TBXIModelActionRoundComplete.h"
#include "game/model/turn/TBXIModelActionWaitingForInput.h"
#include "game/model/turn/TBXIModelGame.h"
#include "game/model/turn/TBXIModelRound.h"
#include "game/model/turn/TBXModelActionCounts.h"
#include "game/model/turn/TBXModelErrors.h"
#include "game/model/turn/TBXModelInputList.h"

namespace TBX::Model {

template <typename TSelf, typename TGameInput, typename TRoundInput, typename TRules,
          typename TParticipant, typename TPhase, typename TMoveInput, typename TResult>
class TBXBaseModelRound : public TBXIModelRound {
public:
    using ActionPtr = std::shared_ptr<TBXIModelAction>;

    TBXBaseModelRound() = default;
    TBXBaseModelRound(const TBXBaseModelRound&) = delete;
    TBXBaseModelRound& operator=(const TBXBaseModelRound&) = delete;

    // Called once by the game right after it makes the round.
    virtual void Init(TBXIModelGame& argGame, int argSeed) {
        game = &argGame;
        seed_ = argSeed;
        actionHistory.clear();
        actionCountsByType.clear();
        actionCountsByTypeByPlayer.clear();
        inputHistory.clear();
        phases.clear();
        PopulatePhases();
        for (auto& phase : phases) phase->Init(static_cast<TSelf&>(*this));
    }

    int seed() const { return seed_; }

    // The result of the newest round-complete action, or nothing.
    std::shared_ptr<TResult> roundResult() const {
        auto complete = GetLastActionOfType<TBXIModelActionRoundComplete>();
        return complete ? std::dynamic_pointer_cast<TResult>(complete->GetResult()) : nullptr;
    }

    // --- Advancing -------------------------------------------------------

    ActionPtr DetermineNextAction() override = 0;

    // Calculates the result, applies it to the game when still due, records
    // the round-complete action, and marks the round scored when still due.
    ActionPtr ScoreRound() {
        auto result = std::make_shared<TResult>();
        result->Calculate(*game);
        auto action = MakeCustomAction<TBXIModelActionRoundComplete>();
        action->SetResult(result);
        if (game->NeedsToApplyRoundResult()) game->ApplyRoundResult(*result);
        AddAction(action);
        if (game->NeedsToApplyRoundResult()) game->OnRoundCompleted();
        return action;
    }

    // A new action of the concrete class T.
    template <typename T>
    static std::shared_ptr<T> MakeAction() {
        return std::make_shared<T>();
    }

    // The game's own object implementing one of the three framework action
    // interfaces.
    virtual std::shared_ptr<TBXIModelActionWaitingForInput> MakeCustomAction(
        std::type_identity<TBXIModelActionWaitingForInput>) = 0;
    virtual std::shared_ptr<TBXIModelActionChangeTurn> MakeCustomAction(
        std::type_identity<TBXIModelActionChangeTurn>) = 0;
    virtual std::shared_ptr<TBXIModelActionRoundComplete> MakeCustomAction(
        std::type_identity<TBXIModelActionRoundComplete>) = 0;
    template <typename T>
    std::shared_ptr<T> MakeCustomAction() {
        std::shared_ptr<T> action = MakeCustomAction(std::type_identity<T>{});
        if (!action) throw std::logic_error("MakeCustomAction gave no action");
        return action;
    }

    // --- Player input ----------------------------------------------------

    // Whether the round would accept the input now, whoever sends it.
    bool CheckInputValidity(const TBXIModelInput* input) const {
        if (input == nullptr) return false;
        TPhase* phase = GetCurrentPhase();
        if (phase == nullptr || !IsWaitingForInput()) return false;
        return phase->IsInputValid(input);
    }

    bool CheckMoveValidity(const TBXIModelInput* input, int playerIndex) const final {
        return playerIndex == GetWaitingForInputPlayerIndex() && CheckInputValidity(input);
    }

    // A refused input changes nothing: no action, no recorded input, no
    // count, no phase change, no hook.
    ActionPtr HandleInput(const std::shared_ptr<TBXIModelInput>& input,
                          const TBXIModelBot* optionalBot = nullptr) override {
        (void)optionalBot;
        if (!CheckInputValidity(input.get())) return nullptr;
        auto typed = Downcast<TMoveInput>(input);
        if (!typed) throw TBXModelInvalidCastError("Input is not of the round's input class");
        ActionPtr action = GetCurrentPhase()->HandleInput(*typed);
        if (!action) return nullptr;
        AddAction(action);
        inputHistory.push_back(std::move(typed));
        OnActionOccurred();
        return action;
    }

    std::shared_ptr<TBXIModelInput> PickARandomValidMove() final {
        TPhase* phase = GetCurrentPhase();
        if (!IsWaitingForInput() || phase == nullptr) return nullptr;
        return phase->PickARandomValidMove();
    }

    // --- Replay ----------------------------------------------------------

    // Replays the inputs into this freshly started round: advances to the
    // first wait, then hands over each input and advances after it to the
    // next wait or the end. A refused input raises TBXModelReplayError with
    // "Invalid input. All input must be accepted for a valid resume."; the
    // inputs before it stay applied. A round that gives no next action, or
    // the same one again without waiting, ends the replay with the same error
    // type instead of looping.
    void LoadRoundWithInput(const TBXIModelInputList& inputList) {
        AdvanceUntilWaitOrOver(nullptr);
        for (int i = 0; i < inputList.Count(); ++i) {
            ActionPtr action = HandleInput(inputList.GetAtIndex(i), nullptr);
            if (!action) throw TBXModelReplayError(kReplayRefusedInputMessage);
            AdvanceUntilWaitOrOver(std::move(action));
        }
    }

    // --- Queries ---------------------------------------------------------

    ActionPtr GetLastAction() const final {
        return actionHistory.empty() ? nullptr : actionHistory.back();
    }
    const std::vector<ActionPtr>& GetAllActions() const { return actionHistory; }
    const TBXModelInputList<TMoveInput>& GetAllInputs() const final { return inputHistory; }
    int GetLastMoveIndex() const { return inputHistory.Count() - 1; }
    int GetNextMoveIndex() const final { return inputHistory.Count(); }

    bool IsWaitingForInput() const {
        return IsWaitAction(actionHistory.empty() ? nullptr : actionHistory.back().get());
    }
    bool IsRoundOver() const {
        return !actionHistory.empty() && IsCompleteAction(actionHistory.back().get());
    }
    int GetWaitingForInputPlayerIndex() const final {
        return IsWaitingForInput() ? currentTurnPlayerIndex : -1;
    }
    bool IsWaitingForInputOfType(std::type_index phaseType) const final {
        if (!IsWaitingForInput()) return false;
        return actionHistory.back()->AsWaitingForInput()->GetWaitingForType() == phaseType;
    }
    using TBXIModelRound::IsWaitingForInputOfType;

    TPhase* GetCurrentPhase() const { return GetPhase(currentPhaseIndex); }
    // The current phase is a T (a derived class counts).
    template <typename T>
    bool IsCurrentlyInSpecificPhase() const {
        return dynamic_cast<const T*>(GetCurrentPhase()) != nullptr;
    }

    TParticipant* GetActivePlayer() const {
        return dynamic_cast<TParticipant*>(
            &game->GetParticipants().GetAtIndex(currentTurnPlayerIndex));
    }
    // The rules of the game's game input; nothing without one. The phases
    // ask for them at every input they judge, so the cast is kept for as
    // long as the input holds the same rules object (held here, so that its
    // address cannot be reused by another).
    TRules* GetRules() const {
        auto input = game ? game->GetGameInput() : nullptr;
        if (!input) return nullptr;
        const std::shared_ptr<TBXIModelRules>& rules = input->GetRules();
        if (rules != rulesSeen_) {
            rulesSeen_ = rules;
            rulesTyped_ = dynamic_cast<TRules*>(rules.get());
        }
        return rulesTyped_;
    }

    // The newest action that is a T and passes the predicate, through the
    // whole round.
    template <typename T>
    std::shared_ptr<T> GetLastActionOfType() const {
        return GetLastActionOfType<T>([](const T&) { return true; });
    }
    template <typename T, typename Pred>
    std::shared_ptr<T> GetLastActionOfType(Pred&& predicate) const {
        for (auto it = actionHistory.rbegin(); it != actionHistory.rend(); ++it) {
            if (auto* typed = dynamic_cast<T*>(it->get()); typed && predicate(*typed)) {
                return std::shared_ptr<T>(*it, typed);
            }
        }
        return nullptr;
    }

    // From the newest action back: the first T passing the predicate; the
    // search stops (after testing it) at an action that is a TStop, or once
    // maxIteratedActions actions have been examined when that is above 0.
    template <typename T, typename TStop = void, typename Pred>
    std::shared_ptr<T> GetLastActionWithCriteria(Pred&& predicate, int maxIteratedActions) const {
        int examined = 0;
        for (auto it = actionHistory.rbegin(); it != actionHistory.rend(); ++it) {
            ++examined;
            if (auto* typed = dynamic_cast<T*>(it->get()); typed && predicate(*typed)) {
                return std::shared_ptr<T>(*it, typed);
            }
            if constexpr (!std::is_void_v<TStop>) {
                if (dynamic_cast<const TStop*>(it->get()) != nullptr) return nullptr;
            }
            if (maxIteratedActions > 0 && examined >= maxIteratedActions) return nullptr;
        }
        return nullptr;
    }

    // Whether a T has happened since the newest change of turn.
    template <typename T>
    bool HasActionOccurredSinceStartOfTurn() const {
        for (auto it = actionHistory.rbegin(); it != actionHistory.rend(); ++it) {
            if ((*it)->AsChangeTurn() != nullptr) return false;
            if (dynamic_cast<const T*>(it->get()) != nullptr) return true;
        }
        return false;
    }

    // Without a predicate: the count of actions of exactly class T. With one:
    // the actions that are a T (derived classes included) and pass it.
    template <typename T>
    int GetNumberOfOccurrences() const {
        return actionCountsByType.Get(std::type_index(typeid(T)));
    }
    template <typename T, typename Pred>
    int GetNumberOfOccurrences(Pred&& predicate) const {
        int count = 0;
        for (const auto& action : actionHistory) {
            if (auto* typed = dynamic_cast<const T*>(action.get()); typed && predicate(*typed)) {
                ++count;
            }
        }
        return count;
    }
    template <typename T>
    bool HasTypeOccuredAMinimumNumberOfTimes(int numberOfOccurrences) const {
        if (numberOfOccurrences < 0) return false;
        if (numberOfOccurrences == 0) return true;
        return GetNumberOfOccurrences<T>() >= numberOfOccurrences;
    }
    template <typename T>
    bool HasActionOccurred() const {
        return HasTypeOccuredAMinimumNumberOfTimes<T>(1);
    }

    template <typename T>
    int GetNumberOfOccurrencesOfPlayerAction(int player) const {
        return GetNumberOfOccurrencesOfPlayerAction(player, std::type_index(typeid(T)));
    }

    // Moves since the person holding the device last had to act; 0 without
    // such a wait or past a round-complete action.
    int GetNumberOfMovesSinceLastAppUserInput(
        const std::function<bool(const TBXIModelAction&)>& isActionAMove) const {
        const std::size_t n = actionHistory.size();
        int count = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = n - 1 - k;
            const TBXIModelAction& action = *actionHistory[i];
            if (action.AsRoundComplete() != nullptr) return 0;
            if (i != n - 1 && IsStoppingPointForLastAppUserMoveSearch(action)) return count;
            if (i != 0 && isActionAMove(action)) ++count;
        }
        return 0;
    }

    // Trace output of the model is compiled out; errors reach the app logger.
    void Trace(std::string_view description, bool traceOnly) const {
        if (!traceOnly || (game != nullptr && game->DoesTraceLogs())) {
            Log(KVT::Common::FormatLenient("{0} * {1}", "Model", description));
        }
    }
    template <typename TCards>
    void LogCards(std::string_view, const TCards&, bool) const {}
    static void Log(std::string_view) {}
    template <typename... Args>
    static void LogError(std::string_view errorMessage, const Args&... args) {
        KVT::Common::KVTLogger::LogErrorFormat(errorMessage, args...);
    }

protected:
    // --- Queries for the round class and its game's subclass -------------

    TPhase* GetPhase(int index) const {
        if (index < 0 || index >= static_cast<int>(phases.size())) return nullptr;
        return phases[static_cast<std::size_t>(index)].get();
    }
    // The first phase of exactly that class.
    TPhase* GetPhase(std::type_index type) const {
        const int index = IndexOfPhase(type);
        return index < 0 ? nullptr : phases[static_cast<std::size_t>(index)].get();
    }
    template <typename T>
    T* GetPhase() const {
        return static_cast<T*>(GetPhase(std::type_index(typeid(T))));
    }
    // The actions that are a T since the newest change of turn (not
    // included), oldest first; with numToLookFor above 0, only that many of
    // the newest. The count must not be negative.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetAllActionsOfTypeSinceStartOfTurn(int numToLookFor) const {
        if (numToLookFor < 0) {
            throw std::invalid_argument(
                "GetAllActionsOfTypeSinceStartOfTurn needs a count of 0 or more");
        }
        std::vector<std::shared_ptr<T>> found;
        found.reserve(static_cast<std::size_t>(numToLookFor));
        for (auto it = actionHistory.rbegin(); it != actionHistory.rend(); ++it) {
            if ((*it)->AsChangeTurn() != nullptr) break;
            if (auto* typed = dynamic_cast<T*>(it->get())) {
                found.push_back(std::shared_ptr<T>(*it, typed));
                if (numToLookFor > 0 && static_cast<int>(found.size()) >= numToLookFor) break;
            }
        }
        std::reverse(found.begin(), found.end());
        return found;
    }

    // The per-seat count of actions of exactly that class.
    int GetNumberOfOccurrencesOfPlayerAction(int player, std::type_index actionType) const {
        auto seat = actionCountsByTypeByPlayer.find(player);
        if (seat == actionCountsByTypeByPlayer.end()) return 0;
        return seat->second.Get(actionType);
    }

    // --- Hooks -----------------------------------------------------------

    // Adds the round's phases in order.
    virtual void PopulatePhases() = 0;
    // A wait for the app user's seat.
    virtual bool IsStoppingPointForLastAppUserMoveSearch(const TBXIModelAction& action) const {
        const auto* wait = action.AsWaitingForInput();
        if (wait == nullptr || game == nullptr) return false;
        auto input = game->GetGameInput();
        return input != nullptr && wait->FromPlayer() == input->GetAppUserIndex();
    }
    // After an accepted input has been recorded.
    virtual void OnActionOccurred() = 0;
    // Appends the action to the history and counts it.
    virtual ActionPtr AddAction(ActionPtr action) {
        if (!action) throw std::logic_error("AddAction needs an action");
        const TBXIModelAction& ref = *action;
        const std::type_index type(typeid(ref));
        actionHistory.push_back(action);
        actionCountsByType.Add(type);
        if (const TBXIModelActionPlayer* player = ref.AsPlayer()) {
            actionCountsByTypeByPlayer[player->GetPlayerOfAction()].Add(type);
        }
        return action;
    }
    // A phase has become current.
    virtual void OnSwitchToPhase(TPhase& phase) = 0;

    // --- Helpers for the game's round ------------------------------------

    // Switches to the phase of exactly class T (none when the round has no
    // such phase) and records that the round waits for the current seat.
    template <typename T>
    std::shared_ptr<TBXIModelActionWaitingForInput> WaitForInput() {
        SwitchPhase(IndexOfPhase(std::type_index(typeid(T))));
        auto action = MakeCustomAction<TBXIModelActionWaitingForInput>();
        action->SetFromPlayer(currentTurnPlayerIndex);
        action->SetWaitingForType(std::type_index(typeid(T)));
        AddAction(action);
        return action;
    }

    // Passes the turn to the next seat (after the last seat, seat 0).
    std::shared_ptr<TBXIModelActionChangeTurn> IncrementPlayerTurn() {
        const int next = currentTurnPlayerIndex + 1;
        return ChangeTurnTo(next < ParticipantCount() ? next : 0);
    }
    // Passes the turn to a seat; seat 0 for a seat outside the participants.
    std::shared_ptr<TBXIModelActionChangeTurn> SetPlayerTurn(int playerIndex) {
        return ChangeTurnTo(playerIndex >= 0 && playerIndex < ParticipantCount() ? playerIndex : 0);
    }

    // Stores the index (any value) and reports the phase, when there is one.
    void SwitchPhase(int phaseIndex) {
        currentPhaseIndex = phaseIndex;
        if (TPhase* phase = GetCurrentPhase()) OnSwitchToPhase(*phase);
    }

    TBXIModelGame* game = nullptr;
    int currentTurnPlayerIndex = 0;
    int currentPhaseIndex = -1;
    std::vector<ActionPtr> actionHistory;
    TBXModelInputList<TMoveInput> inputHistory;
    TBXModelActionCounts actionCountsByType;
    std::unordered_map<int, TBXModelActionCounts> actionCountsByTypeByPlayer;
    std::vector<std::unique_ptr<TPhase>> phases;

private:
    mutable std::shared_ptr<TBXIModelRules> rulesSeen_;
    mutable TRules* rulesTyped_ = nullptr;

    static bool IsWaitAction(const TBXIModelAction* action) {
        return action != nullptr && action->AsWaitingForInput() != nullptr;
    }
    static bool IsCompleteAction(const TBXIModelAction* action) {
        return action != nullptr && action->AsRoundComplete() != nullptr;
    }

    // The index of the first phase of exactly that class, or -1. The class
    // name's identity is compared first: it is the same object for the same
    // class, which spares a string comparison per phase.
    int IndexOfPhase(std::type_index type) const {
        for (std::size_t i = 0; i < phases.size(); ++i) {
            if (typeid(*phases[i]).name() == type.name()) return static_cast<int>(i);
        }
        for (std::size_t i = 0; i < phases.size(); ++i) {
            if (std::type_index(typeid(*phases[i])) == type) return static_cast<int>(i);
        }
        return -1;
    }

    int ParticipantCount() const { return game ? game->GetParticipants().Count() : 0; }

    std::shared_ptr<TBXIModelActionChangeTurn> ChangeTurnTo(int newSeat) {
        const int oldSeat = currentTurnPlayerIndex;
        currentTurnPlayerIndex = newSeat;
        auto action = MakeCustomAction<TBXIModelActionChangeTurn>();
        action->SetFromPlayer(oldSeat);
        action->SetToPlayer(newSeat);
        AddAction(action);
        return action;
    }

    void AdvanceUntilWaitOrOver(ActionPtr inHand) {
        while (!inHand || !(IsWaitAction(inHand.get()) || IsCompleteAction(inHand.get()))) {
            ActionPtr next = DetermineNextAction();
            if (!next) throw TBXModelReplayError("Replay stopped: the round gave no next action.");
            if (next == inHand) {
                throw TBXModelReplayError("Replay stopped: the round repeated its last action.");
            }
            inHand = std::move(next);
        }
    }

    int seed_ = 0;
};

}  // namespace TBX::Model
