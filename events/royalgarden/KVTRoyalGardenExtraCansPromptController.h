#pragma once
// The extra-cans prompt of the results block: water the garden now, or get
// extra cans (the button can carry a rewarded-video badge). Granted cans fly
// from the prompt's spawn rects into the events button 0.5 s apart; 0.3 s
// after the last one's button pulse the prompt dismisses itself and calls
// its extra-cans callback.
//
// Element fields: those of KVTMultiLayoutElementBase, "waterButton" and
// "extraWateringCansButton" (KVTTMPButton ids), "extraCansSpawnTransforms"
// (RectTransform ids). Controller: "layoutPrefabs", "dimmer",
// "wateringCanSprite" (an Image id whose sprite the flying cans show).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/services/KVTIRoyalGardenPopups.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenExtraCansPromptElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTRoyalGardenExtraCansPromptElements>& t);

    // Both buttons, when both exist.
    void UpdateWaterButtonsInteractiveState(bool interactable);

    Engine::Handle<KVT::UI::KVTTMPButton> waterButton, extraWateringCansButton;
    std::vector<Engine::Handle<Engine::UI::RectTransform>> extraCansSpawnTransforms;
};

class KVTRoyalGardenExtraCansPromptController
    : public KVT::UI::KVTPresentedMultiLayoutUI<KVTRoyalGardenExtraCansPromptElements>,
      public virtual KVT::UI::KVTIDimmableView,
      public Common::KVTIRoyalGardenExtraCansPrompt {
public:
    static constexpr float COLLECT_EVENT_DELAY_BETWEEN_PIECES = 0.5f;
    static constexpr float COLLECT_EVENT_BTN_SCALE_UP_DURATION = 0.1f;
    static constexpr float COLLECT_EVENT_BTN_SCALE_UP_MULTIPLIER = 1.2f;
    static constexpr float COLLECT_CANS_POSITION_DURATION = 0.5f;
    static constexpr float COLLECT_CANS_POSITION_DELAY = 0.2f;
    static constexpr float COMPLETION_DELAY = 0.3f;
    static constexpr const char* POPUP_NAME = "ExtraWateringCansPopup";
    static constexpr const char* GAME_LOCATION = "DoubleWateringCansResultsScreen";

    static void DescribeFields(Engine::FieldTable<KVTRoyalGardenExtraCansPromptController>& t);

    void Configure(std::function<void()> onWater, std::function<void()> onExtraCansAwarded,
                   int extraCans, bool showRewardedVideoBadge) override;
    void OnWaterPressed();
    void OnExtraWateringCansButtonPressed();
    void OnExtraCansAwardFinished(bool success, std::int32_t cansGranted);
    void OnExtraCansAnimationCompleted();
    void PlayWateringCanLandAudio(std::int32_t canIndex) const;
    // The rect's centre in its own space.
    static Engine::Vector2 GetCenterInLocalSpace(const Engine::UI::RectTransform& rect);

    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    void ViewWillBeShown() override {}
    void ViewWasShown() override;
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return false; }
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    std::function<void()> waterGardenCallback;
    std::function<void()> extraCansAwardCallback;
    std::vector<std::shared_ptr<KVT::UI::KVTTweenSequenceController>> cansAwardTweeners;
    bool cansAwardInProgress = false;
    Engine::Handle<Engine::UI::Image> wateringCanSprite;
    Engine::Handle<KVT::UI::KVTBackgroundDimmer> _dimmer;

protected:
    void OnDestroyed() override;

private:
    void SetButtonsInteractable(bool interactable);
    void AnimatePiece(std::int32_t index, Engine::UI::RectTransform& start,
                      Engine::UI::RectTransform& destination, std::int32_t countOffset,
                      std::function<void()> onComplete);
    void Dismiss();

    std::vector<std::shared_ptr<Timer::KVTCountdownTimer>> canTimers;
    std::shared_ptr<Timer::KVTCountdownTimer> completionTimer;
};

}  // namespace KVT::Events::RoyalGarden
