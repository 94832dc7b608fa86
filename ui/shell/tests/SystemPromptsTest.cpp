// The system prompts of the UI manager: the removed orientation setting, the
// developer option to turn off and refused photo access, and the delayed
// sign-in success box.
#include <gtest/gtest.h>

#include "ui/controls/messagebox/KVTMessageBoxElements.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;

KVTMessageBoxController* TopBox(ShellFixture& fx) {
    return dynamic_cast<KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
}

TEST(SystemPrompts, OrientationSettingRemovedPausesPlayWithOneButton) {
    ShellFixture fx;
    fx.shell->ShowOrientationLockSettingRemovedPopup();
    auto* box = TopBox(fx);
    ASSERT_NE(box, nullptr);
    auto& e = *box->currentlyDisplayedElement;
    EXPECT_EQ(e.titleText->GetText(), "ORIENTATION_SETTING_REMOVED_POPUP_HEADER");
    EXPECT_EQ(e.mainText->GetText(), "ORIENTATION_SETTING_REMOVED_POPUP_BODY");
    EXPECT_FALSE(e.button2->GetObject().IsActiveSelf());
    EXPECT_EQ(fx.game.pauses, 1);
}

TEST(SystemPrompts, SettingsPromptsOpenTheirSystemScreenWithoutPausingPlay) {
    struct Case {
        bool developerOptions;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        ShellFixture fx;
        std::vector<std::string> opened;
        int dismissed = 0;
        fx.shell->services().appTitle = [] { return std::string("Rummy"); };
        fx.shell->services().openDeveloperOptions = [&] { opened.push_back("developer"); };
        fx.shell->services().openAppSettings = [&] { opened.push_back("app"); };
        if (c.developerOptions)
            fx.shell->ShowDisableDontKeepActivitiesPrompt([&] { ++dismissed; });
        else
            fx.shell->OnImagePickerPermissionsFailed();
        auto* box = TopBox(fx);
        ASSERT_NE(box, nullptr);
        auto& e = *box->currentlyDisplayedElement;
        EXPECT_EQ(e.titleText->GetText(), "Rummy");
        EXPECT_EQ(fx.game.pauses, 0);
        fx.Settle();
        e.button2->onClick.Invoke();
        fx.Settle();
        EXPECT_EQ(opened, std::vector<std::string>{c.developerOptions ? "developer" : "app"});
        EXPECT_FALSE(fx.shell->IsViewDisplayed());
        EXPECT_EQ(dismissed, c.developerOptions ? 1 : 0);
    }
}

TEST(SystemPrompts, SignInSuccessShowsOneFrameLater) {
    ShellFixture fx;
    fx.shell->ShowSignInSuccessMessageGoogleAuth();
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
    fx.Step();
    auto* box = TopBox(fx);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentlyDisplayedElement->mainText->GetText(), "CLOUD_SAVE_SUCCESS_BODY");
}

}  // namespace
