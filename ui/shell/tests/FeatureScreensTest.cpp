// Screens the UI manager shows for features above it: the world-cup flag
// picker over the game's flag model, the level-up view and the goals screen.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"

#include "game/base/services/KVTISmartNotificationScheduler.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/tests/recorders/RecordingGoalsManager.h"
#include "meta/achievements/screens/TBXGoalsScreenController.h"
#include "meta/avatars/RummyMetaAvatarsTypes.h"
#include "meta/avatars/RummyWorldCupAvatarPickerController.h"
#include "meta/goals/screens/KVTGoalsController.h"
#include "meta/progression/KVTLevelUpController.h"
#include "meta/progression/KVTProgressionScreensTypes.h"
#include "player/avatars/RummyAvatarCatalogue.h"
#include "player/avatars/RummyWorldCupFlagPicker.h"
#include "player/emotes/TBXEmoteConfiguration.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/emotes/TBXIEmoteUIManager.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "player/screens/RummyPlayerScreensTypes.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;
using Rummy::Avatars::RummyWorldCupAvatarPickerController;
using Rummy::Avatars::RummyWorldCupFlagPicker;
namespace fs = std::filesystem;

// A shell with a real avatar manager and the shipped catalogue behind the flag picker. The
// screens' types are registered in the constructor, before a test asks the shell to build one of
// them.
struct FlagFixture : ShellFixture {
    // The directory carries the running test's name, so two tests of this fixture do not read each
    // other's saved avatars.
    fs::path dir = fs::temp_directory_path() /
                   ("ui_shell_flags_" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Rummy::Avatars::RummyCustomizationOptions options;
    // Held by pointer because the manager is built from the options, and those are filled in the
    // constructor's body, after the members have been initialised.
    std::unique_ptr<Rummy::Avatars::RummyAvatarManager> avatars;
    int modelsMade = 0;
    FlagFixture() {
        // Clears what an earlier run may have left behind if it ended before the destructor could
        // tidy up.
        fs::remove_all(dir);
        Rummy::Avatars::RegisterRummyPlayerScreensTypes(world);
        Rummy::Avatars::RegisterRummyMetaAvatarsTypes(world);
        // EXPECT rather than ASSERT, since a constructor cannot return early the way ASSERT needs.
        EXPECT_TRUE(Rummy::Avatars::LoadAvatarCatalogue(
            RUMMY_SOURCE_DIR "/assets/avatars/catalogue.json", options));
        avatars = std::make_unique<Rummy::Avatars::RummyAvatarManager>(
            options, dir, Rummy::Avatars::RummyAvatarServices{});
        // The shell calls this each time it needs a flag model. The counter lets a test tell a
        // picker refused before the model was made from one refused after it.
        shell->rummyServices().makeWorldCupFlagPicker = [this] {
            ++modelsMade;
            // No pictures: the tiles show the plain picture.
            return std::make_unique<RummyWorldCupFlagPicker>(*avatars, options, nullptr, false);
        };
    }
    ~FlagFixture() { fs::remove_all(dir); }
};

TEST(FeatureScreens, WorldCupPickerShowsOnceOverTheGamesFlags) {
    FlagFixture fx;
    auto* picker =
        dynamic_cast<RummyWorldCupAvatarPickerController*>(fx.shell->ShowWorldCupAvatarPicker());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(fx.shell->GetTopDisplayedView(), picker);
    ASSERT_NE(picker->Picker(), nullptr);
    EXPECT_FALSE(picker->Picker()->Tiles().empty());
    // One of its kind at a time: the caller goes on as if a flag had been chosen.
    EXPECT_EQ(fx.shell->ShowWorldCupAvatarPicker(), nullptr);
    // The count stays at one, so the second request was turned down before a second model was
    // built.
    EXPECT_EQ(fx.modelsMade, 1);
    fx.Settle();
    int saved = 0;
    // The save is observed on the model while the button is pressed on the controller, so the
    // check covers the path from one to the other.
    picker->Picker()->onAvatarSaved = [&] { ++saved; };
    picker->OnSaveButtonClicked();
    // The picker needs time to leave, so the empty screen is checked after settling.
    fx.Settle();
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
}

TEST(FeatureScreens, WorldCupPickerWaitsForAnotherLooksPickerAndNeedsTheFlagModel) {
    FlagFixture fx;
    // Another picker of the looks is on screen: no flags, no model made.
    auto* themes = fx.shell->InstantiateEntry<KVT::UI::KVTCustomizePickerController>("themesPath");
    ASSERT_NE(themes, nullptr);
    // Instantiating the entry only builds the picker; showing it is what makes it the view that
    // blocks the flags.
    fx.shell->ShowView(themes);
    EXPECT_EQ(fx.shell->ShowWorldCupAvatarPicker(), nullptr);
    EXPECT_EQ(fx.modelsMade, 0);
    fx.shell->DismissView(themes);
    fx.Settle();
    // With the screen empty again, the refusals below can come only from the missing flag model
    // and not from the other picker.
    ASSERT_FALSE(fx.shell->IsViewDisplayed());

    // Two ways of having no model: no factory at all, and a factory that returns null. Both must
    // give a null picker and leave nothing on screen.
    fx.shell->rummyServices().makeWorldCupFlagPicker = nullptr;
    EXPECT_EQ(fx.shell->ShowWorldCupAvatarPicker(), nullptr);
    fx.shell->rummyServices().makeWorldCupFlagPicker = [] {
        return std::unique_ptr<RummyWorldCupFlagPicker>();
    };
    EXPECT_EQ(fx.shell->ShowWorldCupAvatarPicker(), nullptr);
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
}

TEST(FeatureScreens, LevelUpConfirmsOnceThenGoes) {
    ShellFixture fx;
    KVT::Progression::RegisterProgressionScreensTypes(fx.world);
    // The game logic asks through this interface while the test opens the view through the shell.
    // Both have to agree on whether the level-up view is showing.
    auto* logicUI = KVT::Common::KVTIUIManagerBase::instance();
    ASSERT_NE(logicUI, nullptr);
    EXPECT_FALSE(logicUI->IsLevelUpViewShowing());
    int done = 0;
    KVTILevelUpView* view = fx.shell->ShowLevelUpDialog(12, "A new title", [&] { ++done; });
    auto* levelUp = dynamic_cast<KVT::Progression::KVTLevelUpController*>(view);
    // The shell hands back the view's interface; the cast to the concrete controller is needed to
    // reach its texts and button.
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(fx.shell->GetTopDisplayedView(), levelUp);
    EXPECT_TRUE(logicUI->IsLevelUpViewShowing());
    auto& shown = *levelUp->currentlyDisplayedElement;
    EXPECT_EQ(shown.txtReward->GetText(), "A new title");
    EXPECT_FALSE(shown.doneButton->label->GetText().empty());
    fx.Settle();
    // Pressed twice with no time in between: the second press lands while the view is on its way
    // out and must not confirm again.
    shown.doneButton->onClick.Invoke();
    shown.doneButton->onClick.Invoke();
    // The callback has already run although the view is still up, so a caller cannot take the
    // callback to mean that the screen is free.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(fx.shell->IsLevelUpViewShowing());  // still leaving
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsLevelUpViewShowing());
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
}

// A shell with a goals manager and a notification scheduler that record what they are asked. The
// plain shell fixture has no goals manager, and there the goals screen does not open at all.
struct GoalsFixture : ShellFixture {
    // A portrait screen of 1080 by 1920. The extra directory is JSON text that replaces single
    // entries, such as the path of the goals screen; left empty, the shipped entries stand.
    explicit GoalsFixture(std::string_view extraDirectory = {})
        : ShellFixture(1080, 1920, true, false, extraDirectory) {}
    struct Goals : KVT::Testing::RecordingGoalsManager {
        int evaluations = 0;
        // Counts the request and evaluates nothing, so the goals do not change under the test.
        void EvaluateGoals() override { ++evaluations; }
    } goals;
    struct Scheduler : KVT::Common::KVTISmartNotificationScheduler {
        std::vector<KVT::Common::KVTSmartNotificationTag> tags;
        bool isSmartNotificationCapabilityEnabled() const override { return true; }
        void IncrementHistoryForTag(KVT::Common::KVTSmartNotificationTag t) override {
            // Keeps the tags in the order they arrive, so a test can check both which tag was
            // counted and how often.
            tags.push_back(t);
        }
    } scheduler;
};

// A card-game goals screen that counts the layouts it is handed.
class CountingCardGameGoals : public TBX::UI::TBXGoalsScreenController {
public:
    static void DescribeFields(Engine::FieldTable<CountingCardGameGoals>& t) {
        // The class adds no fields of its own. It passes the table on as the base's, so that the
        // base's fields, such as the layoutPrefabs in the template below, can still be filled from
        // text.
        auto base = t.As<KVT::Goals::KVTGoalsController>();
        KVT::Goals::KVTGoalsController::DescribeFields(base);
    }
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override {
        // Counted and noted before the base lays the screen out, so the order list shows when the
        // layout arrived here rather than when the work ended.
        ++resizes;
        if (order) order->push_back("goals");
        TBXGoalsScreenController::HandleScreenSizeChanged(layout);
    }
    int resizes = 0;
    // Null until a test wants the order of arrival. The same list is then given to the other
    // receivers, so their entries interleave in one sequence.
    std::vector<std::string>* order = nullptr;
};

// Registers the counting goals screen and its template at the path the
// directory above names. The resources keep a template while something holds
// it, so the caller keeps the handle.
std::shared_ptr<Engine::ObjectTemplate> AddCountingCardGameGoals(GoalsFixture& fx) {
    // The name given here has to match the component type written in the template's text, which is
    // how the template finds the class.
    fx.world.Registry().Register<CountingCardGameGoals>("CountingCardGameGoals");
    auto goalsTemplate = Engine::ObjectTemplate::FromText(
        R"({"objects":[{"name":"Goals","active":false,"components":[{"type":"RectTransform"},{"type":"CountingCardGameGoals","layoutPrefabs":["goals/KVTGoalsScreenPortrait","goals/KVTGoalsScreenLandscape"]}]}]})",
        "tests/CardGameGoals.json");
    // Stored under the name with its .json ending, while the directory entry names the same
    // template without it.
    fx.world.GetResources().Add<Engine::ObjectTemplate>("tests/CardGameGoals.json", goalsTemplate);
    return goalsTemplate;
}

TEST(FeatureScreens, TheCardGameGoalsScreenIsRecognisedAndFollowsATurnOfTheScreen) {
    // The entry is redirected to the test's own template, so the shell builds the counting screen
    // in place of the shipped one.
    GoalsFixture fx(R"({"entries": {"goalsMainMenuPath": "tests/CardGameGoals"}})");
    const auto goalsTemplate = AddCountingCardGameGoals(fx);
    EXPECT_EQ(fx.shell->goalsScreenController(), nullptr) << "none before the first opening";
    auto* screen = dynamic_cast<CountingCardGameGoals*>(fx.shell->ShowGoalsUI(nullptr, false));
    // A non-null cast also shows that the redirected entry was used, since the shipped template
    // would give another class.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(fx.shell->goalsScreenController(), screen);
    fx.Settle();
    // Opening the screen hands it layouts too, so the count is read after settling and only the
    // growth from here on is compared.
    const int before = screen->resizes;
    // Setting the size does not tell the shell; the resize call after it does, so the order of the
    // two matters.
    fx.world.GetScreen().SetSize(1920, 1080);
    fx.shell->HandleScreenResize();
    // Only growth is asked for and not one single call, because the layout can reach the screen by
    // more than one route in the same turn.
    EXPECT_GT(screen->resizes, before);
    // Closed, the goals screen goes; the next opening builds it again.
    Engine::Handle<CountingCardGameGoals> alive(screen);
    screen->currentlyDisplayedElement->buttonDone->onClick.Invoke();
    fx.Settle();
    fx.Step();
    // The handle reads as empty once the object is destroyed, so this asks about the screen's life
    // without touching the old raw pointer.
    EXPECT_FALSE(alive.Get());
    EXPECT_EQ(fx.shell->goalsScreenController(), nullptr);
}

TEST(FeatureScreens, GoalsScreenTakesEachOpeningsCallbacks) {
    GoalsFixture fx;
    int first = 0, second = 0;
    // The result is the narrow goals-screen interface; the cast that follows reaches the
    // controller with its button and its award flag.
    KVTIGoalsScreen* screen = fx.shell->ShowGoalsUI([&] { ++first; }, false);
    auto* goals = dynamic_cast<KVT::Goals::KVTGoalsController*>(screen);
    ASSERT_NE(goals, nullptr);
    EXPECT_EQ(fx.shell->goalsScreenController(),
              dynamic_cast<TBX::UI::TBXGoalsScreenController*>(goals))
        << "the card-game directory ships the card game's own screen";
    // Needed next to the comparison above: if the screen were of another class, the cast would
    // give null, and two nulls would compare equal.
    EXPECT_NE(fx.shell->goalsScreenController(), nullptr);
    // One opening evaluates the goals once, pauses the game once and counts one engagement for the
    // notifications.
    EXPECT_EQ(fx.goals.evaluations, 1);
    EXPECT_EQ(fx.game.pauses, 1);
    EXPECT_EQ(fx.scheduler.tags, (std::vector{KVT::Common::KVTSmartNotificationTag::Goals}));
    EXPECT_FALSE(goals->shouldAwardGoalsIfNeeded);
    // The game deals goal games from the play menu: no play buttons here.
    auto* card = goals->currentlyDisplayedElement->GetGoalViewAtIndex(0);
    // Asserted first because the next line goes straight through the card to its button.
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->buttonPlay->GetObject().IsActiveSelf());
    fx.Settle();
    goals->currentlyDisplayedElement->buttonDone->onClick.Invoke();
    fx.Settle();
    // The callback belongs to the closing: it has run once by the time the screen has gone.
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(fx.shell->IsViewDisplayed());
    fx.Step();
    // Opened again to award: a new screen with the new callback and flag;
    // an award is no engagement with the goals' notifications.
    auto* again = dynamic_cast<KVT::Goals::KVTGoalsController*>(
        fx.shell->ShowGoalsUI([&] { ++second; }, true));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->shouldAwardGoalsIfNeeded);
    // Still the single tag from the first opening, so opening to award added none.
    EXPECT_EQ(fx.scheduler.tags.size(), 1u);
    fx.Settle();
    again->currentlyDisplayedElement->buttonDone->onClick.Invoke();
    // The second press on the closing screen must not run the callback again.
    again->currentlyDisplayedElement->buttonDone->onClick.Invoke();
    fx.Settle();
    // The first opening's callback stays at one, which shows that the second opening replaced it
    // and did not add to it.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // One event for each of the two openings; the presses and the closings add none of this name.
    EXPECT_EQ(std::count(fx.game.events.begin(), fx.game.events.end(), "PopupShown"), 2);
}

TEST(FeatureScreens, GoalsButtonOpensTheScreenOnlyWithGoals) {
    {
        // The inner block ends this shell before the next one is built.
        ShellFixture fx;  // no goals manager: no screen
        EXPECT_EQ(fx.shell->ShowGoalsUI(nullptr, false), nullptr);
        fx.toolbar().Press(Buttons::Goals);  // nor a box, nor an event
        EXPECT_FALSE(fx.shell->IsViewDisplayed());
        EXPECT_TRUE(fx.game.events.empty());
    }
    GoalsFixture fx;
    fx.toolbar().Press(Buttons::Goals);  // goals off: the box that says so
    EXPECT_NE(dynamic_cast<KVT::UI::KVTMessageBoxController*>(fx.shell->GetTopDisplayedView()),
              nullptr);
    EXPECT_EQ(fx.game.events.back(), "ToolbarGoals");
    // The message box has to go first, so that the top view checked next is the one opened by the
    // second press.
    fx.shell->DismissAllViewsImmediately();
    fx.game.goalsEnabled = true;
    fx.toolbar().Press(Buttons::Goals);
    EXPECT_NE(dynamic_cast<KVT::Goals::KVTGoalsController*>(fx.shell->GetTopDisplayedView()),
              nullptr);
    EXPECT_EQ(fx.game.events.back(), "ToolbarGoals");
}

TEST(FeatureScreens, TheGameResultsEndASkippedGoalsPresentationOnlyWithGoalsOn) {
    for (const bool goalsOn : {false, true}) {
        GoalsFixture fx;
        fx.game.goalsEnabled = goalsOn;
        // Starts true in both passes. Showing the results clears it when goals are on; with goals
        // off it is left as it was, hence the negated expectation.
        fx.goals.isSkippingGoalAwardSequence = true;
        fx.shell->ShowResultsMenu(true, false);
        EXPECT_EQ(fx.goals.isSkippingGoalAwardSequence, !goalsOn) << goalsOn;
    }
}

// The thin screens drawn offscreen (RUMMY_SHELL_RENDER_DIR keeps the
// pictures): the level-up panel white in the middle of the screen, the goals
// screen's cards white, each button blue below the panel's centre, the
// table beside them.
TEST(FeatureScreens, ThinScreensDrawTheirPanelAndButton) {
    for (const bool goals : {false, true}) {
        SCOPED_TRACE(goals ? "goals" : "level-up");
        GoalsFixture fx;
        // Registered in both passes for simplicity, though only the level-up pass opens a screen
        // from these types.
        KVT::Progression::RegisterProgressionScreensTypes(fx.world);
        Engine::Object& cam = fx.world.CreateObject("UiCamera");
        cam.GetTransform().SetLocalPosition({0, 0, -100});
        auto& camera = cam.Add<Engine::Camera>();
        camera.SetOrthographic(true);
        // The orthographic size is half the visible height: 960 units up and 960 down over 1920
        // rows, so one world unit covers one pixel.
        camera.SetOrthographicSize(1920 / 2.0f);
        // The clear colour stands in for the table. Its green of 0.4 is 102 out of 255, the value
        // the thresholds at the end are measured against.
        camera.SetBackgroundColor({0, 0.4f, 0, 1});
        // The root canvas has to be tied to this camera, or the render below would not show the
        // interface through it.
        fx.shell->uiRootCanvas.first->SetWorldCamera(&camera);
        if (goals)
            fx.shell->ShowGoalsUI(nullptr, false);
        else
            fx.shell->ShowLevelUpDialog(7, "A new title", nullptr);
        fx.Settle();
        Engine::Texture frame(1080, 1920);
        // Brings the canvases up to date with the settled layout before the frame is drawn from
        // them.
        Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
        Engine::SoftwareRenderDevice out(frame);
        Engine::SceneRenderer().Render(fx.world, out);
        if (const char* dir = std::getenv("RUMMY_SHELL_RENDER_DIR"))
            frame.SavePng(std::filesystem::path(dir) / (goals ? "goals.png" : "levelup.png"));
        // Rows from the top of the picture.
        const auto at = [&](int x, int y) { return frame.GetPixel(x, y); };
        // The level-up panel is white in the middle; the goals screen's
        // second card is, left of its middle.
        const Engine::Color32 panel = goals ? at(240, 797) : at(540, 1000);
        // All three channels have to be high: the green table or a blue button would pass one of
        // these checks but not all of them.
        EXPECT_GT(panel.r, 240);
        EXPECT_GT(panel.g, 240);
        EXPECT_GT(panel.b, 240);
        // The button: 290 (level-up) or 1450 (goals' done) canvas units below the centre.
        const int buttonRow = 960 + static_cast<int>((goals ? 1450 : 290) * 1080 / 2048.0f);
        // The offset is scaled from canvas units to pixels by 1080/2048 and cut to a whole number:
        // 290 gives 152 and row 1112, 1450 gives 764 and row 1724. The sample is taken 120 pixels
        // left of the centre, at column 420.
        const Engine::Color32 button = at(540 - 120, buttonRow);
        EXPECT_LT(button.r, 80);
        // The goals screen's buttons wait untouchable (tinted) while it opens.
        EXPECT_GT(button.b, goals ? 140 : 180);
        // Beside the panel the table shows, dimmed by the level-up view; the
        // goals screen dims only on tablets.
        const Engine::Color32 table = at(10, 960);
        // Undimmed, the green here is 102. The goals screen must leave it above 90, while the
        // level-up view must bring it below 90 yet not to black.
        EXPECT_GT(table.g, 10);
        if (goals) {
            EXPECT_GT(table.g, 90);
        } else {
            EXPECT_LT(table.g, 90);
        }
        // Low red rules out the white panel reaching this far to the side, where red would be
        // high.
        EXPECT_LT(table.r, 10);
    }
}

}  // namespace

namespace {

// The emote screens' owner, counting the layouts it is handed.
class TurnCountingEmoteUI : public TBX::Emotes::TBXIEmoteUIManager {
public:
    // The other calls of the interface do nothing or give a fixed answer; only the change of
    // screen size is recorded.
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    bool TryOpenReplyBubbleFtue() override { return false; }
    bool TryCloseReplyBubbleFtue() override { return false; }
    void RefreshEquippedEmoteMenu() override {}
    void AddEmoteMenuBlocker(const std::string&) override {}
    void RemoveEmoteMenuBlocker(const std::string&) override {}
    void ClearEmoteMenuBlockers() override {}
    bool CanOpenEmoteMenu() const override { return true; }
    bool IsEmoteMenuShowing() const override { return false; }
    void CloseEmoteMenu() override {}
    void CancelAllAnimations(std::optional<int>) override {}
    // The emote screens are told just whether the screen is now portrait, where the goals screen
    // receives a whole layout.
    void HandleScreenSizeChanged(bool portrait) override {
        turns.push_back(portrait);
        if (order) order->push_back("emotes");
    }
    std::vector<bool> turns;
    std::vector<std::string>* order = nullptr;
};

// The real emote manager with its support switched by the test, so the choice of passing a turn on
// or not is made by the real code.
struct SupportedEmotes : TBX::Emotes::TBXEmoteManager {
    // The parameter has the member's name: in the initialiser the outer name is the member and the
    // inner one the argument.
    explicit SupportedEmotes(bool supported)
        : TBXEmoteManager(std::make_shared<TBX::Emotes::TBXEmoteConfiguration>()),
          supported(supported) {}
    bool IsFeatureSupported() const override { return supported; }
    // Fixed answers, local user at index 0 in a game of two, so the manager needs no running game.
    int GetAppUserIndex() const override { return 0; }
    int GetCurrentNumberOfPlayers() const override { return 2; }
    bool supported;
};

}  // namespace

TEST(FeatureScreens, TheEmoteScreensFollowATurnOnlyWhereEmotesAreSupported) {
    GoalsFixture fx;
    for (const bool supported : {true, false}) {
        SupportedEmotes emotes(supported);
        auto ui = std::make_unique<TurnCountingEmoteUI>();
        // The reference is taken before ownership moves to the manager, because the pointer is
        // empty afterwards. It is good for as long as the manager lives, which here is the rest of
        // the pass.
        TurnCountingEmoteUI& screens = *ui;
        emotes.SetEmoteUIManager(std::move(ui));
        fx.world.GetScreen().SetSize(1920, 1080);
        fx.shell->HandleScreenResize();
        // Turning back gives a second value to check and leaves the screen in portrait, so the
        // next pass starts with a real turn again.
        fx.world.GetScreen().SetSize(1080, 1920);
        fx.shell->HandleScreenResize();
        if (supported) {
            // One entry for each turn: landscape first as false, then portrait as true. An extra
            // or missing call changes the list.
            EXPECT_EQ(screens.turns, (std::vector<bool>{false, true}));
        } else {
            EXPECT_TRUE(screens.turns.empty());
        }
    }
}

// A turn of the screen reaches the card-game goals screen, then the profile
// manager (only while its page is viewable: it re-lays its open screens for
// the new layout), then the emote screens.
TEST(FeatureScreens, ATurnReachesTheGoalsScreenThenTheProfileThenTheEmotes) {
    GoalsFixture fx(R"({"entries": {"goalsMainMenuPath": "tests/CardGameGoals"}})");
    const auto goalsTemplate = AddCountingCardGameGoals(fx);
    auto* goals = dynamic_cast<CountingCardGameGoals*>(fx.shell->ShowGoalsUI(nullptr, false));
    ASSERT_NE(goals, nullptr);
    fx.Settle();  // shown: the view stack and the card-game layer both hand it the layout
    std::vector<std::string> order;
    // Connected only after the opening has settled, so the layouts handed out while the screen
    // opens do not enter the list.
    goals->order = &order;

    SupportedEmotes emotes(true);
    auto ui = std::make_unique<TurnCountingEmoteUI>();
    // Set before the move, since the pointer is empty once the manager has taken the object.
    ui->order = &order;
    emotes.SetEmoteUIManager(std::move(ui));

    using TBX::Profile::TBXPlayerProfileManager;
    auto profile = TBXPlayerProfileManager::Create({});
    std::vector<KVT::UI::KVTLayout::LayoutOrientations> relaid;
    // The hook takes the place of re-laying real profile screens. It notes when it was reached and
    // which orientation it was given.
    profile->relayOpenScreens = [&](const KVT::UI::KVTLayout& layout) {
        order.push_back("profile");
        relaid.push_back(layout.orientation);
    };
    for (const bool viewable : {false, true}) {
        SCOPED_TRACE(viewable ? "profile page viewable" : "profile page not offered");
        // Answers the profile key alone and returns the default for other keys, so the two passes
        // differ in nothing but the profile page.
        profile->LoadFirebaseRemoteCallback([viewable](std::string_view key, bool def) {
            return key == TBXPlayerProfileManager::KEY_FIREBASE_PLAYER_PROFILE ? viewable : def;
        });
        // The turn back to portrait at the end of the previous pass is recorded as well, so both
        // lists are emptied before the turn that is checked.
        order.clear();
        relaid.clear();
        fx.world.GetScreen().SetSize(1920, 1080);
        fx.shell->HandleScreenResize();
        // Drops a repeat only when it directly follows its twin: goals, goals, emotes becomes
        // goals, emotes. A goals entry arriving after the profile would remain and fail the
        // comparison, so the order is still tested.
        order.erase(std::unique(order.begin(), order.end()), order.end());
        if (viewable) {
            EXPECT_EQ(order, (std::vector<std::string>{"goals", "profile", "emotes"}));
            // This list is not thinned out, so the profile must have been re-laid exactly once,
            // and with the landscape layout.
            EXPECT_EQ(relaid, std::vector{KVT::UI::KVTLayout::LayoutOrientations::Landscape})
                << "the profile gets the new layout";
        } else {
            EXPECT_EQ(order, (std::vector<std::string>{"goals", "emotes"}));
        }
        fx.world.GetScreen().SetSize(1080, 1920);
        fx.shell->HandleScreenResize();
    }
}
