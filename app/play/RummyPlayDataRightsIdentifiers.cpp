/*
 * Builds the table of callbacks through which a data-rights request reads the person's
 * identifiers. Nothing is read while the table is built; each callback looks up its service when
 * called, so a service that starts later is still found. An absent service yields an empty text or
 * no value, depending on the source.
 */
#include "app/play/RummyPlayDataRightsIdentifiers.h"

#include <optional>
#include <string>

#include "app/RummyGameManager.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIAuthenticationManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/analytics/KVTAnalyticsManager.h"

namespace Rummy::App {

using KVT::Common::KVTIAuthenticationManager;
using Sources = KVT::Common::KVTUserDataRightsManager::IdentifierSources;

namespace {

// One identifier the running analytics manager knows; empty without one.
template <typename Read>
std::function<std::string()> AnalyticsIdentifier(Read read) {
    // The cast gives null when no analytics manager runs and also when it is of another type; both
    // read as an empty text.
    return [read] {
        const auto* analytics = dynamic_cast<const KVT::Analytics::KVTAnalyticsManager*>(
            KVT::Platform::KVTIAnalyticsManager::Instance());
        if (!analytics) return std::string();
        // Wrapping the result in an optional lets one template take readers that return a plain
        // string and readers that return an optional one; a missing value becomes an empty text.
        return std::optional<std::string>(read(*analytics)).value_or(std::string());
    };
}

}  // namespace

// Some callbacks keep a reference to the game manager, so it must outlive the returned table.
Sources DataRightsIdentifierSources(RummyGameManager& manager) {
    Sources sources;
    sources.analyticsManagerExists = [] {
        // Tests the interface only, so this can be true while the identifiers above read as empty
        // because the manager is of another type.
        return KVT::Platform::KVTIAnalyticsManager::Instance() != nullptr;
    };
    sources.androidId = [] { return KVT::Common::KVTUtil::GetAndroidID(); };
    sources.advertisingId = AnalyticsIdentifier([](const auto& a) { return a.advertisingID(); });
    sources.treasureDataUUID =
        AnalyticsIdentifier([](const auto& a) { return a.GetTreasureDataUUID(); });
    sources.firebaseAnalyticsID =
        AnalyticsIdentifier([](const auto& a) { return a.GetFirebaseAnalyticsID(); });
    sources.appsFlyerId = AnalyticsIdentifier([](const auto& a) { return a.GetAppsFlyerId(); });
    // The remote configuration's installation id, once its service has given it.
    sources.firebaseInstallationID = [&manager]() -> std::optional<std::string> {
        // No value, unlike an empty text, says that there is no service to ask.
        if (!manager.firebaseRemoteConfig) return std::nullopt;
        return manager.firebaseRemoteConfig->firebaseInstallationId();
    };
    sources.qvGlobalId = [] {
        auto* ads = KVT::Common::KVTIAdManager::instance();
        return ads ? ads->GetQVXID() : std::string();
    };
    sources.playerAlias = [&manager]() -> std::optional<std::string> {
        // An alias that is not valid is left out, not passed on as it stands.
        if (!manager.PlayerHasValidAlias()) return std::nullopt;
        return manager.GetPlayerAlias();
    };
    // The identity manager's player and application on the game server,
    // whenever one is kept (none in this game, so no request carries them);
    // an empty id goes as it is.
    sources.gamePlayerId = []() -> std::optional<std::string> {
        const auto* identity = KVTIAuthenticationManager::instance();
        if (!identity) return std::nullopt;
        return identity->currGamePlayerID();
    };
    sources.identityServerAppId = []() -> std::optional<std::string> {
        const auto* identity = KVTIAuthenticationManager::instance();
        if (!identity) return std::nullopt;
        return identity->quorvantServerAppId();
    };
    return sources;
}

}  // namespace Rummy::App
