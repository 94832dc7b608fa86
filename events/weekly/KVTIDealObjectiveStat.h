#pragma once
// A goal stat that takes every value of a deal objective: the primary and
// secondary values, the text and the active objective type. A stat that is
// not one takes the first value through the goals model's own hook.
#include <cstdint>
#include <string>

namespace KVT::Events {

class KVTIDealObjectiveStat {
public:
    virtual ~KVTIDealObjectiveStat() = default;
    virtual void ImportStatValueFromDealObjective(std::int32_t statValue,
                                                  std::int32_t secondaryStatValue,
                                                  const std::string& stringValue,
                                                  std::int32_t activeObjectiveType) = 0;
};

}  // namespace KVT::Events
