#pragma once
// The plain picture-avatar selector: a dimmable popup with one
// KVTAvatarSelectorElements per layout and every setting given to all of
// them; its footer asks the player to pick a profile picture. The back key
// runs the back action; a dismissed selector is destroyed.
//
// Data fields: "layoutPrefabs", "dimmer" (a KVTBackgroundDimmer id).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "player/screens/KVTAvatarSelectorElements.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

class KVTAvatarSelectorController : public KVTPresentedMultiLayoutUI<KVTAvatarSelectorElements>,
                                    public virtual KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<KVTAvatarSelectorController>& t);

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void SetFooterText(const std::string& text);
    void LoadWithAvatarDefinitions(std::shared_ptr<const AvatarList> list,
                                   AvatarTextureSource textures);
    void SetOnBackButtonPressed(std::function<void()> action) {
        onBackButtonPressed = std::move(action);
    }
    void SetOnDoneButtonPressed(std::function<void(std::int32_t)> action);
    // The game manager's answers every layout asks for: the user's avatar
    // index and the frame-rate limiter's pause and resume.
    void SetGameManagerHooks(std::function<int()> avatarOffsetIndex,
                             std::function<void()> pauseFrameRateLimiter,
                             std::function<void()> resumeFrameRateLimiter);

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override { GetWorld().Destroy(GetObject()); }
    bool HandleBackButtonPressed() override {
        if (onBackButtonPressed) onBackButtonPressed();
        return true;
    }
    KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVTBackgroundDimmer> _dimmer;

private:
    std::function<void()> onBackButtonPressed;
};

}  // namespace KVT::UI
