/*
 * Shows the win or loss banner by setting its title, hiding the subtitle and playing the matching
 * intro animation, which carries the caller's completion.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyBannerView.h"

#include "content/localization/LocString.h"
#include "engine/core/Object.h"

namespace TBX::DynamicEvent::TimedTourney {

using Banner = TBXTimedTourneyBannerView;

void Banner::DescribeFields(Engine::FieldTable<Banner>& t) {
    t.Field("titleLabel", &Banner::titleLabel)
        .Field("subTitleLabel", &Banner::subTitleLabel)
        .Field("animator", &Banner::animator);
}

void Banner::ShowState(State state, std::function<void()> onCompletion) {
    using LocKVT = KVT::Content::LocKey::KVT;
    // Guards against values cast from outside the enum. The completion still runs, so a caller
    // that waits for it can go on.
    if (state != State::Winner && state != State::Loser) {
        if (onCompletion) onCompletion();
        return;
    }
    const bool won = state == State::Winner;
    if (auto* title = titleLabel.Get())
        title->SetText(
            KVT::Content::LocString(won ? LocKVT::CONGRATULATIONS : LocKVT::LOSSES).Get());
    if (auto* subTitle = subTitleLabel.Get()) {
        subTitle->SetText(std::string());
        subTitle->GetObject().SetActive(false);
    }
    animator.PlayWithExit(won ? ANIM_WINNER : ANIM_LOSER, std::move(onCompletion));
}

void Banner::ClearAllAnimations(bool ignoreCallbacks) {
    // The flag goes straight to the animator, which holds the completion passed to ShowState.
    animator.CancelAnimations(ignoreCallbacks);
}

}  // namespace TBX::DynamicEvent::TimedTourney
