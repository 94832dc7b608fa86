/*
 * Looks up a special opponent's portrait through the leagues manager and falls back to the
 * ordinary participant picture when some link of that chain is absent.
 */
#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"

#include "competition/services/TBXILeaguesManager.h"
#include "competition/services/TBXISpecialOpponentManager.h"

namespace TBX::Leagues {

std::shared_ptr<Engine::Sprite> TBXSpecialOpponentLeaguesParticipantDefinition::GetAvatarSprite()
    const {
    const auto* leagues = TBXILeaguesManager::instance();
    const auto* special = leagues ? leagues->specialOpponentManager() : nullptr;
    if (special != nullptr)
        if (auto portrait = special->GetSpecialOpponentAvatarSpriteForUniqueId(uniqueId))
            return portrait;
    // Reached without a leagues manager, without a special-opponent manager, or without a portrait
    // for this id.
    return TBXLeaguesParticipantDefinition::GetAvatarSprite();
}

}  // namespace TBX::Leagues
