#include "events/map/KVTEventsHubSagaMapButtonParts.h"

namespace KVT::Events {

std::string FormatLevelNumber(std::int64_t value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[static_cast<std::size_t>(i)]);
    }
    return value < 0 ? "-" + out : out;
}

void ToggleEffect(KVTSagaMapHighestLevelEffect& effect, bool show, bool hideImmediately,
                  const std::function<void(float, std::function<void()>)>& after) {
    if (!effect.exists) return;
    if (show) {
        effect.active = true;
    } else if (hideImmediately || !after) {
        effect.active = false;
    } else {
        // It finishes its pass, then goes.
        after(effect.duration, [&effect] { effect.active = false; });
    }
}

}  // namespace KVT::Events
