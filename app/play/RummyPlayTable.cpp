#include "app/play/RummyPlayTable.h"

#include <algorithm>
#include <stdexcept>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayHUDHooks.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Canvas.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/engine_bound/extensions/CameraExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTBackground.h"
#include "game/base/KVTCardStackBackground.h"
#include "game/base/KVTDeck.h"
#include "game/base/winning/KVTWinningAnimationCardCamera.h"
#include "game/bots/data/RummyBotAssetReader.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/players/RummyPlayer.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/results/RummyResultsScreens.h"
#include "game/table/RummyCardLoader.h"
#include "game/table/RummyDeck.h"
#include "game/table/RummyHUDBuilder.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyInputManager.h"
#include "game/table/RummyLeaguesVersusAnimationController.h"
#include "game/table/RummyLeaguesVsIntroTimingParameters.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "meta/customize/KVTCustomizationCatalogue.h"
#include "platform/prefs/KVTFileIO.h"
#include "player/emotes/TBXEmoteManager.h"
#include "ui/shell/widgets/rummy/RummyTableEffectsContext.h"

namespace Rummy::App {

std::span<const Engine::Handle<KVT::Common::KVTCardStack>> RummyTableServices::GetAllStacksArray()
    const {
    return table ? table->allStacks()
                 : std::span<const Engine::Handle<KVT::Common::KVTCardStack>>();
}

KVT::Common::KVTIGameLogicBase* RummyTableServices::gameLogicBase() const {
    return logic;
}

namespace {

// The card size the atlas is drawn for on a screen whose short side is
// kAtlasReferenceSide pixels (a phone table's card). Smaller screens draw
// smaller cards, so their atlas takes the art folder nearest their size
// (2x at 720 pixels: a quarter of the 3x atlas's memory, the cards drawn
// at about their art's size); larger ones keep this size.
constexpr Engine::Vector2 kAtlasCardSize{134, 200};
constexpr float kAtlasReferenceSide = 1080.0f;

Engine::Vector2 AtlasCardSizeFor(int width, int height) {
    const float side = static_cast<float>(std::max(1, std::min(width, height)));
    const float scale = std::min(1.0f, side / kAtlasReferenceSide);
    return {kAtlasCardSize.x * scale, kAtlasCardSize.y * scale};
}
// How far in front of the game camera the felt lies: behind every card.
constexpr float kFeltDistance = 900.0f;

// A timing file of the results under assets/results; a missing or bad file
// is logged and the defaults serve.
template <typename Timing>
Timing LoadTiming(const std::filesystem::path& file) {
    std::string text, error;
    if (!KVT::Platform::ReadWholeFile(file.string(), text).ok()) {
        KVT::Common::KVTLogger::LogError("cannot read " + file.string());
        return {};
    }
    Timing timing = Timing::FromJson(text, file.filename().string(), &error);
    if (!error.empty()) KVT::Common::KVTLogger::LogError(error);
    return timing;
}

// The customization catalogue the game ships; the table cannot be dressed
// without one.
std::shared_ptr<Avatars::RummyCustomizationOptions> LoadCatalogue(
    const RummyPlayTable::Folders& folders) {
    std::string error;
    std::unique_ptr<KVT::Common::KVTCustomizationOptions> options =
        KVT::Common::KVTCustomizationCatalogue::LoadFile(
            folders.assets / "customize" / "catalogue.json", folders.data, &error,
            [](std::filesystem::path data) {
                return std::make_unique<Avatars::RummyCustomizationOptions>(std::move(data));
            });
    if (!options) throw std::runtime_error("the customization catalogue: " + error);
    return std::shared_ptr<Avatars::RummyCustomizationOptions>(
        static_cast<Avatars::RummyCustomizationOptions*>(options.release()));
}

}  // namespace

RummyPlayTable::RummyPlayTable(Engine::World& world, RummyGameManager& manager,
                               const Folders& folders)
    : world_(world), manager_(manager), customization_(LoadCatalogue(folders)) {
    // The run-time options the game shows and changes, never the catalogue's own.
    const auto* face = customization_->GetCustomizationCardFaces().at(0).get();
    const auto* back = customization_->GetCustomizationCardBacks().at(0).get();
    const auto* shadow = customization_->cardShadows.at(0).get();
    KVT::Common::KVTEngineContext::SetWorld(&world);

    // The bots and the deal filters the controller seats and deals with.
    Bots::RummyBotAssetReader bots(folders.assets / "bots");
    manager.bots = bots.LoadDefinitions();
    dealFilters_ = bots.LoadDealFiltersLibrary();
    manager.dealFilters = dealFilters_.get();

    Engine::Object& camObject = world.CreateObject("GameCamera");
    camObject.GetTransform().SetLocalPosition({0, 0, -10});
    // The main camera: what orientation watchers and screen boxes measure by.
    camObject.SetTag(KVT::Extensions::MAIN_CAMERA_TAG);
    camera_ = &camObject.Add<Engine::Camera>();
    camera_->SetBackgroundColor(Engine::Color(0.1f, 0.45f, 0.22f, 1));
    // The 3D winning figures' cards are drawn by their own perspective camera.
    camera_->SetCullingMask(Engine::Camera::kAllLayers &
                            ~(1u << KVT::Common::KVTWinningAnimationCardCamera::CARD_3D_LAYER));
    // The felt behind the table, at the far end of the camera's view.
    Engine::Object& feltObject = world.CreateObject("Felt", camObject);
    feltObject.GetTransform().SetLocalPosition({0, 0, kFeltDistance});
    felt_ = &feltObject.Add<KVT::Common::KVTBackground>();

    Engine::Object& tableObject = world.CreateObject("Table");
    table_ = &tableObject.Add<Table::RummyPlayfield>();

    Engine::Object& gameplay = world.CreateObject("Gameplay", tableObject);
    Engine::Object& tableaus = world.CreateObject("Tableaus", gameplay);
    table_->SetFolders(&gameplay, &tableaus);
    table_->SetGameCamera(camera_);
    // The card art, packed once into an atlas cached in the data folder and
    // read back from there on later starts (packing and saving it is most of
    // a first start's work); the game's loader draws the jokers' faces from
    // the round and keeps the cards' meld bars on the whole bar texture.
    KVT::Common::KVTCardAtlasLoaderLogic::Settings atlas;
    atlas.artRoot = folders.assets / "cards";
    atlas.persistentDataPath = folders.data;
    atlas.appVersion = std::string(KVT::Common::TBXGameManager::APP_VERSION);
    atlas.releaseUnusedAssets = [&world] { world.GetResources().ReleaseUnused(); };
    loader_ = std::make_unique<Table::RummyCardLoader>(atlas, table_);
    const Engine::Vector2 cardSize =
        AtlasCardSizeFor(world.GetScreen().Width(), world.GetScreen().Height());
    loader_->Init(cardSize, cardSize);
    const bool portrait = world.GetScreen().Height() > world.GetScreen().Width();
    loader_->LoadForLayout(portrait ? KVT::Common::KVTLayoutOrientation::Portrait
                                    : KVT::Common::KVTLayoutOrientation::Landscape,
                           face, back, shadow);
    manager.cardLoader = loader_.get();
    auto& deck = world.CreateObject("Deck", gameplay).Add<Table::RummyDeck>();
    deck.prefabCardDetail = Table::RummyCardTagArt::MakeTemplate();
    deck.Init(loader_.get());
    table_->SetDeck(&deck);
    std::string error;
    auto parameters =
        Table::RummyPlayfieldParameterSet::LoadFolder((folders.assets / "table").string(), &error);
    if (!parameters) throw std::runtime_error("the table layouts: " + error);
    // Phone or tablet layouts by the device class, which the screen's size
    // and DPI decide (the same answer the UI manager keeps).
    table_->SetParameters(std::move(*parameters), KVT::Common::KVTUtil::IsDeviceTablet());
    const std::string tableAssets = (folders.assets / "table").string();
    auto intro = Table::RummyLeaguesVsIntroTimingParameters::LoadFile(
        tableAssets + "/versus_intro.json", &error);
    if (!intro) throw std::runtime_error("the deal intro's timings: " + error);
    table_->leaguesVersusAnimation().timing = *intro;
    auto meldColors =
        Table::RummyPlayfield::LoadMeldColorsFile(tableAssets + "/meld_bars.json", &error);
    if (!meldColors) throw std::runtime_error("the meld bars' colours: " + error);
    table_->cardMeldColors = std::move(*meldColors);
    table_->DoFirstUpdate();
    // The pile area: the draw highlight hangs under it, and the table's
    // layout keeps it over the stock and the discard pile.
    decksBackground_ = &world.CreateObject("DecksBackground", gameplay);
    table_->SetBackgroundComponent(felt_);
    // The standard felt of the customization options.
    table_->ChangeBackground(customization_->GetBackgroundForIdOrDefault(0).get());

    // The HUD on a canvas of its own over the table; the controller reports
    // seats, scores and turns to it.
    auto style = Table::RummyHUDStyle::LoadFile(tableAssets + "/hud.json", &error);
    if (!style) throw std::runtime_error("the HUD's look: " + error);
    auto& hudCanvas = Table::RummyHUDBuilder::CreateOverlayCanvas(
        world, camera_, Table::RummyHUDBuilder::TABLE_HUD_LAYER);
    hud_ = &Table::RummyHUDBuilder::Create(hudCanvas, *table_, *style);
    // Shown and hidden with the HUD, so the highlight goes with it.
    hud_->decksBackground = decksBackground_;
    table_->PlaceDecksBackground();
    hudCanvas_ = &hudCanvas.GetObject();

    Engine::Object& inputObject = world.CreateObject("TableInput");
    input_ = &inputObject.Add<Table::RummyInputManager>();
    input_->SetTable(table_);

    logic_ = std::make_unique<Controller::RummyGameLogic>(manager, table_, hud_);
    // The catalogue the pickers offer and the saved look is found in.
    logic_->playCustomizationOptions = customization_;
    logic_->cardFaceDefinitions = customization_->GetCustomizationCardFaces();
    logic_->cardBackDefinitions = customization_->GetCustomizationCardBacks();
    logic_->backgroundDefinitions = customization_->GetCustomizationBackgrounds();
    logic_->cardShadowDefinitions = customization_->GetShadowDefinitions();
    logic_->cardSpotDefinitions = customization_->GetCardSpotBackgrounds();
    // The look the table is built with, until the saved one is loaded.
    logic_->currentCardFace = customization_->GetCustomizationCardFaces().at(0);
    logic_->currentCardBack = customization_->GetCustomizationCardBacks().at(0);
    logic_->currentCardShadow = customization_->cardShadows.at(0);
    logic_->currentBackground = customization_->GetBackgroundForIdOrDefault(0);
    table_->SetGameLogic(logic_.get());
    AttachHUDHooks(*hud_, *logic_);
    const auto resultsAssets = folders.assets / "results";
    results_ = std::make_unique<Results::RummyResultsScreens>(
        *logic_,
        LoadTiming<Results::RummyRoundResultsTimingParameters>(resultsAssets /
                                                               "round_results_timing.json"),
        LoadTiming<Results::RummyScoringLayoutTimingParameters>(resultsAssets /
                                                                "scoring_timing.json"));
    logic_->SetResultsPresenter(results_.get());
    // The deck's cards with the atlas art, before any deal.
    if (deck.myCards().empty()) deck.RebuildDeck(Controller::RummyGameLogic::supportedSuitsArray());
    table_->RebuildDeckVisuals(face, back, shadow);

    services_.camera = camera_;
    services_.table = table_;
    services_.logic = logic_.get();
    manager.gameLogic = logic_.get();
    manager.managers.Attach("KVTTimerManager", timers_);
    manager.managers.Attach("KVTTweenManager", tweens_);
    manager.managers.Attach("KVTTouchInputManager", *input_);
    screenWidth_ = world.GetScreen().Width();
    screenHeight_ = world.GetScreen().Height();
    // The hands follow the handedness setting: in right-hand mode the melds
    // sort to the left end, and a change re-sorts the person's hand.
    Table::RummyHandCardStack::rightHandModeSource = [&manager] {
        return manager.IsRightHandMode();
    };
    manager.userSettings.handedness.onValueChanged() +=
        KVT::Common::KVTDelegate<RummyAppUserSettings::KVTHandedness>(
            listeners_, [table = table_](RummyAppUserSettings::KVTHandedness) {
                for (int n = 0; n < Table::RummyPlayfield::HAND_STACK_COUNT; ++n)
                    if (Table::RummyHandCardStack* hand = table->handStack(n))
                        hand->HandleHandednessChanged();
            });
}

RummyPlayTable::~RummyPlayTable() {
    // Card moves still in flight would call back into the controller.
    table_->DropAllCardAnimations();
    Table::RummyHandCardStack::rightHandModeSource = nullptr;
    manager_.managers.Detach("KVTTouchInputManager");
    manager_.managers.Detach("KVTTweenManager");
    manager_.managers.Detach("KVTTimerManager");
    manager_.gameLogic = nullptr;
    manager_.cardLoader = nullptr;
    manager_.dealFilters = nullptr;
    table_->SetGameLogic(nullptr);
    logic_.reset();
    KVT::Common::KVTEngineContext::SetWorld(nullptr);
}

void RummyPlayTable::SetTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (enabled)
        manager_.managers.Attach("KVTTouchInputManager", *input_);
    else
        manager_.managers.Detach("KVTTouchInputManager");
}

void RummyPlayTable::SetHudShown(bool shown) {
    if (hudCanvas_->IsActiveSelf() != shown) hudCanvas_->SetActive(shown);
}

void RummyPlayTable::Update(float gameStep, float realStep) {
    LayOutForScreen();
    table_->DoUpdate(KVT::Common::KVTTimeVals(gameStep, realStep));
    hud_->DoUpdate();
}

void RummyPlayTable::ConfigureTableEffects(Rummy::UI::RummyTableEffectsContext& context) const {
    context.lastCardInHand = [this] { return LastCardInHand(); };
    Table::RummyPlayfield* table = table_;
    context.cameraRect = [table] {
        const auto* positioner = table->RummyPositioner();
        return positioner ? positioner->cameraRect : Engine::Rect{};
    };
    context.cardWidth = [table] { return table->CardSize().x; };
    context.handPileBackgroundMeshes = [table] {
        std::vector<std::shared_ptr<Engine::Mesh>> meshes;
        for (int seat = 0; seat < Table::RummyPlayfield::HAND_STACK_COUNT; ++seat) {
            const auto* stack = table->handStack(seat);
            if (!stack) continue;
            // Only a background the pile already has; none is made here.
            for (Engine::Object& child : stack->GetObject().Children()) {
                const auto* bg = child.Find<KVT::Common::KVTCardStackBackground>();
                Engine::MeshFilter* filter = bg ? bg->meshComponents().filter() : nullptr;
                if (filter && filter->SharedMesh()) meshes.push_back(filter->SharedMesh());
            }
        }
        return meshes;
    };
    Controller::RummyGameLogic* logic = logic_.get();
    context.playAudioHook = [logic](const std::string& hook) { logic->PlaySoundHook(hook); };
    // The sparkle's template and scale are the same in every layout of the
    // table; its scale is read for the camera rectangle of the moment.
    const auto* positioner = table->RummyPositioner();
    const std::string& path =
        positioner ? positioner->playfieldParameters().lastCardVFX : std::string();
    context.lastCardVFX = nullptr;
    if (!path.empty()) {
        context.lastCardVFX = world_.GetResources().Load<Engine::ObjectTemplate>(path);
        if (!context.lastCardVFX)
            KVT::Common::KVTLogger::LogError("the last card's effect is missing: " + path);
    }
    context.lastCardScale = [table](Engine::Rect rect) {
        const auto* p = table->RummyPositioner();
        return p ? p->playfieldParameters().lastCardScale.GetValue(rect.width, rect.height) : 1.0f;
    };

    // The piles' highlight while the person is to draw, and the flash on
    // the card a joker swap brings into the person's hand.
    context.isHumanDrawPhase = [logic] {
        if (!logic->IsGameInProgress()) return false;
        const Model::RummyModelRound* round = logic->activeGameModel().currentRound();
        return round != nullptr && !round->IsRoundOver() &&
               round->GetWaitingForInputPlayerIndex() == logic->GetAppUserIndex() &&
               round->IsWaitingForInputOfType(typeid(Model::RummyModelPhaseDraw));
    };
    context.isEmoteMenuShowing = [] {
        const auto* emotes = TBX::Emotes::TBXEmoteManager::instance();
        return emotes != nullptr && emotes->isEmoteMenuShowing;
    };
    context.decksBackground = decksBackground_;
    context.drawDiscardStackVFX = LoadEffect(
        positioner ? positioner->playfieldParameters().drawDiscardStackVFX : std::string());
    context.drawDiscardStackScaler = [table](Engine::Rect rect) {
        const auto* p = table->RummyPositioner();
        return p ? p->playfieldParameters().drawDiscardStackScaler.GetValue(rect.width, rect.height)
                 : 1.0f;
    };
    context.jokerSwapInHandVFX = LoadEffect(
        positioner ? positioner->playfieldParameters().jokerSwapInHandVFX : std::string());
    using Lerped = Table::RummyPlayfieldParameters;
    auto lerped = [table](KVT::Playfield::KVTAspectRatioLerpedValue Lerped::*field) {
        return [table, field](Engine::Rect rect) {
            const auto* p = table->RummyPositioner();
            return p ? (p->playfieldParameters().*field).GetValue(rect.width, rect.height) : 0.0f;
        };
    };
    context.jokerSwapInHandScale = lerped(&Lerped::jokerSwapInHandScale);
    context.jokerSwapInHandXOffset = lerped(&Lerped::jokerSwapInHandXOffset);
    context.jokerSwapInHandYOffset = lerped(&Lerped::jokerSwapInHandYOffset);
    context.jokerSwapLandVFXLifetime = logic->gameplayTimingParameters.jokerSwapLandVFXLifetime;
}

Engine::ResourceHandle<Engine::ObjectTemplate> RummyPlayTable::LoadEffect(
    const std::string& path) const {
    if (path.empty()) return nullptr;
    auto effect = world_.GetResources().Load<Engine::ObjectTemplate>(path);
    if (!effect) KVT::Common::KVTLogger::LogError("a table effect is missing: " + path);
    return effect;
}

Engine::Object* RummyPlayTable::LastCardInHand() const {
    const Controller::RummyGameLogic& logic = *logic_;
    const Controller::RummyPlayer* human = logic.GetHumanPlayer();
    const Model::RummyModelStackHand* hand = human ? human->handModel() : nullptr;
    if (hand == nullptr || !logic.IsGameInProgress()) return nullptr;
    const Model::RummyModelRound* round = logic.activeGameModel().currentRound();
    if (round == nullptr || round->IsRoundOver() || hand->allCards.size() != 1) return nullptr;
    if (round->GetCurrentTurnPlayerIndex() != logic.GetAppUserIndex() ||
        !round->HasDrawnACardThisTurn() || round->HasDiscardedThisTurn())
        return nullptr;
    KVT::Common::KVTCard* card = table_->GetCardObject(hand->allCards[0]);
    return card ? &card->GetObject() : nullptr;
}

void RummyPlayTable::LayOutForScreen() {
    // A resized window (or a turned screen) lays the table out again for
    // its new shape; the HUD's controls follow from the UI manager's resize.
    const int w = world_.GetScreen().Width(), h = world_.GetScreen().Height();
    if (w == screenWidth_ && h == screenHeight_) return;
    screenWidth_ = w;
    screenHeight_ = h;
    table_->UpdatePlayfield();
}

}  // namespace Rummy::App
