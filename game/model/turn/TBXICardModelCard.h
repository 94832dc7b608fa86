#pragma once
// What the card layer of the turn model asks of a game's card and card list.
// They are compile-time contracts: cards stay small values with no virtual
// table, and the card layer only passes lists on to the game's own hooks.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace TBX::Model {

// A card with read-only integer Suit and Rank.
template <typename TCard>
concept TBXICardModelCard = requires(const TCard& card) {
    { card.Suit() } -> std::convertible_to<std::int32_t>;
    { card.Rank() } -> std::convertible_to<std::int32_t>;
};

// An indexable, countable list of cards; GetAtIndex gives the card at an
// index, or nothing outside the list.
template <typename TList>
concept TBXICardModelCardList = std::default_initializable<TList> && std::copyable<TList> &&
    requires(const TList& list, int index) {
    { list.size() } -> std::convertible_to<std::size_t>;
    {list.GetAtIndex(index)};
    requires TBXICardModelCard<std::remove_cvref_t<decltype(*list.GetAtIndex(index))>>;
};

}  // namespace TBX::Model
