/*
 * Turns a badge tier into text, by name where it has one.
 */
#include "events/braintraining/KVTBrainTrainingEventTypes.h"

#include <array>
#include <string_view>

namespace KVT::Events::BrainTraining {

std::string TierName(KVTBrainTrainingEventBadgeTier tier) {
    static constexpr std::array<std::string_view, 5> names{"NONE", "First", "Second", "Third",
                                                           "Fourth"};
    const auto n = static_cast<std::int32_t>(tier);
    // Fourth is 4 and passes against the size of 5, while 7 or -1 comes back as "7" or "-1".
    if (n >= 0 && n < static_cast<std::int32_t>(names.size()))
        return std::string(names[static_cast<std::size_t>(n)]);
    return std::to_string(n);
}

}  // namespace KVT::Events::BrainTraining
