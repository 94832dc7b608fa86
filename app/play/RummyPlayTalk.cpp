#include "app/play/RummyPlayTalk.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayTable.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundations/logging/KVTLogger.h"
#include "game/controller/RummyGameLogic.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyPlayfield.h"
#include "game/talk/RummyBanterLogic.h"
#include "game/talk/RummyEmoteManager.h"
#include "game/talk/RummyEmoteSetup.h"
#include "game/talk/views/RummyPlayerBubbleController.h"
#include "game/talk/views/TBXEmoteSprites.h"
#include "game/talk/views/TBXTalkViewStyle.h"

namespace Rummy::App {

namespace fs = std::filesystem;

struct RummyTalkViews::Parts {
    RummyGameManager* manager = nullptr;
    RummyPlayTable* table = nullptr;
    Talk::RummyEmoteSetup setup;
    std::unique_ptr<Talk::RummyEmoteManager> emotes;
    std::unique_ptr<Talk::RummyBanterLogic> banter;
    std::unique_ptr<TBX::Emotes::TBXEmoteSprites> sprites;
    TBX::Emotes::TBXTalkViewStyle style;
    Engine::Handle<Talk::RummyPlayerBubbleController> bubbles;
};

RummyTalkViews::RummyTalkViews(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

RummyTalkViews::~RummyTalkViews() {
    Parts& p = *parts_;
    p.table->hud().onBubblePositionsChanged = nullptr;
    p.table->logic().SetReactionServices(nullptr, nullptr);
    p.manager->managers.Detach("TBXEmoteManager");
    p.manager->emotesSupported = false;
}

namespace {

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
    // The game manager gives it its first update, its frames and its saves.
    manager.managers.Attach("TBXEmoteManager", *p.emotes);
    manager.emotesSupported = true;

    p.sprites = std::make_unique<TBX::Emotes::TBXEmoteSprites>(assets / "emotes");
    p.style = LoadStyle(assets / "talk" / "talk_views.json");
    auto& hud = table.hud();
    Engine::Object& canvas = hud.canvas->GetObject();
    const auto& screen = world.GetScreen();
    const float unit = static_cast<float>(std::min(screen.Width(), screen.Height()));
    Engine::Object& bubblesObject = world.CreateObject("PlayerBubbles", canvas);
    auto& rect = bubblesObject.Add<Engine::UI::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({});
    auto& bubbles = bubblesObject.Add<Talk::RummyPlayerBubbleController>();
    bubbles.Init(*p.emotes, p.style, unit, *p.sprites, screen.Height() > screen.Width());
    p.bubbles = &bubbles;
    hud.onBubblePositionsChanged = [handle = p.bubbles](const auto& positions) {
        if (auto* b = handle.Get()) b->SetBubblePositions(positions);
    };
    table.table().UpdatePlayfield();
    return std::make_unique<RummyTalkViews>(std::move(parts));
}

}  // namespace Rummy::App
