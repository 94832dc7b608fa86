#pragma once
// The repositioner screen: the picked picture full screen for one
// orientation, framed by the person (move, zoom, quarter turns; in card-back
// mode against the card-back frame). Done hands the framing on, cancel and
// back drop it. While shown, multi-touch is on and the frame rate stays at
// its highest; when dismissed it clears its pictures, restores multi-touch,
// takes its frame-rate blocker back and destroys itself.
//
// Data fields: those of the multi-layout screen ("layoutPrefabs").
#include <functional>
#include <memory>

#include "meta/photos/KVTCustomImageRepositionerElements.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"

namespace KVT::Photos {

class KVTCustomImageRepositionerController
    : public UI::KVTPresentedMultiLayoutUI<KVTCustomImageRepositionerElements>,
      public virtual UI::KVTIFullScreenCover {
public:
    using Transformation = KVTImagePickerCropTransformation;
    using RepositionerType = Photos::RepositionerType;

    static void DescribeFields(Engine::FieldTable<KVTCustomImageRepositionerController>& t) {
        KVTMultiLayoutUI::DescribeFields(
            t.As<UI::KVTMultiLayoutUI<KVTCustomImageRepositionerElements>>());
    }

    void Configure(RepositionerType mode, Engine::Vector2 startingSize,
                   std::shared_ptr<const Engine::Texture> previewImage, bool showHint,
                   const Transformation& initial, const Transformation& working,
                   std::function<void(const Transformation&)> argOnDone,
                   std::function<void()> argOnCancel);
    void OnDone(const Transformation& t) {
        if (auto done = onDoneCB) done(t);
    }
    void OnCancel() {
        if (auto cancel = onCancelCB) cancel();
    }
    KVTCustomImageRepositionerElements* shownElement() const { return currentlyDisplayedElement; }

    void HandleScreenSizeChanged(const UI::KVTLayout& currentLayout) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override {
        OnCancel();
        return true;
    }
    bool IsCovering() override { return true; }

    std::function<void(const Transformation&)> onDoneCB;
    std::function<void()> onCancelCB;
    bool prevMultiTouch = false;

protected:
    void OnDestroyed() override;

private:
    bool shown_ = false;
};

}  // namespace KVT::Photos
