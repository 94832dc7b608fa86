#pragma once
// A wiring step of a run: cloud save. The manager is created with the scene's
// clients and runs its creation hook; in this game that destroys every client
// and the manager itself, so nothing joins the game manager's orders and
// saves stay local. A manager that keeps its clients (tests) is attached under
// its name, with its resume, cached-file and deletion steps and the cloud rule
// of each written save.
#include <memory>

#include "foundations/core/KVTISingletonManager.h"
#include "services/cloud/KVTCloudSaveManager.h"

namespace Engine {
class World;
}
namespace KVT::UI {
class KVTUIManager;
}

namespace Rummy::App {

class RummyGameManager;

class RummyPlayCloudSave {
public:
    // The game server's cloud load and save addresses (unset by default).
    static constexpr const char* CLOUD_LOAD_URL_SETTING = "GameServerCloudLoadUrl";
    static constexpr const char* CLOUD_SAVE_URL_SETTING = "GameServerCloudSaveUrl";

    // The game's manager, with the clients this scene gives it.
    static std::unique_ptr<KVT::Common::KVTCloudSaveManager> MakeManager();

    RummyPlayCloudSave(RummyGameManager& game,
                       std::unique_ptr<KVT::Common::KVTCloudSaveManager> manager);
    ~RummyPlayCloudSave();
    RummyPlayCloudSave(const RummyPlayCloudSave&) = delete;
    RummyPlayCloudSave& operator=(const RummyPlayCloudSave&) = delete;

    // The screen directory's entry of the loading notice.
    static constexpr const char* LOADING_NOTICE_ENTRY = "qvCloudSaveLoadingNowPopupPath";
    // The server-hosted client shows its loading notice (the directory's
    // template) over these views; nothing without a kept client.
    void AttachScreens(KVT::UI::KVTUIManager& ui, Engine::World& world);

    // The manager that stayed after its creation; none in this game.
    KVT::Common::KVTCloudSaveManager* manager() const { return manager_.get(); }

private:
    // The manager's place in the game manager's orders.
    class Entry : public KVT::Common::KVTISingletonManager {
    public:
        explicit Entry(KVT::Common::KVTCloudSaveManager& manager) : manager_(manager) {}
        void DoFirstUpdate() override { manager_.DoFirstUpdate(); }
        void DoUpdate(KVT::Common::KVTTimeVals) override {}
        void LoadMyData(KVT::Common::KVTIStorageReader& reader) override {
            manager_.LoadMyData(reader);
        }
        void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override {
            manager_.SaveMyData(writer);
        }

    private:
        KVT::Common::KVTCloudSaveManager& manager_;
    };

    RummyGameManager& game_;
    std::unique_ptr<KVT::Common::KVTCloudSaveManager> manager_;
    std::unique_ptr<Entry> entry_;
};

}  // namespace Rummy::App
