#pragma once
// The first-time explanation of one header button: a full-screen view that
// shows a copy of the button's picture exactly over the real button, points
// an arrow at it and places a text beside the arrow. A tap anywhere runs the
// owner's dismiss action; the back key never closes it. After a rotation it
// re-aims once, when the header has placed its floating buttons again.
//
// Element data fields: "layoutType", "backgroundButton", "presentationTarget",
// "present", "dismiss", "iconContainer", "icon", "arrowTransform",
// "ftueLabel", "leftLabelSpacer", "rightLabelSpacer", "labelLayoutGroup",
// "arrowVerticalOffset", "labelLeadingOffset", "labelTrailingOffset",
// "phoneTextSize", "tabletTextSize". Controller data fields: "layoutPrefabs".
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "foundations/events/KVTEventTarget.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace KVT::UI {

class KVTHeaderFTUEOverlayElements : public Engine::Component,
                                     public KVTIMultiLayoutElement,
                                     public Common::KVTEventTarget {
public:
    enum class OverlayType { Settings = 0, Leaderboard = 1, Calendar = 2 };
    static constexpr float SPACER_FLEXIBLE_WIDTH = 10000.0f;

    static void DescribeFields(Engine::FieldTable<KVTHeaderFTUEOverlayElements>& t);
    const KVTLayout& layoutType() const override { return _layoutType; }

    void EnableSpecificOverlay(OverlayType type);
    void SetTextOnCurrentOverlay(const std::string& text);
    // Re-aims at the header's next floating-button placement, once.
    void HandleScreenSizeChanged();
    void HandleFloatingButtonsRepositioned();

    KVTLayout _layoutType;
    Engine::Handle<Engine::UI::Button> backgroundButton;
    Engine::Handle<Engine::Object> presentationTarget;
    KVTPresentationParams presentationParams;
    Engine::Handle<Engine::UI::RectTransform> iconContainer;
    Engine::Handle<Engine::UI::Image> icon;
    Engine::Handle<Engine::UI::RectTransform> arrowTransform;
    Engine::Handle<Engine::UI::Label> ftueLabel;
    Engine::Handle<Engine::UI::LayoutElement> leftLabelSpacer, rightLabelSpacer;
    Engine::Handle<Engine::UI::LayoutGroup> labelLayoutGroup;
    float arrowVerticalOffset = 30.0f;
    float labelLeadingOffset = 10.0f;
    float labelTrailingOffset = 50.0f;
    float phoneTextSize = 100.0f;
    float tabletTextSize = 60.0f;
    OverlayType lastOverlay = OverlayType::Settings;
};

class KVTHeaderFTUEOverlayController : public KVTMultiLayoutUI<KVTHeaderFTUEOverlayElements>,
                                       public virtual KVTIPresentableUIView,
                                       public Common::KVTEventTarget {
public:
    static void DescribeFields(Engine::FieldTable<KVTHeaderFTUEOverlayController> t) {
        KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTHeaderFTUEOverlayElements>>());
    }

    void SetText(const std::string& text);
    // Added to every element's background clicks; earlier actions stay.
    void SetDismissCallback(const std::function<void()>& action);
    void EnableSpecificOverlay(KVTHeaderFTUEOverlayElements::OverlayType type);
    void HandleScreenSizeChangedEvent();

    void ViewWillBeShown() override { allowDismissCallback = false; }
    void ViewWasShown() override { allowDismissCallback = true; }
    void ViewWillBeDismissed() override { allowDismissCallback = false; }
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return true; }
    const KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;

    bool allowDismissCallback = true;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace KVT::UI
