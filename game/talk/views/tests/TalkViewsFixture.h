#pragma once
// The play screen with its HUD, a dealt round, the Rummy emote manager with
// the shipped emote data, and the talk views over the HUD. Frames run the
// whole world (the views draw in their frame hooks) with the emote manager
// driven first.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/table/tests/TableTestSupport.h"
#include "game/talk/RummyEmoteManager.h"
#include "game/talk/RummyEmoteSetup.h"
#include "game/talk/views/RummyPlayerBubbleController.h"
#include "game/talk/views/TBXEmoteSprites.h"
#include "game/talk/views/TBXTalkViewStyle.h"

namespace TalkViewsTest {

// Runs the emote manager before the views draw.
class EmoteDriver : public Engine::Component {
public:
    TBX::Emotes::TBXEmoteManager* emotes = nullptr;

protected:
    void OnFrame() override {
        const float dt = GetWorld().Clock().RealStepF();
        if (emotes) emotes->DoUpdate(KVT::Common::KVTTimeVals(dt, dt));
    }
};

class TalkScreen : public TableTest::PlayScreen {
protected:
    void SetUp() override { StorageEnvironment::SetUp(); }

    void BuildTalk(int width, int height) {
        Build(width, height, false, true);
        // The driver runs first: it is made before the views.
        auto& driverObject = world->CreateObject("EmoteDriver");
        Deal(2, 1, 77);
        setup = Rummy::Talk::RummyEmoteSetup::Load(std::string(RUMMY_SOURCE_DIR) + "/assets");
        emotes = std::make_unique<Rummy::Talk::RummyEmoteManager>(setup.configuration, logic.get());
        setup.ApplyTo(*emotes);
        emotes->isFriendlyBanterEnabled = [] { return true; };
        emotes->languageCode = [] { return std::string("EN"); };
        emotes->DoFirstUpdate();
        driverObject.Add<EmoteDriver>().emotes = emotes.get();
        sprites = std::make_unique<TBX::Emotes::TBXEmoteSprites>(
            std::filesystem::path(RUMMY_SOURCE_DIR) / "assets" / "emotes");
        Engine::Object& canvasObject = hud->canvas->GetObject();
        Engine::Object& o = world->CreateObject("PlayerBubbles", canvasObject);
        auto& rect = o.Add<Engine::UI::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({});
        bubbles = &o.Add<Rummy::Talk::RummyPlayerBubbleController>();
        const float unit = static_cast<float>(std::min(width, height));
        bubbles->Init(*emotes, style, unit, *sprites, height > width);
        hud->onBubblePositionsChanged = [this](const auto& p) { bubbles->SetBubblePositions(p); };
        table->UpdatePlayfield();
    }
    void RunFrames(int n, double step = 0.05) {
        for (int i = 0; i < n; ++i) world->RunFrame(step);
    }
    void TearDown() override {
        if (hud) hud->onBubblePositionsChanged = nullptr;
        Reset();
        emotes.reset();
        StorageEnvironment::TearDown();
    }

    Rummy::Talk::RummyEmoteSetup setup;
    std::unique_ptr<Rummy::Talk::RummyEmoteManager> emotes;
    std::unique_ptr<TBX::Emotes::TBXEmoteSprites> sprites;
    TBX::Emotes::TBXTalkViewStyle style;
    Rummy::Talk::RummyPlayerBubbleController* bubbles = nullptr;
};

}  // namespace TalkViewsTest
