#pragma once
// The streak prompt: the small popup through which the reminders invite the
// player to allow notifications. Its buttons only call their actions; the
// caller dismisses it. The back key is not handled by it.
//
// Data fields: "layoutPrefabs".
#include <functional>
#include <string>

#include "meta/streak/KVTDailyStreakPromptElements.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace KVT::UI {

class KVTDailyStreakPromptController : public KVTMultiLayoutUI<KVTDailyStreakPromptElements>,
                                       public virtual KVTIPresentableUIView {
public:
    static void DescribeFields(Engine::FieldTable<KVTDailyStreakPromptController>& t) {
        KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTDailyStreakPromptElements>>());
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

    std::function<void()> onViewWasShown;
};

}  // namespace KVT::UI
