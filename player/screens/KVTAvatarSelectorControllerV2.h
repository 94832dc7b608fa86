#pragma once
// The picture-avatar selector: a dimmable popup with one
// KVTAvatarSelectorElementsV2 per layout, every setting given to all of
// them, and all layouts kept on the same avatar. Must get its starting
// index (SetData) before it is shown; a dismissed selector is destroyed.
//
// Data fields: "layoutPrefabs", "dimmer" (a KVTBackgroundDimmer id).
#include <functional>
#include <memory>
#include <string>

#include "content/localization/LocKey.h"
#include "player/screens/KVTAvatarSelectorElementsV2.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

class KVTAvatarSelectorControllerV2 : public KVTPresentedMultiLayoutUI<KVTAvatarSelectorElementsV2>,
                                      public virtual KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<KVTAvatarSelectorControllerV2>& t);

    void SetData(int startingIndex) {
        startingDataIndex = startingIndex;
        hasDataBeenSet = true;
    }
    void LoadWithAvatarDefinitions(std::shared_ptr<const AvatarList> list,
                                   AvatarTextureSource textures);
    void SetOnDoneButtonPressed(std::function<void(std::int32_t)> action);
    void SetOnBackButtonPressed(std::function<void()> action);
    void SetOnEditNameButtonPressed(std::function<void()> action);
    void SetEditNameText(const std::string& name);
    void SetEditNameVisible(bool visible);
    void SetSounds(std::function<void()> scrollTick, std::function<void()> arrowTap);
    // Hides the edit-name button's container.
    void DisablePlayerNameEditBox();
    void SetCanPlayerEditNickname(bool canEdit);
    // The title's and header's text from another key, when they exist.
    void SetTitleTextOverrideId(Content::LocKey::KVT key);
    void SetHeaderOverrideId(Content::LocKey::KVT key);
    void HandleScreenSizeChanged(const KVTLayout& currentLayout) override;

    void ViewWillBeShown() override;
    // While shown, the frame-rate limiter keeps full speed whenever the shown
    // layout's carousel moves.
    void ViewWasShown() override;
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override {
        if (onBackButtonPressed) onBackButtonPressed();
        return true;
    }
    KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVTBackgroundDimmer> _dimmer;

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void SyncIndex(int index);

    std::function<void()> onBackButtonPressed;
    int startingDataIndex = 0;
    bool hasDataBeenSet = false;
    bool shown = false;
    // Frames until the newly shown layout puts the shared avatar in its middle.
    int framesUntilResync = -1;
};

}  // namespace KVT::UI
