/*
 * Prepares the goals screen for tests and records what it asks of its surroundings. Construction
 * pins the clock and sets up three daily goals and three achievements without progress; WinGames
 * then plays games, Build makes the screen and Open also shows it. Games that should affect the
 * starting tab must be won before Build. The service hooks answer at once and write to journal,
 * xpOrigins and sounds, which tests compare after moving time on with Run. Render draws the
 * current state into a texture for pixel checks.
 */
#pragma once
// The card game's goals screen on its shipped templates, over a test
// card-game goals manager with lifetime achievements switched on and a
// small achievements library, in the headless shell; with an offscreen
// frame grab.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "meta/achievements/screens/TBXGoalsScreenController.h"
#include "meta/achievements/tests/AchievementsTestSupport.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/shell/tests/ShellFixture.h"

namespace ScreensTest {

using namespace AchievementsTest;
using TBX::Achievements::TBXAchievementsLibrary;
using TBX::Achievements::TBXAchievementsManager;
using TBX::Goals::TBXGoalsScreenElements;
using TBX::Goals::TBXGoalsScreenOptions;
using TBX::UI::TBXGoalsScreenController;

struct ScreenFixture : ShellTest::ShellFixture {
    PinnedZone zone{"UTC"};
    KVT::Testing::RecordingProgressionManager progression;
    // The goals manager and its library keep plain pointers to play and random. Both are declared
    // ahead of goals, so they are destroyed after it.
    ScriptedGame play;
    // A fixed seed, so that whatever is drawn at random comes out the same on each run.
    KVT::Common::KVTRandom random{5};
    std::unique_ptr<TestCardGameGoalsManager> goals;
    std::shared_ptr<TBXAchievementsLibrary> library = std::make_shared<TBXAchievementsLibrary>();
    std::unique_ptr<TBXAchievementsManager> achievements;
    // Not owned here, and not cleared when the screen goes away; a test that closes the screen
    // should watch it through a handle.
    TBXGoalsScreenController* screen = nullptr;
    std::vector<std::string> journal;
    // Where each XP flight started: the claimed rows' coins.
    std::vector<std::vector<Engine::Object*>> xpOrigins;
    // Counts over the whole fixture, so deals of later WinGames calls get new names: G0, then G1
    // and so on.
    int wins = 0;

    ScreenFixture(int width = 1080, int height = 1920) : ShellFixture(width, height, true) {
        PinnedZone::SetNow(2026, 6, 1, 14, 54);
        auto lib = std::make_shared<KVT::Goals::KVTGoalLibrary>();
        lib->starterGoals = std::make_shared<KVT::Goals::KVTStarterGoalLibrary>();
        lib->allGoals_.push_back(CardGoal("Easy", 1, GoalDifficulty::Easy, 1));
        lib->allGoals_.push_back(CardGoal("Medium", 2, GoalDifficulty::Medium, 2));
        lib->allGoals_.push_back(CardGoal("Hard", 3, GoalDifficulty::Hard, 3));
        lib->random = &random;
        goals = std::make_unique<TestCardGameGoalsManager>(lib);
        goals->SetGoalGameLogic(&play);
        // Targets 1, 3, 5 then +5: one win makes A and B claimable (B's
        // next claim is its last: maxed at 1), C needs level 9.
        library->allAchievements = {WinAchievement("A", 1, 10), WinAchievement("B", 2, 1),
                                    WinAchievement("C", 3, 10, 9)};
        achievements = std::make_unique<TBXAchievementsManager>(library);
        // Loading from empty storage gives achievements without earlier progress or claims.
        KVT::Common::KVTDictionaryStorage empty;
        achievements->LoadMyData(empty);
        // Both tutorials are marked as seen before the first update, so that none opens over the
        // screen under test.
        goals->hasEverShownGoalsTutorial = true;
        goals->hasEverShownGoalsAchievementsTutorial = true;
        goals->DoFirstUpdate();
        // This hook is set on the goals manager's services because no screen exists yet; Build
        // sets the others on the screen itself.
        auto& s = goals->goalsScreenServices;
        s.showAchievementsTutorialPopup = [this](std::function<void()> done) {
            journal.push_back("achievements tutorial");
            if (done) done();
        };
    }
    // The time source is static, so a pinned one left in place would carry over into the tests
    // that follow.
    ~ScreenFixture() { KVT::Common::KVTDateTime::SetUtcSourceForTests(nullptr); }

    // Each round deals before it reports to the manager, and ends by marking the game as no longer
    // in progress, so that the next round starts from a finished one.
    void WinGames(int n) {
        for (int i = 0; i < n; ++i) {
            play.Deal(DealType::Random, "G" + std::to_string(wins++));
            goals->GameDealt();
            goals->GameWon();
            play.inProgress = false;
        }
    }
    // Builds the screen from the card-game directory's template; the XP bar
    // hooks note what they were asked.
    void Build() {
        screen = KVT::UI::InstantiateMultiLayoutUI<TBXGoalsScreenController>(
            *shell, world, "shell/screens/TBXGoals");
        // A failed assertion only returns from Build, not from the test calling it. That is why
        // Open checks screen again and the tests assert on it themselves.
        ASSERT_NE(screen, nullptr);
        auto& s = screen->services;
        s.viewStack = shell.get();
        // The bar's hooks call back at once, so a claim waits only for its own row animations and
        // the journal keeps the order of the requests.
        s.showProgressionUI = [this](std::function<void()> shown) {
            journal.push_back("bar shown");
            shown();
        };
        s.startProgressionAnimation = [this](const std::vector<Engine::Object*>& origins,
                                             std::uint32_t xp, std::function<void()> landed) {
            journal.push_back("xp " + std::to_string(xp));
            xpOrigins.push_back(origins);
            landed();
        };
        s.hideProgressionUI = [this](std::function<void()> hidden) {
            journal.push_back("bar hidden");
            if (hidden) hidden();
        };
        // Unlike the other hooks this one does not finish at once: it hands out a step and keeps
        // it in levelUpStep, so a test can hold the flow there and end it with SkipSequence.
        s.createLevelUpSequence = [this](std::uint32_t from, std::uint32_t to) {
            journal.push_back("level " + std::to_string(from) + " to " + std::to_string(to));
            auto step = std::make_shared<KVT::Common::KVTTimedSequence>(
                KVT::Common::KVTWinningSequenceKind::LevelUp, 1000.0f);
            levelUpStep = step;
            return step;
        };
        s.playAudioHook = [this](std::string_view hook) { sounds.emplace_back(hook); };
    }
    void Open() {
        Build();
        if (screen) shell->ShowView(screen);
    }
    // Counts 0.05 s for each Step and rounds up: Run(0.68f) takes 14 steps, 0.7 s.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) Step();
    }
    // Dereferences without a check, so it may be called only after a Build that succeeded.
    TBXGoalsScreenElements& Shown() const { return *screen->currentlyDisplayedScreenElement(); }
    bool Logged(const std::string& event) const {
        return std::any_of(analytics.events.begin(), analytics.events.end(),
                           [&event](const auto& e) { return e.name == event; });
    }
    bool Has(const std::string& line) const {
        return std::find(journal.begin(), journal.end(), line) != journal.end();
    }

    // A camera over the UI canvas and a frame of the screen's size.
    Engine::Texture Render(int width, int height, const char* name) {
        Engine::RegisterRenderTypes(world);
        // The camera is made at the first Render and kept in the world; later calls change only
        // its size.
        if (!camera) {
            Engine::Object& cam = world.CreateObject("UiCamera");
            cam.GetTransform().SetLocalPosition({0, 0, -100});
            camera = &cam.Add<Engine::Camera>();
            camera->SetOrthographic(true);
            camera->SetBackgroundColor({0, 0.4f, 0, 1});
            shell->uiRootCanvas.first->SetWorldCamera(camera);
        }
        // Half the frame's height, 960 for 1920, so that one canvas unit covers one pixel and
        // tests can name points in pixels.
        camera->SetOrthographicSize(static_cast<float>(height) / 2.0f);
        Engine::Texture frame(width, height);
        // Brings the canvases up to date first; otherwise changes made since the last step could
        // be absent from the frame.
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::SoftwareRenderDevice out(frame);
        Engine::SceneRenderer().Render(world, out);
        // The picture is written only when the variable names a directory; the returned frame is
        // the same either way.
        if (const char* dir = std::getenv("RUMMY_GOALS_RENDER_DIR"))
            frame.SavePng(std::filesystem::path(dir) / name);
        return frame;
    }

    Engine::Camera* camera = nullptr;
    std::shared_ptr<KVT::Common::KVTTimedSequence> levelUpStep;
    std::vector<std::string> sounds;
};

}  // namespace ScreensTest
