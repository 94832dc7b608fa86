#pragma once
// Dotted version texts ("1.12.3") compared number by number; a missing part
// counts as 0 and a part that is not a number as 0.
#include <string_view>

namespace TBX::Leagues {

struct TBXSpecialOpponentVersions {
    // Negative when a is older than b, 0 when equal, positive when newer.
    static int Compare(std::string_view a, std::string_view b);
};

}  // namespace TBX::Leagues
