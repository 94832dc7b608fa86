// The game manager's services: the image picker's answer, the nickname
// dialog's answers and the nickname record, support routing, the store and
// web pages, the version label and the player's aliases.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/RummyGameManager.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/time/KVTDateTime.h"
#include "platform/system/KVTDesktopUrlOpener.h"
#include "platform/system/KVTIHelpdeskProvider.h"
#include "platform/system/KVTIUrlOpener.h"
#include "platform/tests/recorders/RecordingUrlOpener.h"
#include "player/profile/KVTNickname.h"
#include "player/profile/KVTNicknameConfig.h"

namespace {

using KVT::Common::KVTMessageBoxConfig;

// Stands in for the support provider. It answers the unread count before returning, so tests need
// no waiting, and it lists the screens asked for in order. The two settings, meetsOs and unread,
// steer which way the manager goes.
struct FakeHelpdesk : KVT::Platform::KVTIHelpdeskProvider {
    bool DeviceMeetsOSRequirements() const override { return meetsOs; }
    void GetUnreadMessageCount(std::function<void(int)> answer) override { answer(unread); }
    void ContactUs() override { calls.push_back("ContactUs"); }
    void ShowFaqs() override { calls.push_back("ShowFaqs"); }
    void ShowFaqSection(std::string_view section) override {
        calls.push_back("ShowFaqSection " + std::string(section));
    }
    void ShowFaqPage(std::string_view id) override {
        calls.push_back("ShowFaqPage " + std::string(id));
    }
    bool meetsOs = true;
    int unread = 0;
    std::vector<std::string> calls;
};

// The manager reaches web pages through a process-wide opener and message boxes through a
// callback. Both are replaced here by recorders, so a test can read which address was opened and
// press a button by calling its action.
class GameManagerServices : public ::testing::Test {
protected:
    void SetUp() override {
        // The opener is registered by address for the whole process, so it has to be a member that
        // lasts as long as the test, and TearDown has to unregister it.
        KVT::Platform::KVTIUrlOpener::SetInstance(&opener);
        manager = std::make_unique<Rummy::App::RummyGameManager>(
            (std::filesystem::temp_directory_path() / "rummy-services-test").string());
        // The box is moved into the list instead of being shown. Its button actions stay callable
        // there, which is how the tests answer a prompt.
        manager->promptServices.showMessageBox = [this](KVTMessageBoxConfig box) {
            boxes.push_back(std::move(box));
        };
    }
    // Runs before the fixture's members are destroyed, so the global instance never points at a
    // dead opener.
    void TearDown() override { KVT::Platform::KVTIUrlOpener::SetInstance(nullptr); }

    KVT::Common::KVTStorageManager storage;
    KVT::Platform::RecordingUrlOpener opener;
    std::unique_ptr<Rummy::App::RummyGameManager> manager;
    std::vector<KVTMessageBoxConfig> boxes;
};

TEST_F(GameManagerServices, TheImagePickersAnswerNeedsExactlyTwoPaths) {
    std::vector<std::string> picked;
    manager->onImagePicked = [&](const std::string& source, const std::string& preview) {
        picked = {source, preview};
    };
    manager->OnImagePickerSucceeded("/a/src.png,-,,-,/a/preview.png");
    EXPECT_EQ(picked, (std::vector<std::string>{"file:///a/src.png", "file:///a/preview.png"}));
    // Emptied so that the next check can tell an ignored answer from the result of the first one.
    // With a single path the callback is not run at all.
    picked.clear();
    manager->OnImagePickerSucceeded("/a/only.png");
    EXPECT_TRUE(picked.empty());
}

// A server that keeps the names sent to it.
struct NameServer : KVT::Common::Nickname::KVTINicknameServer {
    std::vector<std::string> sent;
    // Keeps the name alone; the other two arguments are left unnamed because no check looks at
    // them.
    void UpdateCreateNickname(const std::string& name, const std::string&,
                              const KVT::Common::Nickname::KVTNicknameServerAddress&) override {
        sent.push_back(name);
    }
};

// The plug-in's answers reach the nickname dialog flow: a confirmed name,
// without its line breaks and tabs, goes to the server; a cancelled dialog
// runs the flow's failure callback.
TEST_F(GameManagerServices, TheNicknameDialogsAnswersReachTheDialogFlow) {
    using namespace KVT::Common::Nickname;
    // Shared, because the nickname object takes one reference while the test keeps another to read
    // the names sent.
    auto server = std::make_shared<NameServer>();
    KVTNickname facade(std::make_unique<KVTNicknameAndroid>(server));
    KVTNicknameConfigServices services;
    // A plain pointer to a local object goes into static services. That is why the test ends by
    // resetting the flow and installing empty services, before the facade is destroyed.
    services.nicknameManager = &facade;
    // Accepts whatever arguments the flow passes and shows nothing. The test plays the plug-in
    // itself by calling the manager's answer methods.
    services.showDialog = [](auto&&...) {};
    KVTNicknameConfig::SetServices(std::move(services));
    int failed = 0;
    // Has to come before the answers, because it hands over the failure callback, the second
    // argument, which a cancelled dialog runs.
    KVTNicknameConfig::Show({}, [&] { ++failed; }, "", KVT::Content::LocKey::KVT::EDIT_NAME, {});
    // The plug-in sends Base64 of the UTF-8 bytes: "\tAnn\r\n" and "Bo".
    manager->OnNicknameDialogConfirmed("CUFubg0K");
    manager->OnNicknameDialogConfirmed("Qm8=");
    // Both names arrive in order although Show was called once, so a confirmation does not close
    // the flow to a further one.
    EXPECT_EQ(server->sent, (std::vector<std::string>{"Ann", "Bo"}));
    manager->OnNicknameDialogCancelled("closed");
    // Exactly one failure: the two confirmations before the cancellation did not run the callback.
    EXPECT_EQ(failed, 1);
    KVTNicknameConfig::Reset();
    KVTNicknameConfig::SetServices({});
}

// The start makes the nickname record over the game manager's own: a name
// it keeps is the player's alias, and "Nickname" and "Nickname_UUID" go and
// come back with the game manager's data.
TEST_F(GameManagerServices, TheNicknameRecordIsMadeAtTheStartAndKeptInTheSave) {
    // The nickname record does not exist until the start has run, so everything below depends on
    // this call.
    manager->OnStart();
    ASSERT_NE(manager->nicknameManager, nullptr);
    KVT::Common::KVTDictionaryStorage store;
    // Loads from an empty store, as on a first run, before a name is set.
    manager->LoadMyData(store);
    manager->nicknameManager->SetUpdatedNickname("Ann");
    EXPECT_EQ(manager->GetPlayerAlias(), "Ann");
    EXPECT_TRUE(manager->PlayerHasValidAlias());
    const std::string uuid = manager->nicknameManager->nicknameUuid();
    // The usual text form of a UUID: 32 hexadecimal digits and 4 hyphens. The test never sets one,
    // so the record comes by it on its own.
    EXPECT_EQ(uuid.size(), 36u);
    KVT::Common::KVTDictionaryStorage saved;
    manager->SaveMyData(saved);
    // With no default given, a missing key cannot pass for a saved name.
    EXPECT_EQ(saved.GetString("Nickname", std::nullopt), "Ann");
    EXPECT_EQ(saved.GetString("Nickname_UUID", std::nullopt), uuid);

    // A second manager takes the place of the next run. It goes through the same order, start and
    // then load, because the load has to find the record that the start makes.
    Rummy::App::RummyGameManager again(
        (std::filesystem::temp_directory_path() / "rummy-services-test").string());
    again.OnStart();
    again.LoadMyData(saved);
    EXPECT_EQ(again.GetPlayerAlias(), "Ann");
    ASSERT_NE(again.nicknameManager, nullptr);
    // The identifier must be the saved one and not a fresh one, or the player would count as
    // somebody else after a restart.
    EXPECT_EQ(again.nicknameManager->nicknameUuid(), uuid);
}

// The unread count picks the screen: with 0 the FAQ opens, with 1 the conversation. Both ways
// remove the "Support" badge, hence two entries for two calls.
TEST_F(GameManagerServices, SupportOpensTheConversationOrTheFaqAndRemovesTheBadges) {
    // Without a helpdesk: the inactive-support notice.
    manager->ShowHelpshiftFromSettings();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "HELPSHIFT_INACTIVE_WARNING_TITLE");

    FakeHelpdesk helpdesk;
    std::vector<std::string> badges;
    manager->helpshiftProvider = &helpdesk;
    manager->removeSettingsEntryBadge = [&](std::string_view id) { badges.emplace_back(id); };
    manager->ShowHelpshiftFromSettings();
    helpdesk.unread = 1;
    manager->ShowHelpshiftFromSettings();
    EXPECT_EQ(helpdesk.calls, (std::vector<std::string>{"ShowFaqs", "ContactUs"}));
    EXPECT_EQ(badges, (std::vector<std::string>{"Support", "Support"}));
    bool waiting = false;
    manager->IsCustomerServiceResponseWaiting([&](bool w) { waiting = w; });
    EXPECT_TRUE(waiting);
    // The unread count is still 1, so the false answer comes from the system requirement alone.
    // The callback must really be run with false, as waiting was left true by the call before.
    helpdesk.meetsOs = false;
    manager->IsCustomerServiceResponseWaiting([&](bool w) { waiting = w; });
    EXPECT_FALSE(waiting);
}

// The same two calls are made without and with a provider. The first pair gives one notice each;
// the second reaches the provider with the identifiers unchanged.
TEST_F(GameManagerServices, FaqLinksOpenTheirSectionOrPageOrTellThatSupportIsInactive) {
    manager->ShowFAQSection("811");
    manager->ShowFAQPage("4782");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "HELPSHIFT_INACTIVE_WARNING_TITLE");
    EXPECT_EQ(boxes[1].title, "HELPSHIFT_INACTIVE_WARNING_TITLE");

    FakeHelpdesk helpdesk;
    manager->helpshiftProvider = &helpdesk;
    manager->ShowFAQSection("811");
    manager->ShowFAQPage("4782");
    EXPECT_EQ(helpdesk.calls, (std::vector<std::string>{"ShowFaqSection 811", "ShowFaqPage 4782"}));
    // Still the two notices from before: with a provider present no further box is shown.
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(GameManagerServices, PagesVersionAndAliases) {
    manager->LaunchAppStorePage();
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], "market://details?id=com.quorvant.Rummy");
    manager->ShowMoreGamesPopup();
    ASSERT_EQ(boxes.size(), 1u);
    // Showing the popup opens no page by itself; the second address is recorded when the action of
    // its second button runs.
    boxes[0].button2.action();
    EXPECT_EQ(opener.opened.size(), 2u);

    EXPECT_EQ(manager->GetVersionDescriptionLabel(), "Version 1.0.0");
    // A single dot counts as having no name: it is not a valid alias, and the list holds it once,
    // not twice. With a real name the list is that name first and the dot after it.
    manager->nickname.nickname = ".";
    EXPECT_EQ(manager->GetPlayerAliases(), std::vector<std::string>{"."});
    EXPECT_FALSE(manager->PlayerHasValidAlias());
    manager->nickname.nickname = "Ann";
    EXPECT_EQ(manager->GetPlayerAliases(), (std::vector<std::string>{"Ann", "."}));
}

TEST(DesktopUrlOpener, OpensOnlyWebAndMailAddressesWithoutSpacesOrControls) {
    using KVT::Platform::KVTDesktopUrlOpener;
    EXPECT_TRUE(KVTDesktopUrlOpener::IsOpenable("https://example.com/a?b=c"));
    EXPECT_TRUE(KVTDesktopUrlOpener::IsOpenable("mailto:help@example.com"));
    // Each address breaks one condition: a scheme that is not accepted, a space, a line break, or
    // a hyphen in front of an otherwise accepted scheme. The failing address is printed because
    // the loop would not show which one it was.
    for (const char* bad : {"market://details?id=x", "file:///etc/passwd", "https://a b",
                            "https://a\nb", "-https://x", "javascript:alert(1)"})
        EXPECT_FALSE(KVTDesktopUrlOpener::IsOpenable(bad)) << bad;
}

}  // namespace

namespace {

using KVT::Common::KVTScreenOrientation;
using KVT::Platform::KVTScreenOrientationRequest;

// Follows one manager through several locks while the layout reports portrait throughout. The
// requests made to the service show when a turn is forced, and the autorotate flags show which
// turns stay allowed.
TEST(ScreenOrientationLock, AllowsTheSettingsTurnsAndForcesOnlyAMismatchedLayout) {
    KVT::Common::KVTStorageManager storage;
    Rummy::App::RummyGameManager manager(
        (std::filesystem::temp_directory_path() / "rummy-orientation-test").string());
    bool portrait = true;
    manager.isUIPortrait = [&] { return portrait; };
    std::vector<KVTScreenOrientationRequest> forced;
    // Logs each request and then passes it to the real service, so the base class still does its
    // own work. The log is a pointer because a local struct cannot use the test's local variables.
    struct Recording : KVT::Platform::KVTScreenOrientationService {
        std::vector<KVTScreenOrientationRequest>* log = nullptr;
        void SetOrientation(KVTScreenOrientationRequest o) override {
            log->push_back(o);
            KVTScreenOrientationService::SetOrientation(o);
        }
    } recording;
    recording.log = &forced;
    manager.orientationService = &recording;

    manager.SetSupportedScreenOrientation(KVTScreenOrientation::Landscape);
    EXPECT_EQ(manager.GetSupportedScreenOrientation(), KVTScreenOrientation::Landscape);
    EXPECT_FALSE(recording.autorotateToPortrait);
    EXPECT_TRUE(recording.autorotateToLandscapeRight);
    // The layout is portrait and the setting landscape, so the screen is forced to LandscapeLeft
    // first, and then handed back to AutoRotation so that it can still turn between the allowed
    // sides.
    EXPECT_EQ(forced, (std::vector<KVTScreenOrientationRequest>{
                          KVTScreenOrientationRequest::LandscapeLeft,
                          KVTScreenOrientationRequest::AutoRotation}));

    // Restoring with the remembered orientation turns back the way it was.
    forced.clear();
    // The remembered side is read through this callback, so it must be set before
    // RememberRestoreOrientation. The restore then starts with LandscapeRight where the plain lock
    // above started with LandscapeLeft.
    manager.currentScreenOrientation = [] { return KVTScreenOrientationRequest::LandscapeRight; };
    manager.RememberRestoreOrientation();
    manager.RestoreScreenToSupportedOrientation(true);
    EXPECT_EQ(forced.front(), KVTScreenOrientationRequest::LandscapeRight);

    // Portrait while already in portrait forces nothing; Auto allows all.
    forced.clear();
    manager.LockScreenOrientation(KVTScreenOrientation::Portrait, false);
    // The layout already matches, so the forced turn is left out and only the return to
    // AutoRotation is requested.
    EXPECT_EQ(forced,
              std::vector<KVTScreenOrientationRequest>{KVTScreenOrientationRequest::AutoRotation});
    manager.LockScreenOrientation(KVTScreenOrientation::Auto, false);
    EXPECT_TRUE(recording.autorotateToPortrait && recording.autorotateToLandscapeLeft);
}

}  // namespace

namespace {

TEST_F(GameManagerServices, TheRatePromptFollowsAGameThePersonWonAndRatingOpensTheStore) {
    // The prompt schedule is set up and its start moved a day back before PrepareAppRater, so the
    // missing win is all that holds the prompt back. Flipping that single flag below makes the
    // same call succeed.
    manager->appRater.SetupWithListOfPromptDays(0, 14, {0});
    manager->appRater.Reset(KVT::Common::KVTDateTime::Now().AddDays(-1));
    manager->PrepareAppRater();
    EXPECT_FALSE(manager->AttemptToShowAppRater()) << "the last game was not won";
    EXPECT_TRUE(boxes.empty());
    manager->canShowAppRaterAfterGameWon = true;
    ASSERT_TRUE(manager->AttemptToShowAppRater());
    ASSERT_EQ(boxes.size(), 1u);
    // The second button does two things, which are checked separately: it marks the app as rated
    // and opens the store.
    boxes[0].button2.action();
    EXPECT_TRUE(manager->appRater.rated);
    ASSERT_EQ(opener.opened.size(), 1u);
    // Looks for the application id alone, so the check holds whichever form of store address is
    // used.
    EXPECT_NE(opener.opened[0].find("id=com.quorvant.Rummy"), std::string::npos);
}

}  // namespace
