#pragma once
// The generic events prompt of every kind: configured once for every
// layout, shown by the hub, dismissed by either button. While the countdown
// runs its text changes at most once a second. The back key is not taken.
//
// Data fields: "layoutPrefabs", "dimmer" (KVTBackgroundDimmer id).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "events/hub/KVTEventsPromptElements.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::Events {
class KVTIEventInstance;
}

namespace KVT::Events::UI {

class KVTEventsPromptController : public KVT::UI::KVTMultiLayoutUI<KVTEventsPromptElements>,
                                  public virtual KVT::UI::KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<KVTEventsPromptController>& t);

    struct Configuration {
        std::string title, mainText, button1Text, button2Text, image;
        bool showTimer = false, setYearText = false;
        std::shared_ptr<KVTIEventInstance> instance;
        std::function<void()> playAction, closeAction, shownAction;
        bool showDecoration = false;
        bool checkBoxEnabled = false;
        std::string checkBoxText;
        std::function<void(bool)> checkBoxCallback;
    };
    void Configure(Configuration c);
    // Every layout's check box follows any one of them.
    void SetupCheckBoxListener();
    void UpdateTimeLeftLabel();

    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void ViewWillBeShown() override {}
    void ViewWasShown() override;
    void ViewWillBeDismissed() override {}
    // A dismissed prompt destroys its scene object: each prompt is made anew.
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return false; }
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    const std::shared_ptr<KVTIEventInstance>& eventInstance() const { return eventInstance_; }
    bool showTimer() const { return showTimer_; }

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> _dimmer;

private:
    std::int32_t prevTimeLeftSeconds = 0;
    bool showTimer_ = false;
    std::function<void()> viewWasShown;
    std::shared_ptr<KVTIEventInstance> eventInstance_;
};

}  // namespace KVT::Events::UI
