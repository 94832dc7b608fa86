#pragma once
// The rule-table computer player of every seat: the opponents at Normal and
// Hard and the person's hidden hint bot. Each strategy decision goes to one
// evaluator; bots differ only in their rule table. Every decision draws from
// one generator seeded with the bot's seed plus the number of actions in the
// round so far, so the same state asked twice gives the same answer (the
// hints and the banter predict moves this way) and a saved seed repeats the
// decisions after a load.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "game/bots/rules/RummyBotBase.h"
#include "game/bots/rules/RummyBotRulesEvaluator.h"
#include "game/bots/rules/RummyBotUsageData.h"
#include "game/bots/rules/RummyIBotRulesReasonLog.h"

namespace Rummy::Bots {

class RummyBotRules : public RummyBotBase, public RummyIBotRulesReasonLog {
public:
    static constexpr std::string_view RANDOM_SEED_KEY = "RandomSeed";
    static constexpr std::string_view DEFAULT_NAME = "Rules";

    // Seed from the app clock, parameter name "Rules".
    RummyBotRules();
    // Seed 0.
    explicit RummyBotRules(std::string name);

    // A new seed from the app clock.
    void Reset() override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    InputPtr DecideMove(Model::RummyModelGame& model, bool useDeepCopy) override;

    std::optional<Model::RummyCard> DecideWhetherToSearchTheDeck(
        Model::RummyModelGame& model) override;
    bool DecideWhetherToDrawTheDiscard(Model::RummyModelGame& model) override;
    std::optional<Model::RummyCardList> DecideWhetherToPlaceAMeld(Model::RummyModelGame& model,
                                                                  int& stackIdx,
                                                                  int& cardPosition) override;
    std::optional<Model::RummyCard> DecideWhichCardToDiscard(Model::RummyModelGame& model) override;

    void AppendExtraContextForPlay(std::string_view text) override { AppendContext(text); }

    std::int32_t GetSeed() const { return usages.randomSeed; }
    // For runs that must repeat (the bot game runner, tests); the game takes
    // seeds from the clock and from saved games.
    void SetSeed(std::int32_t seed) { usages.randomSeed = seed; }
    // Where the seeds come from instead of the clock, now and at every reset
    // (a seeded game whose runs must repeat); none: the clock.
    void SetSeedSource(std::function<std::int32_t()> source);
    // The same source for the resets only: the seed in force stays, and
    // nothing is drawn from the source now.
    void SetResetSeedSource(std::function<std::int32_t()> source) {
        seedSource_ = std::move(source);
    }

    // The evaluator of type T after preparing it on the model; none when
    // the bot has no such evaluator.
    template <typename T>
    T* PrepareEvaluator(Model::RummyModelGame& model) {
        T* evaluator = GetCurrentStateOfEvaluator<T>();
        if (evaluator != nullptr) evaluator->Prepare(model, Rules(), usages);
        return evaluator;
    }
    // The stored evaluator of type T as it is, not prepared again.
    template <typename T>
    T* GetCurrentStateOfEvaluator() const {
        auto it = evaluators.find(std::type_index(typeid(T)));
        return it == evaluators.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // Whether any evaluator reports that it used its chosen skill.
    bool AnyEvaluatorUsedChosenSkill() const;

    RummyBotUsageData usages;

private:
    std::function<std::int32_t()> seedSource_;
    // The rule table of the parameters (a default table when there is none).
    const RummyBotRulesData& Rules() const;
    void BuildEvaluators();
    template <typename T>
    void AddEvaluator();

    std::map<std::type_index, std::unique_ptr<RummyIBotRulesEvaluator>> evaluators;
};

// The low 32 bits of the app clock's local time in ticks.
std::int32_t RummyBotClockSeed();

}  // namespace Rummy::Bots
