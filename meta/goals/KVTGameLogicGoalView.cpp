/*
 * Answers the goals' questions about a card game by asking the logic object it holds by reference,
 * so each answer is read live and nothing is cached here. Where the logic hands back null, the
 * answer becomes a neutral value: zero for a counter, an empty optional or an empty list. Dealing
 * a described game and setting the entry point are passed straight on to the logic. The logic has
 * to outlive the view.
 */
#include "meta/goals/KVTGameLogicGoalView.h"

#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/data/KVTGameLogicState.h"
#include "game/base/data/KVTGameWonResult.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTStatisticsBase.h"

namespace KVT::Goals {

bool KVTGameLogicGoalView::IsGameInProgress() const {
    return logic_.IsGameInProgress();
}

bool KVTGameLogicGoalView::ShouldGoalsProcessCurrentGameState() const {
    return logic_.IsGameInProgress() && !logic_.IsGameBeingReplayed();
}

std::int32_t KVTGameLogicGoalView::HintsUsed() const {
    // Without a logic state the answer is 0, so a caller cannot tell a missing state from a game
    // with no hints used. The undo and move counters below follow the same rule.
    const auto* s = logic_.logicStateBase();
    return s != nullptr ? s->hintsUsed : 0;
}

std::int32_t KVTGameLogicGoalView::UndosUsed() const {
    const auto* s = logic_.logicStateBase();
    return s != nullptr ? s->undosUsed : 0;
}

std::int32_t KVTGameLogicGoalView::MovesMade() const {
    const auto* s = logic_.logicStateBase();
    return s != nullptr ? s->movesMade : 0;
}

std::int32_t KVTGameLogicGoalView::TotalMovesMadeNoUndos() const {
    return logic_.totalMovesMadeNoUndos();
}

float KVTGameLogicGoalView::GameplayTime() const {
    return logic_.gameplayTime();
}

std::optional<std::int32_t> KVTGameLogicGoalView::WonScore() const {
    const auto* won = logic_.gameWonResultBase();
    // Empty means there is no won result; a win with a score of 0 still comes back as a value.
    if (won == nullptr) return std::nullopt;
    return won->score;
}

std::optional<KVTGoalDealInfo> KVTGameLogicGoalView::CurrentDeal() const {
    const auto* deal = logic_.currentDeal();
    if (deal == nullptr) return std::nullopt;
    return KVTGoalDealInfo{deal->type, deal->GetEncodedDealOrder(), deal->isDealReplay, deal->date};
}

std::optional<KVTGoalMoveInfo> KVTGameLogicGoalView::LastMove() const {
    const auto* move = logic_.GetLastMoveMadeData();
    auto* playfield = logic_.playfieldBase();
    // Both are needed, because the move holds only stack indices and the playfield turns them into
    // stack types and the moving card.
    if (move == nullptr || playfield == nullptr) return std::nullopt;
    // An index without a stack gives -1, so the rest of the move is still reported.
    auto typeOf = [playfield](int index) {
        const auto* stack = playfield->GetCardStackAtIndex(index);
        return stack != nullptr ? static_cast<std::int32_t>(stack->type) : -1;
    };
    KVTGoalMoveInfo info;
    info.isUndo = move->isUndo;
    info.fromStackType = typeOf(move->fromStackIdx);
    info.toStackType = typeOf(move->toStackIdx);
    // Read when the move is recorded: the origin's top card is the one moving.
    if (const auto* card = playfield->GetTopCardOnStack(move->fromStackIdx)) {
        info.movingCardSuit = static_cast<std::int32_t>(card->GetSuit());
    }
    return info;
}

std::int32_t KVTGameLogicGoalView::NumGamesEverWon() const {
    const auto* stats = logic_.statisticsBase();
    return stats != nullptr ? stats->numGamesEverWon : 0;
}

bool KVTGameLogicGoalView::DoesCurrentDealMatch(
    const Common::KVTDealDescription& description) const {
    const auto* deal = logic_.currentDeal();
    return deal != nullptr && logic_.DealMatchesDescription(*deal, description);
}

bool KVTGameLogicGoalView::TryDealDefaultGameFromTopScreen() {
    // Calling an empty std::function throws, so it is tested first; unset and refused both give
    // false.
    return dealDefaultGameFromTopScreen && dealDefaultGameFromTopScreen();
}

void KVTGameLogicGoalView::DealGameForDescription(const Common::KVTDealDescription& description) {
    logic_.DealGameForDealDescription(description);
}

void KVTGameLogicGoalView::SetLastKnownEntryPoint(std::string_view entryPoint) {
    logic_.SetLastKnownEntryPoint(std::string(entryPoint));
}

std::vector<Common::KVTCard*> KVTGameLogicGoalView::PlayfieldCards() const {
    auto* playfield = logic_.playfieldBase();
    auto* deck = playfield ? playfield->deck() : nullptr;
    // A missing playfield and a missing deck both give an empty list, so callers can loop without
    // a null check.
    return deck ? deck->myCards() : std::vector<Common::KVTCard*>();
}

}  // namespace KVT::Goals
