/*
 * Drives the data-rights manager through its public calls and checks the requests it sends and the
 * screens it opens. The fixture joins a scripted HTTP server, a recording UI and a device with a
 * fresh preference store; a test starts a flow, lets its requests finish with Settle, presses the
 * recorded buttons and reads what server and UI hold. Designation, consent and the deletion hook
 * are static state shared with the manager, so a test sets the designation before it starts a
 * flow. The records grow through a test, which is why many checks inside loops read the last entry
 * or compare with a count taken earlier.
 */
#include "services/privacy/KVTUserDataRightsManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "services/privacy/KVTUserDataRightsConsentHandler.h"
#include "services/privacy/tests/PrivacyTestDevice.h"
#include "services/rest/tests/RESTTestFixture.h"
#include "services/rest/tests/ScriptedHttpServer.h"

using namespace KVT::Common;
using Designation = KVTUserDataRightsFlags::UserDataRightsDesignation;
using Flags = KVTUserDataRightsFlags;
using Manager = KVTUserDataRightsManager;
using Services::Testing::PrivacyTestDevice;
using Services::Testing::RecordedRequest;
using Services::Testing::RESTTestFixture;
using Services::Testing::ScriptedHttpServer;
using Services::Testing::ScriptedReply;

namespace {

// The UI as the manager sees it: records boxes, confirmations and screens;
// the test presses their buttons.
struct RecordingUI : KVTIUserDataRightsUI {
    unsigned StartLoading() override {
        // StartLoading adds one and StopLoading takes one away whatever id it is given, so a flow
        // that closes what it opened ends at 0. A negative or positive rest at the end of a flow
        // means the calls did not pair up.
        ++loading;
        return ++nextId;
    }
    void StopLoading(unsigned) override { --loading; }
    // Stores a copy together with its button actions, so a test can press a button after the
    // manager's own call has returned.
    void ShowMessageBox(const MessageBox& box) override { boxes.push_back(box); }
    void ShowConfirmation(const Confirmation& c) override { confirmations.push_back(c); }
    void ShowRequestStatus(const std::string& status, const std::string& code) override {
        statuses.emplace_back(status, code);
    }
    void ShowRevoked(const std::string& title, const std::string& body) override {
        revoked.emplace_back(title, body);
    }
    void ShowCaliforniaRights() override { ++california; }
    void OpenUrl(const std::string& url) override { urls.push_back(url); }
    bool IsInternetReachable() override { return online; }

    int loading = 0;
    unsigned nextId = 0;
    // Read again at each IsInternetReachable call, so a test can go offline or online between two
    // steps while the scripted server itself keeps answering.
    bool online = true;
    std::vector<MessageBox> boxes;
    std::vector<Confirmation> confirmations;
    std::vector<std::pair<std::string, std::string>> statuses;
    std::vector<std::pair<std::string, std::string>> revoked;
    std::vector<std::string> urls;
    int california = 0;
};

// Members are destroyed in reverse order of declaration, so rights goes before the ui, server and
// device it works with. Keep rights declared below those three.
class DataRights : public RESTTestFixture {
protected:
    // Starts from a working service, with 200 for the token, version, consent, revoke and
    // portability paths. A test that needs a failure replaces one reply or sets ui.online to
    // false.
    DataRights() {
        KVT::Platform::KVTAppConfiguration& config = configuration;
        config.SetString(KVTNetworkAppToken::BASE_URL_SETTING, server.BaseUrl());
        config.SetString(KVTNetworkAppToken::TOKEN_REQUEST_SETTING, "/token");
        // The relative settings below are joined to this base: "/consent" becomes
        // "/rights/consent", which is the path the tests pass to To.
        config.SetString(Manager::BASE_URL_SETTING, server.BaseUrl() + "/rights");
        config.SetString(Manager::VERSION_URL_SETTING, "/version");
        config.SetString(Manager::CONSENT_URL_SETTING, "/consent");
        config.SetString(Manager::PORTABILITY_URL_SETTING, "/portability");
        // {0} is filled with the claim code after percent-encoding: the code "AB 12/x" gives
        // "/rights/portability/AB%2012%2Fx".
        config.SetString(Manager::PORTABILITY_STATUS_URL_SETTING, "/portability/{0}");
        config.SetString(Manager::PUBLIC_PORTABILITY_STATUS_URL_SETTING,
                         "https://privacy.example/status?code={0}");
        config.SetString(Manager::REVOKE_URL_SETTING, "/revoke");
        // The token comes from the "/token" reply below; the tests expect its value "tok" in the
        // ApplicationToken header of what the manager sends.
        manager->quorvantNetworkAppToken = KVTNetworkAppToken::FromConfiguration(config);
        rights = std::make_unique<Manager>(ui, config);
        rights->identifierSources.analyticsManagerExists = [] { return true; };
        rights->identifierSources.advertisingId = [] { return "ad-1"; };
        rights->identifierSources.androidId = [] { return "android-1"; };
        rights->identifierSources.treasureDataUUID = [] { return ""; };
        // Reads playerId at the time of the call, so a test may set it after the fixture is built.
        // While it holds no value the requests have no GamePlayerId entry.
        rights->identifierSources.gamePlayerId = [this] { return playerId; };
        rights->identifierSources.identityServerAppId = [] { return std::string("rummy"); };
        rights->logEvent = [this](Manager::AnalyticsServices, const std::string& name,
                                  const std::vector<std::pair<std::string, std::string>>& params) {
            // Flattens an event to its name and the value of its first parameter: "gdpr_confirm"
            // with a first value of "no" is stored as "gdpr_confirm:no". The parameter's name and
            // further parameters are not kept.
            events.push_back(name + (params.empty() ? "" : ":" + params[0].second));
        };
        server.Reply("/token",
                     ScriptedReply{200, R"({"token":"tok","expiresAt":"2099-01-01T00:00:00Z"})"});
        server.Reply("/rights/version", ScriptedReply{200, "{}"});
        server.Reply("/rights/consent", ScriptedReply{200, "{}"});
        server.Reply("/rights/revoke", ScriptedReply{200, "{}"});
        server.Reply("/rights/portability",
                     ScriptedReply{200, R"({"claimCode":"AB 12/x","requestStatus":"Opened"})"});
        rights->UserAuthenticatedFromSocialManager(true);
        sources = rights->identifierSources;
    }
    // Pumps until the REST client has nothing pending, then updates it once more. Call it after a
    // step that may send, before reading the server's or the UI's records; a request that stays
    // pending past PumpUntil's limit fails the test here.
    void Settle() {
        EXPECT_TRUE(PumpUntil([&] { return client.PendingCount() == 0; }));
        client.Update();
    }
    // Matches the path without its query; the full address is in target. The copies keep the order
    // of server.Requests(), so back() is the latest request to that path.
    std::vector<RecordedRequest> To(const std::string& path) {
        std::vector<RecordedRequest> out;
        for (auto& r : server.Requests()) {
            if (r.path == path) out.push_back(r);
        }
        return out;
    }
    static std::vector<std::string> Types(const RecordedRequest& r) {
        std::vector<std::string> types;
        // The last argument turns exceptions off: a body that is not JSON gives a discarded value,
        // which is no object, so the caller sees an empty list and its comparison fails with a
        // readable message.
        const auto body = nlohmann::json::parse(r.body, nullptr, false);
        if (!body.is_object() || !body.contains("identifiers")) return types;
        for (const auto& id : body["identifiers"]) types.push_back(id["type"]);
        return types;
    }
    // Runs a delete or revoke flow through its box and confirmation.
    void ConfirmDeletion(bool deletion) {
        if (deletion) {
            rights->StartDeleteMyDataFlow();
        } else {
            rights->StartRevocationFlow();
        }
        Settle();
        // A failing ASSERT returns from this helper and not from the test that called it, so the
        // caller still runs its own checks.
        ASSERT_FALSE(ui.boxes.empty());
        // The second button is the one that continues. The confirmation is recorded during this
        // call, so no Settle stands between the two.
        ui.boxes.back().button2Action();
        ASSERT_FALSE(ui.confirmations.empty());
        ui.confirmations.back().onConfirm();
        // The revoke request starts at the confirmation, so it has to be settled here before a
        // caller counts requests or reads the final screen.
        Settle();
    }

    // Declared first, so the fresh preference store and the plug-in are in place before the
    // fixture's other members are built and are taken down after them. The country "FR" is what
    // appears as c=FR in the queries.
    PrivacyTestDevice device{"FR"};
    KVT::Platform::KVTAppConfiguration configuration;
    Manager::IdentifierSources sources;
    ScriptedHttpServer server;
    RecordingUI ui;
    std::unique_ptr<Manager> rights;
    std::optional<std::string> playerId;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(DataRights, ConsentQueryCarriesTheRegimeAndTheOptOutOnlyForCcpa) {
    // A static flag that PrivacyTestDevice does not reset, so the test gives it a known value
    // itself.
    KVTUserDataRightsConsentHandler::didShowInitialRevokePopup = false;
    struct Case {
        Designation designation;
        const char* country;
        const char* query;
    };
    for (const Case& c : {Case{Designation::ROW, "JP", "c=JP&r=ROW"},
                          Case{Designation::CCPA, "US", "c=US&r=CCPA&optOut=true"},
                          Case{Designation::GDPR, "FR", "c=FR&r=GDPR"}}) {
        device.SetCountry(c.country);
        // Country and designation are both set before the call because the query is made from
        // them: "US" with CCPA gives "c=US&r=CCPA&optOut=true", "FR" with GDPR gives no optOut.
        Flags::currentUserDataRightsDesignation = c.designation;
        Flags::UserConsentApproved();
        rights->UserAuthenticatedFromSocialManager(true);
        Settle();
        const auto sent = To("/rights/consent");
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().target, "/rights/consent?" + std::string(c.query));
        EXPECT_EQ(sent.back().method, "POST");
        EXPECT_EQ(sent.back().Header("ApplicationToken"), "tok");
        // The consent report has the GAID entry alone, while the revoke request of the next test
        // takes GID from the same sources as well.
        EXPECT_EQ(Types(sent.back()), (std::vector<std::string>{"GAID"}));
        EXPECT_TRUE(Flags::HasUserConsentBeenAcknowledged());
    }
    // The events gather over the three cases in order, so they are compared once after the loop:
    // one entry for each regime, and an extra or repeated one fails.
    EXPECT_EQ(events,
              (std::vector<std::string>{"PrivacyConfirm", "CCPAConfirm", "gdpr_confirm:no"}));
    EXPECT_TRUE(ui.boxes.empty());  // silent sends show nothing
}

TEST_F(DataRights, DeleteAndRevokeSendOneRequestAndEndOnTheFinalScreen) {
    Flags::currentUserDataRightsDesignation = Designation::GDPR;
    Flags::UserConsentApproved();
    // This one value shows up twice in the revoke request: as PrivacyId in the query and as the
    // GamePlayerId entry in the body.
    playerId = "player-7";
    int deleted = 0;
    // The hook is static and would outlast this test with its reference to a local; the device's
    // destructor sets it back to nullptr.
    Flags::deleteGameData = [&](bool) { ++deleted; };
    ConfirmDeletion(true);
    ASSERT_EQ(ui.confirmations.size(), 1u);
    EXPECT_EQ(ui.confirmations[0].codeKey, "GDPR_CONFIRMATION_RTBF_CODE");
    EXPECT_EQ(ui.confirmations[0].deleteButtonLabelKey, "GDPR_SETTINGS_RTBF");
    const auto revoke = To("/rights/revoke");
    ASSERT_EQ(revoke.size(), 1u);
    // Compared as one string, so the order of the parameters counts too. gameShortName is the
    // value that identityServerAppId returns.
    EXPECT_EQ(revoke[0].target,
              "/rights/revoke?c=FR&r=GDPR&PrivacyId=player-7&gameShortName=rummy");
    EXPECT_EQ(Types(revoke[0]), (std::vector<std::string>{"GAID", "GID", "GamePlayerId"}));
    // The flow reports the consent as well, and that query has neither PrivacyId nor gameShortName
    // although playerId is set.
    EXPECT_EQ(To("/rights/consent").back().target, "/rights/consent?c=FR&r=GDPR");
    ASSERT_EQ(ui.revoked.size(), 1u);
    EXPECT_EQ(ui.revoked[0].second, "GDPR_RTBF_FINAL_BODY");
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(Flags::GDPR_HasUserConsented());
    EXPECT_EQ(ui.loading, 0);

    // Runs on the same manager after the deletion has already revoked the consent, so a withdrawal
    // has to reach its final screen without a consent on hand. back() is needed because the
    // deletion's screen is still in the list.
    ConfirmDeletion(false);
    EXPECT_EQ(ui.revoked.back(),
              (std::pair<std::string, std::string>{"GDPR_SETTINGS_REVOKE_CONSENT_TITLE",
                                                   "GDPR_REVOKED_FINAL_BODY"}));
    EXPECT_EQ(ui.loading, 0);
}

TEST_F(DataRights, EachWarningsContinueButtonNamesItsOwnFlow) {
    Flags::currentUserDataRightsDesignation = Designation::GDPR;
    struct Case {
        bool deletion;
        const char* title;
        const char* continueKey;
    };
    for (const Case& c : {Case{true, "GDPR_RTBF_HEADER", "GDPR_RTBF_CONTINUE"},
                          Case{false, "GDPR_SETTINGS_REVOKE_CONSENT_TITLE",
                               "GDPR_SETTINGS_REVOKE_CONSENT_TITLE"}}) {
        SCOPED_TRACE(c.title);
        if (c.deletion) {
            rights->StartDeleteMyDataFlow();
        } else {
            rights->StartRevocationFlow();
        }
        Settle();
        ASSERT_FALSE(ui.boxes.empty());
        EXPECT_EQ(ui.boxes.back().titleKey, c.title);
        // button2 is the button ConfirmDeletion presses. A label taken from the other flow would
        // have the player agree to something other than what the box is about.
        EXPECT_EQ(ui.boxes.back().button2Key, c.continueKey);
    }
}

// With no data-rights service configured nothing was ever sent to one: both
// flows keep their prompts and typed word, then end on the final screen with
// the consent revoked and the game data deleted, sending nothing.
TEST_F(DataRights, WithoutAServiceWithdrawalAndDeletionActOnTheDeviceAlone) {
    // An empty configuration leaves the service addresses unset. The identifier sources are fields
    // of the manager, so those this test needs are set again on the new one.
    rights = std::make_unique<Manager>(ui, KVT::Platform::KVTAppConfiguration{});
    rights->identifierSources.analyticsManagerExists = [] { return true; };
    rights->identifierSources.advertisingId = [] { return "ad-1"; };
    rights->UserAuthenticatedFromSocialManager(true);
    Flags::currentUserDataRightsDesignation = Designation::GDPR;
    ui.online = false;  // nothing to reach
    // Taken after the manager is replaced, so the comparison at the end covers both flows and
    // proves that neither sent anything, not even a token or version request.
    const std::size_t before = server.Requests().size();
    int deleted = 0;
    Flags::deleteGameData = [&](bool) { ++deleted; };
    struct Case {
        bool deletion;
        const char* codeKey;
        const char* finalBody;
    };
    for (const Case& c : {Case{true, "GDPR_CONFIRMATION_RTBF_CODE", "GDPR_RTBF_FINAL_BODY"},
                          Case{false, "GDPR_SETTINGS_REVOKE_CONSENT", "GDPR_REVOKED_FINAL_BODY"}}) {
        SCOPED_TRACE(c.finalBody);
        // Each case needs a consent to lose: the case before it has revoked the consent, and
        // without this line the check on it below would pass even if the flow did nothing.
        Flags::UserConsentApproved();
        const int deletedBefore = deleted;
        ConfirmDeletion(c.deletion);
        EXPECT_EQ(ui.confirmations.back().codeKey, c.codeKey);
        ASSERT_FALSE(ui.revoked.empty());
        EXPECT_EQ(ui.revoked.back().second, c.finalBody);
        EXPECT_FALSE(Flags::GDPR_HasUserConsented());
        EXPECT_EQ(deleted, deletedBefore + 1);
        // The last box must still be the flow's own warning: being offline is no error when there
        // is no service to send to.
        EXPECT_NE(ui.boxes.back().titleKey, "GDPR_ERROR_HEADER");
        EXPECT_EQ(ui.loading, 0);
    }
    EXPECT_EQ(server.Requests().size(), before);
}

// A service that cannot be reached: the flows keep their prompts; at the
// confirmation the request is made whole (the ids gathered before the local
// deletion takes them) and kept, the local deletion runs and the consent is
// cleared, and the final screen shows. While it waits no consent is asked
// for; the next start that reaches the service sends it first, as kept, and
// its 200 clears only the kept request.
TEST_F(DataRights, AnUnreachableServiceKeepsTheWholeRequestAndDeletesLocallyAtOnce) {
    Flags::currentUserDataRightsDesignation = Designation::GDPR;
    playerId = "player-7";
    // The deletion takes the ids with the data, as the app's does.
    bool dataDeleted = false;
    int deleted = 0;
    Flags::deleteGameData = [&](bool) {
        ++deleted;
        dataDeleted = true;
    };
    auto& prefs = KVT::Platform::KVTEnginePreferences::Get();
    struct Case {
        const char* name;
        bool deletion;
        std::function<void()> unreachable;
        int nextStartReply;
    };
    for (const Case& c : {
             Case{"offline deletion", true, [&] { ui.online = false; }, 200},
             Case{"withdrawal, version down", false,
                  [&] {
                      server.Reply("/rights/version", ScriptedReply{503, ""});
                  },
                  200},
             Case{"still failing next start", false, [&] { ui.online = false; }, 500},
         }) {
        SCOPED_TRACE(c.name);
        // Brings the ids back for each case, since the sources below look at dataDeleted through a
        // reference and return nothing once a deletion has run.
        dataDeleted = false;
        rights->identifierSources.advertisingId = [&] {
            return dataDeleted ? std::string() : std::string("ad-1");
        };
        rights->identifierSources.androidId = [&] {
            return dataDeleted ? std::string() : std::string("android-1");
        };
        rights->identifierSources.gamePlayerId = [&]() -> std::optional<std::string> {
            if (dataDeleted) return std::nullopt;
            return playerId;
        };
        // Copies the functions and not their results. They still refer to dataDeleted, so the
        // manager built further down gets no ids from them, and ids in its request can come only
        // from the kept text.
        const auto idsOfThePerson = rights->identifierSources;
        Flags::UserConsentApproved();
        const int deletedBefore = deleted;
        const std::size_t revokesBefore = To("/rights/revoke").size();
        c.unreachable();
        ConfirmDeletion(c.deletion);
        EXPECT_EQ(To("/rights/revoke").size(), revokesBefore);
        EXPECT_EQ(ui.revoked.back().second,
                  c.deletion ? "GDPR_RTBF_FINAL_BODY" : "GDPR_REVOKED_FINAL_BODY");
        // Done on the device at once, the request kept with its ids.
        EXPECT_EQ(deleted, deletedBefore + 1);
        EXPECT_FALSE(Flags::GDPR_HasUserConsented());
        EXPECT_TRUE(Manager::HasKeptRequest());
        // Finding "android-1" proves that the ids were read before deleteGameData ran, because the
        // source returns an empty string from then on.
        EXPECT_NE(prefs.GetString(Manager::PENDING_REQUEST_KEY).find("android-1"),
                  std::string::npos)
            << prefs.GetString(Manager::PENDING_REQUEST_KEY);
        EXPECT_FALSE(KVTUserDataRightsConsentHandler().ShouldShowUserDataRightsConsent())
            << "the consent is asked for while the request waits";
        EXPECT_EQ(ui.loading, 0);

        // The next start: the kept request goes first with the ids it was
        // kept with (the app now has none of them), and no consent report.
        ui.online = true;
        server.Reply("/rights/version", ScriptedReply{200, "{}"});
        server.Reply("/rights/revoke", ScriptedReply{c.nextStartReply, "{}"});
        const std::size_t before = server.Requests().size();
        // A new manager on the same configuration plays the restart: the static preference store,
        // with the kept request in it, lives on, while the old manager's fields are gone.
        rights = std::make_unique<Manager>(ui, configuration);
        rights->identifierSources = idsOfThePerson;
        Flags::UserConsentApproved();  // a consent that must not be reported now
        rights->UserAuthenticatedFromSocialManager(true);
        Settle();
        std::vector<std::string> paths;
        const auto requests = server.Requests();
        // The token path is left out, so the check holds whether or not a new token is fetched.
        // The one path expected below means that neither version nor consent was asked in this
        // start.
        for (std::size_t i = before; i < requests.size(); ++i)
            if (requests[i].path != "/token") paths.push_back(requests[i].path);
        ASSERT_EQ(paths, std::vector<std::string>{"/rights/revoke"});
        const RecordedRequest sent = To("/rights/revoke").back();
        EXPECT_EQ(Types(sent), (std::vector<std::string>{"GAID", "GID", "GamePlayerId"}));
        EXPECT_NE(sent.body.find("android-1"), std::string::npos) << sent.body;
        EXPECT_EQ(sent.Query("c"), "FR");
        EXPECT_EQ(sent.Query("r"), "GDPR");
        EXPECT_EQ(sent.Query("PrivacyId"), "player-7");
        EXPECT_EQ(sent.Header("ApplicationToken"), "tok");
        // Its 200 clears the kept request alone: no second deletion under
        // the game now in play, the consent as it stands.
        EXPECT_EQ(Manager::HasKeptRequest(), c.nextStartReply != 200);
        EXPECT_EQ(deleted, deletedBefore + 1);
        EXPECT_TRUE(Flags::GDPR_HasUserConsented());
        // Puts the shared state back for the next case. The consent was approved again above, and
        // a case that ends in 500 leaves its request in the store.
        Flags::GDPR_UserConsentRevoked();
        prefs.DeleteKey(Manager::PENDING_REQUEST_KEY);
    }
}

// A second withdrawal or deletion while a request waits (the service still
// down, or up again later in the run) keeps the waiting request, which names
// the ids the service may know, through the deletion that empties the store.
TEST_F(DataRights, ALaterDeletionKeepsTheRequestThatWaits) {
    Flags::currentUserDataRightsDesignation = Designation::GDPR;
    auto& prefs = KVT::Platform::KVTEnginePreferences::Get();
    int deleted = 0;
    // Empties the whole store, the kept request included, so the text compared below is found only
    // if the manager writes it again after the deletion.
    Flags::deleteGameData = [&](bool) {
        ++deleted;
        prefs.DeleteAll();
    };
    ui.online = false;
    ConfirmDeletion(true);
    const std::string waiting = prefs.GetString(Manager::PENDING_REQUEST_KEY);
    ASSERT_NE(waiting.find("android-1"), std::string::npos) << waiting;
    // With another id on offer, a request made anew would hold "android-2"; equality with the
    // earlier text shows that the second flow did not replace it.
    rights->identifierSources.androidId = [] { return "android-2"; };
    ConfirmDeletion(false);
    EXPECT_EQ(prefs.GetString(Manager::PENDING_REQUEST_KEY), waiting);
    ui.online = true;
    ConfirmDeletion(true);
    // Online again, the third flow sends one revoke request, and the waiting text stays as it was:
    // a success in the same run does not clear it.
    EXPECT_EQ(To("/rights/revoke").size(), 1u);
    EXPECT_EQ(prefs.GetString(Manager::PENDING_REQUEST_KEY), waiting);
    EXPECT_EQ(deleted, 3);
    prefs.DeleteKey(Manager::PENDING_REQUEST_KEY);
}

// Without an id of the person there is nothing to keep: the error box, and
// nothing is deleted.
TEST_F(DataRights, AnUnreachableServiceWithoutIdsKeepsNothingAndDeletesNothing) {
    Flags::currentUserDataRightsDesignation = Designation::GDPR;
    int deleted = 0;
    Flags::deleteGameData = [&](bool) { ++deleted; };
    Flags::UserConsentApproved();
    // Turns collection off in the manager while the sources still have values, so the request ends
    // up without identifiers.
    rights->canCollectUserIdentifiers = false;
    ui.online = false;
    // The flow still passes through its warning and its confirmation, as the helper asserts; the
    // refusal comes after the player has confirmed.
    ConfirmDeletion(true);
    EXPECT_EQ(ui.boxes.back().titleKey, "GDPR_ERROR_HEADER");
    EXPECT_TRUE(ui.revoked.empty());
    EXPECT_EQ(deleted, 0);
    EXPECT_TRUE(Flags::GDPR_HasUserConsented());
    EXPECT_FALSE(Manager::HasKeptRequest());
}

// A kept text that does not read (or names a header) is dropped, so the
// next start asks for consent.
TEST_F(DataRights, AKeptRequestThatDoesNotReadIsDropped) {
    auto& prefs = KVT::Platform::KVTEnginePreferences::Get();
    // Five ways not to read: no JSON at all, a list without entries, an entry with no value and
    // type 9, an object where a list belongs, and an entry named like the token header, which must
    // not be set from stored text.
    for (const char* text : {"not json", "[]", R"([{"name":"c","type":9}])", "{}",
                             R"([{"name":"ApplicationToken","value":"x","type":0}])"}) {
        SCOPED_TRACE(text);
        prefs.SetString(Manager::PENDING_REQUEST_KEY, text);
        const std::size_t before = server.Requests().size();
        // The device leaves the designation at NONE and the test does not change it; the unchanged
        // request count rules out a revoke as well as a consent report.
        rights->UserAuthenticatedFromSocialManager(true);
        Settle();
        EXPECT_EQ(server.Requests().size(), before);
        EXPECT_FALSE(Manager::HasKeptRequest());
    }
}

TEST_F(DataRights, ExportStoresTheClaimCodeAndLaterAsksItsStatus) {
    Flags::currentUserDataRightsDesignation = Designation::ROW;
    rights->StartPortabilityRequestFlow();
    Settle();
    ASSERT_EQ(ui.confirmations.size(), 1u);
    ui.confirmations[0].onConfirm();
    Settle();
    EXPECT_NE(std::find(events.begin(), events.end(), "PrivacyDataRequest"), events.end());
    ASSERT_EQ(ui.statuses.size(), 1u);
    EXPECT_EQ(ui.statuses[0], (std::pair<std::string, std::string>{
                                  "GDPR_PORTABILITY_STATUS_IN_PROGRESS", "AB 12/x"}));
    // The code is held as the service sent it, with its space and slash. Encoding is applied when
    // the code goes into an address, so the screen shows the plain text.
    EXPECT_EQ(rights->portabilityRequestClaimCode(), "AB 12/x");
    EXPECT_TRUE(rights->HasValidPortabilityRequest());
    // playerId has no value in this test, so the list ends at GID.
    EXPECT_EQ(Types(To("/rights/portability").at(0)), (std::vector<std::string>{"GAID", "GID"}));

    // Within a year: the status, with the code percent-encoded in the path.
    server.Answer("*", [](const RecordedRequest& r) {
        return r.target.rfind("/rights/portability/AB%2012%2Fx", 0) == 0
                   ? ScriptedReply{200, R"({"requestStatus":"Completed"})"}
                   : ScriptedReply{404, "unexpected"};
    });
    // A stored request that is still valid changes the flow: the status is asked without a new
    // confirmation, so the number of confirmations below stays at 1.
    rights->StartPortabilityRequestFlow();
    Settle();
    EXPECT_EQ(ui.confirmations.size(), 1u);
    ASSERT_EQ(ui.statuses.size(), 2u);
    EXPECT_EQ(ui.statuses[1].first, "GDPR_PORTABILITY_STATUS_READY");
    rights->GoToPortabilityResultsWebSite();
    // The public address gets the same encoding, so the slash of "AB 12/x" arrives as %2F and the
    // space as %20.
    EXPECT_EQ(ui.urls.back(), "https://privacy.example/status?code=AB%2012%2Fx");
    EXPECT_EQ(ui.loading, 0);
}

TEST_F(DataRights, FailuresShowTheProcessErrorAndChangeNothing) {
    Flags::currentUserDataRightsDesignation = Designation::GDPR;
    // Approved once, before the loop: a case that lost the consent would fail its own check and
    // those of the cases after it.
    Flags::UserConsentApproved();
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // An unreachable service keeps a deletion for later (below): the
        // export shows the error box.
        bool exportFlow = false;
    };
    for (const Case& c : {
             Case{"offline", [&] { ui.online = false; }, true},
             Case{"version down",
                  [&] {
                      server.Reply("/rights/version", ScriptedReply{503, ""});
                  },
                  true},
             Case{"revoke refused",
                  [&] {
                      server.Reply("/rights/revoke", ScriptedReply{500, ""});
                  }},
             Case{"consent refused",
                  [&] {
                      server.Reply("/rights/consent", ScriptedReply{401, ""});
                  }},
             Case{"no identifiers", [&] { rights->canCollectUserIdentifiers = false; }},
         }) {
        SCOPED_TRACE(c.name);
        c.arrange();
        const std::size_t boxes = ui.boxes.size();
        if (c.exportFlow) {
            rights->StartPortabilityRequestFlow();
        } else {
            rights->StartDeleteMyDataFlow();
        }
        Settle();
        // Tells the two kinds of box apart: a new box with a second action is a deletion's warning
        // and has to be continued and confirmed. An export that cannot reach the service shows its
        // error box at once, and there is no confirmation to press.
        if (ui.boxes.size() > boxes && ui.boxes.back().button2Action) {
            ui.boxes.back().button2Action();
            ui.confirmations.back().onConfirm();
            Settle();
        }
        EXPECT_EQ(ui.boxes.back().titleKey, "GDPR_ERROR_HEADER");
        EXPECT_TRUE(Flags::GDPR_HasUserConsented());
        // Refusing either the revoke or the consent request is enough to keep the final screen
        // away; a deletion needs both to succeed.
        EXPECT_TRUE(ui.revoked.empty());
        EXPECT_EQ(ui.loading, 0);
        // Back to a working service for the next case.
        ui.online = true;
        rights->canCollectUserIdentifiers = true;
        server.Reply("/rights/version", ScriptedReply{200, "{}"});
        server.Reply("/rights/revoke", ScriptedReply{200, "{}"});
        server.Reply("/rights/consent", ScriptedReply{200, "{}"});
    }
}

TEST_F(DataRights, ExportRepliesShowTheStatusScreenUnlessTheyAreNoJsonObject) {
    Flags::currentUserDataRightsDesignation = Designation::ROW;
    struct Case {
        const char* body;
        const char* status;  // nullptr: the error box
        const char* storedCode;
    };
    // A status that is missing or unknown, such as "Queued", reads as received. A claim code that
    // is a number counts as none, and "..." is kept because only "." and ".." are dot segments.
    const Case cases[] = {
        {"not json", nullptr, ""},
        {"[]", nullptr, ""},
        {R"({"claimCode":"X"})", "GDPR_PORTABILITY_STATUS_RECEIVED", "X"},
        {R"({"claimCode":"Y","requestStatus":"Queued"})", "GDPR_PORTABILITY_STATUS_RECEIVED", "Y"},
        // Without a claim code none is stored; the status still shows.
        {R"({"requestStatus":"Opened"})", "GDPR_PORTABILITY_STATUS_IN_PROGRESS", ""},
        {R"({"claimCode":5,"requestStatus":"Completed"})", "GDPR_PORTABILITY_STATUS_READY", ""},
        // A code that is a dot segment would move the status address up its
        // path: it is no code.
        {R"({"claimCode":"..","requestStatus":"Opened"})", "GDPR_PORTABILITY_STATUS_IN_PROGRESS",
         ""},
        {R"({"claimCode":"."})", "GDPR_PORTABILITY_STATUS_RECEIVED", ""},
        {R"({"claimCode":"..."})", "GDPR_PORTABILITY_STATUS_RECEIVED", "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        server.Reply("/rights/portability", ScriptedReply{200, c.body});
        // No request stored: every case asks for a new export.
        KVTDictionaryStorage nothing;
        rights->LoadMyData(nothing);
        // An export opens a confirmation and no message box, so a box added after this point can
        // only be the error box.
        const std::size_t boxes = ui.boxes.size(), statuses = ui.statuses.size();
        rights->StartPortabilityRequestFlow();
        Settle();
        ui.confirmations.back().onConfirm();
        Settle();
        if (c.status == nullptr) {
            ASSERT_EQ(ui.boxes.size(), boxes + 1);
            EXPECT_EQ(ui.boxes.back().titleKey, "GDPR_ERROR_HEADER");
            EXPECT_EQ(ui.statuses.size(), statuses);
        } else {
            EXPECT_EQ(ui.boxes.size(), boxes) << "the error box showed";
            ASSERT_EQ(ui.statuses.size(), statuses + 1);
            EXPECT_EQ(ui.statuses.back().first, c.status);
            EXPECT_EQ(ui.statuses.back().second, c.storedCode);
        }
        // Checked in the error cases too: a reply that is no JSON object must leave the code
        // empty.
        EXPECT_EQ(rights->portabilityRequestClaimCode(), c.storedCode);
        EXPECT_EQ(ui.loading, 0);
    }
    // Two spellings of one state that must lead to the same text.
    EXPECT_EQ(Manager::StatusTextKey("In Progress"), Manager::StatusTextKey("Opened"));
}

// A stored dot-segment code is no request: the status is never asked at the
// address it would change.
TEST_F(DataRights, AStoredDotSegmentClaimCodeIsNoRequest) {
    for (const char* code : {".", ".."}) {
        SCOPED_TRACE(code);
        KVTDictionaryStorage stored;
        stored.SetString(Manager::PREFS_KEY_PORTABILITY_REQUEST_CLAIM_CODE, std::string(code));
        // The date is fresh, so an expired request cannot be the reason for the refusal: the code
        // alone decides.
        stored.SetDateTime(Manager::PREFS_KEY_PORTABILITY_REQUEST_DATE_TIME, KVTDateTime::Now());
        rights->LoadMyData(stored);
        EXPECT_EQ(rights->portabilityRequestClaimCode(), "");
        EXPECT_FALSE(rights->HasValidPortabilityRequest());
    }
}

TEST_F(DataRights, ExportValidForAYearByTheAppClock) {
    Flags::currentUserDataRightsDesignation = Designation::ROW;
    rights->StartPortabilityRequestFlow();
    Settle();
    ui.confirmations.back().onConfirm();
    Settle();
    const auto requested = rights->portabilityRequestDateTime();
    // The limit lies between the two: 365 days after the request it is still valid, 366 days after
    // it is not.
    for (const auto& [days, valid] : {std::pair{365.0, true}, std::pair{366.0, false}}) {
        // The source must return UTC, so the request's time is converted before the days are
        // added. The clock then stands still at that moment.
        KVTDateTime::SetUtcSourceForTests(
            [at = requested.ToUniversalTime().AddDays(days)] { return at; });
        EXPECT_EQ(rights->HasValidPortabilityRequest(), valid) << days;
    }
    // The source is static and would reach into later tests. The loop uses EXPECT and not ASSERT,
    // so a failed check still gets to this line.
    KVTDateTime::SetUtcSourceForTests({});
}

TEST_F(DataRights, CaliforniaChangeResendsConsentWithTheNewChoice) {
    device.SetCountry("US");
    Flags::currentUserDataRightsDesignation = Designation::CCPA;
    Flags::UserConsentApproved();
    // Opting out comes first and opting in second, so each pass changes the choice and the resent
    // optOut value has to follow it.
    for (bool optOut : {true, false}) {
        if (optOut) {
            Flags::CCPA_UserOptOut();
        } else {
            Flags::CCPA_UserOptIn();
        }
        rights->OnCaliforniaRightsSettingChanged();
        Settle();
        EXPECT_EQ(To("/rights/consent").back().Query("optOut"), optOut ? "true" : "false");
        EXPECT_EQ(ui.boxes.back().bodyKey, "CCPA_CALIFORNIA_NEXT_LAUNCH_BODY");
        EXPECT_TRUE(ui.boxes.back().button1English);
    }
    // std::count compares whole strings, so entries with a parameter are counted apart: two plain
    // entries for the two changes, and one with "CCPANoData".
    EXPECT_EQ(std::count(events.begin(), events.end(), "CCPAStatusChange"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "CCPAStatusChange:CCPANoData"), 1);
}
