/*
 * Draws one avatar slot: a picture that is replaced on request, an outline switched on and off,
 * and a reward child made ready once at creation. The picture and the outline are reached through
 * handles that may be empty, so a template without one of them turns the matching setter into a
 * no-op.
 */
#include "competition/leagues/screens/TBXLeaguesHubAvatarView.h"

#include "competition/dynamicevents/TBXDynamicEventAvatarRewardElement.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace TBX::Leagues {

void TBXLeaguesHubAvatarView::DescribeFields(Engine::FieldTable<TBXLeaguesHubAvatarView>& t) {
    using V = TBXLeaguesHubAvatarView;
    t.Field("avatarIcon", &V::avatarIcon)
        .Field("specialOpponentAvatarOutlineComponent", &V::specialOpponentAvatarOutlineComponent)
        .Field("avatarRewardContainer", &V::avatarRewardContainer);
}

void TBXLeaguesHubAvatarView::OnCreated() {
    SetOutlineEnabled(false);
    // The avatar-trophy element sits in the reward slot (made here when the
    // template has none); no trophy is granted, so it stays hidden and empty.
    auto* reward = avatarRewardContainer.Get();
    if (!reward) {
        reward = &GetWorld().CreateObject("avatarRewardContainer", GetObject());
        avatarRewardContainer = reward;
    }
    using TBX::DynamicEvent::TBXDynamicEventAvatarRewardElement;
    // Looking before adding keeps an element the template already carries, so the slot does not
    // end up with two.
    auto* element = reward->Find<TBXDynamicEventAvatarRewardElement>();
    if (!element) element = &reward->Add<TBXDynamicEventAvatarRewardElement>();
    element->SetDisplayedReward(nullptr);
}

void TBXLeaguesHubAvatarView::SetAvatar(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!sprite) return;
    if (auto* icon = avatarIcon.Get()) icon->SetSprite(*sprite);
}

void TBXLeaguesHubAvatarView::SetOutlineEnabled(bool enabled) {
    if (auto* outline = specialOpponentAvatarOutlineComponent.Get()) outline->SetActive(enabled);
}

bool TBXLeaguesHubAvatarView::IsOutlineEnabled() const {
    // With no outline object the answer is false, even after SetOutlineEnabled(true), which then
    // had nothing to switch.
    const auto* outline = specialOpponentAvatarOutlineComponent.Get();
    return outline && outline->IsActiveSelf();
}

}  // namespace TBX::Leagues
