#pragma once
// One row of the achievements list: the achievement's description, its
// progress bar and text (or, once maxed, a check mark and the times it was
// claimed), the lock with the level it needs, and the claim button with its
// XP reward. A row close to its next tier can wiggle for attention, and an
// overlay dims it while it animates.
//
// Data fields: "incompleteBg", "completeBg", "textDescription",
// "parentProgress", "textProgress", "sliderInProgress", "sliderClaimable",
// "buttonClaim", "buttonClaimBg", "buttonClaimTxt", "buttonTextColorClaimable",
// "buttonTextColorInProgress", "coinIconTransform", "buttonRewardTxt",
// "parentCompletedText", "timesCompletedText", "lockImg", "lockLevelTxt",
// "parentCheckmarkScale", "disableOverlay", "wiggleAnimation".
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/controls/layout/KVTHorizontalFill.h"
#include "ui/controls/layout/KVTRecyclingScrollList.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace TBX::Achievements {
class TBXAchievement;
}

namespace TBX::Goals {

class TBXAchievementView : public KVT::UI::KVTRecyclingCellView {
public:
    static constexpr float wiggleAnimationPercentageRequirement = 0.8f;
    static constexpr float MIN_SLIDER_PROGRESS = 0.0f;
    static constexpr float DISABLE_FADE_DURATION = 0.33f;

    static void DescribeFields(Engine::FieldTable<TBXAchievementView>& t);

    void LoadModelImmediate(Achievements::TBXAchievement* achievement);
    void ReloadViewFromModel();
    void RefreshCellView() { ReloadViewFromModel(); }
    void UpdateViewToModelStatus();
    void UpdateProgressBarFillAmount();
    void UpdateSliderForAnim(float fill);
    void SetViewEnabled(bool enabled, bool animate);
    bool IsViewEnabled() const;
    void SetClaimButtonInteractable(bool interactable);
    void SetButtonsInteractable(bool interactable) { SetClaimButtonInteractable(interactable); }
    void SetClaimButtonVisible(bool visible);
    void AnimateSoCloseAchievements();
    void StopWiggleAnimation();
    bool CanPlayWiggleAnimation() const;

    Achievements::TBXAchievement* model() const { return model_; }
    std::int32_t achievementIndex() const { return achievementIndex_; }
    Engine::Object* coinIconTransform() const { return _coinIconTransform.Get(); }
    KVT::UI::KVTHorizontalFill* sliderToUse() const { return sliderToUse_; }

    Engine::Handle<Engine::UI::Image> incompleteBg, completeBg;
    Engine::Handle<Engine::UI::Label> textDescription;
    Engine::Handle<Engine::Object> parentProgress;
    Engine::Handle<Engine::UI::Label> textProgress;
    Engine::Handle<KVT::UI::KVTHorizontalFill> sliderInProgress, sliderClaimable;
    Engine::Handle<KVT::UI::KVTTMPButton> buttonClaim;
    Engine::Handle<Engine::UI::Image> buttonClaimBg;
    Engine::Handle<Engine::UI::Label> buttonClaimTxt;
    Engine::Color buttonTextColorClaimable{0, 0, 0, 1};
    Engine::Color buttonTextColorInProgress{0, 0, 0, 1};
    Engine::Handle<Engine::Object> _coinIconTransform;
    Engine::Handle<Engine::UI::Label> buttonRewardTxt;
    Engine::Handle<Engine::Object> parentCompletedText;
    Engine::Handle<Engine::UI::Label> timesCompletedText;
    Engine::Handle<Engine::Object> lockImg;
    Engine::Handle<Engine::UI::Label> lockLevelTxt;
    Engine::Handle<Engine::Object> parentCheckmarkScale;
    Engine::Handle<Engine::UI::CanvasGroup> disableOverlay;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> wiggleAnimation;
    std::shared_ptr<const Engine::Anim::AnimationClip> wiggleAnimationClip;

    // Raised with the row when its claim button is pressed.
    std::function<void(TBXAchievementView&)> onClaimClicked;

protected:
    void OnCreated() override;

private:
    void UI_HandleClaimClicked();

    Achievements::TBXAchievement* model_ = nullptr;
    std::int32_t achievementIndex_ = -1;
    KVT::UI::KVTHorizontalFill* sliderToUse_ = nullptr;
    KVT::UI::KVTTweenerPtr overlayTweener_;
};

}  // namespace TBX::Goals
