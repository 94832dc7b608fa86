#include "competition/leagues/screens/TBXLeaguesHubAvatarView.h"

#include "engine/core/Object.h"

namespace TBX::Leagues {

void TBXLeaguesHubAvatarView::DescribeFields(Engine::FieldTable<TBXLeaguesHubAvatarView>& t) {
    using V = TBXLeaguesHubAvatarView;
    t.Field("avatarIcon", &V::avatarIcon)
        .Field("specialOpponentAvatarOutlineComponent", &V::specialOpponentAvatarOutlineComponent)
        .Field("avatarRewardContainer", &V::avatarRewardContainer);
}

void TBXLeaguesHubAvatarView::OnCreated() {
    SetOutlineEnabled(false);
    if (auto* reward = avatarRewardContainer.Get()) reward->SetActive(false);
}

void TBXLeaguesHubAvatarView::SetAvatar(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!sprite) return;
    if (auto* icon = avatarIcon.Get()) icon->SetSprite(*sprite);
}

void TBXLeaguesHubAvatarView::SetOutlineEnabled(bool enabled) {
    if (auto* outline = specialOpponentAvatarOutlineComponent.Get()) outline->SetActive(enabled);
}

bool TBXLeaguesHubAvatarView::IsOutlineEnabled() const {
    const auto* outline = specialOpponentAvatarOutlineComponent.Get();
    return outline && outline->IsActiveSelf();
}

}  // namespace TBX::Leagues
