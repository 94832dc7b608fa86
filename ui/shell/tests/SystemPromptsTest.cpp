// The system prompts of the UI manager: the removed orientation setting, the
// developer option to turn off and refused photo access, and the delayed
// sign-in success box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Texture.h"
#include "ui/controls/messagebox/KVTMessageBoxElements.h"
#include "ui/shell/bridges/RummyGameUIBridge.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;

// Null when nothing is displayed or when the top view is some other kind, so an assert on the
// result checks both.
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
    // The second button exists in the layout even for a one-button box; it is switched off, not
    // absent.
    EXPECT_FALSE(e.button2->GetObject().IsActiveSelf());
    EXPECT_EQ(fx.game.pauses, 1);
}

TEST(SystemPrompts, SettingsPromptsOpenTheirSystemScreenWithoutPausingPlay) {
    struct Case {
        bool developerOptions;
    };
    // Each case gets its own shell. The two prompts have the same shape, and differ in the system
    // screen they open and in whether the caller hears of the dismissal.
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
        // The box settles before the press and again after it, so neither the opening nor the
        // closing is still under way when the results are checked.
        fx.Settle();
        e.button2->onClick.Invoke();
        fx.Settle();
        // Comparing the whole list shows that the other screen was not opened and that this one
        // was opened once.
        EXPECT_EQ(opened, std::vector<std::string>{c.developerOptions ? "developer" : "app"});
        EXPECT_FALSE(fx.shell->IsViewDisplayed());
        // Only the developer prompt was given a callback, so the photo access case has nothing
        // that could count.
        EXPECT_EQ(dismissed, c.developerOptions ? 1 : 0);
    }
}

TEST(SystemPrompts, TheGameBridgeLogsANamedBoxsButtonPressesUnderTheirNames) {
    struct Case {
        const char* popupName;
        bool pressSecond;
        const char* logged;  // the option logged, none when nothing is
    };
    // The name logged is the button's own ("Settings"), not its label key ("SETTINGS"). Without a
    // popup name the press still does its work but leaves no log entry.
    for (const Case c : {Case{"DarkModeEnable", true, "Settings"},
                         Case{"DarkModeEnable", false, "Close"}, Case{"", true, nullptr}}) {
        SCOPED_TRACE(std::string(c.popupName) + (c.pressSecond ? " second" : " first"));
        ShellFixture fx;
        Rummy::UI::RummyGameUIBridge bridge(*fx.shell);
        int pressed = 0;
        KVT::Common::KVTMessageBoxConfig config;
        config.title = "DARK_MODE_POPUP_HEADER";
        config.popupName = c.popupName;
        config.button1 = {"CLOSE", [&] { ++pressed; },
                          KVT::Common::KVTMessageBoxButton::ButtonColor::Grey, "Close"};
        config.button2 = {"SETTINGS", [&] { ++pressed; },
                          KVT::Common::KVTMessageBoxButton::ButtonColor::Blue, "Settings"};
        bridge.ShowMessageBox(std::move(config));
        auto* box = TopBox(fx);
        ASSERT_NE(box, nullptr);
        fx.Settle();
        // Showing the box may log events too; clearing them leaves just what the press causes.
        fx.analytics.events.clear();
        auto& e = *box->currentlyDisplayedElement;
        (c.pressSecond ? e.button2 : e.button1)->onClick.Invoke();
        // Both buttons add to the same counter, so one means that a single callback ran, once.
        EXPECT_EQ(pressed, 1);
        const auto click =
            std::find_if(fx.analytics.events.begin(), fx.analytics.events.end(),
                         [](const auto& event) { return event.name == "PopupClicked"; });
        if (!c.logged) {
            EXPECT_EQ(click, fx.analytics.events.end());
            continue;
        }
        ASSERT_NE(click, fx.analytics.events.end());
        EXPECT_EQ(click->parameters.at("popup_name"), c.popupName);
        EXPECT_EQ(click->parameters.at("popup_option"), c.logged);
    }
}

TEST(SystemPrompts, TheGameBridgeShowsALoadedPictureAndTheBoxKeepsIt) {
    ShellFixture fx;
    Rummy::UI::RummyGameUIBridge bridge(*fx.shell);
    auto picture = std::make_shared<Engine::Texture>(8, 4);
    KVT::Common::KVTMessageBoxConfig config;
    config.title = "New tables";
    // A path is given as well as a loaded texture; the last check expects the box to show the
    // texture.
    config.image = "Message Box Images/Img_Popup_Icon_MessageBox_Warning_";
    config.imageTexture = picture;
    bridge.ShowMessageBox(std::move(config));
    auto* box = TopBox(fx);
    ASSERT_NE(box, nullptr);
    // The config has been moved into the bridge and the test's own reference goes next, so the
    // weak pointer stays alive only if the box side holds the picture.
    std::weak_ptr<Engine::Texture> watch = picture;
    picture.reset();
    ASSERT_FALSE(watch.expired()) << "the box keeps the picture while it shows";
    EXPECT_EQ(box->currentlyDisplayedElement->mainImage.Get()->GetTexture(), watch.lock());
}

// A box asked for the blue theme shows it; one not asked does not. (The
// shipped box templates have no god-rays object, so asking for them shows
// nothing more.)
TEST(SystemPrompts, TheGameBridgeGivesABoxItsBlueThemeWhenAsked) {
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        ShellFixture fx;
        Rummy::UI::RummyGameUIBridge bridge(*fx.shell);
        KVT::Common::KVTMessageBoxConfig config;
        config.title = "New feature";
        config.blueTheme = asked;
        config.godRays = asked;
        bridge.ShowMessageBox(std::move(config));
        auto* box = TopBox(fx);
        ASSERT_NE(box, nullptr);
        // Looks at each layout the box has made, not just the displayed one, so the theme is still
        // right after a turn of the screen.
        for (auto* e : box->GetInstancedLayouts()) {
            ASSERT_NE(e->blueThemeBackground.Get(), nullptr);
            EXPECT_EQ(e->blueThemeBackground->IsActiveSelf(), asked);
        }
    }
}

TEST(SystemPrompts, SignInSuccessShowsOneFrameLater) {
    ShellFixture fx;
    fx.shell->ShowSignInSuccessMessageGoogleAuth();
    // Nothing may be on screen in the frame of the call itself; the single step below is all the
    // waiting the box is allowed.
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
    fx.Step();
    auto* box = TopBox(fx);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentlyDisplayedElement->mainText->GetText(), "CLOUD_SAVE_SUCCESS_BODY");
}

}  // namespace

namespace {

// The back key's quit box: Quit first and blue sends the app to the
// background (it keeps running); Cancel second and grey only closes the box.
TEST(SystemPrompts, TheQuitBoxLeavesWithItsFirstBlueButton) {
    // A press closes the box, so each button needs a shell and a box of its own.
    for (const int pressed : {1, 2}) {
        ShellFixture fx;
        int movedToBack = 0;
        // Stands in for sending the app to the background, so the test can count the request and
        // carry on.
        fx.shell->services().moveTaskToBack = [&] { ++movedToBack; };
        fx.shell->ShowQuitPopup();
        auto* box = TopBox(fx);
        ASSERT_NE(box, nullptr);
        auto& e = *box->currentlyDisplayedElement;
        EXPECT_EQ(e.titleText->GetText(), "QUIT");
        EXPECT_EQ(e.mainText->GetText(), "QUIT_POPUP_BODY");
        EXPECT_EQ(e.button1->label->GetText(), "QUIT");
        EXPECT_EQ(e.button2->label->GetText(), "CANCEL");
        // Each button wears its colour's picture.
        const auto* styles = box->buttonStyleData.Get();
        ASSERT_NE(styles, nullptr);
        // Gives the texture a button's image is drawing, or null when it has no image or no
        // sprite. Comparing pointers tells whether the button shares the style's very picture.
        const auto sprite = [](KVTTMPButton& b) {
            const auto* image = b.GetObject().Find<Engine::UI::Image>();
            return image && image->GetSprite() ? image->GetSprite()->GetTexture().get() : nullptr;
        };
        using Color = KVTMessageBoxController::ButtonColor;
        const auto* blue = styles->styleForColor(static_cast<int>(Color::Blue), false);
        const auto* grey = styles->styleForColor(static_cast<int>(Color::Grey), false);
        // Checked before comparing, because a missing style picture and a button without a sprite
        // would both be null and look equal.
        ASSERT_TRUE(blue && grey && blue->sprite && grey->sprite);
        EXPECT_EQ(sprite(*e.button1), blue->sprite.get());
        EXPECT_EQ(sprite(*e.button2), grey->sprite.get());
        (pressed == 1 ? e.button1 : e.button2)->onClick.Invoke();
        fx.Settle();
        // Cancel must close the box without leaving the app, and Quit must ask to leave just once.
        EXPECT_EQ(movedToBack, pressed == 1 ? 1 : 0) << pressed;
        EXPECT_EQ(TopBox(fx), nullptr) << pressed;
    }
}

}  // namespace
