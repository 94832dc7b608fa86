#pragma once
// The goals' view of a card game's logic: the logic state's counters, the
// deal, the last move and its moving card, the won result and the
// statistics, and dealing a goal's game. A game that runs goals gives its
// goals manager one over its logic.
#include <functional>

#include "meta/goals/KVTIGoalGameLogic.h"

namespace KVT::Common {
class KVTGameLogic;
}

namespace KVT::Goals {

class KVTGameLogicGoalView : public KVTIGoalGameLogic {
public:
    explicit KVTGameLogicGoalView(Common::KVTGameLogic& logic) : logic_(logic) {}

    bool IsGameInProgress() const override;
    bool ShouldGoalsProcessCurrentGameState() const override;
    std::int32_t HintsUsed() const override;
    std::int32_t UndosUsed() const override;
    std::int32_t MovesMade() const override;
    std::int32_t TotalMovesMadeNoUndos() const override;
    float GameplayTime() const override;
    std::optional<std::int32_t> WonScore() const override;
    std::optional<KVTGoalDealInfo> CurrentDeal() const override;
    std::optional<KVTGoalMoveInfo> LastMove() const override;
    std::int32_t NumGamesEverWon() const override;
    bool DoesCurrentDealMatch(const Common::KVTDealDescription& description) const override;
    bool TryDealDefaultGameFromTopScreen() override;
    void DealGameForDescription(const Common::KVTDealDescription& description) override;
    void SetLastKnownEntryPoint(std::string_view entryPoint) override;
    std::vector<Common::KVTCard*> PlayfieldCards() const override;

    // The topmost deal-choosing screen's own default game, when it can deal
    // one (true); unset: no such screen.
    std::function<bool()> dealDefaultGameFromTopScreen;

private:
    Common::KVTGameLogic& logic_;
};

}  // namespace KVT::Goals
