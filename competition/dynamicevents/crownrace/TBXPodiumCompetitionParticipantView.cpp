/*
 * Ties one participant to its avatar image: Populate swaps the participant and redraws, and
 * RefreshAvatar can be repeated later for the same one.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionParticipantView.h"

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionParticipant.h"
#include "engine/render/Sprite.h"

namespace TBX::DynamicEvent::PodiumCompetition {

using View = TBXPodiumCompetitionParticipantView;

void View::DescribeFields(Engine::FieldTable<View>& t) {
    t.Field("avatar", &View::avatar);
}

void View::Populate(ParticipantPtr participant) {
    data = std::move(participant);
    RefreshAvatar();
}

void View::RefreshAvatar() {
    auto* image = avatar.Get();
    if (!image || !data) return;
    // Must run before the first SetSprite, or the fallback would be an earlier participant's
    // avatar.
    if (!templatePicture_) templatePicture_ = image->GetSprite();
    const auto sprite = data->GetAvatar();
    image->SetSprite(sprite ? std::optional<Engine::Sprite>(*sprite) : *templatePicture_);
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
