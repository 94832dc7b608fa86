/*
 * Puts a participant's picture into an avatar slot and fills a row of slots from a team, pairing
 * them by position. Missing views and null participants are passed over.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyAvatarView.h"

#include <algorithm>

#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/render/Sprite.h"

namespace TBX::DynamicEvent::TimedTourney {

void TBXTimedTourneyAvatarView::Populate(const TBXTourneyPlayer& participant) {
    auto* icon = avatarIcon.Get();
    if (!icon || !participant) return;
    const auto sprite =
        participant->IsHumanPlayer()
            ? TBX::Leagues::TBXLeaguesUIManager::GetActiveLeaguesPlayerAvatar(0, true)
            : participant->GetAvatarSprite();
    // Must run before SetSprite overwrites the picture, and only once: a later capture would take
    // a former participant's avatar as the fallback for one without a picture.
    if (!templateSpriteTaken_) {
        templateSprite_ = icon->GetSprite();
        templateSpriteTaken_ = true;
    }
    icon->SetSprite(sprite ? std::optional<Engine::Sprite>(*sprite) : templateSprite_);
}

void PopulateAvatarViews(const std::vector<Engine::Handle<TBXTimedTourneyAvatarView>>& views,
                         const TBXTimedTourneyTeam& team) {
    const std::size_t n = std::min(views.size(), team.size());
    for (std::size_t i = 0; i < n; ++i)
        if (auto* view = views[i].Get()) view->Populate(team[i]);
}

}  // namespace TBX::DynamicEvent::TimedTourney
