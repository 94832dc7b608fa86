#pragma once
// A reading screen: a title, a block of text and a done button. Done (also
// the back key, and on tablets a tap on the dimmer) dismisses it and runs
// the done action.
//
// Element data fields: those of KVTMultiLayoutElementBase, "doneButton",
// "titleLabel", "descriptionLabel". Controller: "layoutPrefabs", "dimmer".
#include <functional>
#include <string>

#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

class KVTTextBlockMenuElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTTextBlockMenuElements>& t);

    void SetOnDoneButtonPressed(std::function<void()> action) {
        onDoneButtonPressed = std::move(action);
    }
    void OnDoneButtonPressed() {
        if (onDoneButtonPressed) onDoneButtonPressed();
    }
    void PopulateText(const std::string& title, const std::string& description);

    Engine::Handle<KVTTMPButton> doneButton;
    Engine::Handle<Engine::UI::Label> titleLabel, descriptionLabel;
    std::function<void()> onDoneButtonPressed;

protected:
    void OnStart() override;

private:
    bool bound = false;
};

class KVTTextBlockMenuController : public KVTPresentedMultiLayoutUI<KVTTextBlockMenuElements>,
                                   public virtual KVTIDimmableView,
                                   public KVTIFullScreenCover {
public:
    static void DescribeFields(Engine::FieldTable<KVTTextBlockMenuController>& t);

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void PopulateText(const std::string& title, const std::string& description);
    void SetOnDoneButtonPressed(std::function<void()> action) {
        onDoneButtonPressed = std::move(action);
    }
    void OnDoneButtonPressed();

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override {
        OnDoneButtonPressed();
        return true;
    }
    bool IsCovering() override {
        return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
    }
    KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return true; }
    bool clickingDimmerDismissesView() override;
    void ViewDismissedByClickingDimmer() override { OnDoneButtonPressed(); }

    Engine::Handle<KVTBackgroundDimmer> _dimmer;
    std::function<void()> onDoneButtonPressed;
    // Told when the dismissal has finished (the game manager's blocking-view notice).
    std::function<void()> onBlockingViewDismissed;
};

}  // namespace KVT::UI
