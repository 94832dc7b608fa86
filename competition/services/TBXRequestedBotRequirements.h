#pragma once
// What a game asks of the leagues when it wants opponents or their level.
#include <cstdint>

namespace TBX::Leagues {

struct RequestedBotRequirements {
    enum class BotSource : std::int32_t { DEFAULT = 0, DAILY_TOURNAMENT = 1, FORCE_NOVICE = 2 };
    BotSource botSource = BotSource::DEFAULT;
};

}  // namespace TBX::Leagues
