#pragma once
// One pile of cards on the table (stock, discard pile, hand, meld): keeps its
// cards in order (index 0 at the bottom), says which cards may enter or leave,
// moves cards in and out with or without those checks, tells where each card
// rests, and reports the area the pile covers. Games derive their piles and
// override the rules, the resting places and the hooks after a card enters or
// leaves. The playfield creates the stacks and gives each its index.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Material;
}

namespace KVT::Common {

class KVTCard;
class KVTCardStackBackground;
class KVTTouchCardGroup;

class KVTCardStack : public Engine::Component {
public:
    enum class StackType : std::int32_t {
        DEFAULT = 0,
        TABLEAU = 1,
        WASTE = 2,
        STOCK = 3,
        FOUNDATION = 4,
        PASSING = 5,
        HAND = 6,
        TRICK = 7,
        COLLECTED = 8,
        WILDCARD = 9,
        EXTRA_CARDS = 10,
    };

    ~KVTCardStack() override;

    // "[KVTCardStack: type=.., stackIndex=.., count=..]" and one line per card.
    virtual std::string ToString() const;
    // How many top cards are shown with their shadows.
    virtual int MaxCardShadowStackCount() const { return std::numeric_limits<std::int32_t>::max(); }
    virtual bool ControlCardVisibility() const { return true; }

    // The stack does not hold the card (none of the group's cards).
    virtual bool CanAdd(const KVTCard& card) const;
    virtual bool CanAdd(const KVTTouchCardGroup& group) const;
    // The stack holds the card (every card of the group).
    virtual bool CanRemove(const KVTCard& card) const;
    virtual bool CanRemove(const KVTTouchCardGroup& group) const;
    // Puts the card on top and makes this its stack; false for none or a card
    // already held. Does not take the card out of another stack.
    virtual bool AddAlways(KVTCard* card, bool handleVisibility);
    virtual bool AddAlways(const KVTTouchCardGroup& group);
    // AddAlways for a stack that only shows the card for a while (a winning
    // sequence's temporary pile): the card keeps the stack it had.
    bool AddAlwaysKeepingCardStack(KVTCard* card, bool handleVisibility);
    // Takes the card out; false when it was not held (the hooks still run).
    virtual bool RemoveAlways(KVTCard* card, bool handleVisibility);
    virtual bool RemoveAlways(const KVTTouchCardGroup& group);
    virtual bool AddIfValid(KVTCard* card);
    virtual bool AddIfValid(const KVTTouchCardGroup& group);
    virtual bool RemoveIfValid(KVTCard* card);
    virtual bool RemoveIfValid(const KVTTouchCardGroup& group);
    // The cards leave top first.
    virtual void RemoveAllCards();
    virtual void HandleCardAdded(KVTCard& /*card*/) {}
    virtual void HandleCardRemoved(KVTCard& /*card*/) {}
    virtual void HandleCardAdded(KVTCard& card, bool didAdd) {
        if (didAdd) HandleCardAdded(card);
    }
    virtual void HandleCardRemoved(KVTCard& card, bool /*didRemove*/) { HandleCardRemoved(card); }
    // The resting local position of the card at that index; the stack's own
    // local position in the base.
    virtual Engine::Vector3 GetPositionForCardIndex(int index) const;
    // The bottom card's hit area grown over every other card's; a zero-size
    // rectangle at the stack's world position when empty.
    virtual Engine::Rect GetHitRect();
    // Shows the top MaxCardShadowStackCount cards with their shadows and hides
    // the rest (when the stack controls its cards' visibility).
    virtual void SetMaxCardsVisible();

    KVTCard* GetTopCard() const;
    // 0 is the top card; none when depth is not below the count.
    KVTCard* GetCardFromTop(int depth) const;
    KVTCard* GetBottomCard() const;
    KVTCard* Item(int index) const;
    KVTCard* operator[](int index) const { return Item(index); }
    bool IsEmpty() const { return _cards.empty(); }
    int Count() const { return static_cast<int>(_cards.size()); }
    int GetCardIndex(const KVTCard& card) const;
    Engine::Vector3 GetPositionForCard(const KVTCard& card) const;
    const std::vector<KVTCard*>& cards() const { return _cards; }

    // The card-spot image under the stack, made on first use.
    KVTCardStackBackground& background();
    void SetBackground(std::shared_ptr<Engine::Material> material, Engine::Vector2 size,
                       Engine::Rect uvRect);

    // Moves the top card of one stack onto another; returns it (or none).
    static KVTCard* TransferTopCardAlways(KVTCardStack& from, KVTCardStack& to);
    // Moves every card, one by one from the top: they arrive in reverse order.
    static void TransferAllCardsAlways(KVTCardStack& from, KVTCardStack& recipient);

    StackType type = StackType::DEFAULT;
    int stackIndex = 0;

protected:
    void OnDestroyed() override;
    // For stacks that keep their own order (hands, melds): puts a card not
    // yet held at the index (clamped) and makes this its stack; no hooks run.
    void InsertCardAt(KVTCard& card, int index);
    // Replaces the order by a permutation of the same cards; false (and no
    // change) for anything else.
    bool ReorderCards(const std::vector<KVTCard*>& order);
    // A look at the order with a card that is only passing over the stack:
    // the card (not yet held) stands at the index (clamped) while the action
    // runs, then leaves again; its own stack stays its stack, no hooks run.
    void WithCardPassingAt(KVTCard& card, int index, const std::function<void()>& action);

private:
    std::vector<KVTCard*> _cards;
    Engine::Handle<KVTCardStackBackground> _background;
};

}  // namespace KVT::Common
