#pragma once
// A scripted deal as a data asset: the hands, the up-card and the first cards
// of the stock in friendly card codes ("AS KH 2T"), rules overrides, the three
// rival bots, and per-seat queues of cards that the deck-search step and the
// bots' discards use first. The leagues introduction plays them as its
// first games.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "competition/leagues/TBXDealScriptableObject.h"
#include "game/bots/data/RummyBotDefinition.h"
#include "game/bots/data/RummyBotParametersObject.h"
#include "game/model/rummy/RummyCard.h"
#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyCardRankSuit.h"
#include "game/model/rummy/RummyModelRules.h"

namespace Rummy::Controller {

class RummyDealScriptableObject : public TBX::Leagues::TBXDealScriptableObject {
public:
    using CodeShuffle = std::function<void(std::vector<std::string>&)>;

    std::int32_t GetDealer() const { return dealerIndex; }
    // The order built with the model's default rules (logged: real games use
    // their own rules).
    std::string GetEncodedStringForDeal() const override {
        return GetEncodedStringForDeal(CodeShuffle{});
    }
    std::string GetEncodedStringForDeal(const CodeShuffle& shuffle) const;
    std::string GetEncodedStringForDealWithRules(const Model::RummyModelRules& currentRules,
                                                 const CodeShuffle& shuffle = {}) const;
    Model::RummyModelRules GenerateOverriddenRules(
        const Model::RummyModelRules& currentRules) const;
    // The friendly order text with the model's default rules, and with the
    // given rules.
    std::string GetDealOrder(const CodeShuffle& shuffle = {}) const;
    std::string GetDealOrderWithRules(const Model::RummyModelRules& rules,
                                      const CodeShuffle& shuffle = {}) const;

    std::vector<Model::RummyCardRankSuit> GetScriptedSearchQueueForPlayer(int seat) const;
    std::vector<Model::RummyCardRankSuit> GetScriptedDiscardQueueForPlayer(int seat) const;
    bool DoesPlayerUseTheDiscardQueueFirst(int seat) const;
    // The first queue entry that the options hold as a deck-0 card; the card
    // from the options.
    std::optional<Model::RummyCard> IsAnyCardInSearchQueueForPlayer(
        int seat, const Model::RummyCardList& options) const;
    std::optional<Model::RummyCard> IsAnyCardInDiscardQueueForPlayer(
        int seat, const Model::RummyCardList& options) const;
    static Model::RummyCardRankSuit GetCardFromFriendlyRankSuit(std::string_view text);
    // The three rivals in seat order (an entry may be none), gathered at the
    // first call and kept.
    std::vector<std::shared_ptr<const TBX::Bots::TBXIBotDefinition>> GetOrderedBotDefinitions()
        const override;
    static std::vector<std::string> SplitString(std::string_view text);

    std::int32_t numberOfJokersPerDeck = -1;
    std::int32_t numberOfDecks = -1;
    std::int32_t startingCards = -1;
    std::int32_t numberOfPlayers = -1;
    bool restrictLayoffsUntilPlayedOneMeld = false;
    bool forceSortBySuit = false;
    std::int32_t dealerIndex = -1;
    std::string playerHand;
    std::string playerOneSearchQueue;
    std::shared_ptr<const Bots::RummyBotParametersObject> overrideHints;
    std::string rivalOneBotHand, rivalOneDiscardQueue, rivalOneSearchQueue;
    bool rivalOneDiscardsQueueFirst = false;
    std::shared_ptr<const Bots::RummyBotDefinition> rivalOneDefinition;
    std::string rivalTwoBotHand, rivalTwoDiscardQueue, rivalTwoSearchQueue;
    bool rivalTwoDiscardsQueueFirst = false;
    std::shared_ptr<const Bots::RummyBotDefinition> rivalTwoDefinition;
    std::string rivalThreeBotHand, rivalThreeDiscardQueue, rivalThreeSearchQueue;
    bool rivalThreeDiscardsQueueFirst = false;
    std::shared_ptr<const Bots::RummyBotDefinition> rivalThreeDefinition;
    std::string upCard;
    std::string drawQueue;
    std::string debugName, debugDescription;
    std::int32_t debugNumCardsToSkip = 0;
    // The rivals as GetOrderedBotDefinitions gathered them; none before.
    mutable std::optional<std::vector<std::shared_ptr<const TBX::Bots::TBXIBotDefinition>>>
        orderedBotDefinitions;

private:
    std::vector<Model::RummyCardRankSuit> QueueOf(std::string_view text) const;
    static std::optional<Model::RummyCard> FirstQueued(
        const std::vector<Model::RummyCardRankSuit>& queue, const Model::RummyCardList& options);
};

// The list assets of scripted deals (starting deals, test tools).
struct TBXScriptedDealList {
    std::vector<std::shared_ptr<RummyDealScriptableObject>> dealList;
};
struct RummyDebugDealList {
    std::vector<std::shared_ptr<RummyDealScriptableObject>> dealList;
};

}  // namespace Rummy::Controller
