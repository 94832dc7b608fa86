#pragma once
// Fetches a numeric player id for a user name from the player-id server and
// keeps it for the app run. The request is signed with a salt that is a
// configuration value, never written in code or logs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/services/KVTPlatformSchemeStrings.h"
#include "foundations/core/KVTISingletonManager.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"

namespace Engine::Net {
class HttpClient;
}
namespace KVT::Platform {
class KVTAppConfiguration;
}

namespace KVT::Common {

class KVTPlayerIDManager : public KVTSingletonManagerBehaviour<KVTPlayerIDManager> {
public:
    static constexpr const char* PLAYER_ID_KEY = "KVT_PLAYER_ID";
    static constexpr const char* PLAYER_ID_SET_KEY = "KVT_PLAYER_ID_SET";
    // The configuration settings: the signature salt, the server's HTTPS
    // address and the path of its player-id request below it.
    static constexpr const char* PLAYER_ID_SALT_SETTING = "PlayerIdHashSalt";
    static constexpr const char* BASE_URL_SETTING = "PlayerIdServerBaseUrl";
    static constexpr const char* REQUEST_URL_SETTING = "PlayerIdServerRequestUrl";

    // `http` must outlive the manager; a reply that arrives after the
    // manager has gone is dropped.
    explicit KVTPlayerIDManager(Engine::Net::HttpClient& http) : http_(http) {}
    // The addresses and the salt from the app's configuration; an unset one
    // stays empty.
    void Configure(const Platform::KVTAppConfiguration& configuration);

    // Asks the server; the callback gets whether an id was fetched.
    void GetPlayerIDForUsername(const std::string& userName,
                                std::function<void(bool fetched)> callback = {});
    bool HasValidPlayerID() const { return playerIDSet; }
    std::int32_t GetPlayerID() const { return playerID; }
    // Takes the server's reply: a plain integer, anything with "err" in it
    // (in any case) or not a number is no id.
    void OnReply(const std::string& content);

    void DoFirstUpdate() override {}
    void DoUpdate(KVTTimeVals) override {}
    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;

    KVTPlatformStrings baseURL;
    KVTPlatformStrings playerIDRequestURL;
    std::string hashSalt;
    bool playerIDSet = false;
    std::int32_t playerID = 0;

private:
    Engine::Net::HttpClient& http_;
    // Expires with the manager: the replies of its requests check it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace KVT::Common
