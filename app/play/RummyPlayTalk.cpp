#include "app/play/RummyPlayTalk.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayTable.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundations/logging/KVTLogger.h"
#include "game/controller/RummyGameLogic.h"
#include "game/table/RummyHUDExpandableContainer.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyMidGameScoreTypes.h"
#include "game/table/RummyPlayfield.h"
#include "game/talk/RummyBanterLogic.h"
#include "game/talk/RummyEmoteManager.h"
#include "game/talk/RummyEmoteSetup.h"
#include "game/talk/hints/RummyHintManager.h"
#include "game/talk/views/RummyPlayerBubbleController.h"
#include "game/talk/views/TBXEmoteMenuController.h"
#include "game/talk/views/TBXEmoteParticleSystemController.h"
#include "game/talk/views/TBXEmoteSprites.h"
#include "game/talk/views/TBXReplyBubbleController.h"
#include "game/talk/views/TBXTalkViewStyle.h"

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
    Engine::Handle<Engine::UI::Button> menuButton;
    std::uint32_t menuButtonListener = 0;
};

RummyTalkViews::RummyTalkViews(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

RummyTalkViews::~RummyTalkViews() {
    Parts& p = *parts_;
    p.table->hud().onBubblePositionsChanged = nullptr;
    if (auto* button = p.menuButton.Get()) button->onClick.RemoveListener(p.menuButtonListener);
    p.table->logic().SetReactionServices(nullptr, nullptr);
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
    std::ifstream in(file);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (auto style = TBX::Emotes::TBXTalkViewStyle::FromJson(text.str(), file.string(), &error))
        return *style;
    KVT::Common::KVTLogger::LogError(error);
    return {};
}

}  // namespace

std::unique_ptr<RummyTalkViews> AttachTalk(Engine::World& world, RummyGameManager& manager,
                                           RummyPlayTable& table, const fs::path& assets) {
    // The mid-game score popup is built from its templates by type name.
    Table::RegisterMidGameScoreTypes(world);
    auto parts = std::make_unique<RummyTalkViews::Parts>();
    RummyTalkViews::Parts& p = *parts;
    p.manager = &manager;
    p.table = &table;
    p.setup = Talk::RummyEmoteSetup::Load(assets.string());
    p.emotes = std::make_unique<Talk::RummyEmoteManager>(p.setup.configuration, &table.logic());
    p.setup.ApplyTo(*p.emotes);
    // This build has no A/B test service: every person is in the bucket
    // that sees the friendly banter (still only in English or German).
    p.emotes->isFriendlyBanterEnabled = [] { return true; };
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
    auto& bubbles =
        OverHud(world, canvas, "PlayerBubbles").Add<Talk::RummyPlayerBubbleController>();
    bubbles.Init(*p.emotes, p.style, unit, *p.sprites, screen.Height() > screen.Width());
    p.bubbles = &bubbles;
    auto& bursts =
        OverHud(world, canvas, "EmoteBursts").Add<TBX::Emotes::TBXEmoteParticleSystemController>();
    bursts.Init(*p.emotes, p.style, unit * canvas.GetTransform().LossyScale().x, *p.sprites);
    p.bursts = &bursts;
    auto& menu = OverHud(world, canvas, "EmoteMenu").Add<TBX::Emotes::TBXEmoteMenuController>();
    menu.Init(*p.emotes, p.style, unit, *p.sprites);
    p.menu = &menu;
    // The reply tutorial's bubble: its tap opens the menu and ends the tutorial.
    auto& reply =
        OverHud(world, canvas, "ReplyBubble").Add<TBX::Emotes::TBXReplyBubbleController>();
    reply.Init(*p.emotes, p.style, unit);
    reply.InitButtons([handle = p.menu, emotes = p.emotes.get()] {
        emotes->MarkReplyFtueFinished();
        emotes->TryCloseReplyBubbleFtue();
        if (auto* m = handle.Get()) m->ShowEmoteMenu();
    });
    p.reply = &reply;
    // While the menu is open the table's controls dim and the bubbles hide.
    Engine::Handle<Table::RummyHUDManager> hudHandle(&hud);
    menu.onShown = [hudHandle, handle = p.bubbles] {
        if (auto* h = hudHandle.Get()) h->OnEmoteMenuShown();
        if (auto* b = handle.Get()) b->OnEmoteMenuShown();
    };
    menu.onHid = [hudHandle, handle = p.bubbles] {
        if (auto* h = hudHandle.Get()) h->OnEmoteMenuHid();
        if (auto* b = handle.Get()) b->OnEmoteMenuHid();
    };
    // The person's seat opens the menu, which stands around it.
    if (auto* seat = hud.container(0)) {
        if (auto* button = seat->emoteMenuButton.Get()) {
            p.menuButton = button;
            // The reply tutorial's bubble covers it: it takes no touches meanwhile.
            p.emotes->setEmoteMenuButtonInteractable = [handle = p.menuButton](bool on) {
                if (auto* b = handle.Get()) b->SetInteractable(on);
            };
            p.menuButtonListener = button->onClick.AddListener([handle = p.menu] {
                if (auto* m = handle.Get()) m->ShowEmoteMenu();
            });
        }
    }
    hud.onBubblePositionsChanged = [hudHandle, handle = p.bubbles, menuHandle = p.menu,
                                    replyHandle = p.reply](const auto& positions) {
        if (auto* b = handle.Get()) b->SetBubblePositions(positions);
        auto* h = hudHandle.Get();
        auto* seat = h ? h->container(0) : nullptr;
        const auto* r = seat ? Engine::UI::RectTransform::Of(seat->GetObject()) : nullptr;
        if (r == nullptr) return;
        if (auto* m = menuHandle.Get()) m->SetMenuPosition(r->AnchoredPosition());
        // Just over the person's seat.
        if (auto* reply = replyHandle.Get())
            reply->SetEmoteBubbleRectTransformState(r->AnchoredPosition() +
                                                    Engine::Vector2{0, r->SizeDelta().y * 0.5f});
    };
    table.table().UpdatePlayfield();
    return std::make_unique<RummyTalkViews>(std::move(parts));
}

}  // namespace Rummy::App
