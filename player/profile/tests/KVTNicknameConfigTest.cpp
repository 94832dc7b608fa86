// The nickname dialog flow over a scripted server: the dialog's prefill, a
// confirmed name kept and reported, a duplicate or a server error answered
// by the error box whose retry reopens the dialog with the rejected name,
// and cancelling, which runs the failure and cancel callbacks and stops
// listening to the server.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/localization/KVTLocalization.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/tests/recorders/RecordingAndroidCallBridge.h"
#include "player/profile/KVTNicknameConfig.h"

namespace {

using namespace KVT::Common::Nickname;
using KVT::Content::KVTLocalization;
using KVT::Content::LocKey;

// Records each request and never answers by itself, so a test decides when an answer comes and
// which of the three events carries it.
struct ScriptedServer : KVTINicknameServer {
    std::vector<std::string> sent;
    void UpdateCreateNickname(const std::string& name, const std::string&,
                              const KVTNicknameServerAddress& address) override {
        sent.push_back(name + " " + address.baseUrl + address.command);
    }
    static void Raise(const KVTNicknameServerEvent& event) { event.Raise(); }
    // Sums the handlers on all three events. Zero after an outcome shows that the flow took back
    // every handler it had added.
    std::size_t Listeners() const {
        return confirmationMessageReceived.size() + errorMessageReceived.size() +
               duplicateResponseReceived.size();
    }
};

// Wires the static KVTNicknameConfig to a facade over the scripted server and to callbacks that
// record instead of showing anything. `dialogs` holds the prefill of each dialog, `boxes` the
// message of each error box, and `calls` the caller's callbacks in the order they ran.
struct ConfigFixture : ::testing::Test {
    std::shared_ptr<ScriptedServer> server = std::make_shared<ScriptedServer>();
    KVTNickname facade{std::make_unique<KVTNicknameAndroid>(server)};
    std::vector<std::string> dialogs, boxes, calls;
    std::function<void()> boxCancel, boxRetry;
    bool online = true;

    void SetUp() override {
        // After loading an empty store the nickname reads ".", the answer for no name, which the
        // tests compare with.
        KVT::Common::KVTDictionaryStorage empty;
        facade.LoadMyData(empty);
        KVTNicknameConfigServices s;
        s.nicknameManager = &facade;
        s.showDialog = [this](const std::string& title, const std::string&, const std::string&,
                              const std::string&, const std::string&, const std::string& prefill) {
            EXPECT_EQ(title, KVTLocalization::Get(LocKey::KVT::EDIT_NAME));
            dialogs.push_back(prefill);
        };
        s.showErrorBox = [this](const std::string&, const std::string& message,
                                const std::string& image, const std::string&, const std::string&,
                                std::function<void()> cancel, std::function<void()> retry) {
            EXPECT_EQ(image, KVTNicknameConfig::ERROR_BOX_IMAGE);
            boxes.push_back(message);
            // Both buttons' callbacks are kept so that a test can press them later.
            boxCancel = std::move(cancel);
            boxRetry = std::move(retry);
        };
        s.baseURL = [] { return std::optional<std::string>("https://nick.example"); };
        s.createAliasURL = [] { return std::optional<std::string>("/create"); };
        // Reads the member when asked, so a test can go offline after the services are set.
        s.hasInternetReachability = [this] { return online; };
        KVTNicknameConfig::SetServices(std::move(s));
        KVTNicknameConfig::Reset();
    }
    void TearDown() override {
        // The services point into this fixture while the config holding them is static, so they
        // are replaced here, before the members are destroyed.
        KVTNicknameConfig::Reset();
        KVTNicknameConfig::SetServices({});
    }
    // A non-empty `override` is prefilled in place of the current nickname.
    void Show(const std::string& override = "") {
        KVTNicknameConfig::Show([this](const std::string& n) { calls.push_back("success " + n); },
                                [this] { calls.push_back("failed"); }, override,
                                LocKey::KVT::NAME_PROMPT_DESCRIPTION,
                                [this] { calls.push_back("cancelled"); });
    }
};

// Without the managers' strings the server's address and command come from
// the app's configuration; neither gives none.
TEST_F(ConfigFixture, ServerStringsFallBackToTheConfiguration) {
    using KVT::Platform::KVTAppConfiguration;
    // One getter is set but answers nothing, the other is not set at all; both must lead to the
    // configuration.
    KVTNicknameConfigServices s;
    s.baseURL = [] { return std::optional<std::string>(); };
    KVTNicknameConfig::SetServices(std::move(s));
    // The installed configuration is shared by the whole process, so it is copied here and put
    // back at the end. Failed EXPECT lines do not return, so the restoring line is still reached.
    const KVTAppConfiguration saved = KVTAppConfiguration::Current();
    KVTAppConfiguration::Install(KVTAppConfiguration::FromText(""));
    EXPECT_FALSE(KVTNicknameConfig::GetBaseURL().has_value());
    EXPECT_FALSE(KVTNicknameConfig::GetCreateAliasURL().has_value());
    KVTAppConfiguration::Install(
        KVTAppConfiguration::FromText("NicknameServerBaseUrl = https://names.example/v1\n"
                                      "NicknameServerCreateAliasUrl = /alias/create\n"));
    EXPECT_EQ(KVTNicknameConfig::GetBaseURL(), "https://names.example/v1");
    EXPECT_EQ(KVTNicknameConfig::GetCreateAliasURL(), "/alias/create");
    KVTAppConfiguration::Install(saved);
}

// Three dialogs in turn: the nickname "." is not valid and gives an empty prefill, "Bea" is
// offered once it is set, and the override "Cy" wins over "Bea".
TEST_F(ConfigFixture, PrefillIsTheOverrideOrAValidCurrentNickname) {
    Show();
    facade.SetUpdatedNickname("Bea");
    Show();
    Show("Cy");
    EXPECT_EQ(dialogs, (std::vector<std::string>{"", "Bea", "Cy"}));
}

// On a device the plug-in's dialog class shows the six texts, the prefill
// as Base64 of its UTF-8 bytes; the desktop's dialog is not asked.
TEST_F(ConfigFixture, OnADeviceThePlugInsDialogShowsTheTexts) {
    // The installed bridge is what sends Show to the plug-in instead of to `showDialog`.
    KVT::Platform::Android::Testing::RecordingAndroidCallBridge bridge;
    KVT::Platform::Android::KVTIAndroidCallBridge::SetInstance(&bridge);
    facade.SetUpdatedNickname("Bea");
    Show();
    Show("..");
    // The bridge is a local object, so the global pointer to it is cleared before it goes out of
    // scope.
    KVT::Platform::Android::KVTIAndroidCallBridge::SetInstance(nullptr);
    const auto texts = [](const std::string& prefill) {
        return "static com.quorvant.kvtraradorevodiveduvo.KVTNicknameDialog.Show(s:" +
               KVTLocalization::Get(LocKey::KVT::EDIT_NAME) +
               ",s:" + KVTLocalization::Get(LocKey::KVT::NAME_PROMPT_DESCRIPTION) +
               ",s:" + KVTLocalization::Get(LocKey::KVT::NAME_PROMPT_TEXTFIELD_PLACEHOLDER) +
               ",s:" + KVTLocalization::Get(LocKey::KVT::CANCEL) +
               ",s:" + KVTLocalization::Get(LocKey::KVT::OK) + ",s:" + prefill + ")";
    };
    // "Bea" is three bytes and fills four Base64 characters exactly; ".." is two bytes, so its
    // text ends in one "=" of padding.
    EXPECT_EQ(bridge.Log(), (std::vector<std::string>{texts("QmVh"), texts("Li4=")}));
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(ConfigFixture, AConfirmedNameIsKeptAndReported) {
    Show();
    KVTNicknameConfig::AttemptToSetNickname("Ann");
    EXPECT_EQ(server->sent, std::vector<std::string>{"Ann https://nick.example/create"});
    EXPECT_EQ(facade.nickname(), ".") << "kept only once the server confirms it";
    ScriptedServer::Raise(server->confirmationMessageReceived);
    EXPECT_EQ(facade.nickname(), "Ann");
    EXPECT_EQ(calls, std::vector<std::string>{"success Ann"});
    // A confirmation ends the attempt, so no handler is left to react to a later answer.
    EXPECT_EQ(server->Listeners(), 0u);
}

// With a player-ID manager the confirmed name is kept once it has answered
// for that name; an answer that comes after the dialog was shown again keeps
// nothing.
TEST_F(ConfigFixture, AConfirmedNameWaitsForThePlayerIDAnswer) {
    // Holds each question with the callback that answers it, which lets the test answer late.
    std::vector<std::pair<std::string, std::function<void()>>> asked;
    KVTNicknameConfigServices s;
    s.nicknameManager = &facade;
    s.showDialog = [](const std::string&, const std::string&, const std::string&,
                      const std::string&, const std::string&, const std::string&) {};
    s.getPlayerIDForUsername = [&asked](const std::string& name, std::function<void()> answered) {
        asked.emplace_back(name, std::move(answered));
    };
    // These services give no address getters and no error box; the scripted server accepts
    // whatever address it is sent.
    KVTNicknameConfig::SetServices(std::move(s));
    Show();
    KVTNicknameConfig::AttemptToSetNickname("Ann");
    ScriptedServer::Raise(server->confirmationMessageReceived);
    // An ASSERT, because the next lines index the list.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "Ann");
    EXPECT_EQ(facade.nickname(), ".");
    EXPECT_TRUE(calls.empty());
    // Until this answer the server's confirmation alone has changed nothing: the nickname is still
    // "." and no callback has run.
    asked[0].second();
    EXPECT_EQ(facade.nickname(), "Ann");
    EXPECT_EQ(calls, std::vector<std::string>{"success Ann"});
    EXPECT_EQ(server->Listeners(), 0u);

    // In the second round the server confirms "Bo", but the dialog is shown again before the
    // player-ID answer. The late answer must find nothing to keep, so "Ann" stays.
    Show();
    KVTNicknameConfig::AttemptToSetNickname("Bo");
    ScriptedServer::Raise(server->confirmationMessageReceived);
    Show();
    asked.back().second();
    EXPECT_EQ(facade.nickname(), "Ann") << "the dialog shown again forgot the name";
}

TEST_F(ConfigFixture, RejectedNamesGetTheErrorBoxWhoseRetryReopensTheDialog) {
    struct Case {
        const char* name;
        int answer;  // -1 none (refused before sending), 0 duplicate, 1 error
        bool online;
        LocKey::KVT message;
        const char* retryPrefill;
    };
    // An error answer gives a different message when offline. The last two names never reach the
    // server: the empty one and ".", which stands for no name. Their retry opens with an empty
    // prefill, while a name the server turned down is offered again for editing.
    for (const Case c : {Case{"Ann", 0, true, LocKey::KVT::DUPLICATE_NICKNAME_MESSAGE, "Ann"},
                         Case{"Ann", 1, true, LocKey::KVT::SERVER_ERROR_MESSAGE, "Ann"},
                         Case{"Ann", 1, false, LocKey::KVT::NO_INTERNET_ERROR_MESSAGE, "Ann"},
                         Case{"", -1, true, LocKey::KVT::NO_TEXT_INVALID_ENTRY_MESSAGE, ""},
                         Case{".", -1, true, LocKey::KVT::SELECT_ANOTHER_NICKNAME_MESSAGE, ""}}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.answer));
        // All cases share one fixture, so the records of the previous case are dropped first.
        boxes.clear();
        dialogs.clear();
        calls.clear();
        online = c.online;
        // "Old" differs from every attempted name, so the second dialog's prefill can only come
        // from the attempt and not from this override.
        Show("Old");
        KVTNicknameConfig::AttemptToSetNickname(c.name);
        if (c.answer == 0) ScriptedServer::Raise(server->duplicateResponseReceived);
        if (c.answer == 1) ScriptedServer::Raise(server->errorMessageReceived);
        EXPECT_EQ(boxes, std::vector<std::string>{KVTLocalization::Get(c.message)});
        EXPECT_EQ(facade.nickname(), ".");
        // Calling an empty std::function would throw, so the test stops here if no box gave a
        // retry.
        ASSERT_TRUE(boxRetry);
        boxRetry();
        EXPECT_EQ(dialogs, (std::vector<std::string>{"Old", c.retryPrefill}));
        // Cancelling the error box: the failure callback; the retry's dialog
        // has no cancel callback of its own.
        boxCancel();
        EXPECT_EQ(calls, std::vector<std::string>{"failed"});
        EXPECT_EQ(server->Listeners(), 0u);
    }
}

// The name is already sent but not answered when the player cancels. The confirmation raised
// afterwards finds no handler, so the nickname stays ".".
TEST_F(ConfigFixture, CancellingRunsTheFailureThenTheCancelCallback) {
    Show();
    KVTNicknameConfig::AttemptToSetNickname("Ann");
    KVTNicknameConfig::OnNicknameCancelled();
    EXPECT_EQ(calls, (std::vector<std::string>{"failed", "cancelled"}));
    EXPECT_EQ(server->Listeners(), 0u);
    ScriptedServer::Raise(server->confirmationMessageReceived);
    EXPECT_EQ(facade.nickname(), ".");
}

}  // namespace
