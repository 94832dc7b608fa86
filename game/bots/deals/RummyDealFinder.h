#pragma once
// The deal finder: rolls seeds, builds the round each seed would deal in a
// throw-away model, runs the filter set's hand checks on it and answers the
// first seed that passes, within the set's number of rolls.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/bots/deals/RummyDealFilters.h"
#include "game/model/rummy/RummyCardList.h"

namespace KVT::Common {
class KVTRandom;
}

namespace Rummy::Model {
class RummyModelGame;
class RummyModelGameInput;
class RummyModelRoundInput;
}  // namespace Rummy::Model

namespace Rummy::Bots {

class RummyDealFinder {
public:
    // Shuffles the cards in place for the seed.
    using ShuffleFunction = std::function<void(std::int32_t, Model::RummyCardList&)>;
    using SeedFunction = std::function<std::int32_t()>;

    // Every model the last search built, in roll order, and the accepted one.
    struct Results {
        std::shared_ptr<Model::RummyModelGame> successfulDeal;
        std::vector<std::shared_ptr<Model::RummyModelGame>> attemptedDeals;
    };

    RummyDealFinder();
    ~RummyDealFinder();

    // True with the accepted seed and its shuffled full card set; false
    // with no deck and the last seed tried (0 when none was). Without a
    // filter set nothing is rolled.
    bool AttemptToFindDeal(const Model::RummyModelGameInput& gameInput, int dealerIndex,
                           int numberOfRounds, const RummyDealFilters* rules,
                           const ShuffleFunction& shuffle, const SeedFunction& createRandomSeed,
                           std::int32_t& seed, std::optional<Model::RummyCardList>& deck);
    // The search with the meld engine's shared generator for seeds and
    // shuffles; when it finds nothing (or fails), a deck from the given
    // seed source and shuffle. Always gives a deck.
    void FindOrCreateDeal(const Model::RummyModelGameInput& gameInput, int dealerIndex,
                          int numberOfRounds, const RummyDealFilters* rules,
                          const ShuffleFunction& shuffle, const SeedFunction& createRandomSeed,
                          std::int32_t& seed, std::optional<Model::RummyCardList>& deck);

    // Builds the dealt round and runs the checks; the model is kept either way.
    bool IsDealAllowed(const Model::RummyModelGameInput& gameInput,
                       std::shared_ptr<Model::RummyModelRoundInput> roundInput,
                       bool applyAllPlayers, const RummyDealHandFilters* rules,
                       KVT::Common::KVTRandom& random,
                       std::shared_ptr<Model::RummyModelGame>& model);

    bool CheckJokerMaximumRules(Model::RummyModelGame& model, const RummyDealHandFilters& rules,
                                KVT::Common::KVTRandom& random, int affectedPlayerIndex);
    bool CheckNegativeRules(Model::RummyModelGame& model, const RummyDealHandFilters& rules,
                            KVT::Common::KVTRandom& random, int affectedPlayerIndex);
    bool CheckPositiveRules(Model::RummyModelGame& model, const RummyDealHandFilters& rules,
                            KVT::Common::KVTRandom& random, int affectedPlayerIndex,
                            int leadingPlayerIndex);
    bool CheckPredictionRules(Model::RummyModelGame& model, const RummyDealHandFilters& rules,
                              KVT::Common::KVTRandom& random, int affectedPlayerIndex);

    const Results& lastResult() const { return lastResult_; }

private:
    Results lastResult_;
};

}  // namespace Rummy::Bots
