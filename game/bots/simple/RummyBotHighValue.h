#pragma once
// A simple bot for tuning: takes the discard when it lowers the deadwood it
// would keep, and discards the card whose removal keeps the most valuable
// melds and the lowest deadwood. Never searches the stock.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/bots/rules/RummyBotBase.h"

namespace Rummy::Bots {

class RummyBotHighValue : public RummyBotBase {
public:
    static constexpr std::string_view RANDOM_SEED_KEY = "RandomSeed";
    // Carried over; nothing reads it.
    static constexpr int LOW_RANK_VALUE_THRESHOLD = 5;

    // Seed from the app clock, parameter name "High Value Bot".
    RummyBotHighValue();
    explicit RummyBotHighValue(std::string name) : RummyBotBase(std::move(name)) {}

    void Reset() override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

    std::optional<Model::RummyCard> DecideWhetherToSearchTheDeck(Model::RummyModelGame&) override {
        return std::nullopt;
    }
    bool DecideWhetherToDrawTheDiscard(Model::RummyModelGame& model) override;
    std::optional<Model::RummyCardList> DecideWhetherToPlaceAMeld(Model::RummyModelGame& model,
                                                                  int& stackIdx,
                                                                  int& cardPosition) override;
    std::optional<Model::RummyCard> DecideWhichCardToDiscard(Model::RummyModelGame& model) override;

    std::int32_t randomSeed = 0;
};

}  // namespace Rummy::Bots
