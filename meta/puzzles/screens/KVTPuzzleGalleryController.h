#pragma once
// The puzzle gallery: a full-screen, dimmed list of the puzzles with one
// layout per screen shape. Close, the back key and the dimmer run the cancel
// action the UI manager gives; once dismissed, the gallery releases its
// render texture, resets the run-time marks of every puzzle background and
// destroys itself.
//
// Data fields: "layoutPrefabs", "dimmer" (KVTBackgroundDimmer id).
#include <functional>

#include "engine/core/Handle.h"
#include "game/base/services/KVTIPuzzleScreens.h"
#include "meta/puzzles/screens/KVTPuzzleGalleryElements.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

class KVTPuzzleGalleryController : public KVTMultiLayoutUI<KVTPuzzleGalleryElements>,
                                   public virtual KVTIDimmableView,
                                   public KVTIFullScreenCover,
                                   public Common::KVTIPuzzleGalleryScreen {
public:
    static void DescribeFields(Engine::FieldTable<KVTPuzzleGalleryController>& t);

    void SetCancelButtonCB(std::function<void()> action) override {
        onCancelCB = std::move(action);
    }

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;
    const KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    bool IsCovering() override;
    KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override;
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override { OnCancelButtonPressed(); }

    void OnCancelButtonPressed();

    std::function<void()> onCancelCB;
    Engine::Handle<KVTBackgroundDimmer> _dimmer;
};

}  // namespace KVT::UI
