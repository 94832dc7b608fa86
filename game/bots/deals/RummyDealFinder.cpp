/*
 * Turns seeds into complete trial games and keeps the first whose hands pass the filter set.
 * FindOrCreateDeal wraps AttemptToFindDeal and falls back to an unfiltered shuffle; each roll goes
 * through IsDealAllowed, which starts the round and passes its seats to four check wrappers that
 * log the verdict. The wrappers read the current round directly, so they need a model whose round
 * has started. The checks of one roll share a generator, so their order decides which draw each of
 * them gets.
 */
#include "game/bots/deals/RummyDealFinder.h"

#include <exception>

#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTRandom.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelGameInput.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelRoundInput.h"
#include "game/model/rummy/RummyUtilLog.h"
#include "game/model/rummy/RummyUtilRandom.h"

namespace Rummy::Bots {

using Model::RummyCard;
using Model::RummyCardList;

namespace {

constexpr const char* KEPT = "Kept deal due to successful";
constexpr const char* DISCARDED = "Discarded deal due to failing";

}  // namespace

RummyDealFinder::RummyDealFinder() = default;
RummyDealFinder::~RummyDealFinder() = default;

bool RummyDealFinder::AttemptToFindDeal(const Model::RummyModelGameInput& gameInput,
                                        int dealerIndex, int numberOfRounds,
                                        const RummyDealFilters* rules,
                                        const ShuffleFunction& shuffle,
                                        const SeedFunction& createRandomSeed, std::int32_t& seed,
                                        std::optional<RummyCardList>& deck) {
    // The outputs and the kept models are cleared before the first return, so a call without a
    // filter set leaves nothing behind from an earlier search.
    lastResult_ = Results();
    deck.reset();
    seed = 0;
    if (rules == nullptr) return false;
    const RummyDealHandFilters* handFilters =
        rules->opponentRules ? &*rules->opponentRules : nullptr;
    for (int roll = 1; roll <= rules->maximumRolls; ++roll) {
        seed = createRandomSeed();
        // This generator serves the likelihood draws of the checks, not the shuffle, which gets
        // the seed itself. It is made anew for each roll, so draws spent on a refused deal do not
        // carry over.
        KVT::Common::KVTRandom random(seed);
        RummyCardList cards = RummyCard::GetFullDeck();
        shuffle(seed, cards);
        auto roundInput = std::make_shared<Model::RummyModelRoundInput>();
        roundInput->seed = seed;
        // The round gets its own copy of the shuffled cards, because the originals are moved into
        // the caller's deck on success and must still be complete then.
        roundInput->deck = std::make_shared<RummyCardList>(cards);
        roundInput->dealerIndex = dealerIndex;
        roundInput->numberOfRounds = numberOfRounds;
        std::shared_ptr<Model::RummyModelGame> model;
        const bool allowed = IsDealAllowed(gameInput, roundInput, rules->applyRulesToAllPlayers,
                                           handFilters, random, model);
        // Added before the verdict is acted on, so refused deals are listed too. The list holds
        // whole game models until the next search clears it, up to maximumRolls of them.
        lastResult_.attemptedDeals.push_back(model);
        if (allowed) {
            lastResult_.successfulDeal = model;
            deck = std::move(cards);
            return true;
        }
    }
    Model::RummyUtil::LogWarning(
        "DEALFILTER: Failed to create a deck within the given rolls with the given restrictions.");
    return false;
}

void RummyDealFinder::FindOrCreateDeal(const Model::RummyModelGameInput& gameInput, int dealerIndex,
                                       int numberOfRounds, const RummyDealFilters* rules,
                                       const ShuffleFunction& shuffle,
                                       const SeedFunction& createRandomSeed, std::int32_t& seed,
                                       std::optional<RummyCardList>& deck) {
    // The seed argument is ignored and the order comes from the shared generator, so the returned
    // deck, not its seed, is what fixes the deal.
    const ShuffleFunction sharedShuffle = [](std::int32_t, RummyCardList& cards) {
        Model::RummyUtil::ShuffleListInPlace(cards);
    };
    const SeedFunction sharedSeed = [] {
        // Adding as unsigned lets a sum past the 32-bit range wrap, where signed addition would be
        // undefined: 2147483647 + 1 becomes -2147483648.
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(Model::RummyUtil::GetRandomSeed()) +
            static_cast<std::uint32_t>(Model::RummyUtil::GetRandomSeedOffset()));
    };
    bool found = false;
    try {
        found = AttemptToFindDeal(gameInput, dealerIndex, numberOfRounds, rules, sharedShuffle,
                                  sharedSeed, seed, deck);
    } catch (const std::exception& e) {
        // A trial game that throws must not keep the real round from being dealt, so a standard
        // exception counts as a search without a result.
        KVT::Common::KVTLogger::LogError(e.what());
        found = false;
    }
    if (!found) {
        // The caller's own functions make a new seed and deck here, replacing the last seed tried.
        // No filter looks at this deck.
        seed = createRandomSeed();
        RummyCardList cards = RummyCard::GetFullDeck();
        shuffle(seed, cards);
        deck = std::move(cards);
    }
}

// Returns at the first check that fails, so later checks neither run nor draw. The model is
// assigned before anything can be refused, which gives the caller a game to keep for either
// verdict.
bool RummyDealFinder::IsDealAllowed(const Model::RummyModelGameInput& gameInput,
                                    std::shared_ptr<Model::RummyModelRoundInput> roundInput,
                                    bool applyAllPlayers, const RummyDealHandFilters* rules,
                                    KVT::Common::KVTRandom& random,
                                    std::shared_ptr<Model::RummyModelGame>& model) {
    model = std::make_shared<Model::RummyModelGame>();
    auto input = std::make_shared<Model::RummyModelGameInput>();
    input->PopulateWithData(gameInput);
    model->LoadGame(input);
    model->StartNewRound(std::move(roundInput));
    Model::RummyModelRound* round = model->currentRound();
    const Model::RummyModelRules* gameRules = model->rules().get();
    // These conditions apply without filters as well: a round that did not start or a table short
    // of players is refused. They must stay ahead of the checks, which dereference the round and
    // the rules.
    if (round == nullptr || gameRules == nullptr ||
        model->players().Count() < gameRules->numberOfPlayers) {
        return false;
    }
    if (rules == nullptr) return true;
    const int seats = static_cast<int>(round->hands.size());
    for (int seat = 0; seat < seats; ++seat) {
        if (!CheckJokerMaximumRules(*model, *rules, random, seat)) return false;
    }
    for (int seat = 0; seat < seats; ++seat) {
        if (seat == 0 && !applyAllPlayers) continue;
        if (!CheckNegativeRules(*model, *rules, random, seat)) return false;
    }
    for (int seat = 0; seat < seats; ++seat) {
        if (seat != 0 && !applyAllPlayers) continue;
        bool tie = false;
        // The leader is asked for separately for each seat. A negative index is accepted by the
        // help check, which then takes the score difference as 0.
        const int leader = model->GetCurrentScoreLeaderPlayerIndex(tie, seat);
        if (!CheckPositiveRules(*model, *rules, random, seat, leader)) return false;
    }
    // Every seat is tested here, whatever applyAllPlayers says. This check deep-copies the game
    // for each candidate card, so running it last spares that work for deals already refused.
    for (int seat = 0; seat < seats; ++seat) {
        if (!CheckPredictionRules(*model, *rules, random, seat)) return false;
    }
    return true;
}

bool RummyDealFinder::CheckJokerMaximumRules(Model::RummyModelGame& model,
                                             const RummyDealHandFilters& rules,
                                             KVT::Common::KVTRandom& random,
                                             int affectedPlayerIndex) {
    // The seat index is not tested here; IsDealAllowed stays within the number of hands.
    const auto& hand = model.currentRound()->hands[static_cast<std::size_t>(affectedPlayerIndex)];
    std::string reason;
    const bool allowed = rules.IsHandAllowedWithJokerMaximum(model, hand, random, reason);
    Model::RummyUtil::Log("DEALFILTER: {0} 'joker max ' rules ({1}) for player {2} [{3}]",
                          allowed ? KEPT : DISCARDED, reason, affectedPlayerIndex, hand.ToString());
    return allowed;
}

bool RummyDealFinder::CheckNegativeRules(Model::RummyModelGame& model,
                                         const RummyDealHandFilters& rules,
                                         KVT::Common::KVTRandom& random, int affectedPlayerIndex) {
    const auto& hand = model.currentRound()->hands[static_cast<std::size_t>(affectedPlayerIndex)];
    std::string reason;
    const bool allowed = rules.IsHandAllowedFairness(model, hand, random, reason);
    Model::RummyUtil::Log("DEALFILTER: {0} 'negative ' rules ({1}) for player {2} [{3}]",
                          allowed ? KEPT : DISCARDED, reason, affectedPlayerIndex, hand.ToString());
    return allowed;
}

bool RummyDealFinder::CheckPositiveRules(Model::RummyModelGame& model,
                                         const RummyDealHandFilters& rules,
                                         KVT::Common::KVTRandom& random, int affectedPlayerIndex,
                                         int leadingPlayerIndex) {
    const auto& hand = model.currentRound()->hands[static_cast<std::size_t>(affectedPlayerIndex)];
    std::string reason;
    // The reason can be filled on a pass too, when no help was due, so the return value alone
    // tells the verdict.
    const bool allowed = rules.IsHandAllowedWithPlayerHelp(model, affectedPlayerIndex, hand,
                                                           leadingPlayerIndex, random, reason);
    Model::RummyUtil::Log(
        "DEALFILTER: {0} 'positive ' rules ({1}) for player {2} against leader {3} [{4}]",
        allowed ? KEPT : DISCARDED, reason, affectedPlayerIndex, leadingPlayerIndex,
        hand.ToString());
    return allowed;
}

bool RummyDealFinder::CheckPredictionRules(Model::RummyModelGame& model,
                                           const RummyDealHandFilters& rules,
                                           KVT::Common::KVTRandom& random,
                                           int affectedPlayerIndex) {
    const auto& hand = model.currentRound()->hands[static_cast<std::size_t>(affectedPlayerIndex)];
    std::string reason;
    // The check takes the whole model because it plays cards into copies of it; the hand here
    // mainly feeds the log line.
    const bool allowed =
        rules.IsHandAllowedWithPrediction(model, affectedPlayerIndex, hand, random, reason);
    Model::RummyUtil::Log("DEALFILTER: {0} 'prediction ' rules ({1}) for player {2} [{3}]",
                          allowed ? KEPT : DISCARDED, reason, affectedPlayerIndex, hand.ToString());
    return allowed;
}

}  // namespace Rummy::Bots
