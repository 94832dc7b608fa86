#pragma once
// The class of goals-screen card a dynamic event is shown with: a card
// template of that class, or of any class derived from it, shows the event.
// Empty for an event without a card.
#include <type_traits>

namespace TBX::DynamicEvent {

class TBXSpecialGoalsEventUICard;

class TBXSpecialGoalsEventCardType {
public:
    TBXSpecialGoalsEventCardType() = default;

    // Card must be complete where this is used (the test is a dynamic cast).
    template <typename Card>
    static TBXSpecialGoalsEventCardType Of() {
        return TBXSpecialGoalsEventCardType(&IsA<Card>);
    }

    bool IsEmpty() const { return isA_ == nullptr; }
    // The card is of this class or of a class derived from it.
    bool Includes(const TBXSpecialGoalsEventUICard& card) const { return isA_ && isA_(card); }

private:
    using Test = bool (*)(const TBXSpecialGoalsEventUICard&);
    explicit TBXSpecialGoalsEventCardType(Test test) : isA_(test) {}
    template <typename Card>
    static bool IsA(const TBXSpecialGoalsEventUICard& card) {
        static_assert(std::is_base_of_v<TBXSpecialGoalsEventUICard, Card>,
                      "a goals-screen event card class");
        if constexpr (std::is_same_v<Card, TBXSpecialGoalsEventUICard>)
            return true;  // every card is one
        else
            return dynamic_cast<const Card*>(&card) != nullptr;
    }

    Test isA_ = nullptr;
};

}  // namespace TBX::DynamicEvent
