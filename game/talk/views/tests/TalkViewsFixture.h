#pragma once
// The play screen with its HUD, a dealt round, the Rummy emote manager with
// the shipped emote data, and the talk views over the HUD. Frames run the
// whole world (the views draw in their frame hooks) with the emote manager
// driven first.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/table/tests/TableTestSupport.h"
#include "game/talk/RummyEmoteManager.h"
#include "game/talk/RummyEmoteSetup.h"
#include "game/talk/views/RummyPlayerBubbleController.h"
#include "game/talk/views/TBXEmoteMenuController.h"
#include "game/talk/views/TBXEmoteParticleSystemController.h"
#include "game/talk/views/TBXEmoteSprites.h"
#include "game/talk/views/TBXEmoteUIManager.h"
#include "game/talk/views/TBXEmoteWheelElement.h"
#include "game/talk/views/TBXReplyBubbleController.h"
#include "game/talk/views/TBXTalkViewStyle.h"
#include "ui/controls/KVTUIControlsTypes.h"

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
        // The burst effect is copied through the component registry.
        KVT::UI::RegisterUiControlsTypes(*world);
        // The driver runs first: it is made before the views.
        auto& driverObject = world->CreateObject("EmoteDriver");
        Deal(2, 1, 77);
        setup = Rummy::Talk::RummyEmoteSetup::Load(std::string(RUMMY_SOURCE_DIR) + "/assets");
        if (auto* banter = setup.configuration->banterConfiguration.get())
            TBX::Emotes::TBXEmoteTextBanterClips::LoadInto(*world, *banter);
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
        Engine::Object& burstObject = world->CreateObject("EmoteBursts", canvasObject);
        burstObject.SetLayer(canvasObject.Layer());
        bursts = &burstObject.Add<TBX::Emotes::TBXEmoteParticleSystemController>();
        bursts->Init(*emotes, unit * canvasObject.GetTransform().LossyScale().x, *sprites);
        Engine::Object& menuObject = world->CreateObject("EmoteMenu", canvasObject);
        auto& menuRect = menuObject.Add<Engine::UI::RectTransform>();
        menuRect.SetAnchors({0, 0}, {1, 1});
        menuRect.SetSizeDelta({});
        menu = &menuObject.Add<TBX::Emotes::TBXEmoteMenuController>();
        menu->Init(*emotes, style, unit, *sprites);
        menu->SetMenuPosition({0, -static_cast<float>(height) * 0.3f});
        Engine::Object& replyObject = world->CreateObject("ReplyBubble", canvasObject);
        auto& replyRect = replyObject.Add<Engine::UI::RectTransform>();
        replyRect.SetAnchors({0, 0}, {1, 1});
        replyRect.SetSizeDelta({});
        reply = &replyObject.Add<TBX::Emotes::TBXReplyBubbleController>();
        reply->Init(*emotes, style, unit);
        // The screens' owner takes the screens made above.
        auto ui = std::make_unique<TBX::Emotes::TBXEmoteUIManager>(*emotes, nullptr, canvasObject);
        ui->playerBubblesController = bubbles;
        ui->playerEmoteMenuController = menu;
        ui->replyBubbleController = reply;
        ui->optionalParticleSystemsController = bursts;
        uiManager = ui.get();
        emotes->SetEmoteUIManager(std::move(ui));
    }
    void RunFrames(int n, double step = 0.05) {
        for (int i = 0; i < n; ++i) world->RunFrame(step);
    }
    // Runs the frames through the headless host and reads the last one back.
    std::shared_ptr<Engine::Texture> Render(int width, int height, int frames,
                                            const std::string& name) {
        Engine::BackendConfig config;
        config.width = width;
        config.height = height;
        config.dpi = 160;
        Engine::Host host(Engine::CreateHeadlessBackend(config, nullptr), *world);
        const auto file = std::filesystem::temp_directory_path() /
                          ("rummy-talk-" + std::to_string(::getpid()) + ".png");
        host.AddScreenshot({world->Clock().FrameCount() + frames, file});
        std::string error;
        host.Run(frames, &error);
        EXPECT_EQ(error, "");
        auto shot = Engine::Texture::LoadFile(file, &error);
        // RUMMY_TABLE_SHOTS names a folder that keeps the pictures for a look.
        if (const char* keep = std::getenv("RUMMY_TABLE_SHOTS"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(file);
        return shot;
    }
    // The screen pixel of a HUD canvas world point.
    Engine::Color32 PixelAt(const std::shared_ptr<Engine::Texture>& shot, Engine::Vector3 world) {
        const Engine::Vector3 s = hud->canvas->WorldCamera()->WorldToScreenPoint(world);
        return shot->GetPixel(static_cast<int>(s.x), shot->Height() - 1 - static_cast<int>(s.y));
    }
    // Whether any screen pixel within `radius` of a HUD canvas world point
    // passes the test: a moving particle's picture lies around its position,
    // which may already be a step further than the drawn frame.
    template <typename Test>
    bool AnyPixelNear(const std::shared_ptr<Engine::Texture>& shot, Engine::Vector3 world,
                      int radius, Test test) {
        const Engine::Vector3 s = hud->canvas->WorldCamera()->WorldToScreenPoint(world);
        const int cx = static_cast<int>(s.x), cy = shot->Height() - 1 - static_cast<int>(s.y);
        for (int y = cy - radius; y <= cy + radius; ++y)
            for (int x = cx - radius; x <= cx + radius; ++x)
                if (test(shot->GetPixel(x, y))) return true;
        return false;
    }
    void TearDown() override {
        // A test may tear down by hand before the next build: the HUD went
        // with its world then, and the view pointers with it.
        if (world && hud) hud->onBubblePositionsChanged = nullptr;
        Reset();
        hud = nullptr;
        bubbles = nullptr;
        bursts = nullptr;
        menu = nullptr;
        reply = nullptr;
        uiManager = nullptr;
        emotes.reset();
        StorageEnvironment::TearDown();
    }

    Rummy::Talk::RummyEmoteSetup setup;
    std::unique_ptr<Rummy::Talk::RummyEmoteManager> emotes;
    std::unique_ptr<TBX::Emotes::TBXEmoteSprites> sprites;
    TBX::Emotes::TBXTalkViewStyle style;
    Rummy::Talk::RummyPlayerBubbleController* bubbles = nullptr;
    TBX::Emotes::TBXEmoteParticleSystemController* bursts = nullptr;
    TBX::Emotes::TBXEmoteMenuController* menu = nullptr;
    TBX::Emotes::TBXReplyBubbleController* reply = nullptr;
    TBX::Emotes::TBXEmoteUIManager* uiManager = nullptr;
};

}  // namespace TalkViewsTest
