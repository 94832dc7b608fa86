#pragma once
// One tier of the leagues ladder: its names, its gem category, the running
// points total that promotes out of it, the daily offline progression of
// its rivals, its bot pool, its badge pictures and its own special rivals.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "competition/leagues/TBXLeaguesParticipantDefinition.h"

namespace TBX::Bots {
class TBXBotParametersScriptableObject;
class TBXIBotParameters;
}  // namespace TBX::Bots

namespace TBX::Leagues {

using TBXBotParametersPool =
    std::vector<std::shared_ptr<const Bots::TBXBotParametersScriptableObject>>;
using TBXBotParametersDraw = std::vector<std::shared_ptr<const Bots::TBXIBotParameters>>;

class TBXLeaguesTierDefinition {
public:
    virtual ~TBXLeaguesTierDefinition() = default;

    std::int32_t pointsToCompleteTier() const { return _pointsToCompleteTier; }
    float botDailyProgressionGamesModifier() const { return _botDailyProgressionGamesModifier; }
    std::int32_t botDailyProgressionGamesMax() const { return _botDailyProgressionGamesMax; }

    const TBXBotParametersPool& GetAllAvailableBotParametersScriptableObjects() const {
        return botsParameters;
    }
    TBXBotParametersDraw GetRandomBotParameters(int num) const;
    // The base picture, then the prize and laurel pictures when set.
    std::vector<std::string> GetBadgeSprites() const;
    const std::string& GetPointsBadgeSprite() const { return pointsBadgeSprite; }
    const std::vector<std::shared_ptr<TBXLeaguesParticipantDefinition>>& GetSpecialBotDefinitions()
        const {
        return specialBotDefinitions;
    }
    void SetSpecificSpecialBotDefinition(int index,
                                         const TBXLeaguesParticipantDefinition& botDefinition);

    // Text keys (or plain texts) of the tier's and its gem category's names.
    std::string tierTitle;
    std::string gemTierName;
    std::string gemTier;
    std::int32_t _pointsToCompleteTier = 0;
    float _botDailyProgressionGamesModifier = 0.0f;
    std::int32_t _botDailyProgressionGamesMax = 0;
    TBXBotParametersPool botsParameters;
    std::string baseSprite, prizeSprite, decorationSprite, laurelSprite;
    std::string pointsBadgeSprite;
    std::vector<std::shared_ptr<TBXLeaguesParticipantDefinition>> specialBotDefinitions;
};

}  // namespace TBX::Leagues
