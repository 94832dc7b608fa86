// The cloud-save sign-in prompts: cancellations show nothing but still
// report, failures show the failure box, sign-out saves before it unlinks.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "ui/controls/messagebox/KVTMessageBoxElements.h"
#include "ui/controls/popups/KVTGenderPickerController.h"

#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;

// Drives the UI manager's sign-in, sign-out, account-switch, cloud-save popup, reminder and gender
// flows against fakes, and checks what the player sees and what is reported. The fake sign-in
// answers a login attempt inside the call itself, with the scripted success and reason, and logs
// its other actions in one ordered list. The cloud-save fixture adds a fake popup, built from an
// in-memory template, and records events and popup reports by name. Tests reach a box through the
// shell's top view, let it settle, then press its buttons directly; presses that replace a view
// need another settle before the top view is read.
struct FakeSignIn : KVTIAccountSignIn {
    bool success = false;
    std::string reason;
    std::vector<std::string> calls;
    bool IsLoggedIntoGoogleAuth() const override { return false; }
    bool IsLoggedIntoAppleAuth() const override { return false; }
    void AttemptGoogleAuthLogin(bool, Result r, SwitchPrompt) override { r(success, reason, 1.5f); }
    void AttemptAppleAuthLogin(Result r, SwitchPrompt) override { r(success, reason, 0.5f); }
    // The flag goes into the logged text, so a test can tell a sign-out that also unlinks
    // ("logout+unlink") from a plain one.
    void LogOutGoogleAuth(bool unlink) override {
        calls.push_back(unlink ? "logout+unlink" : "logout");
    }
    void LogOutAppleAuth(bool) override { calls.push_back("apple logout"); }
    // Leaves two traces: an entry in the call list, whose absence shows that no switch began, and
    // the time itself, which is compared with the engine clock.
    void SetAccountSwitchStartTime(double t) override {
        calls.push_back("switch start");
        switchStart = t;
    }
    double AccountSwitchStartTime() const override { return switchStart; }
    // 250.5 has an exact float representation, so the event's parameter can be compared with plain
    // equality.
    float AccountSwitchSignInTimeMilliseconds() const override { return 250.5f; }
    // Keeps the handler instead of calling it, so a test decides when the load ends, and with
    // which result, after moving the clock.
    void SetInitialLoadResultHandler(InitialLoadResult h) override { loaded = std::move(h); }
    double switchStart = 0;
    InitialLoadResult loaded;
};

// The accounts feature's popup: notes its texts and refreshes.
class FakeCloudSavePopup : public FakeScreen<KVTIQVCloudSaveSignInPopup> {
public:
    // Empty because the template sets no fields on this component; what the tests read arrives
    // through the setters.
    static void DescribeFields(Engine::FieldTable<FakeCloudSavePopup>&) {}
    // Reading a text that was not set yields an empty string, which differs from the expected
    // keys, so a missing setter call fails the comparison.
    std::map<std::string, std::string> texts;
    std::function<void()> onDismiss;
    int refreshes = 0;
    void SetGoogleSignInButtonText(const std::string& t) override { texts["googleIn"] = t; }
    void SetAppleSignInButtonText(const std::string& t) override { texts["appleIn"] = t; }
    void SetGoogleSignOutButtonText(const std::string& t) override { texts["googleOut"] = t; }
    void SetAppleSignOutButtonText(const std::string& t) override { texts["appleOut"] = t; }
    void SetBodyText(const std::string& t) override { texts["body"] = t; }
    void SetHeaderText(const std::string& t) override { texts["header"] = t; }
    void SetButtonText(const std::string& t) override { texts["button"] = t; }
    void SetEntryPoint(const std::string& e) override { texts["entry"] = e; }
    void SetOnCloudSaveFlowDismissCallback(std::function<void()> d) override {
        onDismiss = std::move(d);
    }
    void RefreshViews() override { ++refreshes; }
};

// A world with the popup's template at the directory's entry.
struct CloudSaveFixture : ShellFixture {
    // The events by name: where they went, and their text or typed values.
    struct Logged {
        KVTUIManagerServices::Routing routing{};
        KVTUIManagerServices::Params text;
        KVTUIManagerServices::TypedParams typed;
    };
    // Keyed by name, so a second event of the same name overwrites the first; this map shows the
    // last values sent, not how many times an event went out. Looking up an unsent event creates
    // an entry with empty parameters.
    std::map<std::string, Logged> logged;
    std::vector<std::pair<std::string, KVTUIManagerServices::Params>> popupsShown;
    // Loadable for as long as it is held.
    std::shared_ptr<Engine::ObjectTemplate> popupTemplate = Engine::ObjectTemplate::FromText(
        R"({"objects":[{"name":"CloudSave","components":[{"type":"RectTransform"},{"type":"FakeCloudSavePopup"}]}]})",
        "tests/CloudSavePopup.json");
    // The directory entry names the popup without an extension, while the template is stored below
    // under the same path with ".json". The two must stay in step, or the popup is not found.
    CloudSaveFixture()
        : ShellFixture(1080, 1920, true, false,
                       R"({"entries": {"qvCloudSaveSignInPopupPath": "tests/CloudSavePopup"}})") {
        // The registered name has to equal the "type" string in the template text, since that is
        // how the template refers to the component.
        world.Registry().Register<FakeCloudSavePopup>("FakeCloudSavePopup");
        world.GetResources().Add<Engine::ObjectTemplate>("tests/CloudSavePopup.json",
                                                         popupTemplate);
        // The two logging services fill different halves of the record: this one leaves the typed
        // values empty, the typed one leaves the text empty. Comparing one half therefore also
        // shows which service was used.
        shell->services().logEvent = [this](KVTUIManagerServices::Routing r, std::string_view e,
                                            const KVTUIManagerServices::Params& p) {
            logged[std::string(e)] = {r, p, {}};
        };
        shell->services().logEventWithTypedParameters =
            [this](KVTUIManagerServices::Routing r, std::string_view e,
                   const KVTUIManagerServices::TypedParams& p) {
                logged[std::string(e)] = {r, {}, p};
            };
        shell->services().firePopupShown = [this](std::string_view n,
                                                  const KVTUIManagerServices::Params& p) {
            popupsShown.emplace_back(std::string(n), p);
        };
    }
    // Looks only at the top view, so it gives null while a message box covers the popup. A test
    // that needs the popup under a box must fetch it beforehand.
    FakeCloudSavePopup* Popup() {
        return dynamic_cast<FakeCloudSavePopup*>(fx().shell->GetTopDisplayedView());
    }
    ShellFixture& fx() { return *this; }
};

TEST(AccountPrompts, CancelledSignInsShowNoBoxButReport) {
    struct Case {
        bool apple;
        std::string reason;
        bool failureBox;
    };
    // A Google reason naming the cancellation exception is silent, while "network" shows the box.
    // For Apple, "1001 cancelled" is silent, but the same digits after another character ("x1001
    // failed") or standing alone ("1001") count as failures.
    for (const Case& c : {Case{false, "GetCredentialCancellationException: user", false},
                          Case{false, "network", true}, Case{true, "1001 cancelled", false},
                          Case{true, "1002 failed", true}, Case{true, "x1001 failed", true},
                          Case{true, "1001", true}}) {
        ShellFixture fx;
        FakeSignIn signIn;
        signIn.reason = c.reason;
        fx.shell->accountSignIn = &signIn;
        int reported = 0;
        // A failure adds 1 and a success 10, so the expected total of 1 means exactly one report,
        // a failed one. Two failed reports would give 2, a single success 10.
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
    // The save is logged in the fake's own call list, so that its order relative to the logout can
    // be compared.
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
    // Comparing the whole list checks the order and also that nothing else was called. Unlinking
    // before the save would give the same entries reversed and fail.
    EXPECT_EQ(signIn.calls, (std::vector<std::string>{"save", "logout+unlink"}));
    EXPECT_NE(static_cast<const void*>(fx.shell->GetTopDisplayedView()),
              confirmView);  // the success box follows
    EXPECT_TRUE(fx.shell->IsViewDisplayed());
}

TEST(AccountPrompts, AccountSwitchDoesNotPausePlay) {
    ShellFixture fx;
    // Empty until the callback runs, which keeps "not answered yet" apart from an answer of false.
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
    // Installed after the picker is already open and still expected to receive the choice, so the
    // service has to be looked up at the moment of picking, not copied when the dialog is shown.
    fx.shell->services().setTitleGender = [&](int g) { gender = g; };
    picker->HandleGenderPicked(KVTGender::Male);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(gender, 2);
    EXPECT_EQ(fx.game.events, (std::vector<std::string>{"TitleKing"}));
}

TEST(AccountPrompts, CloudSavePopupTakesTheTextsOfTheSignInState) {
    struct Case {
        bool platform, apple;
        const char* body;
        const char* button;
    };
    // Being signed in to either service is enough for the sign-out body and "CLOSE"; only with
    // neither does the popup invite a sign-in and offer "MAYBE_LATER".
    for (const Case& c : {Case{false, false, "CLOUD_SAVE_SCREEN_SIGN_IN_BODY_TEXT", "MAYBE_LATER"},
                          Case{true, false, "CLOUD_SAVE_SCREEN_SIGN_OUT_BODY_TEXT", "CLOSE"},
                          Case{false, true, "CLOUD_SAVE_SCREEN_SIGN_OUT_BODY_TEXT", "CLOSE"}}) {
        CloudSaveFixture fx;
        struct SignedIn : FakeSignIn {
            bool platform = false, apple = false;
            bool IsLoggedIntoGoogleAuth() const override { return platform; }
            bool IsLoggedIntoAppleAuth() const override { return apple; }
        } signIn;
        signIn.platform = c.platform;
        signIn.apple = c.apple;
        fx.shell->accountSignIn = &signIn;
        int dismissed = 0;
        // The texts are read without a settle in between, so the popup has to be filled before
        // this call returns.
        ASSERT_NE(fx.shell->ShowCloudSavePopup("PlayMenuButton", [&] { ++dismissed; }), nullptr);
        FakeCloudSavePopup* popup = fx.Popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->texts["body"], c.body);
        EXPECT_EQ(popup->texts["button"], c.button);
        EXPECT_EQ(popup->texts["header"], "CLOUD_SAVE_SAVE_AND_LOAD");
        // Both sign-out labels are expected in every case, including the one where nobody is
        // signed in: they do not depend on the state.
        EXPECT_EQ(popup->texts["googleOut"], "CLOUD_SAVE_SIGN_OUT_GOOGLE");
        EXPECT_EQ(popup->texts["appleOut"], "CLOUD_SAVE_SIGN_OUT_APPLE");
        EXPECT_EQ(popup->texts["entry"], "PlayMenuButton");
        EXPECT_EQ(fx.logged["CloudSaveClicked"].routing,
                  KVTUIManagerServices::Routing::TreasureData);
        EXPECT_EQ(fx.logged["CloudSaveClicked"].text,
                  (KVTUIManagerServices::Params{{"Entry_Point", "PlayMenuButton"}}));
        // Calling an empty std::function throws, so the test stops here if the popup was given no
        // dismiss callback.
        ASSERT_TRUE(popup->onDismiss);
        popup->onDismiss();
        EXPECT_EQ(dismissed, 1);
    }
}

TEST(AccountPrompts, ASecondCloudSavePopupReplacesTheFirst) {
    CloudSaveFixture fx;
    auto* first = fx.shell->ShowCloudSavePopup("A", nullptr);
    fx.Settle();
    auto* second = fx.shell->ShowCloudSavePopup("B", nullptr);
    ASSERT_NE(second, nullptr);
    // Checked before the frames run that take the first popup away: the second must be a new
    // object, not the first one filled again.
    EXPECT_NE(first, second);
    fx.Settle();
    EXPECT_EQ(fx.shell->GetTopDisplayedView(), second);
    EXPECT_FALSE(fx.shell->IsViewDisplayed(first));
    fx.shell->DismissCloudSavePopup();
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
    // Without its template there is no popup, and nothing breaks.
    ShellFixture plain;
    EXPECT_EQ(plain.shell->ShowCloudSavePopup("A", nullptr), nullptr);
    EXPECT_FALSE(plain.shell->IsViewDisplayed());
}

TEST(AccountPrompts, RemindersCarryTheirEntryPointAndOpenTheSignIn) {
    // Holds a pointer to the manager's method, so that one loop body can run each reminder on a
    // shell of its own.
    struct Case {
        void (KVTUIManager::*show)();
        const char* entryPoint;
    };
    for (const Case& c :
         {Case{&KVTUIManager::ShowDCCloudSaveReminderPopup, "AtopDCWonPopup"},
          Case{&KVTUIManager::ShowSagaMapEventsCloudSaveReminderPopup, "AtopEventSagaMapPopup"},
          Case{&KVTUIManager::ShowJigsawEventsCloudSaveReminderPopup, "AtopJigsawBoardPopup"}}) {
        CloudSaveFixture fx;
        (fx.shell.get()->*c.show)();
        auto* box = dynamic_cast<KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(fx.popupsShown.size(), 1u);
        EXPECT_EQ(fx.popupsShown[0].first, "CloudSavePrompt");
        EXPECT_EQ(fx.popupsShown[0].second,
                  (KVTUIManagerServices::Params{{"popup_entry_point", c.entryPoint}}));
        auto* shown = box->currentlyDisplayedElement;
        EXPECT_EQ(shown->button1->label->GetText(), "NO_THANKS");
        EXPECT_EQ(shown->button2->label->GetText(), "CLOUD_SAVE_REMINDER_SIGN_IN_BUTTON_TEXT");
        fx.Settle();
        // The second button leads on to the sign-in popup. After the settle the popup must be on
        // top, carrying the reminder's entry point rather than one of its own.
        shown->button2->onClick.Invoke();
        fx.Settle();
        FakeCloudSavePopup* popup = fx.Popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->texts["entry"], c.entryPoint);
    }
}

TEST(AccountPrompts, AccountSwitchReportsHowItEnded) {
    CloudSaveFixture fx;
    FakeSignIn signIn;
    fx.shell->accountSignIn = &signIn;
    std::optional<bool> answer;
    fx.shell->PromptForAccountSwitch([&](bool a) { answer = a; });
    auto* box = dynamic_cast<KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(box, nullptr);
    fx.Settle();
    // The switch is timed by the engine clock, which has run while the box came in.
    const double pressed = fx.world.Clock().TimeSinceStart();
    // The fake's start time is 0 until set; a clock still at 0 would let the comparison below pass
    // without the switch having been timed.
    ASSERT_GT(pressed, 0.0);
    box->currentlyDisplayedElement->button2->onClick.Invoke();
    EXPECT_EQ(answer, true);
    EXPECT_DOUBLE_EQ(signIn.switchStart, pressed);
    ASSERT_TRUE(signIn.loaded);
    // One frame of 1.2346 s puts the load 1234.6 ms after the press. The event is expected to
    // carry 1234, so the fraction is cut off; rounding would give 1235.
    fx.world.RunFrame(1.2346);
    signIn.loaded(true, "");
    // To the event service, the timings as numbers (the merge in whole milliseconds).
    using Typed = KVTUIManagerServices::TypedParams;
    const auto& succeeded = fx.logged["SwitchCloudSaveAccountSucceeded"];
    EXPECT_EQ(succeeded.routing, KVTUIManagerServices::Routing::TreasureData);
    EXPECT_EQ(succeeded.typed, (Typed{{"parameter_cloud_save_auth_latency", 250.5f},
                                      {"parameter_cloud_merge_duration_msec", 1234.0f}}));
    // The same handler is called a second time, now with a failure. That event carries the reason
    // and the sign-in latency, but no merge duration.
    signIn.loaded(false, "merge failed");
    const auto& failed = fx.logged["SwitchCloudSaveAccountFailed"];
    EXPECT_EQ(failed.routing, KVTUIManagerServices::Routing::TreasureData);
    EXPECT_EQ(failed.typed, (Typed{{"Failed_Reason", std::string("merge failed")},
                                   {"parameter_cloud_save_auth_latency", 250.5f}}));
}

TEST(AccountPrompts, CancelledAccountSwitchRefreshesTheOpenPopup) {
    CloudSaveFixture fx;
    FakeSignIn signIn;
    fx.shell->accountSignIn = &signIn;
    fx.shell->ShowCloudSavePopup("PlayMenuButton", nullptr);
    // Fetched before the prompt opens, because the box will then be the top view.
    FakeCloudSavePopup* popup = fx.Popup();
    ASSERT_NE(popup, nullptr);
    std::optional<bool> answer;
    fx.shell->PromptForAccountSwitch([&](bool a) { answer = a; });
    auto* box = dynamic_cast<KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(box, nullptr);
    fx.Settle();
    box->currentlyDisplayedElement->button1->onClick.Invoke();
    EXPECT_EQ(answer, false);
    // Declining refreshes the popup underneath once, with no settle needed, and leaves the
    // sign-in's call list empty.
    EXPECT_EQ(popup->refreshes, 1);
    EXPECT_TRUE(signIn.calls.empty());  // no switch was started
}

}  // namespace
