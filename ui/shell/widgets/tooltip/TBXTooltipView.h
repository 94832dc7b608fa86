#pragma once
// A small bubble with a text and an optional reward icon that explains a
// tapped element. The owning widget places it near the element, calls Init
// (which shifts it by the least amount that keeps it inside the given
// bounds) and shows it through the view stack. It can dim the screen behind
// it and lift itself, the dimmer and a copy of the tapped button above every
// view, so the element stays visible; a tap on the dimmer or the copy closes
// it.
//
// Data fields: "tooltipGroup" (a CanvasGroup id), "label", "rewardIcon",
// "presentationTarget", "present", "dismiss".
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTPresentationParams.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::UI {
class KVTCanvasGroupAlphaTweener;
}

namespace TBX {

class TBXTooltipView : public Engine::Component,
                       public virtual KVT::UI::KVTIOptionallyDimmableView,
                       public virtual KVT::UI::KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<TBXTooltipView>& t);

    void Init(Engine::UI::RectTransform& argTooltipBounds, KVT::UI::KVTBackgroundDimmer* argDimmer,
              Engine::UI::Button* argOriginalTooltipSource, const std::string& text,
              const std::optional<Engine::Sprite>& image, bool argRenderAboveEverything,
              bool argExtendUpward);

    // [dimmable view]
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return true; }
    void ViewDismissedByClickingDimmer() override;
    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override { ResetDimmerUI(); }
    bool HandleBackButtonPressed() override { return true; }
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override {
        return &presentationParams;
    }
    Engine::Object* GetPresentationTarget() override { return presentationTarget.Get(); }
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void DoFirstUpdate() override {}

    void ClearTweens();
    void ResetDimmerUI();
    Engine::UI::Button* aboveDimmerCopyButton() const { return aboveDimmerCopy.Get(); }

    // Shifts the tooltip by the smallest move that brings its anchor edge
    // (the bottom one when extending upward, else the top one) inside the
    // bounds; logs and leaves it where it is when one shift cannot.
    static void MoveTooltipInBounds(Engine::UI::RectTransform& tooltip,
                                    Engine::UI::RectTransform& bounds, bool boundsExpandUpward);
    static bool ApproximatelyContains(const Engine::Rect& box, Engine::Vector2 point);

    Engine::Handle<Engine::UI::CanvasGroup> tooltipGroup;
    Engine::Handle<Engine::UI::Label> label;
    Engine::Handle<Engine::UI::Image> rewardIcon;
    Engine::Handle<Engine::Object> presentationTarget;
    KVT::UI::KVTPresentationParams presentationParams;
    Engine::Handle<KVT::UI::KVTBackgroundDimmer> _dimmer;
    Engine::Handle<Engine::Object> originalDimmerParent;
    Engine::Handle<Engine::Object> tooltipOriginalParent;
    Engine::Handle<Engine::UI::Button> originalTooltipSource;
    Engine::Handle<Engine::UI::Button> aboveDimmerCopy;
    bool renderAboveEverything = false;
    std::shared_ptr<KVT::UI::KVTCanvasGroupAlphaTweener> alphaTweener;

protected:
    void OnDestroyed() override { ClearTweens(); }

private:
    void StartFade(float from, float to, const KVT::UI::KVTPresentationParameter& p);
};

}  // namespace TBX
