#pragma once
// The evaluators of a rule-table bot: each answers one strategy decision from
// a state rebuilt from the model for that decision.
#include <memory>

namespace Rummy::Model {
class RummyModelGame;
}

namespace Rummy::Bots {

class RummyBotRulesData;
class RummyIBotRulesReasonLog;
struct RummyBotUsageData;

// What a state record of an evaluator implements.
class RummyIBotRulesEvaluatorState {
public:
    virtual ~RummyIBotRulesEvaluatorState() = default;
    virtual void Init(Model::RummyModelGame& model, const RummyBotRulesData& rules,
                      RummyBotUsageData& usage) = 0;
};

class RummyIBotRulesEvaluator {
public:
    virtual ~RummyIBotRulesEvaluator() = default;
    virtual RummyIBotRulesReasonLog* reasonLog() const = 0;
    virtual void reasonLog(RummyIBotRulesReasonLog* log) = 0;
    // Read by the bot analysis records.
    virtual bool usedChosenSkill() const = 0;
    virtual void usedChosenSkill(bool used) = 0;
    // Stores the log, then resets.
    virtual void Init(RummyIBotRulesReasonLog* log) = 0;
    virtual void Reset() = 0;
    // A new state built from the model.
    virtual void Prepare(Model::RummyModelGame& model, const RummyBotRulesData& rules,
                         RummyBotUsageData& usage) = 0;
};

template <typename T>
class RummyBotRulesEvaluator : public RummyIBotRulesEvaluator {
public:
    RummyIBotRulesReasonLog* reasonLog() const override { return reasonLog_; }
    void reasonLog(RummyIBotRulesReasonLog* log) override { reasonLog_ = log; }
    bool usedChosenSkill() const override { return usedChosenSkill_; }
    void usedChosenSkill(bool used) override { usedChosenSkill_ = used; }
    void Init(RummyIBotRulesReasonLog* log) override {
        reasonLog_ = log;
        Reset();
    }
    void Reset() override {
        usedChosenSkill_ = false;
        state.reset();
    }
    void Prepare(Model::RummyModelGame& model, const RummyBotRulesData& rules,
                 RummyBotUsageData& usage) override {
        state = std::make_unique<T>();
        state->Init(model, rules, usage);
    }

    // The state of the current decision; none after a reset.
    std::unique_ptr<T> state;

protected:
    void Reason(std::string_view text) const;

private:
    RummyIBotRulesReasonLog* reasonLog_ = nullptr;
    bool usedChosenSkill_ = false;
};

}  // namespace Rummy::Bots

#include "game/bots/rules/RummyIBotRulesReasonLog.h"

template <typename T>
void Rummy::Bots::RummyBotRulesEvaluator<T>::Reason(std::string_view text) const {
    if (reasonLog_ != nullptr) reasonLog_->AppendExtraContextForPlay(text);
}
