/*
 * The fixture builds a world, fills the static service instances, makes the manager with its
 * factory and services, and optionally runs its first update. The services are lambdas over one
 * GameState, so a test changes a field there to steer the manager and reads the counters and
 * events to see what it asked for. Step moves tweens, timers, manager and world on together, and
 * Settle repeats it until no view is animating. The static instances allow one live fixture at a
 * time, and the destructor clears them after the manager is gone.
 */
#pragma once
// A headless UI world on the real templates under assets/ with the Rummy UI
// manager over the shipped screen directory, the fake widgets, and services
// that note what the manager asked of the game.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/data/KVTDealBase.h"
#include "meta/customize/KVTCustomizePickerController.h"
#include "meta/customize/KVTCustomizePreviewController.h"
#include "meta/customize/KVTMetaCustomizeTypes.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/shell/cardgame/TBXShellScreensTypes.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/tests/ShellFakes.h"

namespace ShellTest {

using Rummy::UI::RummyUIManager;

// A deal of a given type for the toolbar and header decisions.
class FakeDeal : public KVT::Common::KVTDealBase {
public:
    // Only the type matters here; the deck is null and the solution empty, so nothing under test
    // may depend on cards.
    explicit FakeDeal(Type t) : KVTDealBase(t, {}) {}
    std::string GetAnalyticsNameForLayout() const override { return "test"; }
    const KVT::Card::KVTIDeck* GetDeck() const override { return nullptr; }
    std::vector<KVT::Common::KVTMoveData> GetSolutionMoves() const override { return {}; }
    std::int32_t GetNumSolutionMoves() const override { return 0; }
};

// Returns a menu built beforehand, so whoever uses the flow must set it first; the fixture does
// so.
class FakePlayMenuFlow : public KVTIPlayMenuFlow {
public:
    FakePlayMenu* menu = nullptr;
    bool immediate = false;
    // Each call in order, with whether the menu was on screen at the time.
    std::vector<std::string> steps;
    KVTIPlayMenuController* BuildPlayMenuController() override { return menu; }
    void ConfigurePlayMenuBeforeShowing() override { steps.push_back(Step("configure")); }
    void UpdatePlayMenuBadgesAfterShowing() override { steps.push_back(Step("badges")); }
    // Reads the menu's state at the moment of the call, so "configure:hidden" followed by
    // "badges:shown" proves that the one came before showing and the other after. Without a menu
    // the state is hidden.
    std::string Step(const char* name) const {
        const bool shown = menu && menu->GetObject().IsActiveInHierarchy();
        return std::string(name) + (shown ? ":shown" : ":hidden");
    }
    bool ShouldDismissPlayMenuImmediately() const override { return immediate; }
};

// Errors logged while it lives.
struct ErrorLog {
    std::vector<std::string> lines;
    KVT::Common::KVTLogger::ListenerId id;
    ErrorLog() {
        // The listener writes into this very object and the destructor removes it by id, so keep
        // the log in place and do not copy it: a copy's end would unregister the original.
        id = KVT::Common::KVTLogger::AddErrorListener(
            [this](const std::string& l) { lines.push_back(l); });
    }
    ~ErrorLog() { KVT::Common::KVTLogger::RemoveErrorListener(id); }
    int Count(const std::string& part) const {
        int n = 0;
        // Counts lines, not occurrences: a line holding the text twice adds 1.
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
};

// The defaults describe a quiet running game in which the human is to move and input is awaited.
// There is no deal until a test supplies one.
struct GameState {
    std::unique_ptr<FakeDeal> deal;
    bool dealing = false, replay = false, winning = false, declined = false;
    bool dealAnimating = false, humanToMove = true, waitsForInput = true;
    bool warningsEnabled = true, goalsEnabled = false;
    int round = 0, pauses = 0, blockingDismissed = 0, resorts = 0, hints = 0, stops = 0;
    std::vector<std::string> events;
    // Every event as sent: its services, name and parameters.
    struct LoggedEvent {
        KVTUIManagerServices::Routing routing;
        std::string name;
        KVTUIManagerServices::Params params;
    };
    std::vector<LoggedEvent> logged;
};

// The UI manager as the canvas service of the foundations.
struct ShellCanvas : KVT::Common::KVTIUICanvas {
    // Every query passes straight through, so the manager has to be set before anything asks the
    // canvas.
    KVTUIManagerBaseCore* manager = nullptr;
    Engine::Vector2 GetCanvasSize() const override { return manager->GetCanvasSize(); }
    Engine::Vector2 GetCanvasScaleFactor() const override {
        return manager->GetCanvasScaleFactor();
    }
    const Engine::UI::Canvas* rootCanvas() const override { return manager->GetUIRootCanvas(); }
};

struct ShellFixture : UiFrameworkTest::TweenFixture {
    ShellCanvas managerCanvas;
    KVT::Timer::KVTTimerManager timers;
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVTUIControlsHost host;
    Engine::World world{ControlsTest::AssetSettings()};
    Engine::Object* canvasObject = nullptr;
    GameState game;
    FakeFactory factory;
    FakePlayMenuFlow flow;
    // Declared last, after the game state, factory and flow it refers to, so it would also be
    // destroyed before them.
    std::unique_ptr<RummyUIManager> shell;

    // The lambdas hold the state by reference: a field changed after the manager was built is seen
    // at its next question. The state must therefore outlive the services.
    static KVTUIManagerServices Services(GameState& g) {
        KVTUIManagerServices s;
        s.pauseGameplayTimer = [&g] { ++g.pauses; };
        s.onBlockingViewDismissed = [&g] { ++g.blockingDismissed; };
        s.currentDeal = [&g]() -> const KVT::Common::KVTDealBase* { return g.deal.get(); };
        s.isDealing = [&g] { return g.dealing; };
        s.isReplayRunning = [&g] { return g.replay; };
        // Clears the replay flag too, so the manager sees no running replay straight after
        // stopping it.
        s.stopReplay = [&g] {
            ++g.stops;
            g.replay = false;
        };
        s.isWinningSequenceRunning = [&g] { return g.winning; };
        s.declinedAutoComplete = [&g] { return g.declined; };
        s.isGoalsEnabled = [&g] { return g.goalsEnabled; };
        // Stores each event twice, by name for simple checks and in full for those on routing and
        // parameters.
        s.logEvent = [&g](KVTUIManagerServices::Routing r, std::string_view e,
                          const KVTUIManagerServices::Params& p) {
            g.events.emplace_back(e);
            g.logged.push_back({r, std::string(e), p});
        };
        return s;
    }
    static Rummy::UI::RummyUIManagerServices RummyServices(GameState& g) {
        Rummy::UI::RummyUIManagerServices r;
        r.isDealAnimating = [&g] { return g.dealAnimating; };
        r.currentRoundNumber = [&g] { return g.round; };
        r.isHumanToMove = [&g] { return g.humanToMove; };
        r.modelWaitsForInput = [&g] { return g.waitsForInput; };
        r.resortHumanHand = [&g] { ++g.resorts; };
        r.performHints = [&g] { ++g.hints; };
        r.warningMessagesEnabled = [&g] { return g.warningsEnabled; };
        return r;
    }

    // A tablet is the desktop stand-in reporting Android and a DPI that
    // makes the screen large.
    // extraDirectory: a directory document read over the shipped ones (test templates).
    explicit ShellFixture(int width = 1080, int height = 1920, bool firstUpdate = true,
                          bool androidTablet = false, std::string_view extraDirectory = {}) {
        // The screen is set up before the manager exists, so its first decisions already see the
        // final size and platform.
        world.GetScreen().SetSize(width, height);
        if (androidTablet) {
            world.GetScreen().SetPlatform(
                std::string(KVT::Common::KVTEngineSystemInfo::PLATFORM_ANDROID));
            // At 160 DPI the default 1080 by 1920 pixels measure 6.75 by 12 inches, about 13.8
            // across the diagonal.
            world.GetScreen().SetDpi(160.0f);
        }
        Engine::UI::RegisterUiTypes(world);
        Engine::RegisterRenderTypes(world);  // the lists' arrow pictures
        RegisterUiFrameworkTypes(world);
        RegisterUiControlsTypes(world);
        TBX::UI::RegisterCardGameShellScreensTypes(world);
        RegisterMetaCustomizeTypes(world);
        KVT::Common::KVTEngineContext::SetWorld(&world);
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        // The check is static and outlives a fixture, so an answer from an earlier test with
        // another screen must not carry over.
        KVTUIManagerBaseCore::ResetTabletCheck();
        Engine::Object& root = world.CreateObject("Canvas");
        root.Add<Engine::UI::RectTransform>();
        root.Add<Engine::UI::Canvas>();
        root.Add<Engine::UI::CanvasScaler>().SetScaleMode(
            Engine::UI::CanvasScaleMode::ScaleWithScreenSize);
        canvasObject = &root;
        // The factory needs its world before the manager can ask it for widgets.
        factory.world = &world;
        Rummy::UI::RummyLazyLoadingDefinitions directory;
        directory.LoadFromResources(world.GetResources());
        // Read after the shipped directory. Malformed JSON throws and fails the test during
        // construction.
        if (!extraDirectory.empty())
            directory.LoadDocument(nlohmann::json::parse(extraDirectory), "test directory");
        shell = std::make_unique<RummyUIManager>(world, std::move(directory), Services(game),
                                                 RummyServices(game), &factory);
        shell->uiRoot = canvasObject->Find<Engine::UI::RectTransform>();
        shell->uiRootCanvas.first = canvasObject->Find<Engine::UI::Canvas>();
        shell->uiRootCanvas.second = canvasObject->Find<Engine::UI::CanvasScaler>();
        shell->eventSystem = world.CreateObject("ShellEvents").Add<Engine::UI::EventSystem>();
        host.uiManager = shell.get();
        // Returns the key itself, so text looked up through the host shows as its key and does not
        // depend on a language.
        host.lookUpText = [](std::string_view key) { return std::string(key); };
        managerCanvas.manager = shell.get();
        KVT::Common::KVTIUICanvas::SetInstance(&managerCanvas);
        flow.menu = &world.CreateObject("PlayMenu", *canvasObject).Add<FakePlayMenu>();
        shell->playMenuFlow = &flow;
        // Passing false leaves the first update to the test, which can then change services or
        // state before the manager acts on them.
        if (firstUpdate) FirstUpdate();
    }
    ~ShellFixture() {
        // The manager goes first, while the canvas, analytics and world it may still use are
        // registered. The instances are then cleared, because the objects they point to die with
        // the fixture's members.
        shell.reset();
        KVT::Common::KVTIUICanvas::SetInstance(nullptr);
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
        KVT::Common::KVTEngineContext::SetWorld(nullptr);
    }

    void FirstUpdate() {
        shell->DoFirstUpdate();
        // A zero-length update lets the manager react to its first update without any time
        // passing.
        shell->DoUpdate({0, 0});
    }
    void Step(float dt = 0.05f) {
        // The order is fixed: base frame, timers, manager, then the world's own frame, all with
        // the same time. What a timer triggers is thus seen by the manager in the same step.
        Frame(dt);
        timers.DoUpdate({dt, dt});
        shell->DoUpdate({dt, dt});
        world.RunFrame(dt);
    }
    void Settle() {
        // At most 40 steps of 0.05 s, so 2 s in all, and none if nothing is animating. Reaching
        // the limit raises no error, and slides queued in the fake widgets are not finished here.
        for (int i = 0; i < 40 && shell->IsViewAnimating(); ++i) Step();
    }
    // Valid only once the manager has created the widget through the factory; before that the
    // pointer is null.
    FakeToolbar& toolbar() { return *factory.toolbar; }
    FakeHeader& header() { return *factory.header; }
};

}  // namespace ShellTest
