/*
 * Builds one card object per rank and suit entry as a child of the deck, and remembers the suits
 * and ranks used so that an identical request can be skipped. RebuildDeck destroys and recreates
 * cards, while RepurposeCardsInTheDeckToNewSuits keeps the objects and gives them new values and
 * faces. For dealing, a separate mapping lists cards not yet handed out; GetModelDeck resets it,
 * and the lookups on it remove what they return. Face, back and visibility changes run over the
 * whole deck.
 */
#include "game/base/KVTDeck.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/data/KVTDeckOrder.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"

namespace KVT::Common {

std::string KVTDeck::CardObjectName(Rank rank, Suit suit) {
    return "Card_" + Card::GetRankName(rank) + "_Of_" + Card::GetSuitName(suit);
}

// Order counts: the same suits in another order do not match. The flag keeps a deck that was never
// built from matching a request with empty lists.
bool KVTDeck::IsConfiguredFor(std::span<const Suit> suits, std::span<const Rank> ranks) const {
    return hasConfiguredSuits &&
           std::equal(suits.begin(), suits.end(), configuredSuits.begin(), configuredSuits.end()) &&
           std::equal(ranks.begin(), ranks.end(), configuredRanks.begin(), configuredRanks.end());
}

void KVTDeck::RememberConfiguration(std::span<const Suit> suits, std::span<const Rank> ranks) {
    configuredSuits.assign(suits.begin(), suits.end());
    configuredRanks.assign(ranks.begin(), ranks.end());
    hasConfiguredSuits = true;
}

// True for a deck without cards, so RebuildDeck tests the configuration as well.
bool KVTDeck::AllCardsAlive() const {
    return std::all_of(cardHandles_.begin(), cardHandles_.end(),
                       [](const Engine::Handle<KVTCard>& h) { return h.IsAlive(); });
}

// The handles tell which cards still exist, so one destroyed elsewhere is skipped. Clearing the
// configuration makes the next RebuildDeck build again.
void KVTDeck::DestroyAllCards() {
    // Cards of an earlier build would stay on the table at the deck's origin.
    for (const auto& handle : cardHandles_)
        if (KVTCard* card = handle.Get()) Engine::DestroyNow(card->GetObject());
    _myCards.clear();
    cardHandles_.clear();
    myInitializingCardMapping.clear();
    configuredSuits.clear();
    configuredRanks.clear();
    hasConfiguredSuits = false;
}

void KVTDeck::RebuildDeck(std::span<const Suit> suits, std::span<const Rank> ranks) {
    // The same configuration alone is not enough: if 1 of 52 cards has been destroyed, the whole
    // deck is built anew.
    if (IsConfiguredFor(suits, ranks) && AllCardsAlive()) return;
    DestroyAllCards();
    for (const auto& entry : Card::BuildDeckOrder(suits, ranks)) {
        if (KVTCard* card = CreateCard(entry.rank, entry.suit)) {
            // Both lists grow together, so each pointer has a handle that can tell whether its
            // card is alive.
            _myCards.push_back(card);
            cardHandles_.emplace_back(card);
        }
    }
    RememberConfiguration(suits, ranks);
}

KVTCard* KVTDeck::CreateCard(Rank rank, Suit suit) {
    Engine::Object& object = GetWorld().CreateObject(CardObjectName(rank, suit), GetObject());
    object.GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    object.GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    object.GetTransform().SetLocalScale(Engine::Vector3::One());
    KVTCard& card = object.Add<KVTCard>();
    card.Init(rank, suit);
    if (cardLoader) cardLoader->CreateCard(card, -1.0f, 1.0f);
    return &card;
}

void KVTDeck::RepurposeCardsInTheDeckToNewSuits(std::span<const Suit> suits,
                                                std::span<const Rank> ranks) {
    if (IsConfiguredFor(suits, ranks)) return;
    if (_myCards.empty()) {
        KVTLogger::LogError(
            "CRITICAL ERROR - RepurposeCardsInTheDeckToNewSuit called without any cards in the "
            "deck.");
        return;
    }
    const KVTCardFaceDefinition* face = nullptr;
    if (KVTIGameManagerBase* manager = KVTIGameManagerBase::instance()) {
        if (KVTIGameLogicBase* logic = manager->gameLogicBase()) face = logic->CurrentCardFace();
    }
    std::size_t k = 0;
    for (const auto& entry : Card::BuildDeckOrder(suits, ranks)) {
        // A deck with fewer cards than asked for keeps what it has.
        if (k >= _myCards.size()) break;
        // Entries are matched by position. With 52 cards and 40 entries the last 12 keep their old
        // values; with 104 entries the first 52 are used.
        KVTCard* card = _myCards[k++];
        card->SetRankAndSuit(entry.rank, entry.suit);
        card->GetObject().SetName(CardObjectName(entry.rank, entry.suit));
        if (cardLoader) {
            cardLoader->SetCardImage(*card, Card::KVTCardSide::Front, face, -1.0f, 1.0f);
        }
    }
    RememberConfiguration(suits, ranks);
}

// With several copies of a card, the first in deck order is returned.
KVTCard* KVTDeck::GetCard(Rank rank, Suit suit) const {
    for (KVTCard* card : _myCards) {
        if (card->rank == rank && card->suit == suit) return card;
    }
    return nullptr;
}

std::vector<KVTCard*> KVTDeck::GetModelDeck() {
    ResetInitializingCardMapping();
    // SelectModelDeck works on interface pointers, so the mapping is copied out and what remains
    // in working is copied back. The downcasts rely on the pointers put in having been KVTCards.
    std::vector<Card::KVTICard*> working(myInitializingCardMapping.begin(),
                                         myInitializingCardMapping.end());
    const auto picked = Card::SelectModelDeck(working);
    myInitializingCardMapping.clear();
    for (Card::KVTICard* left : working)
        myInitializingCardMapping.push_back(static_cast<KVTCard*>(left));
    std::vector<KVTCard*> deck;
    deck.reserve(picked.size());
    for (Card::KVTICard* c : picked) deck.push_back(static_cast<KVTCard*>(c));
    return deck;
}

// The match leaves the mapping, so with two copies a second call gives the other one and a third
// gives null.
KVTCard* KVTDeck::TakeFromMapping(Rank rank, Suit suit) {
    auto it = std::find_if(myInitializingCardMapping.begin(), myInitializingCardMapping.end(),
                           [&](const KVTCard* c) { return c->rank == rank && c->suit == suit; });
    if (it == myInitializingCardMapping.end()) return nullptr;
    KVTCard* card = *it;
    myInitializingCardMapping.erase(it);
    return card;
}

KVTCard* KVTDeck::GetCardFromInitializingCardMapping(Rank rank, Suit suit) {
    return TakeFromMapping(rank, suit);
}

// Takes the first card of the rank in mapping order, whatever its suit.
KVTCard* KVTDeck::GetCardFromInitializingCardMappingByRank(Rank rank) {
    auto it = std::find_if(myInitializingCardMapping.begin(), myInitializingCardMapping.end(),
                           [&](const KVTCard* c) { return c->rank == rank; });
    if (it == myInitializingCardMapping.end()) return nullptr;
    KVTCard* card = *it;
    myInitializingCardMapping.erase(it);
    return card;
}

KVTCard* KVTDeck::GetCardFromInitializingCardMappingWithSameSuitColor(Suit suit, Rank rank) {
    const Suit other = Card::GetSameColorOtherSuit(suit);
    // For Suit::None there is no suit to search, and the mapping is left alone.
    return other == Suit::None ? nullptr : TakeFromMapping(rank, other);
}

void KVTDeck::ChangeCardFace(const KVTCardFaceDefinition* face, float ratio, float height) {
    ChangeCardImage(face, Card::KVTCardSide::Front, ratio, height);
}

void KVTDeck::ChangeCardBack(const KVTCardBackDefinition* back, float ratio, float height) {
    ChangeCardImage(back, Card::KVTCardSide::Back, ratio, height);
}

void KVTDeck::ChangeCardImage(const KVTCardDefinition* definition, Card::KVTCardSide side,
                              float ratio, float height) {
    if (cardLoader == nullptr) return;
    for (KVTCard* card : _myCards) cardLoader->SetCardImage(*card, side, definition, ratio, height);
}

void KVTDeck::ChangeCardShadow(const KVTCardShadowDefinition* shadow, float ratio, float height) {
    // One call serves the deck; unlike faces, the shadow mesh is not set card by card.
    if (cardLoader) cardLoader->UpdateShadowMesh(shadow, ratio, height);
}

void KVTDeck::SetCardsVisiblity(bool visible) {
    for (KVTCard* card : _myCards) card->SetVisibility(visible, true);
}

void KVTDeck::ReorderCardsInHierarchy() {
    // Each card goes to the end in turn, so A, B, C finish in deck order behind their other
    // siblings.
    for (KVTCard* card : _myCards) card->GetObject().SetAsLastSibling();
}

void KVTDeck::DoUpdate(KVTTimeVals timeVals) {
    for (KVTCard* card : _myCards) card->DoUpdate(timeVals);
}

void KVTDeck::DoFirstUpdate() {
    for (KVTCard* card : _myCards) card->DoFirstUpdate();
}

void KVTDeck::AppendCardOrder(std::vector<Card::KVTCardRankSuit>& order) const {
    // Appends without clearing, so earlier entries in order stay in front.
    for (const KVTCard* card : _myCards) order.emplace_back(card->rank, card->suit);
}

// Only the lists are emptied; unlike DestroyAllCards, this destroys no card object itself.
void KVTDeck::OnDestroyed() {
    _myCards.clear();
    cardHandles_.clear();
    myInitializingCardMapping.clear();
}

}  // namespace KVT::Common
