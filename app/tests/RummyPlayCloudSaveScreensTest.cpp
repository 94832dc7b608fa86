// The cloud client's loading notice as the app wires it: a server client that
// a scene keeps shows the screen directory's notice over the UI manager, and
// the notice's action runs once, after it has gone; the app's own manager
// keeps no client, so nothing is wired there.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayCloudSave.h"
#include "app/tests/GameManagerTestFolder.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "services/cloud/KVTCloudSaveClientQVCloud.h"
#include "services/cloud/KVTCloudSaveManager.h"
#include "services/cloud/KVTCloudSaveTypes.h"
#include "services/cloud/KVTDebugCloudSaveIndicatorIconView.h"
#include "services/cloud/KVTQVCloudSaveLoadingController.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using Rummy::App::RummyPlayCloudSave;

// Keeps its clients after construction, which the app's own manager does not do, so the test has a
// live client to wire. The inherited constructor takes the client list.
class KeepingCloudSaveManager : public KVT::Common::KVTCloudSaveManager {
public:
    using KVTCloudSaveManager::KVTCloudSaveManager;

protected:
    bool KeepsClientsAfterCreation() const override { return true; }
};

class KeptServerClient : public KVT::Common::KVTCloudSaveClientQVCloud {
public:
    // Answering false keeps this client in the manager's list, where GetClient can find it.
    bool CheckIfShouldBeDestroyed() const override { return false; }
};

TEST(CloudSaveLoadingNotice, AKeptServerClientShowsTheDirectorysNoticeAndItsActionRunsOnce) {
    ShellTest::ShellFixture fx;
    KVT::UI::RegisterCloudSaveTypes(fx.world);
    const auto folder = AppTest::MakeGameManagerTestFolder("rummy-cloud-notice-");
    {
        // This scope ends the game manager and the cloud objects before their folder is deleted.
        Rummy::App::RummyGameManager game(folder.string());
        {
            RummyPlayCloudSave cloud(game, RummyPlayCloudSave::MakeManager());
            // Attaching screens must also work when there is no manager to wire. The inner scope
            // ends this first cloud object before a second one is built on the same game.
            cloud.AttachScreens(*fx.shell, fx.world);
            EXPECT_EQ(cloud.manager(), nullptr) << "the app's manager keeps no client";
        }

        KVT::Common::KVTCloudSaveManager::Clients clients;
        clients.push_back(std::make_unique<KeptServerClient>());
        // The client's ownership moves into the manager here, so the test fetches a plain pointer
        // back through GetClient; that pointer is good only while this cloud object lives.
        RummyPlayCloudSave cloud(game,
                                 std::make_unique<KeepingCloudSaveManager>(std::move(clients)));
        ASSERT_NE(cloud.manager(), nullptr);
        auto* server = cloud.manager()->GetClient<KVT::Common::KVTCloudSaveClientQVCloud>();
        ASSERT_NE(server, nullptr);
        // Checked before AttachScreens so that the later check proves the call filled the hook.
        EXPECT_FALSE(server->hooks.showLoadingNotice) << "wired only with the screens";
        cloud.AttachScreens(*fx.shell, fx.world);
        ASSERT_TRUE(server->hooks.showLoadingNotice);

        int ran = 0;
        // The action captures the counter by reference, so the counter must outlive the notice;
        // both loops below finish within its scope.
        EXPECT_TRUE(server->hooks.showLoadingNotice([&ran] { ++ran; }));
        fx.Settle();
        using Notice = KVT::UI::KVTQVCloudSaveLoadingController;
        EXPECT_NE(dynamic_cast<Notice*>(fx.shell->GetTopDisplayedView()), nullptr);
        EXPECT_EQ(ran, 0) << "not while it shows";
        // Steps up to 140 times 0.05, or 7 seconds of world time, and stops as soon as the action
        // has run. A notice that never ends therefore fails the count below instead of hanging the
        // test.
        for (int i = 0; i < 140 && ran == 0; ++i) fx.Step(0.05f);
        fx.Settle();
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(dynamic_cast<Notice*>(fx.shell->GetTopDisplayedView()), nullptr);
        // Another 40 steps, 2 seconds, give a wrongly repeated action time to show up in the
        // count.
        for (int i = 0; i < 40; ++i) fx.Step(0.05f);
        EXPECT_EQ(ran, 1) << "once";
        // Waits for pending save writes, so that none is still using the folder when it is
        // removed.
        KVT::Common::KVTSaveWriter::WaitForAll();
    }
    std::filesystem::remove_all(folder);
}

TEST(CloudSaveIndicatorDebugView, ALayoutPlacesTheViewWithItsButton) {
    ShellTest::ShellFixture fx;
    KVT::UI::RegisterCloudSaveTypes(fx.world);
    // The view's "button" value matches the child's id "icon", not its name "Icon". The child sits
    // below the view's object, so the reference has to be resolved across the hierarchy when the
    // layout is instantiated.
    const auto layout = Engine::ObjectTemplate::FromText(
        R"({"objects": [{"name": "Indicator", "components": [{"type": "RectTransform"},
            {"type": "KVTDebugCloudSaveIndicatorIconView", "button": "icon"}],
          "children": [{"name": "Icon", "id": "icon", "components": [{"type": "RectTransform"},
            {"type": "Image"}, {"type": "KVTButton"}]}]}]})",
        "debug cloud-save indicator");
    ASSERT_NE(layout, nullptr);
    Engine::Object* object = fx.world.Instantiate(*layout);
    ASSERT_NE(object, nullptr);
    const auto* view = object->Find<KVT::Common::KVTDebugCloudSaveIndicatorIconView>();
    ASSERT_NE(view, nullptr);
    // A non-null result shows that the id led to the KVTButton on the child, although the field
    // itself names only the object.
    EXPECT_NE(view->button.Get(), nullptr);
}

}  // namespace
