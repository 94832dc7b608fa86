#pragma once
// The scene component that creates and owns every card of the table, in a
// fixed creation order (suit by suit, each ace to king), and changes their art
// when the player changes card face, back or shadow. The deal reads its cards
// through KVTIDeck; the playfield gives it its card loader and builds it.
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/core/KVTIUpdatable.h"
#include "game/base/KVTCard.h"
#include "game/base/data/KVTDeckOrder.h"
#include "game/base/data/KVTIDeck.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common {

class KVTCardLoader;

class KVTDeck : public Engine::Component,
                public virtual KVTIUpdatable,
                public KVTISaveable,
                public Card::KVTIDeck {
public:
    using Rank = KVTCard::Rank;
    using Suit = KVTCard::Suit;
    static constexpr int NUM_CARDS_IN_STANDARD_DECK = 52;

    void Init(KVTCardLoader* loader) { cardLoader = loader; }
    // With every rank, ace to king.
    void RebuildDeck(std::span<const Suit> suits) { RebuildDeck(suits, KVTCard::allRanks); }
    // Nothing when the deck was last built or re-suited for the same suits and
    // ranks and all its cards are alive. Otherwise one new card per suit and
    // rank, suit by suit; the cards of the earlier build are destroyed.
    virtual void RebuildDeck(std::span<const Suit> suits, std::span<const Rank> ranks);
    // Destroys every card object now and forgets the suits built for, so the
    // next RebuildDeck always builds.
    void DestroyAllCards();
    // A new card object "Card_{rank}_Of_{suit}" under the deck, built by the
    // card loader without art.
    virtual KVTCard* CreateCard(Rank rank, Suit suit);
    // Gives the existing cards, in order, the new suits and ranks with their
    // names and front art. Nothing for the suits last used; logged and nothing
    // for an empty deck.
    void RepurposeCardsInTheDeckToNewSuits(std::span<const Suit> suits,
                                           std::span<const Rank> ranks = KVTCard::allRanks);

    KVTCard* GetCard(Rank rank, Suit suit) const;
    KVTCard* GetCard(int rank, int suit) const {
        return GetCard(static_cast<Rank>(rank), static_cast<Suit>(suit));
    }
    static int GetCardIndexForStandardDeck(Rank rank, Suit suit) {
        return Card::GetCardIndexForStandardDeck(rank, suit);
    }
    // The 52 cards ace to king of spades, diamonds, clubs, hearts, each taken
    // once from a fresh working copy (same colour, then any suit, as fallback;
    // a missing rank is logged and left null).
    std::vector<KVTCard*> GetModelDeck();
    void ResetInitializingCardMapping() { myInitializingCardMapping = _myCards; }
    KVTCard* GetCardFromInitializingCardMapping(Rank rank, Suit suit);
    KVTCard* GetCardFromInitializingCardMappingByRank(Rank rank);
    KVTCard* GetCardFromInitializingCardMappingWithSameSuitColor(Suit suit, Rank rank);

    void ChangeCardFace(const KVTCardFaceDefinition* face, float widthHeightRatio, float height);
    void ChangeCardBack(const KVTCardBackDefinition* back, float widthHeightRatio, float height);
    void ChangeCardImage(const KVTCardDefinition* definition, Card::KVTCardSide side,
                         float widthHeightRatio, float height);
    void ChangeCardShadow(const KVTCardShadowDefinition* shadow, float widthHeightRatio,
                          float height);
    void SetCardsVisiblity(bool visible);
    // Scene order becomes deck order.
    void ReorderCardsInHierarchy();

    void DoUpdate(KVTTimeVals timeVals) override;
    void DoFirstUpdate() override;
    // A deck has no saved state.
    void SaveMyData(KVTIStorageWriter&) override {}
    void LoadMyData(KVTIStorageReader&) override {}

    // KVTIDeck
    void AppendCardOrder(std::vector<Card::KVTCardRankSuit>& order) const override;
    Card::KVTICard* FindCard(Rank rank, Suit suit) const override { return GetCard(rank, suit); }

    const std::vector<KVTCard*>& myCards() const { return _myCards; }
    KVTCardLoader* loader() const { return cardLoader; }

    static std::string CardObjectName(Rank rank, Suit suit);

protected:
    void OnDestroyed() override;

private:
    KVTCard* TakeFromMapping(Rank rank, Suit suit);
    bool IsConfiguredFor(std::span<const Suit> suits, std::span<const Rank> ranks) const;
    void RememberConfiguration(std::span<const Suit> suits, std::span<const Rank> ranks);
    bool AllCardsAlive() const;

    KVTCardLoader* cardLoader = nullptr;
    std::vector<KVTCard*> _myCards;
    // The same cards as handles: a card destroyed behind the deck's back is
    // noticed (the next build replaces it) instead of read.
    std::vector<Engine::Handle<KVTCard>> cardHandles_;
    std::vector<KVTCard*> myInitializingCardMapping;
    // A copy of the suits and ranks last built or re-suited for; the caller's
    // array may be a temporary whose address is reused.
    std::vector<Suit> configuredSuits;
    std::vector<Rank> configuredRanks;
    bool hasConfiguredSuits = false;
};

}  // namespace KVT::Common
