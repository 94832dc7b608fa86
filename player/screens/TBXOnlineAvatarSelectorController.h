#pragma once
// The composed-avatar editor as a screen of its own: one editor layout per
// layout over one shared choice, filled from a composed avatar and the
// catalogue (unset parts drawn at random, never a hat); done hands the new
// record to its handler, close and back cancel while the editor is
// cancellable. It is the screen the avatar manager opens and drives.
//
// Data fields: "layoutPrefabs" (TBXOnlineAvatarSelectorElements templates),
// "dimmer" (may be absent).
#include <functional>
#include <memory>

#include "player/avatars/TBXIOnlineAvatarEditor.h"
#include "player/screens/TBXOnlineAvatarSelectorElements.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace TBX::Profile {

class TBXOnlineAvatarSelectorController
    : public KVT::UI::KVTPresentedMultiLayoutUI<TBXOnlineAvatarSelectorElements>,
      public virtual KVT::UI::KVTIDimmableView,
      public Avatars::TBXIOnlineAvatarEditor {
public:
    static void DescribeFields(Engine::FieldTable<TBXOnlineAvatarSelectorController>& t);

    using KVTMultiLayoutUI::Init;
    // `manager` shows and dismisses the editor; it and `services` (the
    // pictures, the random draw and the sounds) must outlive the editor.
    void Init(KVT::UI::KVTUIManagerBaseCore& manager,
              const TBXPlayerProfileCustomizationsServices& services);

    // The avatar manager's side.
    void SetSelections(const Avatars::TBXOnlineAvatarData& avatar,
                       Avatars::TBXOnlineAvatarDefinitions& catalogue) override;
    // New selection data from the catalogue's active components (the hats'
    // list built again), given to every layout.
    void LoadWithAvatarDefinitions(Avatars::TBXOnlineAvatarDefinitions& catalogue);
    // The cancel rule of close and back.
    void OnBackButtonPressed() { Cancel(); }
    void MarkAllHatRewardsAsSeen();
    void ClearAllHatBadges();
    void SetCloseButtonVisible(bool visible) override;
    void SetOnBackButtonPressed(std::function<void()> handler) override {
        onBackButtonPressed = std::move(handler);
    }
    void SetOnDoneButtonPressed(
        std::function<void(const Avatars::TBXOnlineAvatarData&)> handler) override {
        onDoneButtonPressed = std::move(handler);
    }
    void Show() override;
    void Dismiss() override;

    const std::shared_ptr<AvatarSelectionData>& SelectionData() const {
        return currentSelectionData;
    }
    bool isCancellable = true;

    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    // Every layout sets its carousel up and puts the chosen overlay in the middle.
    void ViewWillBeShown() override;
    // While shown, the frame-rate limiter waits while the carousel moves.
    void ViewWasShown() override;
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    // Back cancels while the editor is cancellable; handled either way.
    bool HandleBackButtonPressed() override;
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> _dimmer;

protected:
    void OnDestroyed() override;

private:
    void Resync();
    void Cancel();

    KVT::UI::KVTUIManagerBaseCore* manager = nullptr;
    const TBXPlayerProfileCustomizationsServices* services = nullptr;
    std::shared_ptr<AvatarSelectionData> currentSelectionData;
    std::function<void()> onBackButtonPressed;
    std::function<void(const Avatars::TBXOnlineAvatarData&)> onDoneButtonPressed;
    bool dismissed = false;
};

}  // namespace TBX::Profile
