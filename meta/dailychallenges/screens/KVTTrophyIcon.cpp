/*
 * Passes one trophy's state on to its picture, effect object, label and clip, each of which may be
 * absent and is then skipped.
 */
#include "meta/dailychallenges/screens/KVTTrophyIcon.h"

#include "ui/framework/tween/KVTClipAnimationTweener.h"

namespace KVT::DailyChallenges {

void KVTTrophyIcon::DescribeFields(Engine::FieldTable<KVTTrophyIcon>& t) {
    t.Field("trophyType", &KVTTrophyIcon::_trophyType)
        .Field("trophyView", &KVTTrophyIcon::trophyView)
        .Field("decorativeEffects", &KVTTrophyIcon::decorativeEffects)
        .Field("crownRequirementLabel", &KVTTrophyIcon::crownRequirementLabel)
        .Field("stateTransitionAnimation", &KVTTrophyIcon::stateTransitionAnimation);
}

// The icon's own trophy type picks the picture, so the meter can call its three icons with the
// same month and differ only in the flags.
void KVTTrophyIcon::SetState(int monthId, bool isDecorated, bool disabled) {
    if (auto* view = trophyView.Get())
        view->LoadTrophy(monthId, KVTTrophyMonthView::ConvertTrophyTypeToViewType(_trophyType),
                         isDecorated, disabled);
    // Set on every call, not just when decorated, so the effect also goes off once the month has
    // moved on to another trophy.
    if (auto* effects = decorativeEffects.Get()) effects->SetActive(isDecorated);
}

void KVTTrophyIcon::SetCrownRequirement(int crownRequirement) {
    if (auto* label = crownRequirementLabel.Get()) label->SetText(std::to_string(crownRequirement));
}

void KVTTrophyIcon::PlayEarnedAnimation() {
    auto* animation = stateTransitionAnimation.Get();
    if (!animation) return;
    // The tween is not kept: the clip runs by itself and the caller gets no sign of its end.
    if (auto tween = UI::KVTClipAnimationTweener::GetPooledTween(animation, nullptr))
        tween->Start();
}

}  // namespace KVT::DailyChallenges
