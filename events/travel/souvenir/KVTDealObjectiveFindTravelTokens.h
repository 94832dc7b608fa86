#pragma once
// The souvenir objective's goal: find the tokens under the listed cards. Its
// statistic knows the token cards (by card number, rank + 13 x (suit - 1)),
// which of them lie face up now, and the card objects behind them; every
// evaluation reports newly revealed and hidden-again (undone) tokens to its
// listeners. The objective is met when all token cards are face up at once;
// the header counts a token only once its coin has landed.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "events/objectives/KVTObjectiveGoal.h"
#include "meta/goals/KVTGoalStatBase.h"

namespace KVT::Common {
class KVTCard;
}

namespace KVT::Events::TravelSouvenir {

// Card ids joined by ","; empty pieces are dropped, others that are not
// numbers go to `onBadPiece` and are left out.
std::set<std::int32_t> ParseCardIdList(std::string_view text,
                                       const std::function<void(std::string_view)>& onBadPiece);

// Card id, tokens found, token cards.
using OnTokenCardFlipped = std::function<void(std::int32_t, std::int32_t, std::int32_t)>;

class KVTDealObjectiveStatFindTravelTokens
    : public Goals::KVTGoalStatKind<KVTDealObjectiveStatFindTravelTokens> {
public:
    static constexpr const char* TOKEN_CARDS_KEY = "TokenCards";
    static constexpr const char* TOKEN_CARDS_FOUND_KEY = "TokenCardsFound";
    static constexpr char TOKEN_CARD_SEPARATOR = ',';

    bool requiresPostMoveEvaluation() const override { return true; }
    bool canEvaluateAtAnyPoint() const override { return false; }
    // Found tokens, less those whose coin is still flying.
    std::int32_t progressCurVal() const override;
    std::int32_t progressMaxVal() const override {
        return static_cast<std::int32_t>(tokenCards.size());
    }
    bool Evaluate(const Goals::KVTIGoalGameLogic* logic) override;
    bool EvaluateGameWin(const Goals::KVTIGoalGameLogic* logic) override { return Evaluate(logic); }
    bool EvaluateGameLoss(const Goals::KVTIGoalGameLogic*) override { return false; }
    bool CanBeAchievedThisDeal(const Goals::KVTIGoalGameLogic*) const override { return true; }
    bool IsAchieved() const override;
    void ResetGoalStatProgress() override { tokenCardsFound.clear(); }
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    void SetTokenCards(std::set<std::int32_t> cards);
    void SetTokenListeners(OnTokenCardFlipped revealed, OnTokenCardFlipped hidden);
    // Built on first need from the logic's playfield deck.
    const std::map<std::int32_t, Common::KVTCard*>& GetTokenCards(
        const Goals::KVTIGoalGameLogic* logic);
    const std::set<std::int32_t>& GetFoundTokens() const { return tokenCardsFound; }
    void PopulateTokenCardDictionary(const Goals::KVTIGoalGameLogic* logic);
    static std::string SerializeHashSet(const std::set<std::int32_t>& set);
    // Pieces that are not numbers are logged and skipped.
    static std::set<std::int32_t> DeserializeHashSet(const std::string& text);

    std::set<std::int32_t> tokenCards;
    std::set<std::int32_t> tokenCardsFound;
    std::map<std::int32_t, Common::KVTCard*> tokenCardInstances;
    bool tokenCardInstancesBuilt = false;
    OnTokenCardFlipped onTokenCardRevealed, onTokenCardHidden;
};

class KVTDealObjectiveFindTravelTokenGoal
    : public Goals::KVTGoalKind<KVTDealObjectiveFindTravelTokenGoal, Objectives::KVTObjectiveGoal> {
public:
    KVTDealObjectiveFindTravelTokenGoal() = default;
    // A copy finds its own statistic.
    KVTDealObjectiveFindTravelTokenGoal(const KVTDealObjectiveFindTravelTokenGoal& other)
        : KVTGoalKind(other) {}

    // The first find-token statistic among the goal's, found on first use.
    KVTDealObjectiveStatFindTravelTokens* tokenStat();
    void SetTokenCards(std::set<std::int32_t> cards);
    void SetTokenListeners(OnTokenCardFlipped revealed, OnTokenCardFlipped hidden);
    std::map<std::int32_t, Common::KVTCard*> GetTokenCards(const Goals::KVTIGoalGameLogic* logic);
    std::set<std::int32_t> GetFoundTokens();

private:
    KVTDealObjectiveStatFindTravelTokens* _tokenStat = nullptr;
};

}  // namespace KVT::Events::TravelSouvenir
