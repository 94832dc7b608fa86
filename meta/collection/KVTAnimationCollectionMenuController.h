#pragma once
// The winning-animation collection menu: every pack with its animations,
// locked, not yet collected or collected, scrolled to the current pack. A
// tap on a collected animation previews it on the table behind the menu,
// whose packs and dimmer fade out for it; the preview ends by itself, by a
// tap once 0.2 s have passed, or by a layout change. The done button, the
// back key and (on tablets) a dimmer tap request the dismissal, then run the
// done action. An open map screen is hidden while the menu shows.
//
// Data fields: "layoutPrefabs", "dimmer" (a KVTBackgroundDimmer id).
#include <functional>
#include <memory>
#include <vector>

#include "game/base/winning/KVTWinningSequenceQueue.h"
#include "meta/collection/KVTAnimationCollectionMenuElements.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/screens/KVTIAnimationCollectionMenu.h"

namespace KVT::Collection {

class KVTAnimationCollectionMenuController
    : public UI::KVTPresentedMultiLayoutUI<KVTAnimationCollectionMenuElements>,
      public virtual UI::KVTIDimmableView,
      public UI::KVTIFullScreenCover,
      public UI::KVTIAnimationCollectionMenu {
public:
    static constexpr const char* SETTINGS_MENU_ENTRY_ID = "WINNING_ANIMATION_COLLECTION";
    static constexpr float PREVIEW_TRANSITION_DURATION = 0.2f;
    static constexpr float PREVIEW_TIME_LIMIT = 5.0f;
    // How long the transition back waits.
    static constexpr float PREVIEW_END_DELAY = 0.1f;
    using ObjectPtr = KVTAnimationCollectionMenuElements::ObjectPtr;

    static void DescribeFields(Engine::FieldTable<KVTAnimationCollectionMenuController>& t);
    ~KVTAnimationCollectionMenuController() override;

    // [SECTION] the UI manager's interface
    void SetHooks(const UI::KVTAnimationCollectionHooks& argHooks) override { hooks = argHooks; }
    void SetAnimationCollectionPacks(
        const std::vector<Common::KVTWinningAnimationPack>& packs) override;
    void SetOnDoneButtonPressed(std::function<void()> action) override {
        onDoneButtonPressed = std::move(action);
    }

    // [SECTION] screen and view
    void Init(const UI::KVTLayout& currentLayout, const UI::KVTLayout& supportedLayouts) override;
    void HandleScreenSizeChanged(const UI::KVTLayout& currentLayout) override;
    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override {
        RequestDone();
        return true;
    }
    UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return true; }
    bool clickingDimmerDismissesView() override;
    void ViewDismissedByClickingDimmer() override { RequestDone(); }
    bool IsCovering() override;

    // [SECTION] preview
    // A tap on a collected animation; ignored while a preview or its
    // transition runs.
    void OnCollectedItemPressed(const ObjectPtr& object);
    void StopPreview(bool withTransition);
    bool previewAnimationRunning = false;
    float previewElapsedTime = 0.0f;
    bool wasPreviewAnimationShown = false;
    const KVTAnimationCollectionMenuElements* currentElement() const {
        return currentlyDisplayedElement;
    }
    bool IsTransitionPlaying() const {
        return transitionTweenSequence && transitionTweenSequence->isPlaying();
    }

    Engine::Handle<UI::KVTBackgroundDimmer> _dimmer;
    std::function<void()> onDoneButtonPressed;

private:
    void RequestDone();
    void ScrollToCurrentPack();
    int CurrentPackIndex() const;
    // Fades the packs and the dimmer out of (into) the way of a preview.
    void StartTransition(bool intoPreview, float duration, float delay);
    Engine::UI::CanvasGroup* DimmerCanvasGroup();
    bool PreviewCancelInput() const;

    UI::KVTAnimationCollectionHooks hooks;
    std::vector<Common::KVTWinningAnimationPack> packs_;
    std::unique_ptr<Common::KVTWinningSequenceQueue> previewSequenceQueue;
    std::unique_ptr<UI::KVTTweenSequenceController> transitionTweenSequence;
    std::function<void()> showHiddenMapScreen_;
    bool doneRequested_ = false;
    bool previewResetDone_ = false;
};

}  // namespace KVT::Collection
