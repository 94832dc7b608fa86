#pragma once
// What the game logic uses of the game server's cloud-save client: a reload
// at every new deal and the after-game invitation. The cloud-save manager
// registers its client as the instance only when it keeps it; without one
// (this game) both are skipped.
namespace KVT::Common {

class KVTICloudSaveClient {
public:
    virtual ~KVTICloudSaveClient() = default;

    static KVTICloudSaveClient* instance() { return s_instance; }
    static void SetInstance(KVTICloudSaveClient* client) { s_instance = client; }
    static bool IsAvailable() { return s_instance != nullptr; }

    virtual bool AttemptToShowCloudSaveAfterGamePopup() = 0;
    // Reads the latest cloud copy, merging it when it is new.
    virtual void LoadLatestCloud() = 0;

private:
    static inline KVTICloudSaveClient* s_instance = nullptr;
};

}  // namespace KVT::Common
