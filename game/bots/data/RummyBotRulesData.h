#pragma once
// The rule table of a rule-table bot: switches that fire with a likelihood
// and numeric limits, grouped by the decision they steer. Tables come from
// the parameter assets and are only read at run time; the deal filters use
// the same two switch kinds.
#include <cstdint>

namespace KVT::Common {
class KVTRandom;
}

namespace Rummy::Bots {

class RummyBotRulesData {
public:
    // A switch: off never fires; on with a likelihood outside 1..99 always
    // fires without drawing; otherwise one draw r in 0..99 fires when
    // r <= likelihood (so 30 fires on 31 of the 100 values).
    struct Toggle {
        bool enabled = false;
        std::int32_t likelihood = 0;

        // Without a generator where one is needed, logs an error and fires.
        bool HasAbility(KVT::Common::KVTRandom* random) const;
        bool operator==(const Toggle&) const = default;
    };

    // A limit: off never restricts; on restricts when the use site's
    // comparison holds for the value.
    struct Restriction {
        bool enabled = false;
        std::int32_t value = 0;

        template <typename Comparison>
        bool DoesRestrict(Comparison&& comparison) const {
            return enabled && comparison(value);
        }
        bool operator==(const Restriction&) const = default;
    };

    struct DeckSearchRules {
        Toggle allowDeckSearch;
        Restriction cumulativeChancePerDraw;
        bool operator==(const DeckSearchRules&) const = default;
    };

    struct DrawRules {
        Toggle mustIncreaseMeldedCards;
        Toggle mustIncreaseNumOfMelds;
        Toggle allowEqualSwapOfMelds;
        Toggle predictsNextDiscard;
        Toggle connectCards;
        Restriction connectCardsDiscardStackMax;
        Restriction connectCardsDeadwoodMin;
        Restriction connectCardsRankMax;
        Restriction connectCardsMeldedCardsMin;
        Toggle alwaysDrawJokers;
        bool operator==(const DrawRules&) const = default;
    };

    struct DiscardRules {
        Toggle avoidPotentialMeldOpponent;
        Restriction avoidPotentialDeadwoodDiffMax;
        Restriction avoidPotentialDiscardStackMax;
        Toggle dontMeldOpponent;
        Toggle dontLayoffOpponent;
        Toggle onlyDeadwood;
        Toggle isolatedDuplicates;
        Toggle isolatedCards;
        Restriction isolatedCardsRankMin;
        // Carried by the tables; no decision reads these two.
        Restriction isolatedCardsDiscardStackMax;
        Toggle isolatedCardsCheckTies;
        Toggle speculate;
        Toggle speculateCheckUnseen;
        Toggle speculateCheckTies;
        Toggle aggrSpeculate;
        Restriction aggrSpeculateDiscardStackMax;
        Restriction aggrSpeculateDeadwoodDiffMax;
        Toggle canDiscardJokers;
        Toggle chanceToDiscardRandomly;
        bool operator==(const DiscardRules&) const = default;
    };

    struct TablePlayRules {
        Toggle canGoForRummy;
        std::int32_t botAggressivenessRatingMax = 0;
        Toggle prioritizeJokerSwaps;
        Restriction turnsUntilCanMeldWithAJoker;
        Toggle saveJokersForMelds;
        Toggle saveJokersForInflexibleMelds;
        Toggle playJokersIfOpponentIsCloseToGoingOut;
        Toggle efficientJokerLayoffs;
        bool operator==(const TablePlayRules&) const = default;
    };

    Toggle checksDeadCards;
    Toggle checksGaps;
    Toggle checksTableGaps;
    std::int32_t closeToGoingOutThreshold = 0;
    DeckSearchRules deckSearchRules;
    DrawRules drawRules;
    DiscardRules discardRules;
    TablePlayRules tablePlayRules;

    bool operator==(const RummyBotRulesData&) const = default;
};

}  // namespace Rummy::Bots
