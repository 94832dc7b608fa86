#pragma once
// One layout of the XP bar: the title, the level and the XP within it as text
// and as a fill, the coin icon that XP particles fly into, the titles list a
// tap on the title drops down, the daily-streak tracker and the overlay of
// the shortened award. An award splits into cycles, one per level it
// touches, each given time in proportion to the XP added there; the fill's
// stripe fades in while XP flows and out after it.
//
// Award states: Done -> Start (particles launched, none landed) -> Award
// (fill growing) -> Ending (stripe fading out) -> Done; a cancel goes to Done
// from any state. Particles gone before the first landing, or a layout that
// stops being advanced, complete the award as cancelled so its frame-rate
// blocker goes and its owner is called back once.
//
// Data fields: those of KVTMultiLayoutElementBase, "showHideCanvasGroup"
// (CanvasGroup id), "showHideYOffset", "topOffset", "useTopSafeArea",
// "barContainer", "layoutGroupTransform" (RectTransform ids),
// "textCurrentTitle", "barLvlLabel", "barLvlLabelShadow", "barXPLabel",
// "barXPLabelShadow" (Label ids), "titleBadge", "titleButton",
// "interactableGraphics" (Image ids), "sliderXP" (Slider id),
// "experienceParticles", "levelUpAnim" (an object shown for
// "levelUpAnimDuration" seconds at each crossing), "progressBarMaterial" (a
// material path), "stripeOverlay" (a CanvasGroup id over the fill holding
// the stripe picture; its alpha is the material's "_StripeAlpha", since the
// renderer has no stripe effect), "xpProgressCoinIcon",
// "progressBarFadeAnimation" ([time,
// value] points), "progressBarFadeDurationSeconds", "xpCoinPulseScale",
// "xpCoinPulseDuration" (the coin's pulse while XP flows), the titles list's
// "titlesCanvasGroup", "titlesShowHideDuration", "titlesShowHideAlphaTween",
// "titleList", "titlesDarkeningBG" (CanvasGroup id, with a Button),
// "titlesDarkeningRectTransform", "shortenedAnimationGradient" (CanvasGroup
// id), "landscapeContentSafeArea", "transparentBackground",
// "defaultBackground", "dailyStreakContainer" (the tracker's id).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "game/base/services/KVTIDailyStreakUITracker.h"
#include "meta/progression/bar/KVTIProgressionElementsDataSource.h"
#include "meta/progression/bar/KVTProgressionAwardCycles.h"
#include "meta/progression/bar/KVTProgressionParticles.h"
#include "meta/progression/bar/KVTTitleScrollList.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace Engine {
class Material;
namespace UI {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class Slider;
}  // namespace UI
}  // namespace Engine

namespace KVT::UI {
class KVTCanvasGroupAlphaTweener;
class KVTScaleTweener;
}  // namespace KVT::UI

namespace KVT::Progression {

class KVTProgressionElements : public UI::KVTMultiLayoutElementBase {
public:
    enum class AnimState { Done = 0, Start = 1, Award = 2, Ending = 3 };
    static constexpr std::string_view STRIPE_ALPHA = "_StripeAlpha";

    static void DescribeFields(Engine::FieldTable<KVTProgressionElements> t);

    virtual void Init(KVTIProgressionElementsDataSource& source);
    virtual void SetInteractable(bool isInteractable);
    virtual void ReloadViewData();
    virtual void UpdateProgressionAnimationsFromRotation() {}
    virtual void HandleScreenSizeChanged();

    // The bar's height (screens below it centre themselves under it).
    float GetHeight() const;
    Engine::Object* GetCoinIconTransform() const { return xpProgressCoinIcon.Get(); }
    void SetHeaderOffset(float yOffset, bool argUseTopSafeArea);
    void SetProgressionBarBackground(bool useDefault);
    Engine::Vector2 GetFinalAnchorPosition();

    // The award: particles from the origins, then the fill from the figures
    // shown. A layout without particles starts the fill at once.
    void StartProgressAnimation(const std::vector<Engine::Handle<Engine::Object>>& origins,
                                std::uint32_t xp);
    // One frame of an award under way (game time).
    void UpdateProgressAnimation(float dt);
    // Ends the award at once; particles, pulse, clip and stripe stop.
    void CompleteProgressAnimation(bool cancelled);
    AnimState currentAnimationState() const { return animState; }
    bool LastAwardCancelled() const { return lastAwardCancelled; }

    // The level, XP within it and the next threshold, as labels and fill.
    void ShowFigures(std::uint32_t level, std::uint32_t value, std::uint32_t target);
    void SetTitleText(const std::string& text);

    // The titles list: opened by a tap on the title, closed by another tap,
    // by a tap on its backdrop or by picking the title already selected.
    void ToggleShowHideTitlesList();
    void ShowTitlesView(bool withAnimation);
    virtual void HideTitlesView(bool withAnimation = false);
    bool IsTitlesViewShown() const;
    void HandleTitleDarkeningClicked() { HideTitlesView(true); }
    void HandleTitleViewItemSelected(const KVTTitleData& title);
    void HandleTitleGenderSelected(UI::KVTGender gender);
    void HandleTitleScrollChanged(float percent);
    void SetTitleBadgeVisible(bool visible);
    void SetGenderSelectionAvailable(bool available);

    void ShowShortenedAnimationGradient(bool withAnimation);
    void HideShortenedAnimationGradient(bool withAnimation);

    // The daily-streak tracker: shown and configured with the badge as asked,
    // or hidden. Layouts without a tracker skip it.
    void UpdateDailyStreakUITracker(bool featureAvailable, bool withBadge);
    void AttachBadgeToUITracker();
    void RemoveUITrackerBadge();

    // Re-measures for the safe area the next time it is asked.
    void InvalidateSafeAreaSize() { updatedHeightForSafeArea = false; }
    void UpdateSizeForSafeArea();

    Engine::Handle<Engine::UI::CanvasGroup> _showHideCanvasGroup;
    float _showHideYOffset = 200.0f;
    float topOffset = 0.0f;
    bool useTopSafeArea = true;
    Engine::Handle<Engine::UI::RectTransform> barContainer, layoutGroupTransform;
    Engine::Handle<Engine::UI::Label> textCurrentTitle;
    Engine::Handle<Engine::Object> titleBadge;
    Engine::Handle<UI::KVTButton> titleButton;
    Engine::Handle<Engine::UI::Label> barLvlLabel, barLvlLabelShadow, barXPLabel, barXPLabelShadow;
    std::vector<Engine::Handle<Engine::UI::Image>> interactableGraphics;
    Engine::Handle<Engine::UI::Slider> sliderXP;
    Engine::Handle<KVTProgressionParticles> experienceParticles;
    Engine::Handle<Engine::Object> levelUpAnim;
    float levelUpAnimDuration = 0.6f;
    std::shared_ptr<Engine::Material> progressBarMaterial;
    Engine::Handle<Engine::UI::CanvasGroup> stripeOverlay;
    Engine::Handle<Engine::Object> xpProgressCoinIcon;
    std::vector<Engine::Vector2> progressBarFadeAnimation{{0, 0}, {1, 1}};
    float progressBarFadeDurationSeconds = 0.3f;
    float xpCoinPulseScale = 1.2f, xpCoinPulseDuration = 0.3f;
    Engine::Handle<Engine::UI::CanvasGroup> titlesCanvasGroup;
    float titlesShowHideDuration = 0.2f;
    std::int32_t titlesShowHideAlphaTween = 0;
    Engine::Handle<KVTTitleScrollList> titleList;
    Engine::Handle<Engine::UI::CanvasGroup> titlesDarkeningBG;
    Engine::Handle<Engine::UI::RectTransform> titlesDarkeningRectTransform;
    Engine::Handle<Engine::UI::CanvasGroup> shortenedAnimationGradient;
    Engine::Handle<Engine::UI::RectTransform> landscapeContentSafeArea;
    Engine::Handle<Engine::Object> transparentBackground, defaultBackground;
    Engine::Handle<UI::KVTIDailyStreakUITracker> dailyStreakContainer;

    // The titles and their selection; without it the list does not open.
    // Set by the owner.
    KVTIProgressionTitlesSource* titlesSource = nullptr;
    // Called once the list closes after showing the new titles.
    std::function<void()> allNewTitlesSeen;
    // The core audio hooks; none plays nothing. Set by the owner.
    std::function<void(std::string_view)> playAudioHook;

    // The award's cycles (level, XP shown, time per level).
    const KVTProgressionAwardCycles& award() const { return cycles; }
    const Engine::Material* editableMaterial() const { return editableProgressMaterial.get(); }
    bool IsLevelUpClipPlaying() const { return levelUpClipTimeLeft > 0.0f; }
    bool IsCoinPulsing() const { return coinPulse != nullptr; }

protected:
    void OnDestroyed() override;
    KVTIProgressionElementsDataSource* dataSource = nullptr;

private:
    void PlayHook(std::string_view hook) const;
    void BeginAward();
    void UpdateStripe(float dt, int direction);
    void SetStripeOverlayAlpha(float alpha);
    void StartCoinPulse();
    void StopCoinPulse();
    void StopLevelUpClip();
    void SetBackdropActive(bool active);
    void RemoveTitlesBlocker();
    void StopTitlesTweens();
    void RemoveAwardBlocker();
    void FadeGradient(float from, float to, bool withAnimation);
    Engine::UI::RectTransform* CanvasRect() const;

    KVTProgressionAwardCycles cycles;
    AnimState animState = AnimState::Done;
    bool lastAwardCancelled = false;
    float stripeAlphaTime = 0.0f;
    float levelUpClipTimeLeft = 0.0f;
    std::uint32_t pendingXp = 0;
    std::shared_ptr<Engine::Material> editableProgressMaterial;
    std::shared_ptr<UI::KVTScaleTweener> coinPulse;
    int awardBlocker = 0;
    bool hasInitializedList = false;
    bool hasShownTitlesList = false;
    int titlesBlocker = 0;
    std::shared_ptr<UI::KVTCanvasGroupAlphaTweener> listFade, backdropFade, gradientFade;
    bool updatedHeightForSafeArea = false;
    bool storedOriginalSizes = false;
    float originalElementsHeight = 0.0f;
    float originalElementsOffsetXMin = 0.0f;
    float originalElementsOffsetYMax = 0.0f;
};

}  // namespace KVT::Progression
