#pragma once
// A player's hand: a model stack that also knows its best arrangement into
// melds and deadwood, and that may carry the player's own arrangement (the
// sorting override). A change of the cards only marks the arrangement stale;
// the meld finder runs when the melds or the deadwood are next read, so the
// arrangements of hands that change again before anyone looks (a discard
// followed by the next draw, the replay inside a model copy) are never
// worked out. The answer is the one the finder gives for the hand at the
// time of the change: whatever would change it without a new change of the
// cards works the stale arrangement out first.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/model/rummy/RummyModelStack.h"
#include "game/model/rummy/RummyModelStackHandSortingOverride.h"

namespace Rummy::Model {

class RummyModelStackHand : public RummyModelStack {
public:
    explicit RummyModelStackHand(std::int32_t argId) : RummyModelStack(argId) {}

    // The cards in the player's order when that order holds as many cards as
    // the hand, else the hand's own order.
    const RummyCardList& orderedCards() const;

    const std::optional<RummyModelStackHandSortingOverride>& sortingOverride() const {
        return sortingOverride_;
    }
    void sortingOverride(std::optional<RummyModelStackHandSortingOverride> value) {
        Refresh();
        sortingOverride_ = std::move(value);
    }
    bool sortingOverrideEnabled() const { return sortingOverride_.has_value(); }
    bool automaticallyMakeMeldsEnabled() const {
        return sortingOverride_ && sortingOverride_->automaticallyMakeMelds;
    }
    bool automaticallyUseJokersEnabled() const {
        return sortingOverride_ && sortingOverride_->automaticallyUseJokers;
    }

    // Cards less deadwood (all cards until the deadwood is known).
    int numCardsInMelds() const;
    // The deadwood's score values with a joker counting 15, or without the
    // jokers; 0 until the deadwood is known.
    std::int32_t deadwoodValueWithJokerPenalty() const;
    std::int32_t deadwoodValueIgnoreJokers() const;

    // With an override the player's order follows: an added card goes to its
    // end, a removed card leaves it.
    void AddCard(const std::optional<RummyCard>& card, bool preventCalculations) override;
    void AddCards(const RummyCardList& cards, bool preventCalculations) override;
    void RemoveCard(const RummyCard& card, bool preventCalculations) override;
    void RemoveCards(const RummyCardList& cards, bool preventCalculations) override;
    void Recalculate(std::span<const RummyCard> cards, bool didAddCard) override;

    // Finds melds and deadwood again now: over all cards freely without an
    // override; with one, over the player's order, regrouped freely only when
    // useAutoSort is asked and meld-making is switched on (jokers then as
    // the override allows), else melding neighbours only. A change of the
    // cards asks for the same without useAutoSort, when next read.
    bool RecalculateMelds(bool useAutoSort);

    // Enabling starts an override from the hand's current order with both
    // switches off; disabling drops it without recalculating.
    void SetSortingOverrideEnabled(bool enabled, bool suppressRecalculate);
    void SetSortingOverrideMakeMelds(bool makeMeldsEnabled, bool suppressRecalculate);
    void SetSortingOverrideUseJokers(bool useJokersEnabled, bool suppressRecalculate);
    // With an override: back to the hand's own order, both switches off.
    void ClearSortingOverride();
    // Takes the player's order when it holds exactly the hand's cards, each
    // once; anything else is logged and refused, and the override goes back
    // to the hand's own order.
    bool UpdateOrderOfCardsInHand(const RummyCardList& newlyOrderedHand);
    // The override's order, or nothing without an override.
    const RummyCardList* TryGetOrderedHand() const {
        return sortingOverride_ ? &sortingOverride_->orderedHand : nullptr;
    }

    // Index of the first meld holding the card; -1 when none or not known.
    int GetMeldIndexForCard(const RummyCard& card) const;
    bool IsCardInAMeld(const RummyCard& card) const { return GetMeldIndexForCard(card) != -1; }

    // The saved-order text ("As0Th13t0"); without an override the hand's
    // cards with their decks, separated by spaces.
    std::string GetOrderedHandString() const;
    // The order text with an override, else "melds : deadwood".
    std::string ToString() const;

    // As found by the meld finder for the hand's cards; absent until the
    // first recalculation.
    const std::optional<std::vector<RummyCardList>>& melds() const {
        Refresh();
        return melds_;
    }
    const std::optional<RummyCardList>& deadwood() const {
        Refresh();
        return deadwood_;
    }
    // Takes an arrangement as it stands (a model copy keeps the original's).
    void SetArrangement(std::optional<std::vector<RummyCardList>> found,
                        std::optional<RummyCardList> left);
    // Raised and reset by the draw phase, read by the deck-search bot.
    std::int32_t unluckyDrawsTracker = 0;

    // Analysis tables that no operation reads or writes.
    std::map<std::int32_t, std::int32_t> runsDictionary;
    std::map<std::int32_t, std::int32_t> setsDictionary;
    std::map<std::int32_t, std::int32_t> meldsWithRankDictionary;
    std::map<std::int32_t, std::int32_t> meldsWithSuitDictionary;
    std::map<std::int32_t, std::map<std::int32_t, std::int32_t>> cardOccurrenceDictionary;
    std::int32_t totalMeldsMade = 0;
    std::vector<std::int32_t> meldSizes;

private:
    // Works out a stale arrangement.
    void Refresh() const {
        if (arrangementStale_) FindArrangement(false);
    }
    void FindArrangement(bool useAutoSort) const;

    std::optional<RummyModelStackHandSortingOverride> sortingOverride_;
    mutable std::optional<std::vector<RummyCardList>> melds_;
    mutable std::optional<RummyCardList> deadwood_;
    mutable bool arrangementStale_ = false;
};

}  // namespace Rummy::Model
