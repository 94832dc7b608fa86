#pragma once
// The trophy of a won event beside an avatar: a crown sprite and a frame
// sprite. The element's object is active exactly while a trophy is given;
// each image is enabled only while its sprite exists.
//
// Data fields: "crownImage" (Image id, optional), "frameImage" (Image id, optional).
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace TBX::DynamicEvent {

// The two sprites of an avatar trophy (the unlockable reward's
// `avatarTrophy` and `avatarTrophyFrame`, loaded).
struct TBXAvatarTrophySprites {
    std::optional<Engine::Sprite> avatarTrophy;
    std::optional<Engine::Sprite> avatarTrophyFrame;
};

class TBXDynamicEventAvatarRewardElement : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXDynamicEventAvatarRewardElement>& t);

    Engine::Handle<Engine::UI::Image> crownImage;
    Engine::Handle<Engine::UI::Image> frameImage;

    // Shows the trophy; none hides the element and clears both images.
    void SetDisplayedReward(const TBXAvatarTrophySprites* argReward);
    const std::optional<TBXAvatarTrophySprites>& currentRewardShown() const {
        return currentRewardShown_;
    }

private:
    std::optional<TBXAvatarTrophySprites> currentRewardShown_;
};

}  // namespace TBX::DynamicEvent
