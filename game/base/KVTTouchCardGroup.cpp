/*
 * Answers questions about a group of touched cards: its source stack, its members, its joint hit
 * area and its text form.
 */
#include "game/base/KVTTouchCardGroup.h"

#include <algorithm>

#include "foundations/engine_bound/KVTUtilGeometry.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTRectUtil.h"

namespace KVT::Common {

KVTCardStack* KVTTouchCardGroup::sourceStack() const {
    // The first card speaks for the whole group, which is expected to come from one stack.
    return cards.empty() || cards.front() == nullptr ? nullptr : cards.front()->myStack.Get();
}

bool KVTTouchCardGroup::Contains(const KVTCard* card) const {
    // Compares pointers, so another card of equal rank and suit does not count.
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

Engine::Rect KVTTouchCardGroup::GetHitRect() const {
    Engine::Rect rect;
    // The first real card sets the rectangle; growing from the default one would pull its position
    // into the result. Null entries are skipped.
    bool first = true;
    for (KVTCard* card : cards) {
        if (card == nullptr) continue;
        const Engine::Rect r = card->GetHitRect();
        if (first) {
            rect = r;
        } else {
            KVTUtil::ExpandRectToContainRect(rect, r);
        }
        first = false;
    }
    return rect;
}

std::string KVTTouchCardGroup::ToString() const {
    std::string text = "KVTTouchCardGroup, cards = ";
    for (const KVTCard* card : cards) {
        if (card) text += card->ToString() + " ";
    }
    return text;
}

}  // namespace KVT::Common
