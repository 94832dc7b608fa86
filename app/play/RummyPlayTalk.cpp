#include "app/play/RummyPlayTalk.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayTable.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/results/RummyScoringLayoutController.h"
#include "game/table/RummyHUDExpandableContainer.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyMidGameScoreTypes.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "game/talk/RummyBanterLogic.h"
#include "game/talk/RummyEmoteManager.h"
#include "game/talk/RummyEmoteSetup.h"
#include "game/talk/hints/RummyHintManager.h"
#include "game/talk/views/RummyEmoteUIManager.h"
#include "game/talk/views/RummyPlayerBubbleController.h"
#include "game/talk/views/RummyTalkViewTypes.h"
#include "game/talk/views/TBXEmoteMenuController.h"
#include "game/talk/views/TBXEmoteParticleSystemController.h"
#include "game/talk/views/TBXEmoteSprites.h"
#include "game/talk/views/TBXEmoteWheelElement.h"
#include "game/talk/views/TBXReplyBubbleController.h"
#include "game/talk/views/TBXReplyBubbleElement.h"
#include "game/talk/views/TBXTalkViewStyle.h"
#include "platform/prefs/KVTFileIO.h"
#include "services/analytics/TBXAnalyticsManager.h"
#include "services/remoteconfig/rummy/RummyABTestManager.h"

namespace Rummy::App {

namespace fs = std::filesystem;

struct RummyTalkViews::Parts {
    RummyGameManager* manager = nullptr;
    RummyPlayTable* table = nullptr;
    Talk::RummyEmoteSetup setup;
    std::unique_ptr<Talk::RummyEmoteManager> emotes;
    std::unique_ptr<Talk::RummyBanterLogic> banter;
    // The hints react to the banter (the hint manager outlives the talk).
    Talk::RummyHintManager* hints = nullptr;
    std::unique_ptr<TBX::Emotes::TBXEmoteSprites> sprites;
    TBX::Emotes::TBXTalkViewStyle style;
    Engine::Handle<Talk::RummyPlayerBubbleController> bubbles;
    Engine::Handle<TBX::Emotes::TBXEmoteMenuController> menu;
    Engine::Handle<TBX::Emotes::TBXEmoteParticleSystemController> bursts;
    Engine::Handle<TBX::Emotes::TBXReplyBubbleController> reply;
    // The emote screens' templates (the emote UI manager reads them).
    TBX::Emotes::TBXEmoteLazyLoadingDefinitions definitions;
};

RummyTalkViews::RummyTalkViews(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

RummyTalkViews::~RummyTalkViews() {
    Parts& p = *parts_;
    p.table->hud().onBubblePositionsChanged = nullptr;
    p.table->hud().placeReplyBubble = nullptr;
    p.table->hud().hideAllBubbles = nullptr;
    // The seat bubbles hold the emote manager until they go: they go now,
    // while it lives, not with the world after it.
    if (auto* bubbles = p.bubbles.Get()) bubbles->GetWorld().DestroyNow(bubbles->GetObject());
    // The screens' owner goes first: it lets go of the seat's button.
    p.emotes->setEmoteMenuButtonInteractable = nullptr;
    p.emotes->SetEmoteUIManager(nullptr);
    p.table->logic().SetReactionServices(nullptr, nullptr);
    p.table->logic().dealTypeAnalyticsName = nullptr;
    if (p.hints) p.hints->emotes = nullptr;
    p.manager->managers.Detach("TBXEmoteManager");
    p.manager->emotesSupported = false;
}

namespace {

// An object stretched over the HUD canvas, on its layer, drawn after what
// is there already.
Engine::Object& OverHud(Engine::World& world, Engine::Object& canvas, const std::string& name) {
    Engine::Object& o = world.CreateObject(name, canvas);
    o.SetLayer(canvas.Layer());
    auto& rect = o.Add<Engine::UI::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({});
    return o;
}

TBX::Emotes::TBXTalkViewStyle LoadStyle(const fs::path& file) {
    std::string text;
    if (!KVT::Platform::ReadWholeFile(file.string(), text).ok()) return {};
    std::string error;
    if (auto style = TBX::Emotes::TBXTalkViewStyle::FromJson(text, file.string(), &error))
        return *style;
    KVT::Common::KVTLogger::LogError(error);
    return {};
}

}  // namespace

std::unique_ptr<RummyTalkViews> AttachTalk(Engine::World& world, RummyGameManager& manager,
                                           RummyPlayTable& table, const fs::path& assets) {
    // The mid-game score popup is built from its templates by type name.
    Table::RegisterMidGameScoreTypes(world);
    Rummy::Talk::RegisterRummyTalkViewTypes(world);
    auto parts = std::make_unique<RummyTalkViews::Parts>();
    RummyTalkViews::Parts& p = *parts;
    p.manager = &manager;
    p.table = &table;
    p.setup = Talk::RummyEmoteSetup::Load(assets.string());
    // The catalogue offers the emotes the configuration defines.
    TBX::Common::TBXCustomizationOptions::EmoteArray emotes;
    for (const auto& definition : p.setup.configuration->definitions)
        emotes.push_back(std::make_shared<TBX::Emotes::TBXEmoteDefinition>(definition));
    table.customizationOptions().SetEmoteDefinitions(std::move(emotes));
    // The banter's clips of the emote menu's text buttons are drawn data.
    if (auto* banter = p.setup.configuration->banterConfiguration.get())
        TBX::Emotes::TBXEmoteTextBanterClips::LoadInto(world, *banter);
    p.emotes = std::make_unique<Talk::RummyEmoteManager>(p.setup.configuration, &table.logic());
    // Point-counting lines stand where the running scoring presentation
    // puts them.
    p.emotes->scoringBubbleTarget =
        &Results::RummyScoringLayoutController::TryGetScoringBubbleTarget;
    p.setup.ApplyTo(*p.emotes);
    // The menu's events carry the deal's kind, as the card game's analytics adds it.
    p.emotes->addParametersForDealType = [](const KVT::Platform::AnalyticsParameters* parameters) {
        if (const auto* analytics = TBX::Analytics::TBXAnalyticsManager::AsTBX())
            return analytics->AddParametersForDealType(parameters);
        return parameters ? *parameters : KVT::Platform::AnalyticsParameters{};
    };
    // So do the game's own events, with the same name.
    table.logic().dealTypeAnalyticsName = [] {
        const auto* analytics = TBX::Analytics::TBXAnalyticsManager::AsTBX();
        return analytics ? analytics->GetCurrentDealTypeAnalyticsName() : std::string();
    };
    // The friendly banter follows the person's bucket of its A/B test
    // (still only in English or German).
    p.emotes->isFriendlyBanterEnabled = [] {
        const auto* tests = Rummy::RummyABTestManager::gameInstance();
        return tests != nullptr && tests->IsFriendlyBanterEnabled();
    };
    p.banter = std::make_unique<Talk::RummyBanterLogic>(table.logic(), *p.emotes);
    table.logic().SetReactionServices(p.banter.get(), p.emotes.get());
    p.hints = dynamic_cast<Talk::RummyHintManager*>(table.logic().hintManager);
    if (p.hints) {
        p.hints->emotes = p.emotes.get();
        p.banter->onBotBanter = [hints = p.hints] { hints->OnBotBanter(); };
    }
    // The game manager gives it its first update, its frames and its saves.
    manager.managers.Attach("TBXEmoteManager", *p.emotes);
    manager.emotesSupported = true;

    p.sprites = std::make_unique<TBX::Emotes::TBXEmoteSprites>(assets / "emotes");
    p.style = LoadStyle(assets / "talk" / "talk_views.json");
    auto& hud = table.hud();
    Engine::Object& canvas = hud.canvas->GetObject();
    const auto& screen = world.GetScreen();
    const float unit = static_cast<float>(std::min(screen.Width(), screen.Height()));
    const bool portrait = screen.Height() > screen.Width();
    const float burstScale = unit * canvas.GetTransform().LossyScale().x;
    Engine::Handle<Table::RummyHUDManager> hudHandle(&hud);
    // The emote screens' templates, each made over the HUD when first asked for.
    auto& defs = p.definitions;
    defs.playerBubblesController = [&world, &p, unit, portrait](Engine::Object& parent) {
        auto& bubbles =
            OverHud(world, parent, "PlayerBubbles").Add<Talk::RummyPlayerBubbleController>();
        bubbles.Init(*p.emotes, p.style, unit, *p.sprites, portrait);
        p.bubbles = &bubbles;
        return static_cast<TBX::Emotes::TBXPlayerBubblesController*>(&bubbles);
    };
    defs.particleSystemsController = [&world, &p, burstScale](Engine::Object& parent) {
        auto& bursts = OverHud(world, parent, "EmoteBursts")
                           .Add<TBX::Emotes::TBXEmoteParticleSystemController>();
        bursts.Init(*p.emotes, burstScale, *p.sprites);
        return &bursts;
    };
    defs.emoteMenuController = [&world, &p, unit, hudHandle](Engine::Object& parent) {
        auto& menu = OverHud(world, parent, "EmoteMenu").Add<TBX::Emotes::TBXEmoteMenuController>();
        menu.Init(*p.emotes, p.style, unit, *p.sprites);
        p.menu = &menu;
        // While the menu is open the table's controls dim (the bubbles hide
        // through the emote manager).
        menu.onShown = [hudHandle] {
            if (auto* h = hudHandle.Get()) h->OnEmoteMenuShown();
        };
        menu.onHid = [hudHandle] {
            if (auto* h = hudHandle.Get()) h->OnEmoteMenuHid();
        };
        return &menu;
    };
    // The reply tutorial's bubble: its tap opens the menu and ends the tutorial.
    defs.replyBubbleController = [&world, &p, unit](Engine::Object& parent) {
        auto& reply =
            OverHud(world, parent, "ReplyBubble").Add<TBX::Emotes::TBXReplyBubbleController>();
        reply.Init(*p.emotes, p.style, unit);
        p.reply = &reply;
        return &reply;
    };
    auto ui = std::make_unique<Talk::RummyEmoteUIManager>(*p.emotes, &p.definitions, canvas);
    ui->languageCode = [emotes = p.emotes.get()] { return emotes->CurrentLanguageCode(); };
    // Touches on the table are in the game camera's world; the menu's box
    // is taken there through the screen.
    ui->uiWorldToTouchWorld = [hudHandle](Engine::Vector3 point) {
        auto* h = hudHandle.Get();
        const auto* canvasComponent = h ? h->canvas.Get() : nullptr;
        // The camera the table input turns touches into world points with.
        const auto* manager = KVT::Common::KVTIGameManagerBase::instance();
        const auto* camera = manager ? manager->gameCamera() : nullptr;
        if (canvasComponent == nullptr || camera == nullptr) return point;
        const Engine::Vector2 screenPoint = Engine::UI::RectTransformUtility::WorldToScreenPoint(
            canvasComponent->WorldCamera(), point);
        return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    };
    // The menu stands around the person's seat, whose emote button opens it.
    ui->appUserEmoteMenuPosition = [hudHandle]() -> std::optional<Engine::Vector2> {
        auto* h = hudHandle.Get();
        auto* seat = h ? h->container(0) : nullptr;
        const auto* r = seat ? Engine::UI::RectTransform::Of(seat->GetObject()) : nullptr;
        if (r == nullptr) return std::nullopt;
        return r->AnchoredPosition();
    };
    // The menu's text buttons stand where the table's layout puts them for
    // the orientation it is laid out in.
    ui->emoteTextBoxPositions = [field =
                                     Engine::Handle<Table::RummyPlayfield>(&table.table())](bool) {
        std::vector<Engine::Vector2> places;
        const auto* f = field.Get();
        if (const auto* positioner = f ? f->RummyPositioner() : nullptr)
            for (int i = 0;; ++i) {
                const auto at = positioner->GetEmoteTextBoxOffset(i);
                if (!at) break;
                places.push_back({at->x, at->y});
            }
        return places;
    };
    ui->openEmoteMenuButtons = [hudHandle] {
        std::vector<Engine::UI::Button*> buttons;
        auto* h = hudHandle.Get();
        if (auto* seat = h ? h->container(0) : nullptr)
            if (auto* button = seat->emoteMenuButton.Get()) buttons.push_back(button);
        return buttons;
    };
    // The screens are made now so that the HUD's first layout places them.
    ui->GetOrCreatePlayerBubblesController();
    ui->GetOrCreateParticleSystemsController();
    ui->GetOrCreateEmoteMenuController();
    ui->GetOrCreateReplyBubbleController();
    // The reply tutorial's bubble covers the seat's button: it takes no
    // touches meanwhile.
    ui->setAppUserEmoteMenuButtonInteractable = [hudHandle](bool on) {
        auto* h = hudHandle.Get();
        auto* seat = h ? h->container(0) : nullptr;
        if (auto* button = seat ? seat->emoteMenuButton.Get() : nullptr)
            button->SetInteractable(on);
    };
    p.emotes->setEmoteMenuButtonInteractable = [ui = ui.get()](bool on) {
        ui->SetAppUserEmoteMenuButtonInteractable(on);
    };
    p.emotes->SetEmoteUIManager(std::move(ui));
    // The person's seat carries the menu's indicator.
    if (auto* seat = hud.container(0))
        if (auto* indicator = seat->GetEmoteMenuBubbleIndicator())
            p.emotes->AddEmoteMenuIndicator(*indicator);
    hud.onBubblePositionsChanged = [hudHandle, &p](const auto& positions) {
        auto* h = hudHandle.Get();
        if (auto* b = p.bubbles.Get()) {
            // The bubbles stand by their seats, off the hands.
            b->SetKeepOutRects(h ? h->HandPlaces() : std::vector<Engine::Rect>{});
            b->SetBubblePositions(positions);
        }
        auto* seat = h ? h->container(0) : nullptr;
        const auto* r = seat ? Engine::UI::RectTransform::Of(seat->GetObject()) : nullptr;
        if (r == nullptr) return;
        if (auto* m = p.menu.Get()) m->SetMenuPosition(r->AnchoredPosition());
    };
    // The reply bubble goes to the person's seat, shifted by the layout's
    // offset.
    hud.placeReplyBubble = [&p](Engine::Vector3 seatWorldPosition, Engine::Vector2 offset) {
        auto* reply = p.reply.Get();
        if (reply == nullptr) return;
        const Engine::Vector3 local =
            reply->GetTransform().InverseTransformPoint(seatWorldPosition);
        reply->SetEmoteBubbleRectTransformState(Engine::Vector2{local.x, local.y} + offset);
    };
    // Hiding the in-game HUD takes the seats' speech bubbles down with it.
    hud.hideAllBubbles = [&p] {
        if (auto* b = p.bubbles.Get()) b->HideAllBubbles();
    };
    table.table().UpdatePlayfield();
    return std::make_unique<RummyTalkViews>(std::move(parts));
}

}  // namespace Rummy::App
