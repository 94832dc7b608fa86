#pragma once
// The puzzle detail: one puzzle large with one layout per screen shape,
// dimmed and covering the screen. The UI manager gives it the puzzle and
// three actions (back, a preview applied, a page request); every setting
// reaches all layouts. After an orientation change the layout now shown
// renders its puzzle when it has none yet. Once dismissed it releases its
// render textures and destroys itself.
//
// Data fields: "layoutPrefabs", "dimmer" (KVTBackgroundDimmer id).
#include <functional>

#include "engine/core/Handle.h"
#include "game/base/services/KVTIPuzzleScreens.h"
#include "meta/puzzles/screens/KVTPuzzleDetailElements.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

class KVTPuzzleDetailController : public KVTMultiLayoutUI<KVTPuzzleDetailElements>,
                                  public virtual KVTIDimmableView,
                                  public KVTIFullScreenCover,
                                  public Common::KVTIPuzzleDetailScreen {
public:
    static void DescribeFields(Engine::FieldTable<KVTPuzzleDetailController>& t);

    void ConfigureWithResourceDefinition(Definition definition) override;
    void SetCancelButtonCB(std::function<void()> action) override {
        onCancelCB = std::move(action);
    }
    void SetOnPreviewSetCB(std::function<void()> action) override {
        onPreviewSetCB = std::move(action);
    }
    void SetOnChangePageCB(ChangePageCB action) override { onChangePageCB = std::move(action); }
    void RefreshNotificationToggle() override;
    const Definition& ShownDefinition() const override { return shown_; }

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void ViewWillBeShown() override;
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
    void OnPreviewSet();
    void OnChangePage(const Definition& definition, bool pageForward);

    std::function<void()> onCancelCB;
    std::function<void()> onPreviewSetCB;
    ChangePageCB onChangePageCB;
    Engine::Handle<KVTBackgroundDimmer> _dimmer;

protected:
    void UpdateRectTransformSize(KVTIMultiLayoutElementFull& element) override;

private:
    Definition shown_;
};

}  // namespace KVT::UI
