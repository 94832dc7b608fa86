// The cloud-save sign-in prompts: cancellations show nothing but still
// report, failures show the failure box, sign-out saves before it unlinks.
#include <gtest/gtest.h>

#include <optional>

#include "ui/controls/messagebox/KVTMessageBoxElements.h"
#include "ui/controls/popups/KVTGenderPickerController.h"

#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;

struct FakeSignIn : KVTIAccountSignIn {
    bool success = false;
    std::string reason;
    std::vector<std::string> calls;
    bool IsSignedInPlatform() const override { return false; }
    bool IsSignedInApple() const override { return false; }
    void AttemptPlatformLogin(bool, Result r, SwitchPrompt) override { r(success, reason, 1.5f); }
    void AttemptAppleLogin(Result r, SwitchPrompt) override { r(success, reason, 0.5f); }
    void LogOutPlatform(bool unlink) override {
        calls.push_back(unlink ? "logout+unlink" : "logout");
    }
    void LogOutApple(bool) override { calls.push_back("apple logout"); }
    void SetAccountSwitchStartTime(double) override { calls.push_back("switch start"); }
};

TEST(AccountPrompts, CancelledSignInsShowNoBoxButReport) {
    struct Case {
        bool apple;
        std::string reason;
        bool failureBox;
    };
    for (const Case& c : {Case{false, "GetCredentialCancellationException: user", false},
                          Case{false, "network", true}, Case{true, "1001 cancelled", false},
                          Case{true, "1002 failed", true}, Case{true, "x1001 failed", true},
                          Case{true, "1001", true}}) {
        ShellFixture fx;
        FakeSignIn signIn;
        signIn.reason = c.reason;
        fx.shell->accountSignIn = &signIn;
        int reported = 0;
        auto done = [&](bool ok, const std::string&, float) { reported += ok ? 10 : 1; };
        if (c.apple)
            fx.shell->AttemptToSignInToAppleAuth(done);
        else
            fx.shell->AttemptToSignInToGoogleAuth(done);
        EXPECT_EQ(reported, 1) << c.reason;
        EXPECT_EQ(fx.shell->IsViewDisplayed(), c.failureBox) << c.reason;
    }
}

TEST(AccountPrompts, SignOutSavesFirstThenUnlinks) {
    ShellFixture fx;
    FakeSignIn signIn;
    fx.shell->accountSignIn = &signIn;
    fx.shell->services().saveAllForAccountSwitch = [&] { signIn.calls.push_back("save"); };
    fx.shell->AttemptToSignOutOfGoogleAuth(nullptr);
    auto* confirm = dynamic_cast<KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(confirm, nullptr);
    // Kept as the view it is on the stack: the box is destroyed once dismissed.
    const void* confirmView = fx.shell->GetTopDisplayedView();
    EXPECT_TRUE(signIn.calls.empty());  // nothing happens before the player confirms
    fx.Settle();
    confirm->currentlyDisplayedElement->button2->onClick.Invoke();
    fx.Settle();
    EXPECT_EQ(signIn.calls, (std::vector<std::string>{"save", "logout+unlink"}));
    EXPECT_NE(static_cast<const void*>(fx.shell->GetTopDisplayedView()),
              confirmView);  // the success box follows
    EXPECT_TRUE(fx.shell->IsViewDisplayed());
}

TEST(AccountPrompts, AccountSwitchDoesNotPausePlay) {
    ShellFixture fx;
    std::optional<bool> answer;
    fx.shell->PromptForAccountSwitch([&](bool a) { answer = a; });
    EXPECT_TRUE(fx.shell->IsViewDisplayed());
    EXPECT_EQ(fx.game.pauses, 0);
    EXPECT_FALSE(answer.has_value());
}

TEST(AccountPrompts, GenderPickerShowsFromItsTemplate) {
    ShellFixture fx;
    int done = 0;
    fx.shell->ShowGenderPickerDialog([&] { ++done; });
    auto* picker = dynamic_cast<KVTGenderPickerController*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(picker, nullptr);
    int gender = -1;
    fx.shell->services().setTitleGender = [&](int g) { gender = g; };
    picker->HandleGenderPicked(KVTGender::Male);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(gender, 2);
    EXPECT_EQ(fx.game.events, (std::vector<std::string>{"TitleKing"}));
}

}  // namespace
