#pragma once
// The popup shown after a win that collected a new winning animation: its
// pack, unlocked, with the new item's unlock animation and sound. The
// dimmer dims on every device and a tap on it does nothing; the back key is
// not taken; the UI manager dismisses it, and it is destroyed then.
//
// Element data fields: those of KVTMultiLayoutElementBase, "packView" (a
// KVTAnimationCollectionPackView id), "headerText" (a Label id).
// Controller data fields: "layoutPrefabs", "dimmer" (a KVTBackgroundDimmer id).
#include <string>

#include "meta/collection/KVTAnimationCollectionPackView.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/screens/KVTIAnimationCollectionMenu.h"

namespace KVT::Collection {

class KVTAnimationCollectionPopupElements : public UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTAnimationCollectionPopupElements>& t);

    void SetHeader(const std::string& text);
    // The pack as unlocked; none hides the pack view.
    void SetAnimationCollectionPack(const Common::KVTWinningAnimationPack* pack,
                                    const Common::KVTWinningAnimations* chooser);
    void PlayUnlockedAnimationAnimation(const std::string& animationName);

    Engine::Handle<KVTAnimationCollectionPackView> packView;
    Engine::Handle<Engine::UI::Label> headerText;
};

class KVTAnimationCollectionPopupController
    : public UI::KVTPresentedMultiLayoutUI<KVTAnimationCollectionPopupElements>,
      public virtual UI::KVTIDimmableView,
      public UI::KVTIAnimationCollectionPopup {
public:
    static void DescribeFields(Engine::FieldTable<KVTAnimationCollectionPopupController>& t);

    void SetHooks(const UI::KVTAnimationCollectionHooks& argHooks) override { hooks = argHooks; }
    // Shows, in every layout, the pack that holds the animation (none when
    // no pack holds it).
    void SetNewlyUnlockedAnimation(const std::string& animationName) override;
    const std::string& newlyUnlockedAnimation() const override { return newlyUnlockedAnimation_; }
    // The UI manager's popup dismissal (its hook).
    void Dismiss() {
        if (hooks.requestDismissal) hooks.requestDismissal();
    }

    void Init(const UI::KVTLayout& currentLayout, const UI::KVTLayout& supportedLayouts) override;
    void ViewWillBeShown() override {}
    void ViewWasShown() override;
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override { GetWorld().Destroy(GetObject()); }
    bool HandleBackButtonPressed() override { return false; }
    UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<UI::KVTBackgroundDimmer> _dimmer;

private:
    UI::KVTAnimationCollectionHooks hooks;
    std::string newlyUnlockedAnimation_;
};

}  // namespace KVT::Collection
