// The cloud-save screens over the real Rummy UI manager and their templates:
// the sign-in popup with a kept identity manager, the loading notice and the
// play menu's invitation. RUMMY_CLOUD_RENDER_DIR keeps the pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "content/localization/LocalizationTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "foundations/time/KVTDateTime.h"
#include "platform/tests/recorders/RecordingGoogleSignInPlugin.h"
#include "services/cloud/KVTCloudSaveClientQVCloud.h"
#include "services/cloud/KVTCloudSaveManager.h"
#include "services/cloud/KVTCloudSaveTypes.h"
#include "services/cloud/KVTQVCloudSaveLoadingController.h"
#include "services/identity/KVTAndroidGoogleSignIn.h"
#include "services/identity/KVTAuthenticationManager.h"
#include "services/identity/KVTIdentityTokenFile.h"
#include "services/identity/KVTIdentityTypes.h"
#include "services/identity/KVTQVCloudSavePlayMenuButton.h"
#include "services/identity/KVTQVCloudSaveSignInPopupController.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/menus/KVTUIMenusTypes.h"
#include "ui/menus/playmenu/KVTPlayMenuController.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;
using KVT::Common::KVTAuthenticationManager;
using KVT::UI::KVTQVCloudSaveLoadingController;
using KVT::UI::KVTQVCloudSavePlayMenuButton;
using KVT::UI::KVTQVCloudSaveSignInPopupController;
using Popup = KVTQVCloudSaveSignInPopupController;

// Stands in for the identity manager behind the popup: the shell borrows it as its account
// sign-in, and tests set its session token directly instead of logging in over a network.
class KeptAuth : public KVTAuthenticationManager {
protected:
    // A plain manager does not stay after creation: its OnCreated returns false and no feature is
    // then reported as available. Returning true keeps this one in place for the popup to read.
    bool KeepsManagerAfterCreation() const override { return true; }
};

class KeptCloud : public KVT::Common::KVTCloudSaveManager {
public:
    using KVTCloudSaveManager::KVTCloudSaveManager;

protected:
    // Keeps the clients handed to the constructor past OnCreated, so a test gets the no-client
    // case by dropping the whole manager.
    bool KeepsClientsAfterCreation() const override { return true; }
};

// The game server's client in a scene that keeps it.
class KeptServerClient : public KVT::Common::KVTCloudSaveClientQVCloud {
public:
    // The invitation is shown only while a cloud client is available, so this client must not give
    // itself up.
    bool CheckIfShouldBeDestroyed() const override { return false; }
};

// Several members are lent out by address or captured by reference: the clock source reads now,
// the sign-in bridge holds plugin and the shell holds auth. They have to live as long as the shell
// can still call them.
struct Screens : ShellFixture {
    // The types are registered first because the popup and notice templates are built from them.
    // No session token is set here, so a test starts without a server session unless it calls
    // SetCurrSessionToken before Open.
    Screens() {
        KVT::UI::RegisterIdentityTypes(world);
        KVT::UI::RegisterCloudSaveTypes(world);
        Engine::RegisterRenderTypes(world);
        // The source reads the member at each call, so assigning to now moves the time for the
        // code under test at once.
        KVT::Common::KVTDateTime::SetUtcSourceForTests([this] { return now; });
        auth.OnCreated();
        auth.hooks.qvxid = [] { return std::string("qvx"); };
        KVT::Common::KVTAndroidGoogleSignIn::SetPlugin(&plugin);
        shell->accountSignIn = &auth;
        SetOnline(true);
    }
    // The plugin, the clock source and the system info are process-wide. They are put back in the
    // body, before the members they point to are destroyed, so the next test does not call into a
    // dead fixture.
    ~Screens() {
        KVT::Common::KVTAndroidGoogleSignIn::SetPlugin(nullptr);
        KVT::Common::KVTDateTime::SetUtcSourceForTests({});
        KVT::Common::KVTEngineContext::SetSystemInfo(previousInfo);
    }
    // Starts from the info captured at construction, not from the current one, so repeated calls
    // change nothing but the reachability.
    void SetOnline(bool online) {
        auto info = previousInfo;
        info.internetReachable = online;
        KVT::Common::KVTEngineContext::SetSystemInfo(info);
    }
    // Returns null when the shell shows no popup or one of another type, which is why callers
    // assert on it. The on-dismiss callback counts in left, so a test can tell an exit that calls
    // back from one that does not.
    Popup* Open() {
        auto* popup =
            dynamic_cast<Popup*>(shell->ShowCloudSavePopup("PlayMenuButton", [this] { ++left; }));
        Settle();
        return popup;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics.events) n += e.name == name;
        return n;
    }
    // Walks backwards to find the newest event of that name, or null if there is none. The pointer
    // refers to the recorder's own list, so read it before causing further events.
    const KVT::Platform::RecordingAnalyticsManager::Event* Last(const std::string& name) const {
        for (auto it = analytics.events.rbegin(); it != analytics.events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    // An orthographic half height of 960 over a 1920-pixel frame makes one world unit one pixel.
    // The camera must be given to the root canvas before the canvases are updated, or the layout
    // would not match the frame. Each call adds another camera object to the world.
    Engine::Texture Draw(const char* name) {
        Engine::Object& cam = world.CreateObject("UiCamera");
        cam.GetTransform().SetLocalPosition({0, 0, -100});
        auto& camera = cam.Add<Engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(1920 / 2.0f);
        // A green of 0.4 is about 102 on the 0 to 255 scale; the dimming test compares its corner
        // pixel with this.
        camera.SetBackgroundColor({0, 0.4f, 0, 1});
        shell->uiRootCanvas.first->SetWorldCamera(&camera);
        Settle();
        Engine::Texture frame(1080, 1920);
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::SoftwareRenderDevice out(frame);
        Engine::SceneRenderer().Render(world, out);
        if (const char* dir = std::getenv("RUMMY_CLOUD_RENDER_DIR"))
            frame.SavePng(std::filesystem::path(dir) / name);
        return frame;
    }

    KVT::System::DateTime now{2026, 3, 2, 12, 0, 0, KVT::System::DateTimeKind::Utc};
    // Read while members are initialised, before the constructor body calls SetOnline, so it holds
    // the state to restore.
    KVT::Common::KVTEngineSystemInfo previousInfo = KVT::Common::KVTEngineContext::SystemInfo();
    KeptAuth auth;
    KVT::Platform::RecordingGoogleSignInPlugin plugin;
    int left = 0;
};

// An unset handle counts as hidden. Only the object's own active flag is read, so an inactive
// parent does not matter here.
bool Visible(const Engine::Handle<Engine::Object>& root) {
    return root && root->IsActiveSelf();
}

// The fixture is online but has no session token, so the tap gets as far as the session check and
// fails there.
TEST(CloudSaveSignInPopup, WithoutAServerSessionTheSignInIsNotReadyAndStartsALogin) {
    Screens fx;
    Popup* popup = fx.Open();
    ASSERT_NE(popup, nullptr);
    auto& e = *popup->currentlyDisplayedElement;
    EXPECT_TRUE(Visible(e.googleSignInButtonRoot));
    EXPECT_TRUE(Visible(e.appleSignInButtonRoot));
    EXPECT_FALSE(Visible(e.googleSignOutButtonRoot));
    // A missing session shows in the label's alpha only; the button stays visible and can still be
    // tapped.
    EXPECT_FLOAT_EQ(e.googleSignInButton->label->GetColor().a, 0.5f);
    EXPECT_EQ(e.quitButton->label->GetText(), KVT::UI::KVTUIControlsHost::Text("MAYBE_LATER"));
    e.googleSignInButton->onClick.Invoke();
    const auto* failed = fx.Last("SignInFailed");
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->parameters.at("Failed_Reason"), "qv cloud login not ready");
    EXPECT_EQ(failed->parameters.at("Entry_Point"), "PlayMenuButton");
    // The attempt time starts at MinValue, so any other value shows that the failed tap also asked
    // for a server login.
    EXPECT_NE(fx.auth.lastLoginAttemptDateTime, KVT::System::DateTime::MinValue())
        << "a login was started";
    // The failure comes before the platform plugin is reached, so no account chooser could have
    // opened.
    EXPECT_TRUE(fx.plugin.starts.empty());
    EXPECT_TRUE(fx.shell->IsViewDisplayed(popup)) << "a failed sign-in keeps it open";
}

TEST(CloudSaveSignInPopup, TwoTapsWithinTheCoolDownStartOneSignIn) {
    Screens fx;
    // Set before Open so that the popup already finds the session when it first draws its labels.
    fx.auth.SetCurrSessionToken("session");
    Popup* popup = fx.Open();
    ASSERT_NE(popup, nullptr);
    auto& e = *popup->currentlyDisplayedElement;
    EXPECT_FLOAT_EQ(e.googleSignInButton->label->GetColor().a, 1.0f);
    e.googleSignInButton->onClick.Invoke();
    e.googleSignInButton->onClick.Invoke();
    // The second tap is dropped before the plugin and before the attempt is logged, so both counts
    // stay at one.
    EXPECT_EQ(fx.plugin.starts.size(), 1u);
    EXPECT_EQ(fx.Count("SignInAttempted"), 1);
    EXPECT_EQ(fx.Last("SignInAttempted")->parameters.at("parameter_cloud_save_platform_attempted"),
              "GOOGLE");
    // The 70 steps must add up to more than the three-second cool-down, so this relies on a
    // default step of at least about 0.043 seconds.
    for (int i = 0; i < 70; ++i) fx.Step();
    e.googleSignInButton->onClick.Invoke();
    EXPECT_EQ(fx.plugin.starts.size(), 2u) << "the cool-down has ended";
}

TEST(CloudSaveSignInPopup, WithoutNetworkTheSignInFailsAndTheNoNetworkBoxShows) {
    Screens fx;
    fx.auth.SetCurrSessionToken("session");
    Popup* popup = fx.Open();
    ASSERT_NE(popup, nullptr);
    // The network goes only after the popup is open, so the failure comes from a check made at the
    // tap and not at opening.
    fx.SetOnline(false);
    popup->currentlyDisplayedElement->appleSignInButton->onClick.Invoke();
    EXPECT_EQ(fx.Last("SignInFailed")->parameters.at("Failed_Reason"), "no internet connection");
    EXPECT_EQ(fx.Last("SignInFailed")->parameters.at("parameter_cloud_save_platform_attempted"),
              "APPLE");
    // The event above still carried APPLE, so the attempted platform is cleared only after the
    // failure has been logged.
    EXPECT_TRUE(popup->platformAttemptingSignIn.empty());
    fx.Settle();
    EXPECT_NE(dynamic_cast<KVT::UI::KVTMessageBoxController*>(fx.shell->GetTopDisplayedView()),
              nullptr);
}

TEST(CloudSaveSignInPopup, AGoogleAccountShowsOnlyItsSignOutAndTheSignedInTexts) {
    Screens fx;
    fx.auth.SetCurrSessionToken("session");
    // The signed-in account as a sign-in leaves it in the token file.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("rummy-cloud-screens-" + std::to_string(::getpid()));
    // The process id in the name keeps test runs at the same time out of each other's token files.
    std::filesystem::create_directories(folder);
    KVT::Common::KVTIdentityTokenFile::Save(folder.string(),
                                            {{"AuthManagerGoogleIdentityToken", "sub"}});
    fx.auth.filesFolder = folder.string();
    KVT::Common::KVTPlayerPrefs store;
    fx.auth.LoadMyData(store);
    // The token is in memory once LoadMyData returns. Removing the folder before the next
    // assertion leaves nothing behind if that one ends the test.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(fx.auth.IsLoggedIntoGoogleAuth());
    Popup* popup;
    popup = fx.Open();
    ASSERT_NE(popup, nullptr);
    auto& e = *popup->currentlyDisplayedElement;
    EXPECT_FALSE(Visible(e.googleSignInButtonRoot));
    // One signed-in account is enough to hide both sign-in buttons, even though no Apple account
    // is held.
    EXPECT_FALSE(Visible(e.appleSignInButtonRoot));
    EXPECT_TRUE(Visible(e.googleSignOutButtonRoot));
    EXPECT_FALSE(Visible(e.appleSignOutButtonRoot));
    EXPECT_EQ(e.bodyText->GetText(),
              KVT::UI::KVTUIControlsHost::Text("CLOUD_SAVE_SCREEN_SIGN_OUT_BODY_TEXT"));
    EXPECT_EQ(e.quitButton->label->GetText(), KVT::UI::KVTUIControlsHost::Text("CLOSE"));
    fx.Draw("cloud_signin_signed_in.png");
    // Leaving by the main button reports the signed-in exit and calls back.
    const Engine::Handle<Popup> handle(popup);
    // The popup is destroyed during the dismissal, so popup and e must not be read after the
    // frames below. The handle may be asked, as it turns false with its object.
    e.quitButton->onClick.Invoke();
    fx.Settle();
    fx.Step();
    EXPECT_EQ(fx.left, 1);
    const auto* click = fx.Last("PopupClicked");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->parameters.at("parameter_popup_name"), "SaveLoadSignOut");
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
    EXPECT_FALSE(handle) << "destroyed once dismissed";
}

TEST(CloudSaveSignInPopup, TheDimmerClosesItWithoutTheExitEventAndTheBackKeyLeavesLikeExit) {
    Screens fx;
    Popup* popup = fx.Open();
    ASSERT_NE(popup, nullptr);
    // Taken after opening, so the later comparison covers just what the dimmer click itself logs.
    const int clicks = fx.Count("PopupClicked");
    ASSERT_NE(popup->dimmer(), nullptr);
    popup->dimmer()->OnEventTriggerClicked();
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
    EXPECT_EQ(fx.Count("PopupClicked"), clicks);
    // The dimmer path also skips the on-dismiss callback, unlike the back key below, which raises
    // the count to one.
    EXPECT_EQ(fx.left, 0);

    popup = fx.Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(fx.shell->OnAndroidBackButtonPressed());
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
    EXPECT_EQ(fx.left, 1);
    const auto* click = fx.Last("PopupClicked");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->parameters.at("parameter_popup_option"), "MaybeLater");
}

TEST(CloudSaveSignInPopup, TheSignedOutPopupDrawsItsPanelOverTheDimmedTable) {
    Screens fx;
    Popup* popup = fx.Open();
    ASSERT_NE(popup, nullptr);
    const Engine::Texture frame = fx.Draw("cloud_signin.png");
    // This point is on the vertical centre line and a little off the middle of the 1080 by 1920
    // frame, where the bright panel lies.
    const Engine::Color32 panel = frame.GetPixel(540, 760);
    EXPECT_GT(panel.r, 230);
    EXPECT_GT(panel.g, 230);
    // The corner lies outside the panel. Undimmed it would show the camera's green of about 102,
    // so a value under 90 means the dimmer was drawn over it.
    const Engine::Color32 corner = frame.GetPixel(10, 10);
    EXPECT_LT(corner.g, 90) << "the table is dimmed";
}

TEST(CloudSaveLoadingNotice, TheDotsGrowEveryHalfSecondAndTheActionRunsOnceWhenItGoes) {
    Screens fx;
    int ran = 0;
    auto* notice = KVTQVCloudSaveLoadingController::Show(
        *fx.shell, fx.world, "cloud/KVTQVCloudSaveLoading", [&] { ++ran; });
    ASSERT_NE(notice, nullptr);
    fx.Settle();
    auto& e = *notice->currentlyDisplayedElement;
    const std::string text =
        KVT::UI::KVTUIControlsHost::Text("CLOUD_SAVE_NOW_LOADING_POPUP_DESCRIPTION");
    EXPECT_EQ(e.animatedText->GetText(), text);
    std::vector<std::string> seen;
    // Each round passes 0.6 seconds in two updates and adds exactly one dot. The extra 0.1 second
    // is not carried over: otherwise six rounds, 3.6 seconds, would make seven dots instead of the
    // six expected in seen[5].
    for (int step = 0; step < 8; ++step) {
        notice->DoUpdate({0.3f, 0.3f});
        notice->DoUpdate({0.3f, 0.3f});
        seen.push_back(e.animatedText->GetText());
    }
    EXPECT_EQ(seen[0], text + ".");
    EXPECT_EQ(seen[5], text + "......");
    EXPECT_EQ(seen[6], text) << "after six dots none again";
    EXPECT_EQ(seen[7], text + ".");
    fx.Draw("cloud_loading.png");
    fx.shell->OnAndroidBackButtonPressed();
    fx.Settle();
    EXPECT_TRUE(fx.shell->IsViewDisplayed(notice)) << "the back key does not close it";
    // Five seconds later it goes, and its action runs once.
    for (int i = 0; i < 120 && ran == 0; ++i) fx.Step(0.05f);
    // The loop above allows 120 steps of 0.05 seconds, six in all, which leaves a second to spare,
    // and it ends at the first run.
    fx.Settle();
    EXPECT_EQ(ran, 1);
    // More frames are needed because the wait ended at the first run and could not have seen a
    // second one.
    for (int i = 0; i < 10; ++i) fx.Step();
    EXPECT_EQ(ran, 1);
}

// The invitation on the play menu, with a kept cloud client.
struct Invitation : Screens {
    // The base constructor has already set the clock and created auth, so the load below takes its
    // start time from now.
    Invitation() {
        KVT::Common::KVTCloudSaveManager::Clients clients;
        clients.push_back(std::make_unique<KeptServerClient>());
        cloud = std::make_unique<KeptCloud>(std::move(clients));
        cloud->OnCreated();
        KVT::Common::KVTPlayerPrefs store;
        auth.LoadMyData(store);  // a fresh install: the time without sign-in starts now
    }
    // Returns null when the template is missing or cannot be built. The root canvas becomes the
    // parent if there is one, and the object is activated before its button is looked up.
    KVTQVCloudSavePlayMenuButton* Make() {
        auto tpl =
            world.GetResources().Load<Engine::ObjectTemplate>("cloud/KVTQVCloudSavePlayMenuButton");
        if (!tpl) return nullptr;
        Engine::Object* o = world.Instantiate(
            *tpl, shell->uiRootCanvas.first ? &shell->uiRootCanvas.first->GetObject() : nullptr);
        if (!o) return nullptr;
        o->SetActive(true);
        return o->Find<KVTQVCloudSavePlayMenuButton>();
    }
    // Held by pointer so that a test can destroy it halfway and see the invitation without a cloud
    // client.
    std::unique_ptr<KeptCloud> cloud;
};

TEST(CloudSavePlayMenuButton, ShownForThreeDaysWithoutSignInOnlyWithBothFeatures) {
    Invitation fx;
    ASSERT_TRUE(KVT::Common::KVTCloudSaveClientQVCloud::IsFeatureAvailable());
    EXPECT_TRUE(KVT::UI::KVTIQVCloudSavePlayMenuButton::shouldDisplay()) << "a fresh install";
    // Restarts the time without sign-in at the current now, so the hours below count from here.
    fx.auth.OnSignOut();
    fx.now = fx.now + KVT::System::TimeSpan::FromHours(71);
    EXPECT_TRUE(KVTQVCloudSavePlayMenuButton::ShouldDisplay());
    // This makes 71 + 1 = 72 hours. The limit itself is already too late, so the invitation shows
    // strictly below it.
    fx.now = fx.now + KVT::System::TimeSpan::FromHours(1);
    EXPECT_FALSE(KVTQVCloudSavePlayMenuButton::ShouldDisplay()) << "72 hours";
    fx.cloud.reset();
    // Restarts the three days, so that the missing client is the only reason left for the false
    // result.
    fx.auth.OnSignOut();
    EXPECT_FALSE(KVTQVCloudSavePlayMenuButton::ShouldDisplay()) << "no cloud client";
}

TEST(CloudSavePlayMenuButton, TheRightInsetMovesTheContentAndWidensTheBackground) {
    Invitation fx;
    // Set before Make because the button takes the inset into account while it is being set up.
    KVT::UI::KVTUIManagerBaseCore::safeAreaRightOffset = 40.0f;
    auto* button = fx.Make();
    ASSERT_NE(button, nullptr);
    auto* content = button->contentParentTransform.Get();
    auto* background = button->backgroundParentTransform.Get();
    // Both content edges move left by 40, so its width stays the same. The background moves just
    // its left edge and grows by 40, still reaching the screen's right edge.
    EXPECT_FLOAT_EQ(content->OffsetMin().x, button->startingContentOffsetMin.x - 40.0f);
    EXPECT_FLOAT_EQ(content->OffsetMax().x, button->startingContentOffsetMax.x - 40.0f);
    EXPECT_FLOAT_EQ(background->OffsetMin().x, button->startingBackgroundOffsetMin.x - 40.0f);
    EXPECT_FLOAT_EQ(background->OffsetMax().x, button->startingBackgroundOffsetMax.x);
    // The offset is static and would otherwise shift the layouts of later tests.
    KVT::UI::KVTUIManagerBaseCore::safeAreaRightOffset = 0.0f;
    EXPECT_EQ(button->bodyText->GetText(),
              KVT::UI::KVTUIControlsHost::Text("CLOUD_SAVE_PLAY_MENU_BUTTON_BODY_TEXT"));
    fx.Draw("cloud_playmenu_button.png");
    // A tap without network shows the no-network box and no popup.
    fx.SetOnline(false);
    button->cloudSaveButton->onClick.Invoke();
    fx.Settle();
    EXPECT_NE(dynamic_cast<KVT::UI::KVTMessageBoxController*>(fx.shell->GetTopDisplayedView()),
              nullptr);
    EXPECT_FALSE(fx.shell->qvCloudSaveSignInPopupInstance);
    fx.SetOnline(true);
    button->cloudSaveButton->onClick.Invoke();
    fx.Settle();
    EXPECT_TRUE(fx.shell->qvCloudSaveSignInPopupInstance);
}

// The play menu's layouts place the invitation by its template: with the
// cloud-save types at hand the layout's slot builds it when it is to be
// shown, and the shown menu carries it with its texts.
TEST(CloudSavePlayMenuButton, ThePlayMenuLayoutBuildsTheInvitationWhenItIsToBeShown) {
    Invitation fx;
    // The menu's template needs these types as well as the cloud-save ones from the fixture, so
    // they are registered before it is instantiated.
    KVT::UI::RegisterUiMenusTypes(fx.world);
    KVT::Content::RegisterLocalizationTypes(fx.world);
    auto* menu = KVT::UI::InstantiateControllerFromTemplate<KVT::UI::KVTPlayMenuController>(
        *fx.shell, fx.world, "menus/KVTPlayMenu");
    ASSERT_NE(menu, nullptr);
    auto* layout = menu->currentlyDisplayedElement;
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(layout->cloudSaveButtonSlot);
    fx.shell->ShowView(menu);
    fx.Settle();
    auto* button = dynamic_cast<KVTQVCloudSavePlayMenuButton*>(layout->cloudSaveButton.Get());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->GetObject().IsActiveInHierarchy());
    EXPECT_EQ(button->GetObject().Parent(), &layout->cloudSaveButtonSlot->GetObject());
    EXPECT_EQ(button->bodyText->GetText(),
              KVT::UI::KVTUIControlsHost::Text("CLOUD_SAVE_PLAY_MENU_BUTTON_BODY_TEXT"));
    fx.Draw("cloud_playmenu_layout.png");
    // Past its three days the invitation goes, and is not built twice.
    fx.now = fx.now + KVT::System::TimeSpan::FromHours(72);
    menu->RefreshCloudSaveButton();
    // The expired button is hidden rather than destroyed, and the slot still returns the same one
    // below.
    EXPECT_FALSE(button->GetObject().IsActiveSelf());
    EXPECT_EQ(layout->cloudSaveButtonSlot->Button(), button);
}

}  // namespace
