#pragma once
// A wiring step of a run: the player's identity on the game server. The
// manager is created with the configured addresses and runs its creation
// hook; in this game that has it go away, so nothing logs in, links or
// unlinks and the sign-in screens stay hidden. A manager that keeps itself
// (tests) is attached under its name with its resume and deletion steps.
#include <memory>

#include "services/identity/KVTAuthenticationManager.h"

namespace Rummy::App {

class RummyGameManager;

class RummyPlayIdentity {
public:
    // The game server's identity addresses and application id, and the
    // sign-in clients (all unset by default).
    static constexpr const char* APP_ID_SETTING = "GameServerAppId";
    static constexpr const char* LOGIN_URL_SETTING = "GameServerLoginUrl";
    static constexpr const char* LINK_URL_SETTING = "GameServerLinkUrl";
    static constexpr const char* UNLINK_URL_SETTING = "GameServerUnlinkUrl";
    // The sign-in clients: the web client id handed to the platform's Google
    // sign-in, and the Apple web authorisation's client id and redirect address.
    static constexpr const char* GOOGLE_WEB_CLIENT_ID_SETTING = "GoogleSignInWebClientId";
    static constexpr const char* APPLE_CLIENT_ID_SETTING = "AppleSignInAndroidClientId";
    static constexpr const char* APPLE_REDIRECT_URL_SETTING = "AppleSignInRedirectUrl";

    // The game's manager, configured from the app configuration.
    static std::unique_ptr<KVT::Common::KVTAuthenticationManager> MakeManager();

    RummyPlayIdentity(RummyGameManager& game,
                      std::unique_ptr<KVT::Common::KVTAuthenticationManager> manager);
    ~RummyPlayIdentity();
    RummyPlayIdentity(const RummyPlayIdentity&) = delete;
    RummyPlayIdentity& operator=(const RummyPlayIdentity&) = delete;

    // The manager that stayed after its creation; none in this game.
    KVT::Common::KVTAuthenticationManager* manager() const { return manager_.get(); }

private:
    RummyGameManager& game_;
    std::unique_ptr<KVT::Common::KVTAuthenticationManager> manager_;
};

}  // namespace Rummy::App
