#pragma once
// The cards that one touch moves together, bottom card first (in stack order),
// with the offset of each from the touch point once a drag starts.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace KVT::Common {

class KVTCard;
class KVTCardStack;

class KVTTouchCardGroup {
public:
    KVTTouchCardGroup() = default;
    explicit KVTTouchCardGroup(KVTCard* card) {
        if (card) cards.push_back(card);
    }
    template <typename Range>
    explicit KVTTouchCardGroup(const Range& range) {
        for (KVTCard* c : range) cards.push_back(c);
    }

    // The stack of the first card; none for an empty group.
    KVTCardStack* sourceStack() const;
    KVTCard* operator[](int index) const {
        return index >= 0 && index < static_cast<int>(cards.size())
                   ? cards[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    KVTCard* GetTopCard() const { return cards.empty() ? nullptr : cards.back(); }
    KVTCard* GetBottomCard() const { return cards.empty() ? nullptr : cards.front(); }
    int Count() const { return static_cast<int>(cards.size()); }
    bool Contains(const KVTCard* card) const;
    // The smallest rectangle around every card's hit area; zero when empty.
    Engine::Rect GetHitRect() const;
    // "KVTTouchCardGroup, cards = " then each card's text and a blank.
    std::string ToString() const;

    std::vector<KVTCard*> cards;
    std::vector<Engine::Vector3> dragPositions;
};

}  // namespace KVT::Common
