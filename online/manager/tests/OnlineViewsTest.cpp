// The online views on their templates under assets/online and the online
// message boxes on the message-box template: texts, buttons, the order of
// action and click event, the reconnect popup's record, the waiting text's
// lines and dots, the results header content and the consent popup.
// RUMMY_ONLINE_SHOTS=<folder> writes a picture of each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "online/manager/TBXDebugOnlineInfoView.h"
#include "online/manager/TBXOnlineConfigurationAsset.h"
#include "online/manager/TBXOnlineConsentController.h"
#include "online/manager/TBXOnlineGameUIManager.h"
#include "online/manager/TBXOnlineManagerTypes.h"
#include "online/manager/TBXOnlineResultsHeaderContentView.h"
#include "online/manager/TBXOnlineTextAnimatedMultipleLineUI.h"
#include "online/manager/tests/OnlineManagerTestKit.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/loading/KVTLoadingIndicator.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace {

using namespace ControlsTest;
using TBX::Online::TBXOnlineGameUIManager;

struct OnlineViews : ::testing::Test, ControlsFixture {
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> uiServices;
    std::vector<std::string> journal;

    OnlineViews() {
        Engine::RegisterRenderTypes(world);
        TBX::Online::RegisterOnlineManagerTypes(world);
        fonts.AddDefaultFont();
        uiServices = Engine::UI::UiServices::Find(world);
        if (!uiServices) uiServices = Engine::UI::UiServices::Install(world);
        uiServices->fonts = &fonts;
    }
    template <typename T>
    T& Load(const std::string& path) {
        auto t = world.GetResources().Load<Engine::ObjectTemplate>(path);
        if (!t) throw std::runtime_error("no template " + path);
        Engine::Object* o = world.Instantiate(*t, canvasObject);
        T* found = o->Find<T>();
        if (!found) throw std::runtime_error("no component in " + path);
        return *found;
    }
    void Shoot(const std::string& name) {
        Steps(12);
        const char* keep = std::getenv("RUMMY_ONLINE_SHOTS");
        if (!keep) return;
        Engine::Texture frame(world.GetScreen().Width(), world.GetScreen().Height());
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::SoftwareRenderDevice out(frame);
        Engine::SceneRenderer().Render(world, out);
        frame.SavePng(std::string(keep) + "/online-" + name + ".png");
    }
    KVTMessageBoxController* TopBox() const {
        return dynamic_cast<KVTMessageBoxController*>(ui->GetTopDisplayedView());
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics.events) names.push_back(e.name);
        return names;
    }
    std::function<void()> Note(const std::string& what) {
        return [this, what] {
            journal.push_back(what + " after " + std::to_string(analytics.events.size()) +
                              " events");
        };
    }
};

TEST_F(OnlineViews, EachPopupShowsItsTextsAndReportsItsButtons) {
    struct Case {
        const char* name;
        std::function<void(TBXOnlineGameUIManager&, std::function<void()>)> show;
        const char* title;
        const char* button1;
        const char* button2;  // none: hidden
        const char* shownEvent;
        const char* clickEvent;  // the event of both buttons
        bool button2RunsAction;
    } cases[] = {
        {"confirmation", [](auto& m, auto a) { m.ShowMatchmakingConfirmationPopup(a); },
         "You're All Set", "Not Now", "Let's Play!", "MultiplayerAdPrompt", "MultiplayerAdClick",
         true},
        {"try-again", [](auto& m, auto a) { m.ShowMatchmakingTryAgainPopup(a); },
         "Something Went Wrong", "Close", "Try Again", "MatchmakingFailedPopup",
         "MatchmakingFailedClicked", true},
        {"no-internet", [](auto& m, auto a) { m.ShowMatchmakingTryAgainNoInternetPopup(a); },
         "Something Went Wrong", "Close", "Try Again", nullptr, nullptr, true},
        {"session-ended", [](auto& m, auto a) { m.ShowSessionEndedPopup(a); }, "Game Ended",
         "Close", "Start Fresh", "MultiplayerSessionEndPopup", "MultiplayerSessionEndClicked",
         true},
        {"free-game", [](auto& m, auto) { m.ShowFreeGamePopup(); }, "A Free Online Game!", "Great!",
         nullptr, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        for (const bool second : {false, true}) {
            if (second && !c.button2) continue;
            SCOPED_TRACE(std::string(c.name) + (second ? " button 2" : " button 1"));
            TBXOnlineGameUIManager manager(nullptr, nullptr);
            analytics.events.clear();
            journal.clear();
            c.show(manager, Note("action"));
            KVTMessageBoxController* box = TopBox();
            ASSERT_TRUE(box);
            if (!second) Shoot(c.name);
            auto& shown = *box->currentlyDisplayedElement;
            EXPECT_EQ(shown.titleText->GetText(), c.title);
            EXPECT_EQ(shown.button1->label->GetText(), c.button1);
            EXPECT_EQ(shown.button2->GetObject().IsActiveSelf(), c.button2 != nullptr);
            if (c.button2) {
                EXPECT_EQ(shown.button2->label->GetText(), c.button2);
            }
            EXPECT_EQ(EventNames(), c.shownEvent ? std::vector<std::string>{c.shownEvent}
                                                 : std::vector<std::string>{});
            analytics.events.clear();
            (second ? shown.button2 : shown.button1)->onClick.Invoke();
            Steps(12);
            EXPECT_FALSE(ui->IsViewDisplayed()) << "a click closes the box";
            if (second && c.button2RunsAction) {
                EXPECT_EQ(journal, std::vector<std::string>{"action after 0 events"})
                    << "the action runs before the click event";
            } else {
                EXPECT_TRUE(journal.empty());
            }
            std::vector<std::string> clicks;
            for (const auto& e : analytics.events)
                if (e.name != "PopupClicked") clicks.push_back(e.name);
            if (c.clickEvent) {
                ASSERT_EQ(clicks, std::vector<std::string>{c.clickEvent});
                for (const auto& e : analytics.events) {
                    if (e.name == c.clickEvent) {
                        EXPECT_EQ(e.parameters.at("popup_option"),
                                  second ? "parameter_2" : "parameter_1");
                    }
                }
            } else {
                EXPECT_TRUE(clicks.empty());
            }
        }
    }
}

TEST_F(OnlineViews, TheReconnectPopupIsForgottenBeforeEitherActionRuns) {
    for (const bool reconnect : {false, true}) {
        TBXOnlineGameUIManager manager(nullptr, nullptr);
        analytics.events.clear();
        bool recordedDuringAction = true;
        std::string ran;
        manager.ShowReconnectPopup(
            [&] {
                recordedDuringAction = manager.IsShowingReconnectPopup();
                ran = "forfeit";
            },
            [&] {
                recordedDuringAction = manager.IsShowingReconnectPopup();
                ran = "reconnect";
            });
        ASSERT_TRUE(manager.IsShowingReconnectPopup());
        if (!reconnect) Shoot("reconnect");
        EXPECT_EQ(EventNames(), std::vector<std::string>{"MultiplayerReconnectPopup"});
        auto& shown = *TopBox()->currentlyDisplayedElement;
        EXPECT_EQ(shown.titleText->GetText(), "Reconnecting");
        EXPECT_EQ(shown.button1->label->GetText(), "Leave");
        EXPECT_EQ(shown.button2->label->GetText(), "Reconnect");
        (reconnect ? shown.button2 : shown.button1)->onClick.Invoke();
        EXPECT_EQ(ran, reconnect ? "reconnect" : "forfeit");
        EXPECT_FALSE(recordedDuringAction);
        EXPECT_FALSE(manager.IsShowingReconnectPopup());
        Steps(12);
    }
    // Dismissed from outside, the box goes and nothing runs.
    TBXOnlineGameUIManager manager(nullptr, nullptr);
    bool ran = false;
    manager.ShowReconnectPopup([&] { ran = true; }, [&] { ran = true; });
    Steps(12);
    manager.DismissReconnectPopup();
    EXPECT_FALSE(manager.IsShowingReconnectPopup());
    Steps(12);
    EXPECT_FALSE(ui->IsViewDisplayed());
    EXPECT_FALSE(ran);
}

TEST_F(OnlineViews, TheFirstTimePopupContinuesOnceItHasGone) {
    // Its texts come from the online configuration of the shipped asset.
    OnlineManagerTest::TestManager online;
    OnlineManagerTest::TestManager::Register(&online);
    std::string error;
    const auto asset = TBX::Online::LoadOnlineConfigurationFile(
        std::string(RUMMY_SOURCE_DIR) + "/assets/" + TBX::Online::ONLINE_CONFIGURATION_ASSET,
        error);
    ASSERT_TRUE(asset) << error;
    online.configuration = asset->configuration;
    TBXOnlineGameUIManager manager(nullptr, nullptr);
    manager.ShowOnlineGameFTUEPopup(Note("dismissed"));
    Shoot("first-time");
    ASSERT_TRUE(TopBox());
    EXPECT_EQ(TopBox()->currentlyDisplayedElement->titleText->GetText(), "Play Online!");
    EXPECT_EQ(EventNames(), std::vector<std::string>{"Multiplayer_PopUp_Shown"});
    EXPECT_FALSE(TopBox()->currentlyDisplayedElement->button2->GetObject().IsActiveSelf());
    TopBox()->currentlyDisplayedElement->button1->onClick.Invoke();
    EXPECT_TRUE(journal.empty()) << "not before the box has gone";
    Steps(12);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(analytics.events.back().name, "Multiplayer_PopUp_Clicked");
    EXPECT_EQ(analytics.events.back().parameters.at("popup_option"), "parameter_1");
    OnlineManagerTest::TestManager::Register(nullptr);
}

TEST_F(OnlineViews, TheWaitingTextFillsItsLabelsAndCyclesItsDots) {
    auto& waiting = Load<TBX::Online::TBXOnlineTextAnimatedMultipleLineUI>(
        "online/TBXOnlineTextAnimatedMultipleLineUI");
    ASSERT_EQ(waiting.lines.size(), 2u);
    waiting.SetLines({"Looking for players", "This can take a moment", "spare"});
    EXPECT_EQ(waiting.lines[0]->GetText(), "Looking for players");
    EXPECT_EQ(waiting.lines[1]->GetText(), "This can take a moment");
    waiting.SetLines({"Match found"});
    EXPECT_EQ(waiting.lines[0]->GetText(), "Match found");
    EXPECT_EQ(waiting.lines[1]->GetText(), "This can take a moment") << "left alone";
    std::vector<std::string> dots;
    for (int i = 0; i < 6; ++i) {
        waiting.Animate();
        dots.push_back(waiting.animatedDots->GetText());
        if (i == 2) Shoot("waiting-text");
    }
    EXPECT_EQ(dots, (std::vector<std::string>{".", "..", "...", "", ".", ".."}));
    waiting.SetVisible(false);
    EXPECT_FALSE(waiting.GetObject().IsActiveSelf());
}

TEST_F(OnlineViews, TheResultsHeaderKeepsItsHeadingAndShowsTheTextUnderIt) {
    auto& header = Load<TBX::Online::TBXOnlineResultsHeaderContentView>(
        "online/TBXOnlineResultsHeaderContent");
    header.GetObject().SetActive(true);
    header.subHeaderLabel->GetObject().SetActive(false);
    header.Populate();
    EXPECT_TRUE(header.subHeaderLabel->GetObject().IsActiveSelf());
    header.SetHeaderLabel("You Won!");
    EXPECT_EQ(header.subHeaderLabel->GetText(), "You Won!");
    EXPECT_EQ(header.headerLabel->GetText(), "Online Game");
    Shoot("results-header");
}

TEST_F(OnlineViews, TheConsentPopupKeepsEveryActionAndOnlyItsButtonsCloseIt) {
    auto* made = InstantiateControllerFromTemplate<TBX::Online::TBXOnlineConsentController>(
        *ui, world, "online/TBXOnlineConsentPopup");
    ASSERT_TRUE(made);
    auto& consent = *made;
    Engine::Handle<Engine::Object> object(&consent.GetObject());
    consent.SetAcceptButtonCallback([this] { journal.push_back("accept 1"); });
    consent.SetAcceptButtonCallback([this] { journal.push_back("accept 2"); });
    consent.SetNoButtonCallback([this] {
        journal.push_back("no");
        ui->DismissView(ui->GetTopDisplayedView());
    });
    ui->ShowView(&consent);
    Shoot("consent");
    EXPECT_TRUE(consent.HandleBackButtonPressed()) << "the back key is swallowed";
    EXPECT_FALSE(consent.clickingDimmerDismissesView());
    EXPECT_FALSE(consent.onlyDimTablet());
    EXPECT_TRUE(ui->IsViewDisplayed());
    auto& shown = *consent.currentlyDisplayedElement;
    // Every text of the popup comes from the text keys.
    std::vector<Engine::UI::Label*> labels;
    shown.GetObject().CollectInChildren(labels);
    std::vector<std::string> texts;
    for (const auto* label : labels) texts.push_back(label->GetText());
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  "Play Online?", "Online games connect you with other players over the internet.",
                  "Accept", "No Thanks"}));
    shown.acceptButton->onClick.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"accept 1", "accept 2"}));
    shown.noButton->onClick.Invoke();
    Steps(12);
    EXPECT_FALSE(object.IsAlive()) << "it destroys itself once dismissed";
}

}  // namespace

namespace {

TEST_F(OnlineViews, TheDebugInfoViewRemovesItselfSoNothingShows) {
    Engine::Object& panel = world.CreateObject("DebugOnlineInfo", *canvasObject);
    panel.Add<Engine::UI::RectTransform>();
    panel.Add<TBX::Online::TBXDebugOnlineInfoView>();
    Engine::Handle<Engine::Object> alive(&panel);
    Steps(2);
    EXPECT_FALSE(alive.IsAlive());
}

TEST(OnlineConfigurationAsset, TheShippedAssetReadsWithSafeAddressesAndRealTexts) {
    std::string error;
    const auto asset = TBX::Online::LoadOnlineConfigurationFile(
        std::string(RUMMY_SOURCE_DIR) + "/assets/" + TBX::Online::ONLINE_CONFIGURATION_ASSET,
        error);
    ASSERT_TRUE(asset) << error;
    const auto& c = asset->configuration;
    EXPECT_EQ(c.freeTicketDispenseHour, 8);
    EXPECT_EQ(c.freeTicketDispenseDays, 1);
    EXPECT_TRUE(c.freeTicketDispenseAllowed);
    EXPECT_EQ(c.multiroomService_GetConnectionEndpoint.rfind("https://", 0), 0u);
    EXPECT_EQ(c.matchmakingService_BaseURL.rfind("https://", 0), 0u);
    EXPECT_EQ(c.onlineFtuePopupTitle.Get(), "Play Online!");
    EXPECT_TRUE(c.onlineFtuePopupMainText.IsValid());
    EXPECT_FALSE(c.optionalGXOnlineFtuePopupTitle.IsValid()) << "the popup uses its own title";
    EXPECT_EQ(asset->lazyLoading.onlineConsentGallionPrefab, "online/TBXOnlineConsentPopup");
}

TEST(OnlineConfigurationAsset, ThePlayMenuPicturesItNamesAreDrawnAndDiffer) {
    std::string error;
    const auto asset = TBX::Online::LoadOnlineConfigurationFile(
        std::string(RUMMY_SOURCE_DIR) + "/assets/" + TBX::Online::ONLINE_CONFIGURATION_ASSET,
        error);
    ASSERT_TRUE(asset) << error;
    std::vector<Engine::Color32> centres;
    for (const std::string& name : {asset->configuration.playMenuFreePlaySprite,
                                    asset->configuration.playMenuWatchAdSprite}) {
        const auto picture = Engine::Texture::LoadFile(
            std::string(RUMMY_SOURCE_DIR) + "/assets/" + name + ".png", &error);
        ASSERT_TRUE(picture) << name << ": " << error;
        EXPECT_EQ(picture->GetPixel(0, 0).a, 0) << name << ": a clear corner";
        // Left of the middle lies the badge's colour, not its white symbol.
        const Engine::Color32 colour =
            picture->GetPixel(picture->Width() / 8, picture->Height() / 2);
        EXPECT_EQ(colour.a, 255) << name;
        centres.push_back(colour);
    }
    EXPECT_NE(centres[0].g, centres[1].g) << "the free game and the video's picture differ";
}

TEST(OnlineConfigurationAsset, BadDataIsRefusedWithAReasonAndUnknownKeysStayUnset) {
    struct Case {
        const char* json;
        bool reads;
    } cases[] = {
        {"not json", false},
        {"[1, 2]", false},
        {R"({"freeTicketDispenseHour": "eight"})", false},
        {R"({"freeTicketDispenseDays": 3, "onlineFtuePopupTitle": "NO_SUCH_KEY"})", true},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto asset = TBX::Online::ReadOnlineConfiguration(c.json, error);
        EXPECT_EQ(asset.has_value(), c.reads) << c.json;
        EXPECT_EQ(error.empty(), c.reads) << c.json;
        if (!asset) continue;
        EXPECT_EQ(asset->configuration.freeTicketDispenseDays, 3);
        EXPECT_FALSE(asset->configuration.onlineFtuePopupTitle.IsValid());
    }
}

}  // namespace

namespace {

TEST_F(OnlineViews, TheMatchmakingIndicatorComesAndGoesOnTheViewStack) {
    auto t = world.GetResources().Load<Engine::ObjectTemplate>("ui/loading/KVTLoadingIndicator");
    ASSERT_TRUE(t);
    auto* indicator = world.Instantiate(*t, canvasObject)->Find<KVT::UI::KVTLoadingIndicator>();
    ASSERT_TRUE(indicator);
    TBXOnlineGameUIManager manager(indicator, nullptr);
    manager.firebaseUseMatchmakingLoadingScreen = true;
    std::vector<bool> ends;
    manager.StartMatchmakingLoading("looking_for_match",
                                    [&](bool cancelled) { ends.push_back(cancelled); }, true, {});
    Steps(20);
    EXPECT_TRUE(ui->IsViewDisplayed(indicator)) << "shown through the visibility delegate";
    if (auto* label = indicator->optionalTextLabel.Get()) {
        EXPECT_EQ(label->GetText(), "Looking for players...");
    }
    Shoot("matchmaking");
    manager.StopMatchmakingLoading("looking_for_match");
    Steps(20);
    EXPECT_FALSE(ui->IsViewDisplayed(indicator));
    EXPECT_EQ(ends, std::vector<bool>{false});
}

}  // namespace
