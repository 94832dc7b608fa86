#pragma once
// Where the evaluators of a rule-table bot write the reasons of a decision.
#include <string_view>

namespace Rummy::Bots {

class RummyIBotRulesReasonLog {
public:
    virtual ~RummyIBotRulesReasonLog() = default;
    virtual void AppendExtraContextForPlay(std::string_view text) = 0;
};

}  // namespace Rummy::Bots
