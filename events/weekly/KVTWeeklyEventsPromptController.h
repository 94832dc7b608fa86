#pragma once
// The popup with which the UI manager announces a new weekly event, its end,
// its imminent end and a level not unlocked yet: a badge or picture, a
// title, a text, an optional countdown, a play button with an optional
// decoration and a close button. Configured once for every layout; while it
// shows it follows the event's refreshes; the countdown text changes at most
// once a second. The back key is not taken. Registered as
// "KVTWeeklyEventsPromptController" (the shell shows it through its seam).
//
// Data fields: "layoutPrefabs", "dimmer" (KVTBackgroundDimmer id). Layout
// fields: those of the layout element base, "badge" (KVTEventBadgeWidget
// id), "titleText", "textCountdownTimer", "mainText" (Label ids),
// "closeButton", "playButton" (KVTTMPButton ids), "playButtonDecoration"
// (RectTransform id).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "events/weekly/KVTEventBadgeWidget.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/widgets/interfaces/KVTIWeeklyEventsPromptController.h"

namespace KVT::Events::UI {

class KVTWeeklyEventsPromptElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTWeeklyEventsPromptElements>& t);
    // The picture under "Resources/Images" (".png" added to a name without
    // extension), loaded as a texture.
    void SetImage(const std::string& image);

    Engine::Handle<KVTEventBadgeWidget> badge;
    Engine::Handle<Engine::UI::Label> titleText, textCountdownTimer, mainText;
    Engine::Handle<KVT::UI::KVTTMPButton> closeButton, playButton;
    Engine::Handle<Engine::UI::RectTransform> playButtonDecoration;
};
class KVTWeeklyEventsNewEventPromptElements : public KVTWeeklyEventsPromptElements {
public:
    static void DescribeFields(Engine::FieldTable<KVTWeeklyEventsNewEventPromptElements>& t) {
        auto base = t.As<KVTWeeklyEventsPromptElements>();
        KVTWeeklyEventsPromptElements::DescribeFields(base);
    }
};

class KVTWeeklyEventsPromptController
    : public KVT::UI::KVTMultiLayoutUI<KVTWeeklyEventsPromptElements>,
      public KVT::UI::KVTIWeeklyEventsPromptController {
public:
    static void DescribeFields(Engine::FieldTable<KVTWeeklyEventsPromptController>& t);

    void Configure(Config config) override;
    const Config& config() const override { return config_; }

    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override { return false; }
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    void UpdateTimeLeftLabel();
    // The weekly event refreshed while the prompt is open: it becomes the
    // new event's announcement.
    void UpdateWeeklyEventPromptInfo();

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> _dimmer;
    std::int32_t prevTimeLeftSeconds = 0;
    bool showTimer = false;

private:
    Config config_;
    std::function<void()> viewWasShown;
    std::function<void()> previousRefreshHandler_;
};
class KVTWeeklyEventsNewEventPromptController : public KVTWeeklyEventsPromptController {
public:
    static void DescribeFields(Engine::FieldTable<KVTWeeklyEventsNewEventPromptController>& t) {
        auto base = t.As<KVTWeeklyEventsPromptController>();
        KVTWeeklyEventsPromptController::DescribeFields(base);
    }
};

}  // namespace KVT::Events::UI
