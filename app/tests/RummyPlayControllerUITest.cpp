// The controller's online prompt on the play screen: the UI manager's message
// box with the prompt's texts, whose two buttons run the controller's two
// answers, and the Play button's badge that follows the online ticket.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayControllerUI.h"
#include "app/play/RummyPlayShell.h"
#include "app/play/RummyPlayTable.h"
#include "content/types/KVTContentTypes.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "game/base/data/services/TBXOnlineGameManager.h"
#include "ui/controls/messagebox/KVTMessageBoxController.h"
#include "ui/controls/messagebox/KVTMessageBoxElements.h"
#include "ui/shell/rummy/RummyUIManager.h"

namespace fs = std::filesystem;

namespace {

// Online play offered, no game being played.
class OnlineOffered : public TBX::Online::TBXOnlineGameManager {
public:
    bool IsOnlinePlayAvailable() const override { return true; }
    bool IsGameRoomActive() const override { return false; }
    TBX::Online::TBXOnlineAppAttachment* appAttachment() const override { return nullptr; }
};

TEST(PlayControllerUI, TheOnlinePromptIsTheUIManagersBoxAndItsAnswersReachTheController) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-controller-ui-" + std::to_string(::getpid()));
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
        Rummy::App::RummyPlayControllerUI controllerUI(manager, table, shell);
        Rummy::UI::RummyUIManager& ui = shell.ui();

        OnlineOffered online;
        EXPECT_FALSE(ui.ShouldBadgePlayMenu());
        int declined = 0, accepted = 0;
        controllerUI.ShowOnlineModeMessageBox([&] { ++declined; }, [&] { ++accepted; });
        auto* box = dynamic_cast<KVT::UI::KVTMessageBoxController*>(ui.GetTopDisplayedView());
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->currentlyDisplayedElement, nullptr);
        auto& shown = *box->currentlyDisplayedElement;
        EXPECT_EQ(shown.titleText->GetText(), "Play Online!");
        EXPECT_NE(shown.mainText->GetText().find("real people"), std::string::npos);
        shown.button1->onClick.Invoke();
        EXPECT_EQ(declined, 1);
        EXPECT_EQ(accepted, 0);

        controllerUI.ShowOnlineModeMessageBox([&] { ++declined; }, [&] { ++accepted; });
        box = dynamic_cast<KVT::UI::KVTMessageBoxController*>(ui.GetTopDisplayedView());
        ASSERT_NE(box, nullptr);
        box->currentlyDisplayedElement->button2->onClick.Invoke();
        EXPECT_EQ(accepted, 1);
        EXPECT_EQ(declined, 1);

        // The online ticket's badge is the Play button's.
        online.shouldBadgeForTicket = true;
        EXPECT_TRUE(ui.ShouldBadgePlayMenu());
        controllerUI.RefreshPlayMenuBadges();
    }
    KVT::Common::KVTSaveWriter::WaitForAll();
    fs::remove_all(folder);
}

}  // namespace
