#pragma once
// The data asset that describes one computer opponent: its unique id (by
// which avatars and leagues find its record), its avatar picture id and the
// parameter asset it plays with.
#include <cstdint>
#include <memory>

#include "game/bots/data/RummyBotParametersObject.h"
#include "game/bots/data/TBXIBotAvatarSource.h"
#include "game/bots/data/TBXIBotDefinition.h"

namespace Rummy::Bots {

class RummyBotDefinition : public TBX::Bots::TBXIBotDefinition {
public:
    std::int32_t GetUniqueId() const override { return uniqueID; }
    // The relaxed avatar picture of `avatarSpriteId` from the registered
    // avatar source; none for an id of 0 or below, or without a source.
    std::shared_ptr<Engine::Sprite> GetAvatar() const override {
        const auto* source = TBX::Bots::TBXIBotAvatarSource::Instance();
        if (avatarSpriteId <= 0 || !source) return nullptr;
        return source->GetRelaxedBotAvatar(avatarSpriteId);
    }
    const TBX::Bots::TBXIBotParameters* GetBotParameters() const override {
        return botParams ? &botParams->parameters : nullptr;
    }
    // The parameters as the game's own class; none without a parameter asset.
    const RummyBotParameters* GetRummyBotParameters() const {
        return botParams ? &botParams->parameters : nullptr;
    }

    std::int32_t uniqueID = 0;
    // Above 0: the avatar picture to show for this opponent.
    std::int32_t avatarSpriteId = 0;
    std::shared_ptr<const RummyBotParametersObject> botParams;
};

}  // namespace Rummy::Bots
