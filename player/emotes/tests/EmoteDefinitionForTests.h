#pragma once
// An emote definition for tests: that id and name, offered, with the two flags.
#include <cstdint>
#include <string>
#include <utility>

#include "player/emotes/TBXEmoteConfiguration.h"

namespace TBX::Emotes::Testing {

inline TBXEmoteDefinition EmoteDef(std::int32_t id, std::string name, bool premium = false,
                                   bool celebration = false) {
    TBXEmoteDefinition d;
    d.PopulateInfo(id, std::move(name), 0, false, true, premium, "", "", "");
    d.usesCelebrationEffect = celebration;
    return d;
}

}  // namespace TBX::Emotes::Testing
