/*
 * Drives the leagues screens frame by frame and draws them in software into a texture.
 * ScreensFixture builds a ScreensLeaguesManager with a factory; when the manager asks for its UI
 * manager, the factory makes one and leaves a raw pointer in screens, which the helpers and test
 * cases use. The manager's overrides count calls or hold a continuation back, so a test can read
 * what the screens asked of it. Order matters in the constructor: types and the font come first,
 * then the configuration is filled, and after that the manager runs Create and loads its data.
 */
#pragma once
// The leagues screens on the real templates under assets/: a UI world (the
// controls' fixture) at a phone size, a leagues manager over a small ladder
// whose screens manager is the leagues UI manager with the game's screen
// table, and helpers that run frames and render the screen to a PNG.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/screens/TBXILeaguesRulesetViews.h"
#include "competition/leagues/screens/TBXLeaguesHubController.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/TBXLeaguesScreensTypes.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/leagues/tests/FakeTournamentWinners.h"
#include "competition/leagues/tests/LeaguesTestSupport.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/shell/directory/TBXLeaguesLazyLoadingDefinitions.h"

#include <nlohmann/json.hpp>

namespace LeaguesScreensTest {

// The game's leagues screen table (assets/shell/directories/rummy.json).
inline TBX::UI::TBXLeaguesLazyLoadingDefinitions GameTable() {
    TBX::UI::TBXLeaguesLazyLoadingDefinitions table;
    std::string text;
    Engine::Resources resources(std::string(RUMMY_SOURCE_DIR) + "/assets");
    // EXPECT, not ASSERT: gtest's fatal assertions need a function that returns void, and this one
    // returns the table.
    EXPECT_TRUE(resources.ReadBytes("shell/directories/rummy.json", text));
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    EXPECT_TRUE(table.Load(doc["subDefinitions"]["leaguesDefinitions"], "rummy.json"));
    return table;
}

// Stands in for the game's manager: game starts, menus and avatar refreshes are counted instead of
// carried out, while the two animation callbacks still reach the base class unless a test holds
// them.
class ScreensLeaguesManager : public TBX::Leagues::TBXLeaguesManager {
public:
    using Factory = std::function<std::unique_ptr<TBX::Leagues::TBXILeaguesUIManager>()>;
    explicit ScreensLeaguesManager(Factory f, bool withSeasons = false)
        : factory_(std::move(f)), withSeasons_(withSeasons) {}
    std::unique_ptr<TBX::Leagues::TBXLeaguesSeasonsManager> MakeSeasons() override {
        // Without seasons the manager gets a null seasons manager, so code that dereferences it
        // needs a fixture built with withSeasons true.
        return withSeasons_ ? std::make_unique<TBX::Leagues::TBXLeaguesSeasonsManager>(*this)
                            : nullptr;
    }
    int GetAppUserIndex() const override { return 0; }
    std::unique_ptr<TBX::Leagues::TBXILeaguesUIManager> MakeUIManager() override {
        return factory_();
    }
    bool OnLeaguesHubWaitingForPlayersAnimationFinished(
        std::function<void()> continuation,
        const std::vector<LeaguesAnimationConditions>& conditions) override {
        // The conditions are recorded before the hold is checked, so held and forwarded steps both
        // show up in the list, in call order.
        queuedStepConditions.push_back(conditions);
        if (holdQueuedSteps) {
            // A held step reports true but does not run; the test must call heldContinuation
            // itself. There is one slot, so a second held step replaces the first.
            heldContinuation = std::move(continuation);
            return true;
        }
        return TBXLeaguesManager::OnLeaguesHubWaitingForPlayersAnimationFinished(
            std::move(continuation), conditions);
    }
    bool OnLeaguesHubPointsAnimationFinished() override {
        ++animationsFinished;
        return TBXLeaguesManager::OnLeaguesHubPointsAnimationFinished();
    }
    void StartGame() override { ++gamesStarted; }
    void ResumeGame() override { ++gamesResumed; }
    bool ShouldShowMenuButtonOnLeaguesHubUI() const override { return showMenuButton; }
    void ShowPlayMenu() override { ++playMenusShown; }
    void RefreshAllAvatars() override { ++avatarRefreshes; }
    // A champions tier with a weekly promotion zone of `promotionZonePlaces`
    // places (below 0: no such tier).
    bool IsInChampionsTierWithPromotionZone() const override { return promotionZonePlaces >= 0; }
    // With the default -1 the tier check above is false. A value of 0 still counts as a champions
    // tier, one whose promotion zone has no places.
    std::int32_t GetCurrentChampionTierNumPromotingParticipants() const override {
        return promotionZonePlaces;
    }

    std::vector<std::vector<LeaguesAnimationConditions>> queuedStepConditions;
    bool holdQueuedSteps = false;
    std::function<void()> heldContinuation;
    int animationsFinished = 0;
    int gamesStarted = 0;
    int gamesResumed = 0;
    bool showMenuButton = false;
    int playMenusShown = 0;
    int avatarRefreshes = 0;
    std::int32_t promotionZonePlaces = -1;

private:
    Factory factory_;
    bool withSeasons_;
};

// A ruleset editor for a next-game panel (no template of this game holds
// one): counts its refreshes, which its closing makes.
struct FakeRulesetEditor : Engine::Component, TBX::Leagues::TBXILeaguesRulesetEditMenu {
    void SetActive(bool) override {}
    void Init() override {}
    void AddOnCloseAction(std::function<void()>) override {}
    void Populate() override {}
    void JumpToSelectedRuleset() override {}
    void RefreshCells() override { ++refreshes; }
    void OnViewWasShown() override {}
    std::int32_t GetCardIndex() const override { return 0; }
    void SetCardIndex(std::int32_t) override {}
    void ResyncCarousel() override {}
    // Puts an editor, open or closed, into the panel.
    static FakeRulesetEditor& Into(TBX::Leagues::TBXLeaguesHubNextGameView& panel, bool open) {
        auto& editor = panel.GetObject().Add<FakeRulesetEditor>();
        // Sets the panel's fields directly, as if its editor had already been created and
        // initialized, so the panel works with this fake. The editor is a component of the panel's
        // own object, and the returned reference is valid as long as that component.
        panel.rulesetEditView = Engine::Handle<Engine::Component>(&editor);
        panel.rulesetEditViewInitialized = true;
        panel.rulesetEditViewActive = open;
        return editor;
    }
    int refreshes = 0;
};

// Member order matters: the UI manager is given table and tournamentWinners, and members are
// destroyed in reverse order, so leagues goes before both of them.
struct ScreensFixture : ControlsTest::ControlsFixture {
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> uiServices;
    TBX::UI::TBXLeaguesLazyLoadingDefinitions table = GameTable();
    LeaguesTest::FakeTournamentWinners tournamentWinners;
    std::unique_ptr<ScreensLeaguesManager> leagues;
    // Not owned. It is null until the factory in the constructor has run, and then points to the
    // UI manager handed over to leagues.
    TBX::Leagues::TBXLeaguesUIManager* screens = nullptr;
    Engine::SceneRenderer renderer;

    explicit ScreensFixture(int width = 720, int height = 1280, const char* gems = "AAABBBCCC",
                            bool withSeasons = false)
        : ControlsFixture(width, height) {
        Engine::RegisterRenderTypes(world);
        TBX::Leagues::RegisterLeaguesScreensTypes(world);
        // The labels draw with the built-in font, so the shots show their texts.
        fonts.AddDefaultFont();
        uiServices = Engine::UI::UiServices::Find(world);
        // Services already present in the world are reused; a new set is installed only when none
        // is found.
        if (!uiServices) uiServices = Engine::UI::UiServices::Install(world);
        uiServices->fonts = &fonts;
        ui->DoUpdate({0, 0});
        // The lambda captures this, so the fixture must stay at its address while the manager can
        // still call the factory.
        leagues = std::make_unique<ScreensLeaguesManager>(
            [this] {
                auto made = std::make_unique<TBX::Leagues::TBXLeaguesUIManager>(*ui, world, &table,
                                                                                tournamentWinners);
                screens = made.get();
                return made;
            },
            withSeasons);
        leagues->leaguesConfiguration = LeaguesTest::Ladder(gems);
        for (const auto& tier : leagues->leaguesConfiguration._baseTierDefinitions)
            tier->pointsBadgeSprite = "leagues_points_gold";
        leagues->leaguesConfiguration.nextGameReadyStatusText = "Your next game is ready";
        leagues->leaguesConfiguration.nextGameWaitingStatusText = "Waiting for players...";
        leagues->leaguesConfiguration.nextGameResumeStatusText = "Your game is waiting";
        leagues->leaguesConfiguration.nextGameResumeButtonText = "Resume";
        leagues->Create();
        // A fixed seed keeps the random choices the same from run to run, and the empty dictionary
        // below starts the user without saved leagues data.
        leagues->SetRandomSeed(5);
        KVT::Common::KVTDictionaryStorage empty;
        leagues->LoadMyData(empty);
        leagues->autoShowLeaguesInfoPopup = false;
        // Dereferences screens, so the factory must have run by now, during the manager's calls
        // above.
        screens->InitUI();
    }
    TBX::Leagues::TBXLeaguesHubController* Hub() const {
        return screens->leaguesHubController.Get();
    }
    // Needs an open hub: unlike RunUntil, it does not check Hub() for null.
    TBX::Leagues::TBXLeaguesHubElements& Shown() const { return *Hub()->currentlyDisplayedElement; }
    // Frames of `dt` until `done` holds or `seconds` have passed.
    template <typename Pred>
    bool RunUntil(Pred done, float seconds = 30.0f, float dt = 0.05f) {
        // The condition is tested before each frame and once more after the last, so a state
        // reached in the final frame still counts. The defaults give about 600 frames (30 / 0.05);
        // dt must be above zero for the time to run out.
        for (float t = 0; t < seconds; t += dt) {
            if (done()) return true;
            Step(dt);
            // The hub is looked up anew after each frame, because a frame may close it.
            if (auto* hub = Hub()) hub->DoUpdate({dt, dt});
        }
        return done();
    }
    void Run(float seconds, float dt = 0.05f) {
        // The condition never holds, so the full time passes: Run(0.5f) makes about 10 frames.
        RunUntil([] { return false; }, seconds, dt);
    }
    // Renders the screen; writes a PNG to LEAGUES_SCREENS_SHOTS when set.
    Engine::Texture Render(const std::string& name) {
        // Brings the canvases up to date first, so changes made since the last frame are in the
        // picture.
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::Texture frame(world.GetScreen().Width(), world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(frame);
        renderer.Render(world, out);
        // With the variable unset no file is written, but the screen is still drawn, so the
        // rendering code runs in each test that calls this.
        if (const char* dir = std::getenv("LEAGUES_SCREENS_SHOTS"))
            frame.SavePng(std::filesystem::path(dir) / (name + ".png"));
        return frame;
    }
    // A finished leagues game with the user placed `placement` (1-based).
    void FinishGame(int placement) {
        std::vector<std::int32_t> totals(4);
        for (int seat = 0; seat < 4; ++seat)
            totals[static_cast<std::size_t>(seat)] = 100 - 10 * seat;
        // The totals start as 100, 90, 80, 70 and the user sits at seat 0. Placement 3 swaps seats
        // 0 and 2, giving 80, 90, 100, 70, which puts the user third. Placement 1 swaps the seat
        // with itself; the value must be 1 to 4.
        std::swap(totals[0], totals[static_cast<std::size_t>(placement - 1)]);
        leagues->SetPendingLeaguesGameResults(true);
        leagues->ProcessPendingLeaguesResultsIfNeeded(totals);
    }
};

}  // namespace LeaguesScreensTest
