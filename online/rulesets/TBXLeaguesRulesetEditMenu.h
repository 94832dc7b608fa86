#pragma once
// The ruleset picker of the leagues hub's next-game panel: a horizontal
// carousel of ruleset cards between one empty padding cell at each end, with
// left and right arrows (dimmed at the ends) and a close button. The card at
// the centre counts as chosen and seen; the padding cells never reach the
// centre. After the picker slides in, a ruleset unlocked and not yet seen is
// drawn locked, slid to, unlocked, shown for a moment, and the carousel
// slides back to the selected ruleset.
//
// Data fields: "closeButton", "buttonLeft", "buttonRight" (Button ids),
// "cardCarousel" (KVTCarouselScroller id), "cardPrefab"
// (TBXLeaguesRulesetCardView id), "cardCarouselTransform" (RectTransform
// id), "arrowLeft", "arrowRight" (Image ids), "carouselSlideTweenTime",
// "unlockedCardDisplayTime", "carouselSlideTweenType", "cardUnlockAnimation"
// (clip).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "competition/leagues/screens/TBXILeaguesRulesetViews.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundations/events/KVTEvent.h"
#include "online/rulesets/TBXLeaguesRulesetCardView.h"
#include "ui/controls/layout/KVTCarouselScroller.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine::Anim {
class ClipAnimationComponent;
}
namespace KVT::UI {
class KVTClipAnimationTweener;
}

namespace TBX::Ruleset {

class TBXLeaguesRulesetEditMenu : public Engine::Component,
                                  public Leagues::TBXILeaguesRulesetEditMenu,
                                  public KVT::UI::KVTICarouselScrollerDelegate {
public:
    using DefinitionPtr = std::shared_ptr<TBXLeaguesRulesetDefinition>;
    using TweenEasing = KVT::UI::KVTTweenerBase::TweenEasing;
    static constexpr std::int32_t NUM_PADDING_CELLS = 1;

    static void DescribeFields(Engine::FieldTable<TBXLeaguesRulesetEditMenu>& t);

    // --- The panel's calls ---------------------------------------------------------------
    void SetActive(bool active) override { GetObject().SetActive(active); }
    void Init() override;
    void AddOnCloseAction(std::function<void()> action) override;
    void Populate() override;
    void JumpToSelectedRuleset() override;
    void RefreshCells() override;
    void OnViewWasShown() override;
    std::int32_t GetCardIndex() const override { return GetCurrCardIndexFromCarousel(); }
    void SetCardIndex(std::int32_t index) override { SetLastKnownCardIndex(index, false); }
    void ResyncCarousel() override { ResyncCarouselWithLastKnownIndex(); }

    // --- The picker ------------------------------------------------------------------------
    void JumpToIndex(std::int32_t indexToJumpTo, float tweenTime, TweenEasing tweenType,
                     bool playSound);
    void SetLastKnownCardIndex(std::int32_t newValue, bool playUpdateSound);
    void SlideCarouselToNextCard(std::int32_t argDirection);
    std::int32_t GetCurrCardIndexFromCarousel() const;
    float GetScrollPositionForCardIndex(std::int32_t argCardIndex) const;
    void UpdateLastKnownIndex() { SetLastKnownCardIndex(GetCurrCardIndexFromCarousel(), false); }
    void ResyncCarouselWithLastKnownIndex();
    void HandleCloseButtonClicked(bool userPressedCloseButton);
    void StartCardUnlockAnimation(std::int32_t index, const DefinitionPtr& definition, float delay,
                                  std::function<void()> onComplete);
    // Keeps the scroll position between the first and the last card.
    void ClampScroll();
    std::int32_t CardCount() const { return static_cast<std::int32_t>(rulesetDefinitions.size()); }
    static std::int32_t DataIndexToCard(std::int32_t dataIndex) {
        return dataIndex - NUM_PADDING_CELLS;
    }
    static std::int32_t CardToDataIndex(std::int32_t card) { return card + NUM_PADDING_CELLS; }

    // --- The carousel's delegate -------------------------------------------------------------
    int GetNumberOfCells(KVT::UI::KVTRecyclingScrollList& list) override;
    float GetCellViewSize(KVT::UI::KVTRecyclingScrollList& list, int dataIndex) override;
    KVT::UI::KVTRecyclingCellView* GetCellView(KVT::UI::KVTRecyclingScrollList& list, int dataIndex,
                                               int cellIndex) override;
    void DecorateCellView(KVT::UI::KVTCarouselScroller& scroller,
                          KVT::UI::KVTRecyclingCellView& cellView, float distance, int dataIndex,
                          int cellIndex) override;

    Engine::Handle<Engine::UI::Button> closeButton;
    Engine::Handle<KVT::UI::KVTCarouselScroller> cardCarousel;
    Engine::Handle<TBXLeaguesRulesetCardView> cardPrefab;
    KVT::Common::KVTEvent<bool, DefinitionPtr> onButtonCloseClicked;
    Engine::Handle<Engine::UI::RectTransform> cardCarouselTransform;
    float carouselSlideTweenTime = 0.25f;
    float unlockedCardDisplayTime = 0.75f;
    TweenEasing carouselSlideTweenType = TweenEasing::QuadOut;
    Engine::Handle<Engine::UI::Image> arrowLeft;
    Engine::Handle<Engine::UI::Image> arrowRight;
    Engine::Handle<Engine::UI::Button> buttonLeft;
    Engine::Handle<Engine::UI::Button> buttonRight;
    std::shared_ptr<const Engine::Anim::AnimationClip> cardUnlockAnimation;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> cardUnlockAnimationComponent;
    std::shared_ptr<KVT::UI::KVTClipAnimationTweener> cardUnlockAnimationTweener;
    bool currentlyDisabled = false;
    float savedCellViewSize = 0.0f;
    std::vector<DefinitionPtr> rulesetDefinitions;
    std::int32_t lastKnownCardIndex = -1;

protected:
    void OnFrame() override { ClampScroll(); }
    void OnEnabled() override;
    void OnDisabled() override { currentlyDisabled = true; }

private:
    TBXLeaguesRulesetCardView* CardInCell(std::int32_t dataIndex) const;
    std::shared_ptr<KVT::UI::KVTTweenerBase> slideTween_;
    bool tweening_ = false;
};

}  // namespace TBX::Ruleset
