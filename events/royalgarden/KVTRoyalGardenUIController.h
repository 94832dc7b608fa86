#pragma once
// The garden header: a full-screen view on the UI manager's stack with one
// element per supported layout. Every request goes to all elements, so a
// rotation shows one already up to date; animations run on the displayed
// element only. Per frame it compares the event's whole seconds left and
// rewrites the time text only when they change.
//
// Fields: "layoutPrefabs", "canvasGroup" (CanvasGroup id).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "events/royalgarden/KVTRoyalGardenScreenHeaderElements.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenEventInstance;
class KVTRoyalGardenMiniGamePiece;

class KVTRoyalGardenUIController
    : public KVT::UI::KVTPresentedMultiLayoutUI<KVTRoyalGardenScreenHeaderElements>,
      public KVT::UI::KVTIFullScreenCover {
public:
    using Elements = KVTRoyalGardenScreenHeaderElements;

    static void DescribeFields(Engine::FieldTable<KVTRoyalGardenUIController>& t);

    void Init(const KVT::UI::KVTLayout& currentLayout,
              const KVT::UI::KVTLayout& supportedLayouts) override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void UpdateTimeLeftLabel();
    // Gleams exactly while no watering can is left.
    void UpdatePlayButtonGleam();
    void OnFlowerPotButtonPressed(std::int32_t tierIndex);
    void SetOnExitButtonPressed(const std::function<void()>& action);
    void SetOnPlayButtonPressed(const std::function<void()>& action);
    void SetOnBadgeButtonPressed(const std::function<void()>& action);
    void SetOnInfoButtonPressed(const std::function<void()>& action);
    void SetOnSettingsButtonPressed(const std::function<void()>& action);
    void SetPlayButtonText(const std::string& text);
    void SetPlayButtonEnabled(bool enabled);
    void SetHeaderButtonsEnabled(bool enabled);
    // The no-ads countdown on the play button while the streak's temporary
    // no-ads item runs and the garden is not finished or in a deal.
    void AttemptToShowDailyStreakSubTimer();
    // A null text is the default event-complete text.
    void SetEventCompleteMessageVisible(bool visible, bool animate, const std::string* text,
                                        bool playSound);
    void InitBoardPieceProgressViews();
    void SyncBoardPieceProgressViews();
    void PlayProgressViewFullyRevealedTweenForGamePiece(const KVTRoyalGardenMiniGamePiece& piece);
    void SyncRewardViews(bool animate);
    void GrowFlowerForGardenIndex(std::int32_t tierIndex);
    void SetActiveGardenRewardBackground(std::int32_t tierIndex);
    void AnimateSparkleToBadge(std::int32_t startingPotIndex, std::function<void()> onComplete);
    void ShowFinalFlowerEarnedAnimation(const KVTRoyalGardenEventInstance& event,
                                        Engine::Object* parent, std::function<void()> onComplete);
    void ShowProgressViews(bool animate);
    void HideProgressViews(bool animate);
    void ShowRewardScreenDimmer(bool animate);
    void HideRewardScreenDimmer(bool animate);
    void CancelProgressViewsFadeAnimations();
    void CancelRewardScreenDimmerAnimations();
    void RemoveAllBadges();
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    void UpdateSafeAreaContainerLayout();
    void SetCanvasGroupInteractable(bool interactable);
    float GetHeightForRewardScreen() const;

    bool IsCovering() override { return true; }
    void ViewWillBeShown() override { AttemptToShowDailyStreakSubTimer(); }
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override { return false; }

    Engine::Handle<Engine::UI::CanvasGroup> canvasGroup;
    std::int32_t prevTimeLeftSeconds = -1;
    // How often the time text was written (it follows the whole seconds).
    std::int32_t timeTextBuilds = 0;

private:
    // The displayed element gets the animated form, the others the immediate one.
    void Relay(bool animate, void (Elements::*request)(bool));
};

}  // namespace KVT::Events::RoyalGarden
