#pragma once
// The points an event objective awards each time it is met.
#include <cstdint>

namespace TBX::Goals {

class TBXObjectiveResultRule {
public:
    virtual ~TBXObjectiveResultRule() = default;
    virtual std::int32_t CalculatePointsForObjectiveResult() const { return 1; }
};

}  // namespace TBX::Goals
