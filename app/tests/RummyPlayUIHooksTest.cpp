// The app's answers to the table's and the shell's screens, as the app
// composes them over its own table, shell, talk and progression: an idle hint
// waits while a popup covers the table or the person holds a card up, the
// loading indicator holds the full frame rate, toasts stand above the toolbar's
// banner, the person's emote menu stays shut and its indicator dim under a
// popup, the gender picker names the player's newest title, and a new
// avatar chosen in the app's selector refreshes the leagues hub, and the
// world-cup flow's flag picker makes the saved flag the person's avatar.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/play/RummyPlayAds.h"
#include "app/play/RummyPlayMenus.h"
#include "app/play/RummyPlayPlayer.h"
#include "app/play/RummyPlayProgression.h"
#include "app/play/RummyPlayTalk.h"
#include "app/play/RummyPlayTutorialViews.h"
#include "app/play/RummyPlayUIHooks.h"
#include "app/tests/AppHintManager.h"
#include "app/tests/PlayScreenWorld.h"
#include "competition/leagues/tests/LeaguesManagerFixture.h"
#include "competition/leagues/tests/LeaguesTestSupport.h"
#include "content/audio/RummyAudioManager.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/controller/RummyGameLogic.h"
#include "game/table/RummyHUDExpandableContainer.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyPlayfield.h"
#include "game/talk/hints/RummyHintLibrary.h"
#include "game/talk/hints/RummyHintManager.h"
#include "game/talk/views/TBXEmoteUIManager.h"
#include "meta/avatars/RummyWorldCupAvatarPickerController.h"
#include "meta/progression/KVTProgressionManager.h"
#include "player/avatars/RummyAvatarManager.h"
#include "player/avatars/RummyWorldCupFlagPicker.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "player/screens/KVTAvatarSelectorControllerV2.h"
#include "player/screens/KVTAvatarSelectorElementsV2.h"
#include "player/screens/RummyPlayerScreensTypes.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/controls/popups/KVTGenderPickerController.h"
#include "ui/controls/toasts/KVTToastManager.h"
#include "ui/framework/tween/KVTTweenManager.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/toolbar/KVTToolbarController.h"

namespace {

struct UIHooks : ::testing::Test {
    AppTest::PlayScreenWorld play{"rummy-ui-hooks"};
    Rummy::UI::RummyUIManager& ui = play.shell.ui();

    UIHooks() {
        play.manager.settings.numberOfPlayersSetting = 2;
        play.table.logic().DoFirstUpdate();
        play.shell.Update({0.0f, 0.0f});
    }
    std::unique_ptr<Rummy::App::RummyPlayUIHooks> Hooks() {
        return std::make_unique<Rummy::App::RummyPlayUIHooks>(play.world, play.manager, play.table,
                                                              play.shell, nullptr);
    }
    // The controller's hint manager as the app gives it the shipped library,
    // the hooks attached, over a dealt game.
    struct DealtWithHints {
        explicit DealtWithHints(UIHooks& t) : app(t.play.table.logic()), hooks(t.Hooks()) {
            app.logic.DealNewGame();
            app.logic.FinishDealAnimationImmediately();
        }
        AppTest::AppHintManager app;
        std::unique_ptr<Rummy::App::RummyPlayUIHooks> hooks;
    };
    // The table's timers, the views' tweens and the shell, as the game
    // manager's frame runs them.
    void Frames(int n) {
        auto* tweens = KVT::UI::KVTTweenManager::instance();
        for (int i = 0; i < n; ++i) {
            if (tweens) tweens->DoUpdate({0.05f, 0.05f});
            play.table.timers().DoUpdate({0.05f, 0.05f});
            play.shell.Update({0.05f, 0.05f});
        }
    }
};

TEST_F(UIHooks, AnIdleHintWaitsWhileTheTableIsBusy) {
    auto& logic = play.table.logic();
    DealtWithHints dealt(*this);
    auto& hints = dealt.app.hints;
    ASSERT_TRUE(hints.CanShowAutoHints()) << "no idle hint over the bare table";

    auto* hand = play.table.table().handStack(logic.GetAppUserIndex());
    ASSERT_NE(hand, nullptr);
    ASSERT_FALSE(hand->cards().empty());
    const struct {
        const char* busy;
        std::function<void()> begin, end;
    } cases[] = {
        {"a popup over the table",
         [&] {
             auto* box = ui.CreateMessageBox();
             box->SetTitle("Popup");
             ui.ShowMessageBox(*box);
         },
         [&] { ui.DismissAllViewsImmediately(); }},
        {"a card the person holds up",
         [&] { hand->SetRaisedSelectedCard(hand->cards().front(), -1); },
         [&] { hand->SetRaisedSelectedCard(nullptr, -1); }},
    };
    for (const auto& c : cases) {
        c.begin();
        Frames(2);
        EXPECT_FALSE(hints.CanShowAutoHints()) << c.busy;
        c.end();
        Frames(2);
        EXPECT_TRUE(hints.CanShowAutoHints()) << "after " << c.busy;
    }
}

// Automatic hints follow the person's setting in the game manager's
// settings: off, a deal's end schedules none; on again, it does.
TEST_F(UIHooks, AutomaticHintsFollowThePersonsSetting) {
    DealtWithHints dealt(*this);
    auto& hints = dealt.app.hints;
    auto& setting = play.manager.baseSettings.isAutoHintsEnabled;
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        setting = on;
        hints.CleanupAutoHintTimer();
        hints.ScheduleAutoHints();
        EXPECT_EQ(hints.IsAutoHintScheduled(), on);
    }
}

TEST_F(UIHooks, TheLoadingIndicatorHoldsTheFullFrameRateWhileItLoads) {
    const auto hooks = Hooks();
    auto& limiter = play.manager.frameRateLimiter;
    ASSERT_FALSE(limiter.ShouldBeBlocked());
    const unsigned id = ui.StartLoading(nullptr, 0.0f, false, false);
    Frames(2);
    EXPECT_TRUE(limiter.ShouldBeBlocked()) << "the limiter may lower the rate under the indicator";
    ui.StopLoading(id);
    Frames(10);
    EXPECT_FALSE(limiter.ShouldBeBlocked()) << "the indicator's blocker outlived its loading";
}

TEST_F(UIHooks, ToastsStandAboveTheToolbarsBanner) {
    const auto hooks = Hooks();
    auto* toolbar = dynamic_cast<KVT::UI::KVTToolbarController*>(ui.toolBar);
    ASSERT_NE(toolbar, nullptr);
    // The app's ad library gives the banner its height; the banner's room,
    // as the toolbar templates give it, takes that height and opens.
    Rummy::App::RummyPlayAds ads(play.world, play.manager, AppTest::PlayScreenWorld::Assets(),
                                 play.folder.path / "data", false, play.table.camera());
    ads.AttachBanners(ui);
    toolbar->HandleScreenSizeChanged(ui.currentLayout());
    auto* element = toolbar->currentlyDisplayedElement;
    ASSERT_NE(element->bannerAd(), nullptr);
    ASSERT_NE(element->bannerAdLayoutElement.Get(), nullptr) << "the room has no layout element";
    toolbar->ToggleBannerAdSpace(true);
    const float offset = ui.GetToastVerticalOffset();
    ASSERT_GT(offset, 0.0f) << "the banner's room gives the toasts no offset to take";
    EXPECT_FLOAT_EQ(KVT::UI::KVTToastManager::ToastVerticalOffset(), offset);
}

TEST_F(UIHooks, TheEmoteMenuStaysShutAndItsIndicatorDimUnderAPopup) {
    const auto talk = Rummy::App::AttachTalk(play.world, play.manager, play.table,
                                             AppTest::PlayScreenWorld::Assets());
    auto* emotes = TBX::Emotes::TBXEmoteManager::instance();
    ASSERT_NE(emotes, nullptr);
    emotes->DoFirstUpdate();
    const auto hooks = Hooks();
    auto* screens = dynamic_cast<TBX::Emotes::TBXEmoteUIManager*>(emotes->emoteUIManager());
    ASSERT_NE(screens, nullptr);
    auto* seat = play.table.hud().container(0);
    auto* indicator = seat ? seat->GetEmoteMenuBubbleIndicator() : nullptr;
    ASSERT_NE(indicator, nullptr);
    ASSERT_TRUE(screens->CanOpenEmoteMenu()) << "the menu is shut over the bare table";
    EXPECT_EQ(indicator->GetColor(), emotes->undimmedEmoteMenuIndicatorColor);

    auto* box = ui.CreateMessageBox();
    ASSERT_NE(box, nullptr);
    box->SetTitle("Popup").SetMainText("Over the table");
    ui.ShowMessageBox(*box);
    Frames(20);
    EXPECT_FALSE(screens->CanOpenEmoteMenu()) << "the menu opens under the popup";
    EXPECT_EQ(indicator->GetColor(), emotes->dimmedEmoteMenuIndicatorColor);
}

TEST_F(UIHooks, TheGenderPickerNamesThePlayersNewestTitle) {
    const auto progression =
        Rummy::App::RummyPlayProgression::Attach(play.manager, AppTest::PlayScreenWorld::Assets());
    ASSERT_NE(progression, nullptr);
    auto* manager = KVT::Progression::KVTProgressionManager::instance();
    ASSERT_NE(manager, nullptr);
    // The game manager's first update gives it the player's profile; the
    // player has just reached level 2.
    manager->SetProgressionProfile(&play.manager.playerProfile());
    play.manager.playerProfile().SetPlayerProgressionLevel(2);
    const auto* title = manager->GetNewestTitleForLevel(manager->GetPlayerLevel());
    ASSERT_NE(title, nullptr);
    const auto hooks = Hooks();
    ui.ShowGenderPickerDialog({});
    Frames(3);
    auto* picker = dynamic_cast<KVT::UI::KVTGenderPickerController*>(ui.GetTopDisplayedView());
    ASSERT_NE(picker, nullptr);
    auto* e = picker->currentlyDisplayedElement;
    ASSERT_NE(e, nullptr);
    using KVT::UI::KVTUIControlsHost;
    EXPECT_EQ(e->buttonFemale->label->GetText(), KVTUIControlsHost::Text(title->femaleTitleID));
    EXPECT_EQ(e->buttonMale->label->GetText(), KVTUIControlsHost::Text(title->maleTitleID));
    EXPECT_NE(e->buttonMale->label->GetText(), KVTUIControlsHost::Text(e->defaultLocKeyMale));
}

TEST_F(UIHooks, ANewAvatarChosenInTheSelectorRefreshesTheLeaguesHub) {
    // The leagues over a small ladder, their screens recorded.
    auto leagues = std::make_unique<LeaguesTest::TestLeaguesManager>();
    leagues->leaguesConfiguration = LeaguesTest::Ladder("AB");
    leagues->Create();
    ASSERT_NE(leagues->recordingUI, nullptr);
    // The app's player part over its menus and a silent sound manager (the
    // player screens' types are the XP bar's, registered with it).
    Rummy::Avatars::RegisterRummyPlayerScreensTypes(play.world);
    Rummy::Audio::RummyAudioManager audio(std::make_unique<Engine::Audio::SilentAudioBackend>(),
                                          std::make_unique<Rummy::Audio::RummyAudioHooks>());
    const auto assets = AppTest::PlayScreenWorld::Assets();
    Rummy::App::RummyPlayMenus menus(play.world, play.manager, play.table, play.shell, audio,
                                     assets);
    const auto player = Rummy::App::RummyPlayPlayer::Attach(play.world, play.manager, play.table,
                                                            play.shell, menus, audio, assets);
    auto* selector = player->ShowAvatarSelector();
    ASSERT_NE(selector, nullptr);
    Frames(10);
    ASSERT_NE(selector->currentlyDisplayedElement, nullptr);
    selector->currentlyDisplayedElement->PressDone();
    EXPECT_EQ(leagues->recordingUI->refreshes, 1) << "the hub still shows the old avatar";
}

TEST_F(UIHooks, TheWorldCupFlagPickerMakesTheSavedFlagThePersonsAvatar) {
    Rummy::Audio::RummyAudioManager audio(std::make_unique<Engine::Audio::SilentAudioBackend>(),
                                          std::make_unique<Rummy::Audio::RummyAudioHooks>());
    const auto assets = AppTest::PlayScreenWorld::Assets();
    Rummy::Avatars::RegisterRummyPlayerScreensTypes(play.world);
    Rummy::App::RummyPlayMenus menus(play.world, play.manager, play.table, play.shell, audio,
                                     assets);
    const auto player = Rummy::App::RummyPlayPlayer::Attach(play.world, play.manager, play.table,
                                                            play.shell, menus, audio, assets);
    Rummy::App::RummyPlayTutorialViews views(play.table.logic(), ui, *player);
    int chosen = 0;
    ASSERT_TRUE(views.ShowWorldCupAvatarPicker([&] { ++chosen; })) << "no flag picker shows";
    Frames(10);
    auto* picker = dynamic_cast<Rummy::Avatars::RummyWorldCupAvatarPickerController*>(
        ui.GetTopDisplayedView());
    ASSERT_NE(picker, nullptr);
    ASSERT_GE(picker->Picker()->Tiles().size(), 2u);
    picker->TapTile(1);
    const std::int32_t flag = picker->Picker()->Tiles()[1].definition->UniqueId();
    picker->OnSaveButtonClicked();
    EXPECT_EQ(chosen, 1) << "the flow did not go on after the save";
    EXPECT_EQ(player->avatars().GetUsersCurrAvatarId(), flag);
    EXPECT_EQ(views.GetCurrentAvatarId(), std::to_string(flag));
}

}  // namespace
