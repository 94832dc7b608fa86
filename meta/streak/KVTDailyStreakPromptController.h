#pragma once
// The streak prompt: the small popup through which the reminders invite the
// player to allow notifications. Its buttons only call their actions; the
// caller dismisses it. The back key is not handled by it, and a tap on its
// dimmed backdrop does not dismiss it.
//
// Data fields: "layoutPrefabs", "dimmer" (the KVTBackgroundDimmer's id).
#include <functional>
#include <string>

#include "meta/streak/KVTDailyStreakPromptElements.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

class KVTDailyStreakPromptController : public KVTMultiLayoutUI<KVTDailyStreakPromptElements>,
                                       public virtual KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<KVTDailyStreakPromptController>& t) {
        KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTDailyStreakPromptElements>>());
        t.Field("dimmer", &KVTDailyStreakPromptController::_dimmer);
    }

    void Configure(const std::string& titleText, const std::string& mainText,
                   const std::string& button1Text, const std::string& button2Text,
                   std::int32_t streak, bool isGenericRule,
                   std::function<void()> onEnableButtonPressed,
                   std::function<void()> onCloseButtonPressed, std::function<void()> viewWasShown);
    void ViewWillBeShown() override {}
    void ViewWasShown() override;
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return false; }
    const KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVTBackgroundDimmer> _dimmer;
    std::function<void()> onViewWasShown;
};

}  // namespace KVT::UI
