#pragma once
// The analytics pieces the game logic feeds besides its events: the
// conversion-value events counted for the install campaigns, the acquisition
// campaign and source of the install, and the player data dictionary the
// analytics layer attaches to its events.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

// One value of the player data: a text, a 32-bit integer or a boolean.
using KVTPlayerDataValue = std::variant<std::string, std::int32_t, bool>;
using KVTPlayerData = std::map<std::string, KVTPlayerDataValue, std::less<>>;

enum class KVTConversionEventType : std::int32_t { GamesWon = 0, DailyChallengeCompleted = 1 };

// The conversion events and the install's acquisition data of the analytics
// manager; the stand-in records each conversion event with its count.
class KVTConversionValueAnalytics : public KVTSingletonBehaviour<KVTConversionValueAnalytics> {
public:
    virtual void LogConversionEvent(KVTConversionEventType type, std::int32_t count) {
        events.emplace_back(type, count);
    }
    std::vector<std::pair<KVTConversionEventType, std::int32_t>> events;
    std::string uaCampaign;
    std::string uaSource;
};

}  // namespace KVT::Common
