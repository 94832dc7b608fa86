#pragma once
// The special opponent's screens on a test screen: the leagues (a ladder of
// two base tiers and one more) with Ada, the March 2026 opponent, their UI
// manager on the game's screen tables (or empty ones), a default font, and
// the shot of the screen as it stands.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "competition/leagues/screens/TBXLeaguesScreensTypes.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/leagues/specialopponent/tests/SpecialOpponentFixture.h"
#include "competition/leagues/tests/FakeTournamentWinners.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiServices.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/shell/directory/TBXLeaguesLazyLoadingDefinitions.h"

#include <nlohmann/json.hpp>

namespace SpecialOpponentTest {

inline nlohmann::json ReadAsset(const std::string& path) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// One entry of the game's screen directory.
template <typename Table>
Table GameTable(const char* entry) {
    Table table;
    const auto doc = ReadAsset("shell/directories/rummy.json");
    EXPECT_TRUE(table.Load(doc["subDefinitions"][entry], "rummy.json"));
    return table;
}

// The leagues with a UI manager of the test's making.
class ScreensSpecialLeagues : public SpecialLeagues {
public:
    std::function<std::unique_ptr<TBX::Leagues::TBXILeaguesUIManager>()> makeUI;
    std::unique_ptr<TBX::Leagues::TBXILeaguesUIManager> MakeUIManager() override {
        return makeUI();
    }
};

struct SpecialOpponentScreensFixture : SpecialOpponentFixture {
    // The screen tables: the game's, or empty ones.
    enum class Tables { Game, Empty };

    ControlsTest::ControlsFixture screen;
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> uiServices;
    TBX::UI::TBXLeaguesLazyLoadingDefinitions table;
    TBX::UI::TBXSpecialOpponentLazyLoadingDefinitions specialTable;
    LeaguesTest::FakeTournamentWinners tournamentWinners;
    // The UI manager the leagues made.
    TBX::Leagues::TBXLeaguesUIManager* screens = nullptr;
    std::shared_ptr<TBXSpecialOpponentDefinition> ada;
    Engine::SceneRenderer renderer;

    SpecialOpponentScreensFixture(int width, int height, Tables tables = Tables::Game)
        : screen(width, height), gameTables_(tables == Tables::Game) {
        if (gameTables_) {
            table = GameTable<TBX::UI::TBXLeaguesLazyLoadingDefinitions>("leaguesDefinitions");
            specialTable = GameTable<TBX::UI::TBXSpecialOpponentLazyLoadingDefinitions>(
                "specialOpponentDefinitions");
        }
        Engine::RegisterRenderTypes(screen.world);
        TBX::Leagues::RegisterLeaguesScreensTypes(screen.world);
        fonts.AddDefaultFont();
        uiServices = Engine::UI::UiServices::Find(screen.world);
        if (!uiServices) uiServices = Engine::UI::UiServices::Install(screen.world);
        uiServices->fonts = &fonts;
        ada = Opponent(100001, 3, 2026, "Ada");
    }

    // Makes and loads the leagues (Ada configured unless `withOpponent` is
    // false) with the UI manager of `makeUI`, by default the leagues' own.
    void CreateLeagues(
        bool withOpponent = true,
        std::function<std::unique_ptr<TBX::Leagues::TBXLeaguesUIManager>()> makeUI = {}) {
        if (withOpponent) config->specialOpponentConfigurations = {ada};
        auto made = std::make_unique<ScreensSpecialLeagues>();
        made->makeUI = [this, makeUI = std::move(makeUI)] {
            auto ui = makeUI ? makeUI()
                             : std::make_unique<TBX::Leagues::TBXLeaguesUIManager>(
                                   *screen.ui, screen.world, &table, tournamentWinners);
            if (gameTables_) ui->specialOpponentTable = &specialTable;
            screens = ui.get();
            return std::unique_ptr<TBX::Leagues::TBXILeaguesUIManager>(std::move(ui));
        };
        leagues = std::move(made);
        leagues->config = config;
        leagues->leaguesConfiguration = LeaguesTest::Ladder("AAB");
        leagues->Create();
        KVT::Common::KVTDictionaryStorage empty;
        leagues->LoadMyData(empty);
        leagues->LoadFirebaseRemoteCallback(true);
    }

    // The last made component of the type.
    template <typename T>
    T* Top() {
        std::vector<T*> all;
        screen.world.CollectComponents(all);
        return all.empty() ? nullptr : all.back();
    }

    // Saves the screen as "<name>.png" into the folder LEAGUES_SCREENS_SHOTS names, if any.
    void Render(const std::string& name) {
        Engine::UI::Canvas::ForceUpdateCanvases(screen.world);
        Engine::Texture frame(screen.world.GetScreen().Width(), screen.world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(frame);
        renderer.Render(screen.world, out);
        if (const char* dir = std::getenv("LEAGUES_SCREENS_SHOTS"))
            frame.SavePng(std::filesystem::path(dir) / (name + ".png"));
    }

private:
    bool gameTables_;
};

}  // namespace SpecialOpponentTest
