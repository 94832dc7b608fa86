#pragma once
// The play screen in a world of its own (no test framework, so benchmarks
// share it): the game camera, the tween manager,
// the Rummy table with its deck and shipped layout data, and a controller
// dealing a seeded game onto it. A frame driver component runs the timers,
// the controller, the tweens and the table once a frame, so the headless
// host can drive the same world.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiServices.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/KVTDeck.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/tests/RecordingCardLoader.h"
#include "game/controller/tests/ControllerTableStandIn.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/table/RummyDeck.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHUDBuilder.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyInputManager.h"
#include "game/table/RummyLeaguesVersusAnimationController.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace TableTest {

using Rummy::Table::RummyPlayfield;

inline std::string AssetsFolder() {
    return (RUMMY_CONTROLLER_SOURCE_DIR / "assets" / "table").string();
}

// The game manager's part the touch input asks for: the camera, the stacks
// and the controller.
class TableGameManager : public KVT::Common::KVTIGameManagerBase {
public:
    Engine::Camera* gameCamera() const override { return camera; }
    std::span<const Engine::Handle<KVT::Common::KVTCardStack>> GetAllStacksArray() const override {
        return table ? table->allStacks()
                     : std::span<const Engine::Handle<KVT::Common::KVTCardStack>>();
    }
    float cardDragTweeningDuration() const override { return 0.1f; }
    KVT::UI::KVTTweenerBase::TweenEasing cardDragTweeningMethod() const override {
        return KVT::UI::KVTTweenerBase::TweenEasing::Linear;
    }
    void HandleSupportGameCameras() override {}
    KVT::Common::KVTIGameLogicBase* gameLogicBase() const override { return logic; }
    Engine::Camera* camera = nullptr;
    RummyPlayfield* table = nullptr;
    KVT::Common::KVTIGameLogicBase* logic = nullptr;
};

// Runs one frame of the play screen.
class FrameDriver : public Engine::Component {
public:
    KVT::Timer::KVTTimerManager* timers = nullptr;
    Rummy::Table::RummyInputManager* input = nullptr;
    Rummy::Controller::RummyGameLogic* logic = nullptr;
    RummyPlayfield* table = nullptr;
    Rummy::Table::RummyHUDManager* hud = nullptr;

protected:
    void OnFrame() override {
        const float dt = GetWorld().Clock().RealStepF();
        Step(KVT::Common::KVTTimeVals(std::min(dt, 0.2f), dt));
    }

public:
    void Step(KVT::Common::KVTTimeVals vals) {
        if (timers) timers->DoUpdate(vals);
        if (auto* tweens = KVT::UI::KVTTweenManager::instance()) tweens->DoUpdate(vals);
        if (input) input->DoUpdate(vals);
        if (logic) logic->DoUpdate(vals);
        if (table) table->DoUpdate(vals);
        if (hud) hud->DoUpdate();
    }
};

// The world of the play screen, for tests and benchmarks.
struct PlayScreenWorld {
    PlayScreenWorld() = default;
    PlayScreenWorld(const PlayScreenWorld&) = delete;
    PlayScreenWorld& operator=(const PlayScreenWorld&) = delete;
    ~PlayScreenWorld() { Reset(); }
    void Reset() {
        // Card moves still in flight would call back into the controller.
        if (table && world) table->CancelAllCardAnimations(false);
        manager.logic = nullptr;
        logic.reset();
        world.reset();
        KVT::Common::KVTEngineContext::SetWorld(nullptr);
    }
    // A new world of that screen size, with the table (and its HUD when
    // asked) and no game.
    // The settings of the next world Build makes (its resources folder: the
    // shipped assets, where the HUD's control templates are).
    Engine::WorldSettings worldSettings = [] {
        Engine::WorldSettings s;
        s.resourceRoot = RUMMY_CONTROLLER_SOURCE_DIR / "assets";
        return s;
    }();
    void Build(int width, int height, bool tablet, bool withHud = false) {
        Reset();
        world = std::make_unique<Engine::World>(worldSettings);
        Engine::RegisterRenderTypes(*world);
        world->GetScreen().SetSize(width, height);
        world->GetScreen().SetDpi(160.0f);
        KVT::Common::KVTEngineContext::SetWorld(world.get());
        Engine::Object& camObject = world->CreateObject("GameCamera");
        camObject.GetTransform().SetLocalPosition({0, 0, -10});
        camera = &camObject.Add<Engine::Camera>();
        camera->SetBackgroundColor(Engine::Color(0.1f, 0.5f, 0.2f, 1));
        Engine::Object& tableObject = world->CreateObject("Table");
        table = &tableObject.Add<RummyPlayfield>();
        Engine::Object& gameplay = world->CreateObject("Gameplay", tableObject);
        Engine::Object& tableaus = world->CreateObject("Tableaus", gameplay);
        table->SetFolders(&gameplay, &tableaus);
        table->SetGameCamera(camera);
        auto& deck = world->CreateObject("Deck", gameplay).Add<Rummy::Table::RummyDeck>();
        deck.prefabCardDetail = Rummy::Table::RummyCardTagArt::MakeTemplate();
        deck.Init(&loader);
        table->SetDeck(&deck);
        std::string error;
        auto parameters =
            Rummy::Table::RummyPlayfieldParameterSet::LoadFolder(AssetsFolder(), &error);
        if (!parameters) throw std::runtime_error(error);
        table->SetParameters(std::move(*parameters), tablet);
        auto intro = Rummy::Table::RummyLeaguesVsIntroTimingParameters::LoadFile(
            AssetsFolder() + "/versus_intro.json", &error);
        if (!intro) throw std::runtime_error(error);
        table->leaguesVersusAnimation().timing = *intro;
        table->DoFirstUpdate();
        Engine::Object& driverObject = world->CreateObject("Driver");
        driver = &driverObject.Add<FrameDriver>();
        driver->timers = &timers;
        driver->table = table;
        input = &driverObject.Add<Rummy::Table::RummyInputManager>();
        input->SetTable(table);
        input->DoFirstUpdate();
        driver->input = input;
        manager.camera = camera;
        manager.table = table;
        hud = nullptr;
        if (withHud) {
            services = Engine::UI::UiServices::Install(*world);
            if (!fonts.Find("DejaVuSans")) fonts.AddDefaultFont();
            services->fonts = &fonts;
            auto& canvas = Rummy::Table::RummyHUDBuilder::CreateOverlayCanvas(*world, camera);
            auto style =
                Rummy::Table::RummyHUDStyle::LoadFile(AssetsFolder() + "/hud.json", &error);
            if (!style) throw std::runtime_error(error);
            hud = &Rummy::Table::RummyHUDBuilder::Create(canvas, *table, *style);
            // The card action buttons from the templates the screen directory
            // names, as the UI manager hands them over at its first update.
            std::string directory;
            if (!world->GetResources().ReadBytes("shell/directories/rummy.json", directory))
                throw std::runtime_error("the screen directory cannot be read");
            const auto entries = nlohmann::json::parse(directory).at("entries");
            if (!hud->UseCardActionButtonTemplates(
                    entries.at("cardActionButtonPath").get<std::string>(),
                    entries.at("meldCardActionButtonPath").get<std::string>()))
                throw std::runtime_error("the card action button templates cannot be read");
            driver->hud = hud;
        }
    }
    // A seeded game dealt onto the table; bots move without delays.
    Rummy::Controller::RummyGameLogic& Deal(int players, int decks, std::int32_t seed) {
        gm.settings.numberOfPlayersSetting = players;
        gm.settings.numberOfDecksSetting = decks;
        gm.settings.winScorePointsSetting =
            Rummy::Model::RummyModelConsts::GetDefaultWinScoreForPlayers(players);
        logic = std::make_unique<Rummy::Controller::RummyGameLogic>(gm, table, hud);
        table->SetGameLogic(logic.get());
        std::int32_t next = seed;
        logic->SetSeedSource([next]() mutable { return next++; });
        logic->SetBotPoolShuffle([](auto&) {});
        logic->DoFirstUpdate();
        auto& t = logic->gameplayTimingParameters;
        t.botDrawDelay = t.botPlayDelay = t.botDrawRandom = t.botPlayRandom = 0.0f;
        results = std::make_unique<ControllerTest::FakeResults>(frames);
        logic->SetResultsPresenter(results.get());
        driver->logic = logic.get();
        manager.logic = logic.get();
        // The deck's cards with the framework's plain art, before the deal.
        if (table->deck()->myCards().empty())
            table->deck()->RebuildDeck(Rummy::Controller::RummyGameLogic::supportedSuitsArray());
        table->RebuildDeckVisuals(&cardFace, &cardBack, &cardShadow);
        logic->DealNewGame();
        return *logic;
    }
    void Frames(int n, float step = 0.05f) {
        for (int i = 0; i < n; ++i) {
            driver->Step(KVT::Common::KVTTimeVals(step, step));
            frames.Advance();
        }
    }
    // Frames until the round waits for the person's draw.
    bool UntilThePersonDraws(int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            const auto* round = logic->activeGameModel().currentRound();
            if (round && round->GetWaitingForInputPlayerIndex() == 0 &&
                round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDraw)) &&
                !table->drawStack()->GetTopCard()->IsMoving())
                return true;
            Frames(1);
        }
        return false;
    }
    Rummy::Table::RummyPlayfieldPositionerBase& positioner() { return *table->RummyPositioner(); }
    // Moves cards from the model's stock into `melds` melds of `size` cards
    // each (the layout reads only their counts and ranks), then reloads the
    // table and lays it out. False when the round or the load is missing.
    bool LayMelds(int melds, int size) {
        auto* round = logic ? logic->activeGameModel().currentRound() : nullptr;
        if (round == nullptr) return false;
        auto& stock = round->drawStack.allCards;
        for (int m = 0; m < melds; ++m) {
            Rummy::Model::RummyCardList cards;
            for (int k = 0; k < size && !stock.empty(); ++k) {
                cards.push_back(stock.back());
                stock.pop_back();
            }
            round->meldTable.melds[static_cast<std::size_t>(m)].allCards = cards;
        }
        return table->LoadCardsFromModel(*round) && table->UpdatePlayfield();
    }

    KVT::UI::KVTTweenManager tweens;
    KVT::Timer::KVTTimerManager timers;
    // The card framework's test art: fronts and backs in two plain colours.
    KVT::Common::RecordingCardLoader loader;
    KVT::Common::KVTCardFaceDefinition cardFace;
    KVT::Common::KVTCardBackDefinition cardBack;
    KVT::Common::KVTCardShadowDefinition cardShadow;
    ControllerTest::FakeGameManager gm;
    TableGameManager manager;
    Rummy::Table::RummyInputManager* input = nullptr;
    ControllerTest::NextFrameAnimations frames;
    std::unique_ptr<ControllerTest::FakeResults> results;
    std::shared_ptr<Engine::UI::UiServices> services;
    Engine::Text::FontLibrary fonts;
    std::unique_ptr<Engine::World> world;
    Engine::Camera* camera = nullptr;
    Rummy::Table::RummyHUDManager* hud = nullptr;
    RummyPlayfield* table = nullptr;
    FrameDriver* driver = nullptr;
    std::unique_ptr<Rummy::Controller::RummyGameLogic> logic;
};

}  // namespace TableTest
