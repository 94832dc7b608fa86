/*
 * Dresses the travelling points badge and hands it to the travel animation of its base class. The
 * origin image gives both the picture and the starting transform, while the destination image
 * gives only a transform. The points text is set by a separate call, and a missing image or label
 * is skipped without stopping the rest.
 */
#include "competition/leagues/screens/TBXLeaguesPointsTallyBadge.h"

#include "competition/leagues/screens/TBXLeaguesHubLeaderboardLineItemView.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace TBX::Leagues {

using Tally = TBXLeaguesPointsTallyBadge;

void Tally::DescribeFields(Engine::FieldTable<Tally>& t) {
    TBXLeaguesTravelAnimationBadge::DescribeFields(t.As<TBXLeaguesTravelAnimationBadge>());
    t.Field("tallyBadgeImage", &Tally::tallyBadgeImage)
        .Field("tallyBadgePoints", &Tally::tallyBadgePoints);
}

// Names the object holding the tally image, not the badge's own object; null while the image
// handle is empty.
Engine::Object* Tally::headAnimatedObject() const {
    auto* image = tallyBadgeImage.Get();
    return image ? &image->GetObject() : nullptr;
}

// A null origin starts nothing. Without a tally image the transition still starts, just without
// taking over the origin's sprite.
void Tally::InitiateBadgeTransitionWithOriginImage(const Engine::UI::Image* origin) {
    if (!origin) return;
    if (auto* image = tallyBadgeImage.Get()) image->SetSprite(origin->GetSprite());
    InitiateBadgeTransitionWithOriginTransform(Engine::UI::RectTransform::Of(origin->GetObject()));
}

void Tally::SetBadgeToTravelToDestination(const Engine::UI::Image* destination) {
    if (!destination) return;
    SetBadgeToTravelToDestinationTransform(Engine::UI::RectTransform::Of(destination->GetObject()),
                                           nullptr);
}

// The sign is part of the text: 25 reads "+25", -10 reads "-10" and 0 stays "0".
void Tally::SetPointsTallyBadgePoints(std::int32_t points) {
    if (auto* label = tallyBadgePoints.Get()) label->SetText(FormatSignedLeaguesPoints(points));
}

void Tally::SetPointsTallyBadgeSprite(const std::optional<Engine::Sprite>& sprite) {
    if (auto* image = tallyBadgeImage.Get()) image->SetSprite(sprite);
}

}  // namespace TBX::Leagues
