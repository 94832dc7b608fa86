// The app's identifier sources as the data-rights requests read them: a
// kept identity manager's game player id goes with every request among the
// identifiers ("GamePlayerId"), and a GDPR deletion's query names the player
// ("PrivacyId") and the manager's application ("gameShortName"), which the
// consent request's query does not; without an identity manager (this game)
// neither is sent.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayDataRightsIdentifiers.h"
#include "app/tests/GameManagerTestFolder.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "services/identity/KVTAuthenticationManager.h"
#include "services/privacy/KVTIUserDataRightsUI.h"
#include "services/privacy/KVTUserDataRightsFlags.h"
#include "services/privacy/KVTUserDataRightsManager.h"
#include "services/privacy/tests/PrivacyTestDevice.h"
#include "services/rest/KVTNetworkAppToken.h"
#include "services/rest/tests/RESTTestFixture.h"
#include "services/rest/tests/ScriptedHttpServer.h"

namespace {

using KVT::Common::KVTUserDataRightsFlags;
using Rights = KVT::Common::KVTUserDataRightsManager;
using Services::Testing::RecordedRequest;
using Services::Testing::ScriptedReply;

// The kept case needs a manager that stays after its creation, for the identifier sources to find
// a player id.
class KeptIdentity : public KVT::Common::KVTAuthenticationManager {
protected:
    bool KeepsManagerAfterCreation() const override { return true; }
};

// Presses on through every box and confirmation.
struct PressingUI : KVT::Common::KVTIUserDataRightsUI {
    unsigned StartLoading() override { return 1; }
    void StopLoading(unsigned) override {}
    // Boxes and confirmations are stored, not answered; Delete() runs the stored actions itself,
    // so a test can check that exactly one was shown before going on.
    void ShowMessageBox(const MessageBox& box) override { boxes.push_back(box); }
    void ShowConfirmation(const Confirmation& c) override { confirmations.push_back(c); }
    void ShowRequestStatus(const std::string&, const std::string&) override {}
    void ShowRevoked(const std::string&, const std::string&) override {}
    void ShowCaliforniaRights() override {}
    void OpenUrl(const std::string&) override {}
    bool IsInternetReachable() override { return true; }
    std::vector<MessageBox> boxes;
    std::vector<Confirmation> confirmations;
};

class DataRightsIdentifiers : public Services::Testing::RESTTestFixture {
protected:
    // The folder is declared before the game, so its path is ready when the game is built from it.
    DataRightsIdentifiers()
        : folder(AppTest::MakeGameManagerTestFolder("rummy-data-rights-ids-")),
          game(folder.string()) {
        // Changes a copy that goes to the token and the data-rights manager and is not installed,
        // so the process-wide configuration stays as it was.
        KVT::Platform::KVTAppConfiguration config = KVT::Platform::KVTAppConfiguration::Current();
        config.SetString(KVT::Common::KVTNetworkAppToken::BASE_URL_SETTING, server.BaseUrl());
        config.SetString(KVT::Common::KVTNetworkAppToken::TOKEN_REQUEST_SETTING, "/token");
        // The paths set next are added to this base: "/version" is asked for as "/rights/version",
        // the name the server's reply is scripted under.
        config.SetString(Rights::BASE_URL_SETTING, server.BaseUrl() + "/rights");
        config.SetString(Rights::VERSION_URL_SETTING, "/version");
        config.SetString(Rights::CONSENT_URL_SETTING, "/consent");
        config.SetString(Rights::REVOKE_URL_SETTING, "/revoke");
        configuration = config;
        manager->quorvantNetworkAppToken =
            KVT::Common::KVTNetworkAppToken::FromConfiguration(configuration);
        server.Reply("/token",
                     ScriptedReply{200, R"({"token":"tok","expiresAt":"2099-01-01T00:00:00Z"})"});
        server.Reply("/rights/version", ScriptedReply{200, "{}"});
        server.Reply("/rights/consent", ScriptedReply{200, "{}"});
        server.Reply("/rights/revoke", ScriptedReply{200, "{}"});
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        ads.qvxId = "qvx-1";
    }
    ~DataRightsIdentifiers() override {
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
        // Waits for pending saves before the folder goes, so none is written into a folder being
        // removed.
        KVT::Common::KVTSaveWriter::WaitForAll();
        std::filesystem::remove_all(folder);
    }
    // A GDPR deletion confirmed through its box and popup, with the
    // app's sources; the consent and deletion requests it sent.
    std::vector<RecordedRequest> Delete() {
        // The server keeps the requests of earlier cases, so the count so far marks where this
        // call's own begin.
        const std::size_t before = server.Requests().size();
        // Declared before the rights manager that refers to it, so it outlives that manager.
        PressingUI ui;
        Rights rights(ui, configuration);
        rights.identifierSources = Rummy::App::DataRightsIdentifierSources(game);
        rights.UserAuthenticatedFromSocialManager(true);
        rights.StartDeleteMyDataFlow();
        // Lets the requests begun so far finish before the box is looked at.
        Settle();
        EXPECT_EQ(ui.boxes.size(), 1u);
        // Returning nothing avoids back() on an empty vector; the caller's size check then ends
        // the test.
        if (ui.boxes.empty()) return {};
        ui.boxes.back().button2Action();
        EXPECT_EQ(ui.confirmations.size(), 1u);
        if (ui.confirmations.empty()) return {};
        ui.confirmations.back().onConfirm();
        Settle();
        std::vector<RecordedRequest> sent;
        const auto all = server.Requests();
        // Token and version requests are passed over, which leaves the consents followed by the
        // deletion, in the order sent.
        for (std::size_t i = before; i < all.size(); ++i)
            if (all[i].path == "/rights/consent" || all[i].path == "/rights/revoke")
                sent.push_back(all[i]);
        return sent;
    }
    void Settle() {
        EXPECT_TRUE(PumpUntil([&] { return client.PendingCount() == 0; }));
        client.Update();
    }
    // The identifiers of a request's body as "type=value".
    static std::vector<std::string> Identifiers(const RecordedRequest& r) {
        std::vector<std::string> out;
        // With exceptions off, a body that is not JSON gives a discarded value. That is no object,
        // so the list stays empty and the comparison fails with a readable message instead of a
        // throw.
        const auto body = nlohmann::json::parse(r.body, nullptr, false);
        if (!body.is_object() || !body.contains("identifiers")) return out;
        for (const auto& id : body["identifiers"])
            out.push_back(id["type"].get<std::string>() + "=" + id["value"].get<std::string>());
        return out;
    }

    Services::Testing::PrivacyTestDevice device{"FR"};
    Services::Testing::ScriptedHttpServer server;
    std::filesystem::path folder;
    Rummy::App::RummyGameManager game;
    KVT::Platform::KVTAppConfiguration configuration;
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Testing::RecordingAdManager ads;
};

TEST_F(DataRightsIdentifiers, AKeptIdentityManagerNamesThePlayerAndNoneNamesNobody) {
    struct Case {
        bool kept;
        std::vector<std::string> identifiers;
        std::string deletionQuery;
    };
    // With player-7 kept, the body gains GamePlayerId and the deletion's query gains PrivacyId and
    // gameShortName. Without a manager the body holds the advertising side's qvx-1 alone and the
    // query stops at the regime.
    const Case cases[] = {
        {true,
         {"qv_global_id=qvx-1", "GamePlayerId=player-7"},
         "?c=FR&r=GDPR&PrivacyId=player-7&gameShortName=rummy-app"},
        {false, {"qv_global_id=qvx-1"}, "?c=FR&r=GDPR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept ? "kept" : "none");
        // The designation is static and shared by the process, so it is set again for each case.
        KVTUserDataRightsFlags::currentUserDataRightsDesignation =
            KVTUserDataRightsFlags::UserDataRightsDesignation::GDPR;
        KVTUserDataRightsFlags::UserConsentApproved();
        // Destroyed at the end of the loop body, so the "none" case really runs without an
        // identity manager.
        std::unique_ptr<KeptIdentity> identity;
        if (c.kept) {
            identity = std::make_unique<KeptIdentity>();
            ASSERT_TRUE(identity->OnCreated());
            identity->quorvantServerAppIdSetting = "rummy-app";
            identity->SetGamePlayerID("player-7");
        }
        const auto sent = Delete();
        // The consent (at the start and in the flow), then the deletion.
        ASSERT_GE(sent.size(), 2u);
        for (const auto& r : sent) EXPECT_EQ(Identifiers(r), c.identifiers) << r.target;
        // The last request is the deletion; those before it are consents, whose query leaves the
        // player out even in the kept case.
        for (std::size_t i = 0; i + 1 < sent.size(); ++i)
            EXPECT_EQ(sent[i].target, "/rights/consent?c=FR&r=GDPR");
        EXPECT_EQ(sent.back().target, "/rights/revoke" + c.deletionQuery);
    }
}

}  // namespace
