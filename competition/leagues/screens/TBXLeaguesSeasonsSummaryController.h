#pragma once
// The summary of one season: the tier the player started in, the tier
// reached and the next milestone tier, each a tile with badge, tier name
// and series label, the points earned this season, the all-time best and
// the lifetime points. Opened from a badge-collection tile (its button
// closes at once) or by the season-end chain (its button waits for the
// tiles' bumps, the points' slide-in and the reached tile's milestone clip,
// or for a layout change, which jumps to the end). Not dimmed; the back key
// is handled and does nothing.
//
// Element data fields (after those of the layout element base): Object ids
// "newMilestoneReachedTextObject", "tierStartedInSummaryTileObject",
// "tierReachedSummaryTileObject", "milestoneTierSummaryTileObject",
// "lifetimeLeaguesPointsYouEarnedObject", "leaguesPointsSummaryContainer",
// lists "topDividers", "bottomDividers"; Label ids "popupHeaderText",
// "tierStartedInHeader", "tierStartedInTierName", "tierStartedSeriesName",
// "tierReachedTierName", "tierReachedSeriesName", "milestoneTierName",
// "milestoneSeriesName", "leaguesPointsYouEarnedAmount",
// "leaguesPointsAllTimeBestAmount", "lifetimeLeaguesPointsYouEarnedAmount",
// "lifetimeLeaguesPointsYouEarnedTitleText", "nextButtonLabel"; TBXLeaguesBadge
// ids "tierStartedInBadge", "tierReachedBadge", "milestoneTierBadge"; Button
// id "nextButton"; ClipAnimationComponent ids "tierStartedInAnimationObject",
// "tierReachedAnimationObject", "milestoneTierReachedAnimationObject",
// "leaguesPointsSlideInAnimationObject"; clips "tileBumpAnimation",
// "tileMilestoneAnimation", "leaguesPointsSlideInAnimation";
// "championTierTextOffset" (number, default -10).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competition/leagues/TBXLeaguesSeasonsMonthArchive.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace TBX::Leagues {

class TBXLeaguesBadge;
class TBXLeaguesManager;

class TBXLeaguesSeasonsSummaryElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    using ClipPtr = std::shared_ptr<const Engine::Anim::AnimationClip>;
    static constexpr const char* CHAMPIONS_TIER_FORMAT = "<size=95%>{0}</size>";

    static void DescribeFields(Engine::FieldTable<TBXLeaguesSeasonsSummaryElements>& t);
    ~TBXLeaguesSeasonsSummaryElements() override;

    void Init(const TBXLeaguesSeasonsMonthArchive& month, std::int32_t year,
              bool fromBadgeCollection, std::function<void()> completion);
    void SetPopupHeaderText();
    void PlaySummaryScreenAnimations();
    // Ends a playing sequence (its steps' completions run at once) and shows
    // the end state.
    void JumpToEnd();
    bool IsNextButtonEnabled() const;

    Engine::Handle<Engine::Object> newMilestoneReachedTextObject;
    Engine::Handle<Engine::UI::Label> popupHeaderText;
    std::vector<Engine::Handle<Engine::Object>> topDividers;
    std::vector<Engine::Handle<Engine::Object>> bottomDividers;
    Engine::Handle<Engine::Object> tierStartedInSummaryTileObject;
    Engine::Handle<TBXLeaguesBadge> tierStartedInBadge;
    Engine::Handle<Engine::UI::Label> tierStartedInTierName;
    Engine::Handle<Engine::UI::Label> tierStartedSeriesName;
    Engine::Handle<Engine::UI::Label> tierStartedInHeader;
    Engine::Handle<Engine::Object> tierReachedSummaryTileObject;
    Engine::Handle<TBXLeaguesBadge> tierReachedBadge;
    Engine::Handle<Engine::UI::Label> tierReachedTierName;
    Engine::Handle<Engine::UI::Label> tierReachedSeriesName;
    Engine::Handle<Engine::Object> milestoneTierSummaryTileObject;
    Engine::Handle<TBXLeaguesBadge> milestoneTierBadge;
    Engine::Handle<Engine::UI::Label> milestoneTierName;
    Engine::Handle<Engine::UI::Label> milestoneSeriesName;
    Engine::Handle<Engine::UI::Label> leaguesPointsYouEarnedAmount;
    Engine::Handle<Engine::UI::Label> leaguesPointsAllTimeBestAmount;
    Engine::Handle<Engine::Object> lifetimeLeaguesPointsYouEarnedObject;
    Engine::Handle<Engine::UI::Label> lifetimeLeaguesPointsYouEarnedAmount;
    Engine::Handle<Engine::UI::Label> lifetimeLeaguesPointsYouEarnedTitleText;
    Engine::Handle<Engine::UI::Button> nextButton;
    Engine::Handle<Engine::UI::Label> nextButtonLabel;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> tierStartedInAnimationObject;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> tierReachedAnimationObject;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> milestoneTierReachedAnimationObject;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> leaguesPointsSlideInAnimationObject;
    ClipPtr tileBumpAnimation;
    ClipPtr tileMilestoneAnimation;
    ClipPtr leaguesPointsSlideInAnimation;
    Engine::Handle<Engine::Object> leaguesPointsSummaryContainer;

    std::unique_ptr<KVT::UI::KVTTweenSequenceController> summaryAnimationSequence;
    std::unique_ptr<TBXLeaguesSeasonsMonthArchive> seasonMonthArchive;
    std::int32_t currentSeasonYear = -1;
    float totalDelay = 0.0f;
    float championTierTextOffset = -10.0f;

    // The milestone tile's tier: the first tier of the gem category after
    // the tier reached, or the first tier of the last category.
    static std::int32_t GetMilestoneLeaguesTierFromMonthArchive(
        const TBXLeaguesManager& leagues, const TBXLeaguesSeasonsMonthArchive& month);

private:
    // A tile's badge, name and series; a tier past the base tiers with a
    // series of 1 or more draws its champions tier when `championsDrawn`.
    void SetTile(TBXLeaguesBadge* badge, Engine::UI::Label* name, Engine::UI::Label* series,
                 std::int32_t tier, std::int32_t seriesNumber, bool championsDrawn);
    void AddStep(KVT::UI::KVTTweenSequenceController& sequence,
                 Engine::Anim::ClipAnimationComponent* player, const ClipPtr& clip,
                 std::function<void()> onStart = {});
    void SetNextButtonEnabled(bool enabled);
};

class TBXLeaguesSeasonsSummaryController
    : public KVT::UI::KVTPresentedMultiLayoutUI<TBXLeaguesSeasonsSummaryElements> {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesSeasonsSummaryController>& t);

    using KVTPresentedMultiLayoutUI::Init;
    // Stores the completion; every layout's button dismisses; logs
    // "SeasonSummaryView".
    void Init(const TBXLeaguesSeasonsMonthArchive& month, std::int32_t year,
              bool fromBadgeCollection, std::function<void()> completion);
    void Dismiss();

    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return true; }

    std::function<void()> onCompletion;
};

}  // namespace TBX::Leagues
