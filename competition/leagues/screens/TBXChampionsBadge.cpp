/*
 * Fills the champions badge and starts its entry animation. SetChampionTier settles once whether
 * the ribbon shows, and that answer drives both the ribbon's visibility and the root's height;
 * parts the template leaves unset are skipped.
 */
#include "competition/leagues/screens/TBXChampionsBadge.h"

#include "competition/leagues/TBXLeaguesTexts.h"
#include "engine/core/Object.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"

namespace TBX::Leagues {

void TBXChampionsBadge::DescribeFields(Engine::FieldTable<TBXChampionsBadge>& t) {
    t.Field("championTierNumberLabel", &TBXChampionsBadge::championTierNumberLabel)
        .Field("seriesRibbon", &TBXChampionsBadge::seriesRibbon)
        .Field("seriesLabel", &TBXChampionsBadge::seriesLabel)
        .Field("animator", &TBXChampionsBadge::animator)
        .Field("rootRectTransform", &TBXChampionsBadge::rootRectTransform);
}

void TBXChampionsBadge::SetChampionTier(const std::string& tierNumeral, std::int32_t seriesNumber,
                                        bool shouldShowRibbon) {
    if (auto* label = championTierNumberLabel.Get()) label->SetText(tierNumeral);
    const bool ribbon = shouldShowRibbon && seriesNumber > 1;
    auto* ribbonRect = seriesRibbon.Get();
    if (ribbonRect) ribbonRect->GetObject().SetActive(ribbon);
    if (auto* root = rootRectTransform.Get()) {
        // The position is set outright, not added to, so repeated calls do not drift: a hidden
        // ribbon 50 high puts the root at -20, a shown one back at 0.
        const float height = ribbonRect ? ribbonRect->Size().y : 0.0f;
        KVT::Extensions::SetAnchoredPositionY(
            *root, ribbon ? 0.0f : -BADGE_NO_RIBBON_POSITION_OFFSET * height);
    }
    if (auto* label = seriesLabel.Get())
        label->SetText(LeaguesTextFormat("LEAGUE_CHAMPION_TIER_PROMPT_SERIES", seriesNumber));
}

void TBXChampionsBadge::PlayShowAnimation() {
    // A call made before the animator is initialized is dropped, not kept for later.
    if (auto* a = animator.Get(); a && a->IsInitialized()) a->GetAnimator().Play("Enter");
}

}  // namespace TBX::Leagues
