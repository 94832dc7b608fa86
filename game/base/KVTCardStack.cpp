/*
 * Keeps an ordered list of card pointers, bottom to top, along with the link each card holds to
 * its stack. AddAlways and RemoveAlways change both, run the hooks and then refresh which cards
 * are shown; the IfValid forms ask CanAdd or CanRemove first, and a transfer is a removal followed
 * by an addition. The list holds no null and no card twice. The stack does not own its cards: its
 * end clears their links but does not destroy them.
 */
#include "game/base/KVTCardStack.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/engine_bound/KVTUtilGeometry.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTCardStackBackground.h"
#include "game/base/KVTRectUtil.h"
#include "game/base/KVTTouchCardGroup.h"

namespace KVT::Common {

KVTCardStack::~KVTCardStack() = default;

namespace {

// The table is indexed by the enum's value, so its order and the bound of 10 must follow
// StackType. A value outside the range is written as its number, for example 11 as "11".
std::string TypeName(KVTCardStack::StackType type) {
    static constexpr const char* kNames[] = {"DEFAULT",    "TABLEAU",  "WASTE",      "STOCK",
                                             "FOUNDATION", "PASSING",  "HAND",       "TRICK",
                                             "COLLECTED",  "WILDCARD", "EXTRA_CARDS"};
    const auto i = static_cast<std::int32_t>(type);
    return (i >= 0 && i <= 10) ? kNames[i] : std::to_string(i);
}

}  // namespace

std::string KVTCardStack::ToString() const {
    std::string text = Format("[KVTCardStack: type={0}, stackIndex={1}, count={2}]", TypeName(type),
                              stackIndex, Count());
    for (int i = 0; i < Count(); ++i) text += Format("\n  {0}: {1}", i, _cards[i]->ToString());
    return text;
}

bool KVTCardStack::CanAdd(const KVTCard& card) const {
    return GetCardIndex(card) < 0;
}

// Null entries are skipped and an empty group passes, whereas CanRemove fails a group that has a
// null entry.
bool KVTCardStack::CanAdd(const KVTTouchCardGroup& group) const {
    return std::none_of(group.cards.begin(), group.cards.end(),
                        [&](const KVTCard* c) { return c && GetCardIndex(*c) >= 0; });
}

bool KVTCardStack::CanRemove(const KVTCard& card) const {
    return GetCardIndex(card) >= 0;
}

bool KVTCardStack::CanRemove(const KVTTouchCardGroup& group) const {
    return std::all_of(group.cards.begin(), group.cards.end(),
                       [&](const KVTCard* c) { return c && GetCardIndex(*c) >= 0; });
}

bool KVTCardStack::AddAlways(KVTCard* card, bool handleVisibility) {
    if (card == nullptr) return false;
    if (GetCardIndex(*card) >= 0) {
        HandleCardAdded(*card, false);
        return false;
    }
    _cards.push_back(card);
    // List and link are both set before the hook, so an override already sees the card as held
    // here.
    card->myStack_ = this;
    HandleCardAdded(*card, true);
    if (handleVisibility) SetMaxCardsVisible();
    return true;
}

void KVTCardStack::InsertCardAt(KVTCard& card, int index) {
    if (GetCardIndex(card) >= 0) return;
    const int at = std::clamp(index, 0, Count());
    _cards.insert(_cards.begin() + at, &card);
    card.myStack_ = this;
}

void KVTCardStack::WithCardPassingAt(KVTCard& card, int index,
                                     const std::function<void()>& action) {
    // A card already held stays where it is: the action sees the order unchanged and nothing is
    // erased afterwards.
    if (GetCardIndex(card) >= 0) {
        if (action) action();
        return;
    }
    const int at = std::clamp(index, 0, Count());
    _cards.insert(_cards.begin() + at, &card);
    if (action) action();
    // Erased by address, not by position, so the card is found even if the action shifted the
    // order.
    std::erase(_cards, &card);
}

bool KVTCardStack::ReorderCards(const std::vector<KVTCard*>& order) {
    // The size test must come first: this form of is_permutation takes no end for the second range
    // and would read past _cards if order were longer.
    if (order.size() != _cards.size() ||
        !std::is_permutation(order.begin(), order.end(), _cards.begin()))
        return false;
    _cards = order;
    return true;
}

bool KVTCardStack::AddAlwaysKeepingCardStack(KVTCard* card, bool handleVisibility) {
    if (card == nullptr) return false;
    // Saved first because AddAlways points a newly added card at this stack. During the hooks the
    // card links here, and its former link returns only afterwards.
    const Engine::Handle<KVTCardStack> own = card->myStack_;
    const bool added = AddAlways(card, handleVisibility);
    card->myStack_ = own;
    return added;
}

bool KVTCardStack::AddAlways(const KVTTouchCardGroup& group) {
    bool all = true;
    // The call stands left of && so that one failed card does not stop the later ones from being
    // added.
    for (KVTCard* card : group.cards) all = AddAlways(card, true) && all;
    return all;
}

bool KVTCardStack::RemoveAlways(KVTCard* card, bool handleVisibility) {
    if (card == nullptr) return false;
    auto it = std::find(_cards.begin(), _cards.end(), card);
    const bool didRemove = it != _cards.end();
    if (didRemove) _cards.erase(it);
    // Only a link to this stack is cleared. A card shown here while belonging to another stack, as
    // after AddAlwaysKeepingCardStack, keeps its own.
    if (card->myStack.Get() == this) card->myStack_.Reset();
    HandleCardRemoved(*card, didRemove);
    if (handleVisibility) SetMaxCardsVisible();
    return didRemove;
}

bool KVTCardStack::RemoveAlways(const KVTTouchCardGroup& group) {
    bool all = true;
    for (KVTCard* card : group.cards) all = RemoveAlways(card, true) && all;
    return all;
}

bool KVTCardStack::AddIfValid(KVTCard* card) {
    return card != nullptr && CanAdd(*card) && AddAlways(card, true);
}

bool KVTCardStack::AddIfValid(const KVTTouchCardGroup& group) {
    return CanAdd(group) && AddAlways(group);
}

bool KVTCardStack::RemoveIfValid(KVTCard* card) {
    return card != nullptr && CanRemove(*card) && RemoveAlways(card, true);
}

bool KVTCardStack::RemoveIfValid(const KVTTouchCardGroup& group) {
    return CanRemove(group) && RemoveAlways(group);
}

// Goes through RemoveAlways so that links and hooks are handled for each card. An override of
// RemoveAlways must really take the card out, or this loop would not end.
void KVTCardStack::RemoveAllCards() {
    while (!_cards.empty()) RemoveAlways(_cards.back(), true);
}

Engine::Vector3 KVTCardStack::GetPositionForCardIndex(int) const {
    return GetTransform().LocalPosition();
}

// A card not held gives index -1, which an override of GetPositionForCardIndex therefore has to
// accept.
Engine::Vector3 KVTCardStack::GetPositionForCard(const KVTCard& card) const {
    return GetPositionForCardIndex(GetCardIndex(card));
}

Engine::Rect KVTCardStack::GetHitRect() {
    if (_cards.empty()) {
        const Engine::Vector3 p = GetTransform().Position();
        return Engine::Rect(p.x, p.y, 0.0f, 0.0f);
    }
    // Seeded with a real card's area, since growing a zero rectangle would pull the origin into
    // the result.
    Engine::Rect rect = _cards.front()->GetHitRect();
    for (std::size_t i = 1; i < _cards.size(); ++i) {
        KVTUtil::ExpandRectToContainRect(rect, _cards[i]->GetHitRect());
    }
    return rect;
}

void KVTCardStack::SetMaxCardsVisible() {
    if (!ControlCardVisibility()) return;
    const std::int64_t m = MaxCardShadowStackCount();
    const std::int64_t n = Count();
    // With n = 5 and m = 2 the limit is 2, so indices 3 and 4 are shown and 0 to 2 are hidden; m =
    // 0 hides them all.
    for (std::int64_t i = 0; i < n; ++i) {
        // The top m cards: i > n - m - 1 (in 64 bits, so a large m cannot wrap).
        _cards[static_cast<std::size_t>(i)]->SetVisibility(i > n - m - 1, true);
    }
}

KVTCard* KVTCardStack::GetTopCard() const {
    return _cards.empty() ? nullptr : _cards.back();
}

KVTCard* KVTCardStack::GetCardFromTop(int depth) const {
    return (depth >= 0 && depth < Count()) ? _cards[static_cast<std::size_t>(Count() - 1 - depth)]
                                           : nullptr;
}

KVTCard* KVTCardStack::GetBottomCard() const {
    return _cards.empty() ? nullptr : _cards.front();
}

KVTCard* KVTCardStack::Item(int index) const {
    return (index >= 0 && index < Count()) ? _cards[static_cast<std::size_t>(index)] : nullptr;
}

// Compares addresses, so two cards of equal rank and suit remain distinct.
int KVTCardStack::GetCardIndex(const KVTCard& card) const {
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        if (_cards[i] == &card) return static_cast<int>(i);
    }
    return -1;
}

KVTCardStackBackground& KVTCardStack::background() {
    if (KVTCardStackBackground* existing = _background.Get()) return *existing;
    Engine::Object& object = GetWorld().CreateObject("Background", GetObject());
    object.GetTransform().SetLocalScale(Engine::Vector3::One());
    object.GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    KVTCardStackBackground& bg = object.Add<KVTCardStackBackground>();
    _background = &bg;
    return bg;
}

void KVTCardStack::SetBackground(std::shared_ptr<Engine::Material> material, Engine::Vector2 size,
                                 Engine::Rect uvRect) {
    background().SetBackground(std::move(material), size, uvRect);
}

KVTCard* KVTCardStack::TransferTopCardAlways(KVTCardStack& from, KVTCardStack& to) {
    KVTCard* card = from.GetTopCard();
    if (card != nullptr) {
        from.RemoveAlways(card, true);
        to.AddAlways(card, true);
    }
    return card;
}

void KVTCardStack::TransferAllCardsAlways(KVTCardStack& from, KVTCardStack& recipient) {
    // Counted once up front, so the loop ends even when both arguments are the same stack. Cards
    // A, B, C from bottom to top arrive as C, B, A.
    const int count = from.Count();
    for (int i = 0; i < count; ++i) TransferTopCardAlways(from, recipient);
}

void KVTCardStack::OnDestroyed() {
    // Cards that outlive their stack hold no link to it.
    for (KVTCard* card : _cards) {
        if (card->myStack.Get() == this) card->myStack_.Reset();
    }
    _cards.clear();
}

}  // namespace KVT::Common
