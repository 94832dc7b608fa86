// The play menu's online button in the app follows the online manager: it
// shows only while online play is offered, carries the ticket's badge once
// (the menu acknowledges it on showing) and starts an online game from the
// menu's place.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayMenus.h"
#include "app/play/RummyPlayShell.h"
#include "app/play/RummyPlayTable.h"
#include "content/audio/RummyAudioManager.h"
#include "content/types/KVTContentTypes.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "game/base/data/services/TBXOnlineGameManager.h"
#include "ui/menus/playmenu/KVTPlayMenuController.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/playmenu/TBXPlayMenuFlow.h"

namespace fs = std::filesystem;

namespace {

using KVT::UI::PlayMenuButtons;

class FakeOnline : public TBX::Online::TBXOnlineGameManager {
public:
    explicit FakeOnline(bool available) : available_(available) {}
    bool IsOnlinePlayAvailable() const override { return available_; }
    bool IsGameRoomActive() const override { return false; }
    TBX::Online::TBXOnlineAppAttachment* appAttachment() const override { return nullptr; }
    void OnPlayerInitiatesOnlineGameThroughUI(const std::string& location) override {
        started.push_back(location);
    }
    std::vector<std::string> started;

private:
    bool available_;
};

TEST(PlayMenusOnline, TheOnlineButtonAndItsTicketBadgeFollowTheOnlineManager) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-menus-online-" + std::to_string(::getpid()));
    fs::create_directories(folder / "data");
    const fs::path assets = fs::path(RUMMY_SOURCE_DIR) / "assets";
    {
        Engine::WorldSettings settings;
        settings.resourceRoot = assets;
        settings.filesFolder = folder / "data";
        Engine::World world(settings);
        Engine::RegisterRenderTypes(world);
        Engine::UI::RegisterUiTypes(world);
        KVT::Content::RegisterContentTypes(world);
        Rummy::App::RummyGameManager manager((folder / "data").string());
        Rummy::App::RummyPlayTable table(world, manager, {assets, folder / "data"});
        Rummy::App::RummyPlayShell shell(world, table);
        Rummy::Audio::RummyAudioManager audio(std::make_unique<Engine::Audio::SilentAudioBackend>(),
                                             std::make_unique<Rummy::Audio::RummyAudioHooks>());
        Rummy::App::RummyPlayMenus menus(world, manager, table, shell, audio, assets);
        Rummy::UI::RummyUIManager& ui = shell.ui();
        auto* flow = dynamic_cast<TBX::UI::TBXPlayMenuFlow*>(ui.playMenuFlow);
        ASSERT_NE(flow, nullptr);

        struct Case {
            bool available, ticket;
            bool shown, badged, ticketLeft;
        };
        for (const Case c : {Case{true, true, true, true, false}, Case{true, false, true, false, false},
                             Case{false, true, false, false, true}}) {
            SCOPED_TRACE(std::to_string(c.available) + std::to_string(c.ticket));
            FakeOnline online(c.available);
            online.shouldBadgeForTicket = c.ticket;
            ui.ShowPlayMenu({});
            auto* menu = dynamic_cast<KVT::UI::KVTPlayMenuController*>(ui.playMenu);
            ASSERT_NE(menu, nullptr);
            ASSERT_NE(menu->currentlyDisplayedElement, nullptr);
            const auto buttons =
                menu->currentlyDisplayedElement->GetPlayMenuButton(PlayMenuButtons::OnlineGame);
            bool shown = false;
            for (const auto* b : buttons) shown = shown || b->GetObject().IsActiveSelf();
            EXPECT_EQ(shown, c.shown);
            EXPECT_EQ(menu->currentlyDisplayedElement->IsBadged(PlayMenuButtons::OnlineGame),
                      c.badged);
            EXPECT_EQ(online.shouldBadgeForTicket, c.ticketLeft) << "acknowledged when shown";
            if (c.available) {
                flow->OnPlayMenuOnlinePressed("MPPlayMenu");
                EXPECT_EQ(online.started, std::vector<std::string>{"MPPlayMenu"});
            }
            ui.DismissPlayMenu();
            if (auto* m = menu->currentlyDisplayedElement)
                m->SetBadgeOnButton(PlayMenuButtons::OnlineGame, false, false, false);
        }
    }
    KVT::Common::KVTSaveWriter::WaitForAll();
    fs::remove_all(folder);
}

}  // namespace
