/*
 * Answers the strategy questions by passing each to an evaluator built for it, together with the
 * rule table and the usage data that holds the seed and the generator. The evaluators are built
 * once in the constructor and kept in a map by type; each decision prepares its own one on the
 * model before evaluating it. DecideMove sets up the generator before it hands over to the base.
 * Of the usage data only the seed is saved, since the generator is rebuilt from it at each move.
 */
#include "game/bots/rules/RummyBotRules.h"

#include <utility>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "game/bots/data/RummyBotRulesData.h"
#include "game/bots/rules/RummyBotRulesEvaluatorDeckSearch.h"
#include "game/bots/rules/RummyBotRulesEvaluatorDiscardACard.h"
#include "game/bots/rules/RummyBotRulesEvaluatorPlaceAMeld.h"
#include "game/bots/rules/RummyBotRulesEvaluatorTakeTheDiscard.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::Bots {

std::int32_t RummyBotClockSeed() {
    const auto ticks = KVT::Common::KVTDateTime::Now().Ticks();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks)));
}

RummyBotRules::RummyBotRules() : RummyBotBase(std::string(DEFAULT_NAME)) {
    usages.randomSeed = RummyBotClockSeed();
    BuildEvaluators();
}

RummyBotRules::RummyBotRules(std::string name) : RummyBotBase(std::move(name)) {
    BuildEvaluators();
}

template <typename T>
void RummyBotRules::AddEvaluator() {
    // The evaluator gets a plain pointer to this bot as its reason log; the bot owns the
    // evaluator, so the bot must stay in place while it is used. The key is the same T that
    // GetCurrentStateOfEvaluator casts back to, which is what makes its static_cast valid.
    auto evaluator = std::make_unique<T>();
    evaluator->Init(this);
    evaluators[std::type_index(typeid(T))] = std::move(evaluator);
}

void RummyBotRules::BuildEvaluators() {
    evaluators.clear();
    AddEvaluator<RummyBotRulesEvaluatorDeckSearch>();
    AddEvaluator<RummyBotRulesEvaluatorTakeTheDiscard>();
    AddEvaluator<RummyBotRulesEvaluatorPlaceAMeld>();
    AddEvaluator<RummyBotRulesEvaluatorDiscardACard>();
}

const RummyBotRulesData& RummyBotRules::Rules() const {
    // One default table serves all bots without their own, so the reference returned stays valid
    // after the call.
    static const RummyBotRulesData defaults;
    return botParams.rules ? *botParams.rules : defaults;
}

bool RummyBotRules::AnyEvaluatorUsedChosenSkill() const {
    for (const auto& [type, evaluator] : evaluators) {
        if (evaluator->usedChosenSkill()) return true;
    }
    return false;
}

void RummyBotRules::Reset() {
    usages.randomSeed = seedSource_ ? seedSource_() : RummyBotClockSeed();
}

void RummyBotRules::SetSeedSource(std::function<std::int32_t()> source) {
    seedSource_ = std::move(source);
    // An empty source leaves the seed as it is; the clock takes over at the next Reset.
    if (seedSource_) usages.randomSeed = seedSource_();
}

void RummyBotRules::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    RummyBotBase::SaveMyData(writer);
    writer.SetInt(RANDOM_SEED_KEY, usages.randomSeed);
}

void RummyBotRules::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    RummyBotBase::LoadMyData(reader);
    if (reader.HasKey(RANDOM_SEED_KEY)) usages.randomSeed = reader.GetInt(RANDOM_SEED_KEY, 0);
}

RummyBotBase::InputPtr RummyBotRules::DecideMove(Model::RummyModelGame& model, bool useDeepCopy) {
    const Model::RummyModelRound* round = model.currentRound();
    if (round == nullptr) return nullptr;
    // Counted on the model given, before any copy, so that a copy and its
    // original give the same seed.
    const auto actions = static_cast<std::uint32_t>(round->GetAllActions().size());
    // The addition is unsigned so that a large seed wraps instead of overflowing: 2147483647 with
    // 1 action becomes -2147483648. Replacing the generator at each call starts the draws afresh,
    // so earlier decisions do not shift this one.
    usages.random.emplace(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(usages.randomSeed) + actions));
    return RummyBotBase::DecideMove(model, useDeepCopy);
}

std::optional<Model::RummyCard> RummyBotRules::DecideWhetherToSearchTheDeck(
    Model::RummyModelGame& model) {
    auto* evaluator = PrepareEvaluator<RummyBotRulesEvaluatorDeckSearch>(model);
    return evaluator ? evaluator->Evaluate(model, Rules(), usages) : std::nullopt;
}

bool RummyBotRules::DecideWhetherToDrawTheDiscard(Model::RummyModelGame& model) {
    auto* evaluator = PrepareEvaluator<RummyBotRulesEvaluatorTakeTheDiscard>(model);
    if (evaluator == nullptr) return false;
    // The discard evaluator is passed as it stands, not prepared here, so its state can be missing
    // or date from an earlier decision.
    return evaluator->Evaluate(model, Rules(), usages,
                               GetCurrentStateOfEvaluator<RummyBotRulesEvaluatorDiscardACard>());
}

std::optional<Model::RummyCardList> RummyBotRules::DecideWhetherToPlaceAMeld(
    Model::RummyModelGame& model, int& stackIdx, int& cardPosition) {
    stackIdx = -1;
    cardPosition = -1;
    auto* evaluator = PrepareEvaluator<RummyBotRulesEvaluatorPlaceAMeld>(model);
    return evaluator ? evaluator->Evaluate(model, Rules(), usages, stackIdx, cardPosition)
                     : std::nullopt;
}

std::optional<Model::RummyCard> RummyBotRules::DecideWhichCardToDiscard(
    Model::RummyModelGame& model) {
    auto* evaluator = PrepareEvaluator<RummyBotRulesEvaluatorDiscardACard>(model);
    return evaluator ? evaluator->Evaluate(model, Rules(), usages) : std::nullopt;
}

}  // namespace Rummy::Bots
