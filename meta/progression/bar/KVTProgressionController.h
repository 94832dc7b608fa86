#pragma once
// The XP bar: one KVTProgressionElements per layout, the data source of its
// layouts (figures from the progression manager, fallbacks while progression
// is not set up: the anonymous title, level 1, 40 of 100 XP), the show and
// hide tweens, the award animation of the displayed layout with its
// completion, the shortened award's overlay, the titles list's state that a
// new layout takes over, and the daily-streak tracker's badge.
//
// Data fields: "layoutPrefabs", "showHideDuration", "tweenAlpha" and
// "tweenPosition" (easings).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "meta/progression/bar/KVTIProgressionBarSource.h"
#include "meta/progression/bar/KVTIProgressionElementsDataSource.h"
#include "meta/progression/bar/KVTProgressionElements.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace KVT::UI {
class KVTAnchoredPositionTweener;
class KVTCanvasGroupAlphaTweener;
}  // namespace KVT::UI

namespace KVT::Progression {

class KVTProgressionController : public UI::KVTMultiLayoutUI<KVTProgressionElements>,
                                 public virtual UI::KVTIPresentableUIView,
                                 public KVTIProgressionElementsDataSource {
public:
    static constexpr std::uint32_t FALLBACK_XP_SINCE_LEVEL = 40;
    static constexpr std::uint32_t FALLBACK_XP_FOR_LEVEL = 100;

    static void DescribeFields(Engine::FieldTable<KVTProgressionController> t);

    // Builds the layouts, gives each itself as the data source, shows the
    // new-titles badge while there are new titles and hides every layout.
    void Init(const UI::KVTLayout& currentLayout, const UI::KVTLayout& supportedLayouts) override;
    void ShowProgressionUI(const UI::KVTLayout& layout, bool interactable,
                           std::function<void()> showCallback);
    void HideProgressionUI(std::function<void()> hideCallback);
    virtual void SetInteractable(bool interactable);
    void BringToFront() { GetObject().SetAsLastSibling(); }
    virtual void ReloadView();
    void ShowTitlesUnlocked();
    // Ignored unless a layout shows, it is not awarding and an origin is given.
    void StartProgressionAnimation(Engine::Handle<Engine::Object> origin, std::uint32_t amount,
                                   std::function<void()> onComplete);
    void StartProgressionAnimation(const std::vector<Engine::Handle<Engine::Object>>& origins,
                                   std::uint32_t amount, std::function<void()> onComplete);
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void CancelAnimation(bool useOnCompleteCallback);
    void CancelProgressionAnimationCompleteCallback() { animationCompleteCallback = nullptr; }
    void ShowShortenedAnimationGradient(bool withAnimation);
    void HideShortenedAnimationGradient(bool withAnimation);
    void SetGenderSelectionAvailable(bool available);
    void UpdateDailyStreakUITracker();
    void AttachBadgeToUITracker();
    void RemoveUITrackerBadge();
    Engine::Object* GetCoinIconTransform() const;
    void HandleScreenSizeChanged(const UI::KVTLayout& layout) override;
    void SetOnTitleListShown(std::function<void()> action) { titlePopupOpened = std::move(action); }
    bool IsVisible() const { return visible; }
    bool IsAnimating() const;
    // The displayed layout's bar height; none while the bar is hidden.
    std::optional<float> VisibleHeight() const;

    // The data source of the layouts.
    std::string GetCurrentTitle() override;
    std::uint32_t GetXpSinceLevel() override;
    std::uint32_t GetXpToNextLevel() override;
    std::uint32_t GetCurrentLevel() override;
    std::uint32_t GetXpForLevel(std::uint32_t playerLevel) override;
    bool IsTitlePopupVisible() override { return titlePopupVisible; }
    bool CanTitleBeChanged() override { return isInteractable; }
    void SetTitlePopupVisible(bool isVisible) override;
    void SetTitlesScrollPercent(float newPercent) override { titlePopupScroll = newPercent; }
    float GetTitlesScrollPercent() override { return titlePopupScroll; }

    // The presentable view: no callbacks, the back button is not taken.
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override { return false; }
    const UI::KVTPresentationParams* GetPresentationParams() override { return nullptr; }
    Engine::Object* GetPresentationTarget() override;

    float showHideDuration = 0.25f;
    std::int32_t tweenAlpha = 0;
    std::int32_t tweenPosition = 0;
    std::function<void()> titlePopupOpened;

protected:
    void OnDestroyed() override;
    // The progression manager, taken at Init; none keeps the fallbacks.
    KVTIProgressionBarSource* progMan = nullptr;
    // Called for each layout at Init, before its own Init (owners wire their
    // extras here).
    virtual void PrepareLayout(KVTProgressionElements& layout) { (void)layout; }
    bool HasProgression() const { return progMan && progMan->IsProgressionInitialized(); }

private:
    void StopShowHideTweens();
    void EndAwardsOutsideDisplayedLayout();

    bool visible = false;
    bool titlePopupVisible = false;
    float titlePopupScroll = -1.0f;
    bool isInteractable = false;
    std::function<void()> showCompleteCallback, hideCompleteCallback;
    std::function<void()> animationCompleteCallback;
    // The layout an award runs in (it may stop being the displayed one).
    Engine::Handle<KVTProgressionElements> awardingLayout;
    std::shared_ptr<UI::KVTCanvasGroupAlphaTweener> alphaTween;
    std::shared_ptr<UI::KVTAnchoredPositionTweener> positionTween;
};

}  // namespace KVT::Progression
