// The sign-in over the two account services: unavailable services fail with
// their reason, sign-ins are timed on the app clock, another account than
// the linked one is taken only when the player agrees.
#include <gtest/gtest.h>

#include <optional>

#include "platform/accounts/KVTAccountAuthentication.h"
#include "platform/accounts/KVTDesktopAccountProvider.h"
#include "platform/tests/recorders/RecordingAccountProvider.h"

namespace {

using namespace KVT::Platform;

struct Outcome {
    bool success = false;
    std::string reason;
    // Starts at -1, so an outcome that was never timed cannot pass for one that took 0 seconds.
    float seconds = -1;
};

// One sign-in over two recording services, with a clock that the test sets by hand. Ownership of
// the services goes to `auth`; the raw pointers only let a test script and answer them, and are
// not to be used once `auth` is reset.
struct AuthFixture {
    double now = 10.0;
    RecordingAccountProvider* google = nullptr;
    RecordingAccountProvider* apple = nullptr;
    std::unique_ptr<KVTAccountAuthentication> auth;
    std::optional<Outcome> outcome;
    std::function<void(bool)> pendingDecision;
    int prompts = 0;

    AuthFixture() {
        auto g = std::make_unique<RecordingAccountProvider>();
        auto a = std::make_unique<RecordingAccountProvider>();
        google = g.get();
        apple = a.get();
        // The clock reads `now` through the fixture at each call, so setting fx.now between the
        // start and the answer is what makes time pass. The lambda holds `this`, so the fixture
        // must stay where it was built.
        auth = std::make_unique<KVTAccountAuthentication>(std::move(g), std::move(a),
                                                          [this] { return now; });
    }
    // The outcome stays empty until the callback runs, which lets a test tell "not answered yet"
    // from "answered with a failure".
    KVTIAccountSignIn::Result Record() {
        return [this](bool ok, const std::string& reason, float s) { outcome = {ok, reason, s}; };
    }
    // Stores the decision callback instead of answering it, so that a test can look at the state
    // while the question is still open.
    KVTIAccountSignIn::SwitchPrompt Prompt() {
        return [this](std::function<void(bool)> decide) {
            ++prompts;
            pendingDecision = std::move(decide);
        };
    }
    static KVTAccountSignInResult Found(const std::string& id) { return {true, id, {}}; }
};

TEST(AccountAuthentication, DesktopServicesFailEverySignInAtOnce) {
    // There is no clock here and no switch prompt below, so the failure path has to work with both
    // being null.
    KVTAccountAuthentication auth(std::make_unique<KVTDesktopAccountProvider>("Google"),
                                  std::make_unique<KVTDesktopAccountProvider>("Apple"), nullptr);
    std::vector<std::string> reasons;
    auto record = [&](bool ok, const std::string& reason, float) {
        EXPECT_FALSE(ok);
        reasons.push_back(reason);
    };
    auth.AttemptGoogleAuthLogin(false, record, nullptr);
    auth.AttemptAppleAuthLogin(record, nullptr);
    // Checked straight after the calls: both answers must have come before the calls returned. It
    // is an ASSERT because reasons[0] is read below.
    ASSERT_EQ(reasons.size(), 2u);
    // rfind with position 0 can match only at the very start, so this is a "begins with" test; the
    // text after the prefix is left open.
    for (const auto& reason : reasons) EXPECT_EQ(reason.rfind("SignInUnavailable", 0), 0u);
    // Neither reason is a cancellation, so the player is told: the Apple form
    // is not a number before its first space.
    EXPECT_EQ(reasons[0].find("GetCredentialCancellationException"), std::string::npos);
    EXPECT_FALSE(auth.IsLoggedIntoGoogleAuth());
    EXPECT_FALSE(auth.IsLoggedIntoAppleAuth());
}

TEST(AccountAuthentication, ASignInIsTimedAndLinksTheFirstAccount) {
    AuthFixture fx;
    fx.auth->AttemptGoogleAuthLogin(false, fx.Record(), fx.Prompt());
    EXPECT_EQ(fx.google->calls, std::vector<std::string>{"SignIn"});
    EXPECT_FALSE(fx.outcome);  // the service has not answered yet
    // The sign-in began at 10.0 and is answered at 12.5, which gives the 2.5 seconds expected
    // below.
    fx.now = 12.5;
    fx.google->Answer(AuthFixture::Found("g1"));
    ASSERT_TRUE(fx.outcome);
    EXPECT_TRUE(fx.outcome->success);
    EXPECT_FLOAT_EQ(fx.outcome->seconds, 2.5f);
    // Nothing was linked before, so there is no account to switch from and no question to ask. The
    // link is stored as the service's name, a colon and the account id.
    EXPECT_EQ(fx.prompts, 0);
    EXPECT_EQ(fx.auth->LinkedAccount(), "google:g1");
    EXPECT_TRUE(fx.auth->IsLoggedIntoGoogleAuth());
}

TEST(AccountAuthentication, AServiceFailurePassesItsReasonOn) {
    AuthFixture fx;
    // An answer set beforehand is given during the sign-in call itself, so the outcome can be
    // checked on the next line.
    fx.apple->autoAnswer = KVTAccountSignInResult{false, {}, "1001 cancelled"};
    fx.auth->AttemptAppleAuthLogin(fx.Record(), fx.Prompt());
    ASSERT_TRUE(fx.outcome);
    EXPECT_FALSE(fx.outcome->success);
    EXPECT_EQ(fx.outcome->reason, "1001 cancelled");
    EXPECT_TRUE(fx.auth->LinkedAccount().empty());
}

TEST(AccountAuthentication, AnotherAccountIsTakenOnlyWhenThePlayerAgrees) {
    // Each round builds its own fixture, because agreeing changes the linked account and would
    // spoil the next round.
    for (bool agree : {false, true}) {
        AuthFixture fx;
        fx.auth->SetLinkedAccount("google:old");
        fx.auth->AttemptAppleAuthLogin(fx.Record(), fx.Prompt());
        // 10.25 - 10.0 is a quarter of a second, read back as 250 milliseconds when the player
        // agrees. The time is taken in seconds but the switch time is reported in milliseconds.
        fx.now = 10.25;
        fx.apple->Answer(AuthFixture::Found("a7"));
        ASSERT_EQ(fx.prompts, 1);
        EXPECT_FALSE(fx.outcome);  // waits for the player's decision
        fx.pendingDecision(agree);
        ASSERT_TRUE(fx.outcome);
        EXPECT_EQ(fx.outcome->success, agree);
        EXPECT_EQ(fx.auth->LinkedAccount(), agree ? "apple:a7" : "google:old");
        EXPECT_EQ(fx.auth->IsLoggedIntoAppleAuth(), agree);
        if (agree) {
            EXPECT_FLOAT_EQ(fx.auth->AccountSwitchSignInTimeMilliseconds(), 250.0f);
        } else {
            EXPECT_EQ(fx.outcome->reason, KVTAccountAuthentication::kSwitchDeclinedReason);
        }
    }
}

// The first argument, true, makes the sign-in silent. A found account that differs from the linked
// one then ends as a failure, with the old link kept, although a prompt was supplied.
TEST(AccountAuthentication, ASilentSignInNeverAsksToSwitch) {
    AuthFixture fx;
    fx.auth->SetLinkedAccount("apple:a1");
    fx.google->autoAnswer = AuthFixture::Found("g2");
    fx.auth->AttemptGoogleAuthLogin(true, fx.Record(), fx.Prompt());
    EXPECT_EQ(fx.prompts, 0);
    ASSERT_TRUE(fx.outcome);
    EXPECT_FALSE(fx.outcome->success);
    EXPECT_FALSE(fx.auth->IsLoggedIntoGoogleAuth());
    EXPECT_EQ(fx.auth->LinkedAccount(), "apple:a1");
}

TEST(AccountAuthentication, UnlinkingClearsOnlyItsOwnServicesLink) {
    AuthFixture fx;
    fx.google->autoAnswer = AuthFixture::Found("g1");
    fx.auth->AttemptGoogleAuthLogin(false, fx.Record(), fx.Prompt());
    // The argument says whether the link goes too: true also drops it, false only signs out. A
    // link made by the other service survives even true.
    fx.auth->LogOutAppleAuth(true);  // the link is Google's
    EXPECT_EQ(fx.auth->LinkedAccount(), "google:g1");
    fx.auth->LogOutGoogleAuth(false);  // signed out, still linked
    EXPECT_FALSE(fx.auth->IsLoggedIntoGoogleAuth());
    EXPECT_EQ(fx.auth->LinkedAccount(), "google:g1");
    fx.auth->LogOutGoogleAuth(true);
    EXPECT_TRUE(fx.auth->LinkedAccount().empty());
}

TEST(AccountAuthentication, ALateAnswerAfterDestructionIsDropped) {
    AuthFixture fx;
    fx.auth->AttemptGoogleAuthLogin(false, fx.Record(), fx.Prompt());
    // The callback is copied out first because the provider that holds it belongs to `auth`.
    // Called after the reset, it must notice that its target is gone and report nothing.
    auto answer = fx.google->pending;
    fx.auth.reset();
    answer(AuthFixture::Found("g1"));
    EXPECT_FALSE(fx.outcome);
}

TEST(AccountAuthentication, TheInitialLoadResultReachesItsHandler) {
    AuthFixture fx;
    std::string seen;
    fx.auth->SetInitialLoadResultHandler(
        [&](bool ok, const std::string& reason) { seen = (ok ? "ok:" : "failed:") + reason; });
    // The handler must get both the flag and the reason unchanged, so they are joined into one
    // text and compared together.
    fx.auth->ReportAccountSwitchInitialLoad(false, "timeout");
    EXPECT_EQ(seen, "failed:timeout");
}

}  // namespace
