// The daily goals screen on its shipped templates, driven by a real goals
// manager over a scripted game: the countdown text, the award presentation
// of three completed goals (each card ticked in turn and its XP flown, then
// the bonus, the XP bar hidden, the buttons touchable again), a first
// showing's tutorial step with the failsafe, and the screen drawn offscreen
// mid-award.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/audio/KVTCoreAudioHooks.h"
#include "content/localization/KVTLocalization.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "meta/goals/KVTGoalsManager.h"
#include "meta/goals/screens/KVTAchievementsTutorialElements.h"
#include "meta/goals/screens/KVTGoalsController.h"
#include "meta/goals/screens/KVTGoalsScreensTypes.h"
#include "meta/goals/screens/KVTGoalsTutorialController.h"
#include "meta/goals/tests/GoalsTestSupport.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace KVT::Goals;
using GoalsTest::ScriptedGame;
using GoalsTest::WinGoal;

TEST(GoalsScreen, TheCountdownReadsHoursMinutesAndSeconds) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{32703, "Left 09:05:03"},
                 {43200, "Left 12:00:00"},
                 {59, "Left 00:00:59"},
                 {360000, "Left 100:00:00"},
                 {-4, "Left 00:00:00"}};
    for (const auto& c : cases) {
        std::string text = "Left ";
        KVTGoalsController::AppendTimeLeft(c.seconds, text);
        EXPECT_EQ(text, c.text);
    }
}

// The premium card's look: its title on both faces, and the gem icons or
// the goal numbers as the game says.
TEST(GoalsScreen, ThePremiumCardShowsItsTitleAndTheIconsOrTheNumbersAsTheGameSays) {
    ShellTest::ShellFixture fx;
    const std::string title =
        KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::KVT::PREMIUM_GOAL);
    for (bool icons : {true, false}) {
        Engine::Object& card = fx.world.CreateObject("Card", *fx.canvasObject);
        card.Add<Engine::UI::RectTransform>();
        auto& view = card.Add<KVTGoalView>();
        for (auto* slot :
             {&view.textPremiumHeaderTitleIncomplete, &view.textPremiumHeaderTitleComplete}) {
            Engine::Object& o = fx.world.CreateObject("Title", card);
            o.Add<Engine::UI::RectTransform>();
            *slot = &o.Add<Engine::UI::Label>();
        }
        Engine::Object& icon = fx.world.CreateObject("Icon", card);
        Engine::Object& number = fx.world.CreateObject("Number", card);
        view.premiumIcons = {&icon};
        view.goalNumberLabels = {&number};
        view.showPremiumGemIcons = icons;
        view.UpdatePremiumVisuals();
        EXPECT_EQ(view.textPremiumHeaderTitleIncomplete->GetText(), title);
        EXPECT_EQ(view.textPremiumHeaderTitleComplete->GetText(), title);
        EXPECT_EQ(icon.IsActiveSelf(), icons);
        EXPECT_EQ(number.IsActiveSelf(), !icons);
    }
}

struct GoalsScreenFixture : ShellTest::ShellFixture {
    GoalsTest::PinnedZone zone{"UTC"};
    KVT::Testing::RecordingProgressionManager progression;
    ScriptedGame game;
    KVT::Common::KVTRandom random{5};
    std::unique_ptr<KVTGoalsManager> goals;
    std::vector<std::string> journal;
    KVTGoalsController* screen = nullptr;

    // extraDirectory: entries read over the shipped screen directory.
    explicit GoalsScreenFixture(std::string_view extraDirectory = {})
        : ShellFixture(1080, 1920, true, false, extraDirectory) {
        GoalsTest::PinnedZone::SetNow(2026, 6, 1, 14, 54);
        RegisterGoalsScreensTypes(world);
        auto lib = std::make_shared<KVTGoalLibrary>();
        lib->starterGoals = std::make_shared<KVTStarterGoalLibrary>();
        lib->allGoals_.push_back(WinGoal("Easy", 1, GoalDifficulty::Easy, 1, 50));
        lib->allGoals_.push_back(WinGoal("Medium", 2, GoalDifficulty::Medium, 1, 100));
        lib->allGoals_.push_back(WinGoal("Hard", 3, GoalDifficulty::Hard, 2, 200));
        lib->random = &random;
        goals = std::make_unique<KVTGoalsManager>(lib, false);
        goals->SetGoalGameLogic(&game);
        goals->DoFirstUpdate();
    }
    ~GoalsScreenFixture() {
        KVT::Common::KVTDateTime::SetUtcSourceForTests(nullptr);
        // Every sound the screen asked for is one the app's sound table has.
        KVT::Audio::KVTCoreAudioHooks table;
        std::string error;
        EXPECT_TRUE(
            table.LoadFile(std::string(RUMMY_SOURCE_DIR) + "/assets/audio/hooks.json", error))
            << error;
        for (const auto& sound : sounds) {
            const auto mark = sound.find('#');
            const std::string name = sound.substr(0, mark);
            const std::size_t variant =
                mark == std::string::npos ? 0 : std::stoul(sound.substr(mark + 1));
            EXPECT_LT(variant, table.Hooks(name).size()) << sound;
        }
    }

    void WinAGame() {
        game.Deal();
        goals->GameDealt();
        goals->GameWon();
        game.inProgress = false;
    }
    void Open(bool award) {
        screen = KVT::UI::InstantiateMultiLayoutUI<KVTGoalsController>(*shell, world,
                                                                       "goals/KVTGoalsScreen");
        ASSERT_NE(screen, nullptr);
        auto& s = screen->services;
        s.viewStack = shell.get();
        s.showProgressionUI = [this](std::function<void()> shown) {
            journal.push_back("bar shown");
            shown();
        };
        s.startProgressionAnimation = [this](const std::vector<Engine::Object*>& origins,
                                             std::uint32_t xp, std::function<void()> landed) {
            const bool placed = origins.size() == 1 && origins.front() != nullptr;
            journal.push_back("xp " + std::to_string(xp) + (placed ? "" : " from nowhere"));
            landed();
        };
        s.hideProgressionUI = [this](std::function<void()> hidden) {
            journal.push_back("bar hidden");
            hidden();
        };
        s.showGoalsTutorialPopup = [this](std::function<void()> done) {
            journal.push_back("tutorial");
            tutorialDone = std::move(done);
        };
        s.playAudioHook = [this](std::string_view hook) { sounds.emplace_back(hook); };
        s.playAudioHookVariant = [this](std::string_view hook, std::size_t variant) {
            sounds.push_back(std::string(hook) + "#" + std::to_string(variant));
        };
        s.createLevelUpSequence = createLevelUpSequence;
        screen->SetShouldAwardGoalsIfNeeded(award);
        shell->ShowView(screen);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) Step();
    }
    KVTGoalsElements& Shown() const { return *screen->currentlyDisplayedElement; }
    bool ButtonsTouchable() const { return Shown().GetDoneButtonInteractable(); }
    std::function<void()> tutorialDone;
    std::vector<std::string> sounds;
    decltype(KVTGoalsScreenServices::createLevelUpSequence) createLevelUpSequence;
};

TEST(GoalsScreen, AwardedGoalsAreTickedInTurnThenTheBonusFliesAndTheButtonsReturn) {
    GoalsScreenFixture fx;
    fx.WinAGame();
    fx.WinAGame();
    for (auto* g : fx.goals->GetActiveGoals()) ASSERT_EQ(g->currentGoalState(), GoalState::Awarded);
    ASSERT_EQ(fx.goals->goalsProgressionDeltas.size(), 4u) << "three goals and the bonus";
    fx.Open(true);
    ASSERT_NO_FATAL_FAILURE();
    EXPECT_FALSE(fx.ButtonsTouchable());
    fx.Run(12.0f);
    EXPECT_EQ(fx.journal, (std::vector<std::string>{"bar shown", "xp 50", "xp 100", "xp 200",
                                                    "xp 300", "bar hidden"}));
    // The day's set is complete: the reminders prompt waits on top.
    auto* prompt = dynamic_cast<KVT::UI::KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(fx.ButtonsTouchable());
    fx.shell->DismissView(prompt);
    fx.Run(1.0f);
    for (auto* g : fx.goals->GetActiveGoals())
        EXPECT_EQ(g->currentGoalState(), GoalState::AwardedAndSeen);
    EXPECT_TRUE(fx.goals->goalsProgressionDeltas.empty());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(fx.Shown().IsGoalChecked(i)) << i;
    EXPECT_TRUE(fx.Shown().IsBonusAchieved());
    EXPECT_TRUE(fx.ButtonsTouchable());
    EXPECT_FALSE(fx.Shown().GetGoalViewAtIndex(1)->IsDisabled()) << "the finish undims the cards";
    EXPECT_NE(std::find(fx.sounds.begin(), fx.sounds.end(), "goalBonus"), fx.sounds.end());
    // Each ticked card plays its own slot's goal-awarded sound.
    for (const char* awarded : {"goalAwarded#0", "goalAwarded#1", "goalAwarded#2"})
        EXPECT_NE(std::find(fx.sounds.begin(), fx.sounds.end(), awarded), fx.sounds.end())
            << awarded;
    EXPECT_FALSE(fx.screen->DoSimpleSkipOfGoalsAnimationsSequence())
        << "nothing to skip once the XP bar has gone";
}

// The award's XP (50 + 100 + 200 + 300 at 100 a level) lifts the player from
// level 1 to 7: the shell's level-up step comes from the progression feature
// and runs after the XP bar has gone, before the reminders prompt.
TEST(GoalsScreen, ALayoutChangeMidAwardMovesTheXPBarAndEndsTheStepThenTheAwardGoesOn) {
    GoalsScreenFixture fx;
    fx.WinAGame();
    fx.WinAGame();
    fx.Open(true);
    ASSERT_NO_FATAL_FAILURE();
    fx.Run(1.0f);
    ASSERT_TRUE(fx.screen->awardSequenceRunning);
    int barLayouts = 0;
    fx.screen->services.progressionScreenSizeChanged = [&barLayouts](const KVT::UI::KVTLayout&) {
        ++barLayouts;
    };
    fx.screen->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
    EXPECT_EQ(barLayouts, 1) << "the XP bar follows the new layout";
    fx.Run(12.0f);
    // The award went on to the reminders prompt that ends the day's set.
    auto* prompt = dynamic_cast<KVT::UI::KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(prompt, nullptr);
    fx.shell->DismissView(prompt);
    fx.Run(1.0f);
    EXPECT_FALSE(fx.screen->awardSequenceRunning);
    for (auto* g : fx.goals->GetActiveGoals())
        EXPECT_EQ(g->currentGoalState(), GoalState::AwardedAndSeen);
    // Without an award running the bar is left alone.
    fx.screen->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
    EXPECT_EQ(barLayouts, 1);
}

TEST(GoalsScreen, AnAwardThatLevelsThePlayerUpEndsWithTheProgressionsLevelUpStep) {
    GoalsScreenFixture fx;
    fx.WinAGame();
    fx.WinAGame();
    auto shellLevelUp = fx.shell->GoalsScreenServices().createLevelUpSequence;
    ASSERT_TRUE(shellLevelUp);
    fx.createLevelUpSequence = [&](std::uint32_t from, std::uint32_t to) {
        auto step = shellLevelUp(from, to);
        auto* timed = dynamic_cast<KVT::Common::KVTTimedSequence*>(step.get());
        fx.journal.push_back(timed ? "level " + std::to_string(timed->valueB) + " to " +
                                         std::to_string(timed->valueA)
                                   : "no level-up step");
        return step;
    };
    fx.Open(true);
    ASSERT_NO_FATAL_FAILURE();
    fx.Run(12.0f);
    EXPECT_EQ(fx.journal, (std::vector<std::string>{"level 1 to 7", "bar shown", "xp 50", "xp 100",
                                                    "xp 200", "xp 300", "bar hidden"}));
}

TEST(GoalsScreen, WithoutTheProgressionFeatureTheShellMakesNoLevelUpStep) {
    ShellTest::ShellFixture fx(1080, 1920, true, false, {});
    ASSERT_EQ(KVT::Common::KVTIProgressionManager::instance(), nullptr);
    EXPECT_EQ(fx.shell->GoalsScreenServices().createLevelUpSequence(1, 2), nullptr);
}

TEST(GoalsScreen, AFirstShowingWithoutAwardsShowsTheTutorialAndTheFailsafeFreesTheButtons) {
    GoalsScreenFixture fx;
    fx.Open(false);
    ASSERT_NO_FATAL_FAILURE();
    fx.Run(1.0f);
    EXPECT_EQ(fx.journal, std::vector<std::string>{"tutorial"});
    EXPECT_FALSE(fx.ButtonsTouchable());
    // The countdown shows the time to midnight (9:06 left at 14:54).
    EXPECT_EQ(
        fx.Shown().textCountdownTimer->GetText().substr(fx.screen->timeLeftLabelString.size()),
        "09:05:59");
    fx.Run(5.5f);
    EXPECT_TRUE(fx.ButtonsTouchable()) << "six seconds after showing";
}

TEST(GoalsScreen, ACardShowsItsGoalAndAFullBarForProgressBeyondItsTarget) {
    GoalsScreenFixture fx;
    fx.Open(false);
    ASSERT_NO_FATAL_FAILURE();
    auto* card = fx.Shown().GetGoalViewAtIndex(2);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->model(), nullptr);
    EXPECT_EQ(card->textDescription->GetText(), "Win 2 games");
    EXPECT_EQ(card->textRewardQty->GetText(), "200");
    card->model()->stats[0]->SetProgressCurrentValue(7);
    card->model()->stats[0]->UpdateGoalMaxProgress(5);
    card->model()->showProgressBar = true;
    card->ReloadViewFromModel();
    EXPECT_FLOAT_EQ(card->sliderProgress->FillAmount(), 1.0f);
    EXPECT_EQ(card->textProgress->GetText(), "7/5");
    // A flip plays the card flip sound, the extra goal's its own (both in
    // the app's sound table, which the fixture checks).
    card->AnimateModelToNew(nullptr, nullptr);
    card->model()->isExtraGoal = true;
    card->AnimateModelToNew(nullptr, nullptr);
    card->model()->isExtraGoal = false;
    EXPECT_EQ(fx.sounds, (std::vector<std::string>{"goalFlip", "premiumGoalFlip"}));
    // Setting a cell to the state it shows starts nothing.
    fx.Shown().SetGoalChecked(0, false, true);
    EXPECT_TRUE(fx.Shown().checkFadeTweeners.empty());
    // Inline icons in goal texts: every card's two descriptions take the asset.
    fx.screen->SetTMPSpriteAssetForDescText("GoalIcons");
    for (const auto& view : fx.Shown().goalViews) {
        ASSERT_NE(view.Get(), nullptr);
        EXPECT_EQ(view->textDescription->SpriteAsset(), "GoalIcons");
        EXPECT_EQ(view->textDescriptionComplete->SpriteAsset(), "GoalIcons");
    }
}

// Drawn offscreen after the first goal's XP has flown: the first summary
// cell is ticked (green), the third still open (dark), the first card
// dimmed while the others wait their turn.
TEST(GoalsScreen, MidAwardTheFirstCellIsTickedAndTheOthersWait) {
    GoalsScreenFixture fx;
    Engine::RegisterRenderTypes(fx.world);
    Engine::Object& cam = fx.world.CreateObject("UiCamera");
    cam.GetTransform().SetLocalPosition({0, 0, -100});
    auto& camera = cam.Add<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(1920 / 2.0f);
    camera.SetBackgroundColor({0, 0.4f, 0, 1});
    fx.shell->uiRootCanvas.first->SetWorldCamera(&camera);
    fx.WinAGame();
    fx.WinAGame();
    fx.Open(true);
    ASSERT_NO_FATAL_FAILURE();
    // Wait until the first goal has been presented.
    for (int i = 0; i < 400 && fx.goals->GetActiveGoalAtIndex(0)->currentGoalState() !=
                                   GoalState::AwardedAndSeen;
         ++i)
        fx.Run(0.05f);
    fx.Run(0.05f);
    ASSERT_EQ(fx.goals->GetActiveGoalAtIndex(2)->currentGoalState(), GoalState::Awarded);
    Engine::Texture frame(1080, 1920);
    Engine::UI::Canvas::ForceUpdateCanvases(fx.world);
    Engine::SoftwareRenderDevice out(frame);
    Engine::SceneRenderer().Render(fx.world, out);
    if (const char* dir = std::getenv("RUMMY_GOALS_RENDER_DIR"))
        frame.SavePng(std::filesystem::path(dir) / "goals_mid_award.png");
    // Canvas units to pixels: the reference width 2048 maps to 1080.
    const auto px = [](float x) { return 540 + static_cast<int>(x * 1080 / 2048.0f); };
    const auto py = [](float y) { return 960 - static_cast<int>(y * 1080 / 2048.0f); };
    // Cell centres at x = -750, -490 and -230, y = 1270; a point up and left
    // of the check mark. The third cell waits its turn.
    const Engine::Color32 ticked = frame.GetPixel(px(-750 - 35), py(1270 + 35));
    EXPECT_GT(ticked.g, 150);
    EXPECT_LT(ticked.r, 120);
    const Engine::Color32 open = frame.GetPixel(px(-230 - 35), py(1270 + 35));
    EXPECT_LT(open.g, 100);
    EXPECT_GT(open.b, 60);
}

}  // namespace

namespace {

// The goals tutorial from a directory that names its template: the sample card shows the
// game's sample goal, the first cell ticks and unticks in a loop, showing
// it records that the tutorial was seen, and closing it stops the loop with
// the cell open.
TEST(GoalsTutorial, LoopsTheSampleGoalUntilClosed) {
    GoalsScreenFixture fx(R"({"entries": {"goalsTutorialPopupPath": "goals/KVTGoalsTutorial"}})");
    ASSERT_FALSE(fx.goals->hasEverShownGoalsTutorial);
    int done = 0;
    fx.shell->ShowGoalsTutorialPopup([&] { ++done; });
    auto* popup = dynamic_cast<KVTGoalsTutorialController*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(popup, nullptr);
    fx.Settle();
    EXPECT_TRUE(fx.goals->hasEverShownGoalsTutorial);
    auto* layout = dynamic_cast<KVTGoalsTutorialElements*>(popup->currentlyDisplayedElement);
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(layout->goalView.Get(), nullptr);
    EXPECT_TRUE(layout->goalView->isMuted());
    EXPECT_FALSE(layout->goalView->textDescription->GetText().empty());
    bool ticked = false, untickedAfter = false;
    for (int i = 0; i < 120; ++i) {  // six seconds: more than one loop
        fx.Run(0.05f);
        if (layout->IsSlotTicked())
            ticked = true;
        else if (ticked)
            untickedAfter = true;
    }
    EXPECT_TRUE(ticked);
    EXPECT_TRUE(untickedAfter);
    popup->OnCloseButtonPressed();
    fx.Settle();
    fx.Step();
    EXPECT_EQ(done, 1);
}

// The achievements tutorial from a directory that names its template: its
// layouts are the achievements tutorial's own elements, and showing it
// records that it was seen.
TEST(GoalsTutorial, TheAchievementsTutorialShowsOnItsOwnLayoutsAndIsRecorded) {
    GoalsScreenFixture fx(
        R"({"entries": {"goalsAchievementsTutorialPopupPath": "goals/KVTAchievementsTutorial"}})");
    ASSERT_FALSE(fx.goals->hasEverShownGoalsAchievementsTutorial);
    int done = 0;
    fx.shell->ShowGoalsAchievementsTutorialPopup([&] { ++done; });
    auto* popup = dynamic_cast<KVTAchievementsTutorialController*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(popup, nullptr);
    fx.Settle();
    EXPECT_TRUE(fx.goals->hasEverShownGoalsAchievementsTutorial);
    EXPECT_NE(dynamic_cast<KVTAchievementsTutorialElements*>(popup->currentlyDisplayedElement),
              nullptr);
    popup->OnCloseButtonPressed();
    fx.Settle();
    EXPECT_EQ(done, 1);
}

}  // namespace
