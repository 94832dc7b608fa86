#pragma once
// One avatar slot of the next-game panel and of a leaderboard row: the
// picture, the special opponent's outline (disabled at creation) and the
// slot of the avatar-trophy element, which stays hidden and empty in this
// game (the slot is made at creation when the template has none).
//
// Data fields: "avatarIcon" (Image id), "specialOpponentAvatarOutlineComponent"
// (Object id, optional), "avatarRewardContainer" (Object id, optional).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace TBX::Leagues {

class TBXLeaguesHubAvatarView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesHubAvatarView>& t);

    // A missing picture keeps the template's one.
    void SetAvatar(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetOutlineEnabled(bool enabled);
    bool IsOutlineEnabled() const;

    Engine::Handle<Engine::UI::Image> avatarIcon;
    Engine::Handle<Engine::Object> specialOpponentAvatarOutlineComponent;
    Engine::Handle<Engine::Object> avatarRewardContainer;

protected:
    void OnCreated() override;
};

}  // namespace TBX::Leagues
