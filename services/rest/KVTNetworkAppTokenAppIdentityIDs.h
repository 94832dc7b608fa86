#pragma once
// The application's identity at the identity service: its identifiers and
// the shared secret of the token signature. Every value is a configuration
// setting, unset by default (then no token can be had).
#include <string>
#include <string_view>

namespace KVT::Platform {
class KVTAppConfiguration;
}

namespace KVT::Common {

struct KVTIdentityIDs {
    std::string gameID;
    std::string appID;
    std::string appName;
    std::string appVersionID;
    std::string appSharedKey;
    std::string semanticVersion;
    // The shared secret as its UTF-16LE bytes.
    std::string secretKeyArray;
};

class KVTNetworkAppTokenAppIdentityIDs {
public:
    // Setting names; the secret is a text, stored here as its UTF-16LE bytes.
    static constexpr std::string_view GAME_ID_SETTING = "IdentityGameId";
    static constexpr std::string_view APP_ID_SETTING = "IdentityAppId";
    static constexpr std::string_view APP_NAME_SETTING = "IdentityAppName";
    static constexpr std::string_view APP_VERSION_ID_SETTING = "IdentityAppVersionId";
    static constexpr std::string_view APP_SHARED_KEY_SETTING = "IdentityAppSharedKey";
    static constexpr std::string_view SEMANTIC_VERSION_SETTING = "IdentitySemanticVersion";
    static constexpr std::string_view SECRET_KEY_SETTING = "IdentitySecretKey";

    // The free edition's identity from the settings, validated.
    static KVTNetworkAppTokenAppIdentityIDs FromConfiguration(
        const Platform::KVTAppConfiguration& configuration);

    // Lower-cases gameID, appID, appVersionID and appSharedKey of both records.
    void Validate();

    const std::string& gameID() const { return freeIdentifiers.gameID; }
    const std::string& appID() const { return freeIdentifiers.appID; }
    const std::string& appSharedKey() const { return freeIdentifiers.appSharedKey; }
    const std::string& semanticVersion() const { return freeIdentifiers.semanticVersion; }
    const std::string& secretKeyBytes() const { return freeIdentifiers.secretKeyArray; }
    // The secret decoded from UTF-16LE (as UTF-8) and lower-cased.
    std::string secretKey() const;
    const KVTIdentityIDs& GetIdentityForApp() const { return freeIdentifiers; }

    KVTIdentityIDs freeIdentifiers;
    // The identity of a paid edition; unused by this game.
    KVTIdentityIDs paidIdentifiers;
};

// UTF-8 text to UTF-16LE bytes and back (invalid units become U+FFFD).
std::string Utf8ToUtf16LE(std::string_view text);
std::string Utf16LEToUtf8(std::string_view bytes);

}  // namespace KVT::Common
