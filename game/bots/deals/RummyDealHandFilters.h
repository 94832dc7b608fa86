#pragma once
// The hand filters of a deal-filter set: fairness limits for the opponents'
// dealt hands, a joker maximum, a help rule that gives a losing seat a good
// hand, and a prediction rule that refuses hands able to go out almost at
// once. Several thresholds are given for a hand size and scaled to the
// game's starting hand size.
#include <cstdint>
#include <string>

#include "game/bots/data/RummyBotRulesData.h"

namespace KVT::Common {
class KVTRandom;
}

namespace Rummy::Model {
class RummyModelGame;
class RummyModelRules;
class RummyModelStackHand;
}  // namespace Rummy::Model

namespace Rummy::Bots {

class RummyDealHandFilters {
public:
    using Toggle = RummyBotRulesData::Toggle;

    // factor = 1 + percentLoweredByCardDiff x (starting cards -
    // centralizedAmountOfCards) and factor x value, both in single precision;
    // the product rounded to the nearest integer, halves to the even one.
    std::int32_t AdjustValueForRule(const Model::RummyModelRules& gameRules,
                                    std::int32_t value) const;
    std::int32_t GetRestrictedMeldedCardsMax(const Model::RummyModelRules& gameRules) const {
        return AdjustValueForRule(gameRules, restrictedMeldedCardsMax);
    }
    std::int32_t GetRequiredDeadwoodScoreMin(const Model::RummyModelRules& gameRules) const {
        return AdjustValueForRule(gameRules, requiredDeadwoodScoreMin);
    }
    std::int32_t GetRequiredHelpConnectedCardsMin(const Model::RummyModelRules& gameRules) const {
        return AdjustValueForRule(gameRules, requiredHelpConnectedCardsMin);
    }
    std::int32_t GetRequiredHelpDeadwoodScoreMax(const Model::RummyModelRules& gameRules) const {
        return AdjustValueForRule(gameRules, requiredHelpDeadwoodScoreMax);
    }
    static bool HasAbility(const Toggle& toggle, KVT::Common::KVTRandom& random) {
        return toggle.HasAbility(&random);
    }

    // Each answers whether the hand passes, with what was noted (empty when
    // nothing was). Draws come from the roll's generator in the order of
    // the tests.
    bool IsHandAllowedWithJokerMaximum(const Model::RummyModelGame& model,
                                       const Model::RummyModelStackHand& negativeHand,
                                       KVT::Common::KVTRandom& random,
                                       std::string& reasonLog) const;
    bool IsHandAllowedFairness(const Model::RummyModelGame& model,
                               const Model::RummyModelStackHand& negativeHand,
                               KVT::Common::KVTRandom& random, std::string& reasonLog) const;
    bool IsHandAllowedWithPlayerHelp(const Model::RummyModelGame& model, int affectedPlayerIndex,
                                     const Model::RummyModelStackHand& affectedPlayerHand,
                                     int leadingPlayerIndex, KVT::Common::KVTRandom& random,
                                     std::string& reasonLog) const;
    // Tries each candidate card on a deep copy of the model.
    bool IsHandAllowedWithPrediction(Model::RummyModelGame& model, int playerIndex,
                                     const Model::RummyModelStackHand& playerHand,
                                     KVT::Common::KVTRandom& random, std::string& reasonLog) const;

    std::int32_t centralizedAmountOfCards = 10;
    float percentLoweredByCardDiff = 0.1f;
    Toggle restrictsMeldedCards;
    std::int32_t restrictedMeldedCardsMax = 0;
    Toggle requiresDeadwoodScore;
    std::int32_t requiredDeadwoodScoreMin = 0;
    Toggle requiresUnconnectedDeadwood;
    std::int32_t requiredUnconnectedDeadwoodMin = 0;
    Toggle blocksJokers;
    std::int32_t requiredJokerMax = 0;
    Toggle restrictsPredictedHand;
    Toggle requiresHelpingOtherPlayer;
    std::int32_t requiredHelpLosingStreak = 0;
    std::int32_t requiredHelpScoreIntensity = 0;
    // Carried by the assets; nothing reads it.
    float requiredHelpRandomnessModifier = 0.0f;
    std::int32_t requiredHelpConnectedCardsMin = 0;
    std::int32_t requiredHelpDeadwoodScoreMax = 0;
};

// Rounds to the nearest integer with halves going to the even neighbour,
// whatever the floating-point rounding mode.
std::int32_t RoundHalfToEven(float value);

}  // namespace Rummy::Bots
