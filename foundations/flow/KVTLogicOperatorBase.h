#pragma once
// A comparison chosen in data: an operator and a right-hand value, answering
// whether a left-hand value satisfies it. Floats are ordered with NaN below
// every number and equal to itself, and compared exactly (no tolerance).
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace KVT::Common {

template <typename T>
class KVTLogicOperatorBase {
public:
    enum class LogicalOperators : std::int32_t {
        LessThan = 0,
        LessThanOrEqual = 1,
        Equal = 2,
        NotEqual = 3,
        GreaterThanOrEqual = 4,
        GreaterThan = 5,
    };

    bool Evaluate(T argLhs) const {
        const int order = CompareTo(argLhs, storedRhs);
        switch (logicOp) {
            case LogicalOperators::LessThan:
                return order < 0;
            case LogicalOperators::LessThanOrEqual:
                return order <= 0;
            case LogicalOperators::Equal:
                return order == 0;
            case LogicalOperators::NotEqual:
                return order != 0;
            case LogicalOperators::GreaterThanOrEqual:
                return order >= 0;
            case LogicalOperators::GreaterThan:
                return order > 0;
        }
        return false;  // a value outside the enumeration, from data
    }

    LogicalOperators logicOp = LogicalOperators::LessThan;
    T storedRhs{};

private:
    static int CompareTo(T a, T b) {
        if constexpr (std::is_floating_point_v<T>) {
            const bool aNaN = std::isnan(a);
            const bool bNaN = std::isnan(b);
            if (aNaN || bNaN) return aNaN == bNaN ? 0 : (aNaN ? -1 : 1);
        }
        return a < b ? -1 : (b < a ? 1 : 0);
    }
};

}  // namespace KVT::Common
