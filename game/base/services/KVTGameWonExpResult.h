#pragma once
// The experience awarded for a win.
#include <cstdint>

namespace KVT::Common {

struct KVTGameWonExpResult {
    std::uint32_t totalExpApplied = 0;
    bool extraBonus = false;
    std::uint32_t GetTotalExpApplied() const { return totalExpApplied; }
    bool HasExtraBonus() const { return extraBonus; }
};

}  // namespace KVT::Common
