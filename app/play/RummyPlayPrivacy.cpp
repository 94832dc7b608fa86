/*
 * Wires the consent steps, the data-rights manager and the Legal entries together out of
 * callbacks, and holds the handlers behind them in one heap-allocated Parts. The constructor fills
 * the loading screen's controller, the static flags, the UI bridge and the UI manager's legal
 * services; from then on control comes in through those callbacks and through Update. The
 * callbacks keep references to the world, the game manager and the parts, so these have to outlive
 * whatever can still call them.
 */
#include "app/play/RummyPlayPrivacy.h"

#include <functional>
#include <optional>
#include <string>

#include "app/RummyGameManager.h"
#include "app/play/RummyConsentBackdrop.h"
#include "app/play/RummyLoadingScreen.h"
#include "app/play/RummyPlayAdHooks.h"
#include "app/play/RummyPlayConsentPopups.h"
#include "app/play/RummyPlayDataCollection.h"
#include "app/play/RummyPlayDataRightsIdentifiers.h"
#include "app/services/KVTUserDataRightsUIBridge.h"
#include "content/assets/KVTLoadingScreenController.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/Asset.h"
#include "engine/core/World.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/system/KVTIUrlOpener.h"
#include "services/privacy/ConsentManagementHandler.h"
#include "services/privacy/KVTUserDataRightsAnalytics.h"
#include "services/privacy/KVTUserDataRightsConsentHandler.h"
#include "services/privacy/KVTUserDataRightsConsentHandler_Legacy.h"
#include "services/privacy/KVTUserDataRightsFlags.h"
#include "services/privacy/KVTUserDataRightsManager.h"
#include "services/privacy/KVTUserDataRightsPlatformHooks.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace Rummy::App {

using namespace KVT::Common;
using Flags = KVTUserDataRightsFlags;

struct RummyPlayPrivacy::Parts {
    Parts(KVT::UI::KVTUIManager& ui)
        : bridge(ui), rights(bridge, KVT::Platform::KVTAppConfiguration::Current()) {}

    KVTUserDataRightsPlatformHooks hooks;
    KVTUserDataRightsAnalyticsService postbacks;
    KVTConsentManagementHandler notice;
    KVTUserDataRightsConsentHandler consent;
    // The older flow, kept beside the current one for the bucket that never asks for it.
    KVTUserDataRightsConsentHandler_Legacy legacyConsent;
    // Declared before rights, which is constructed with it: members are built in this order and
    // destroyed in reverse, so the bridge exists for the manager's whole life.
    KVTUserDataRightsUIBridge bridge;
    KVTUserDataRightsManager rights;
    // Set at the start of the constructor body, because the destructor reaches the game manager
    // through it.
    RummyGameManager* manager = nullptr;
};

namespace {

// Converts by number, so both enums have to give the same value to the same designation; a value
// inserted in one alone would shift the Legal entries without a compile error.
KVT::UI::KVTUserDataRightsDesignation ToUi(Flags::UserDataRightsDesignation d) {
    return static_cast<KVT::UI::KVTUserDataRightsDesignation>(static_cast<int>(d));
}

}  // namespace

RummyPlayPrivacy::RummyPlayPrivacy(Engine::World& world, RummyGameManager& manager,
                                   KVT::UI::KVTUIManager& ui, RummyLoadingScreen& loading,
                                   RummyPlayDataCollection& collection, bool consentPopup)
    : parts_(std::make_unique<Parts>(ui)) {
    Parts& p = *parts_;
    p.manager = &manager;
    if (consentPopup) AttachConsentPopups(world, manager, loading);
    // An absent asset becomes nullopt, which a caller can tell apart from an empty file. The
    // lambda is copied into the notice and into a static hook below, and both copies refer to the
    // same world.
    const auto loadResourceText = [&world](std::string_view path) -> std::optional<std::string> {
        auto asset = world.GetResources().Load<Engine::TextAsset>(path);
        if (!asset) return std::nullopt;
        return asset->Text();
    };
    // The consent notice runs with the settings of its resource: the app's
    // handler reports consent at once, so the check costs one frame.
    p.notice.consentConfigReference.setAssetPath(CONSENT_NOTICE_CONFIG);
    p.notice.loadResourceText = loadResourceText;
    p.notice.screen = manager.orientationService;
    // Only the address is handed over; parts_ stays the owner.
    loading.controller().consentManagementHandler = &p.notice;

    // This hook is static and so outlives the object, which is why the destructor resets it.
    KVTUserDataRightsAnalytics::loadResourceText = loadResourceText;
    // A revocation deletes the game data only once the main scene (with its
    // game manager) has loaded; a decline at the first-start popup finds no
    // game data and must not stop this run's saves.
    loading.WhenMainSceneLoads([&manager] {
        Flags::deleteGameData = [&manager](bool allowSaving) {
            manager.DeleteGameData(allowSaving);
        };
    });
    manager.SetAction("KVTUserDataRightsManager.DeleteNativeData",
                      [] { Flags::DeleteNativeData(); });

    // The service knows the person by the identifiers the app's services hold.
    p.rights.identifierSources = DataRightsIdentifierSources(manager);
    // The analytics manager is looked up for each event, and an event logged while there is none
    // is dropped. An empty parameter list is passed as a null pointer, not as an empty set.
    p.rights.logEvent = [](KVT::Platform::AnalyticsServices services, const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>& params) {
        auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance();
        if (!analytics) return;
        KVT::Platform::AnalyticsParameters parameters(params.begin(), params.end());
        analytics->LogEvent(services, name, parameters.empty() ? nullptr : &parameters);
    };
    // A request waiting for an unreachable service switches the outside
    // services off as a deletion does, and the run collects and sends
    // nothing more.
    p.rights.stopCollection = [&manager, &collection] {
        manager.DeleteThirdPartyData();
        collection.Withhold();
    };
    // Attached only once the identifier sources, logEvent and stopCollection are in place, because
    // a withdrawal kept from an earlier start has to withhold the collection at once.
    manager.managers.Attach("KVTUserDataRightsManager", p.rights);

    // The screens' side of the California choice and the status link.
    auto& screens = p.bridge.screenServices;
    screens.hasUserOptedOut = [] { return Flags::CCPA_HasUserOptedOut(); };
    screens.storeOptOut = [](bool optedOut) {
        if (optedOut) {
            Flags::CCPA_UserOptOut();
        } else {
            Flags::CCPA_UserOptIn();
        }
    };
    AttachAdsOptOut(screens);
    screens.onCaliforniaRightsSettingChanged = [&rights = p.rights] {
        rights.OnCaliforniaRightsSettingChanged();
    };
    screens.goToPortabilityResultsWebSite = [&rights = p.rights] {
        rights.GoToPortabilityResultsWebSite();
    };
    screens.openTermsOfService = [&manager] { manager.ShowQuorvantTermsOfService(); };
    screens.openPrivacyPolicy = [&manager] { manager.ShowPrivacyPolicy(); };

    // Settings, Legal: the data-rights entries of the designation.
    auto& legal = ui.legalServices;
    legal.englishText = [](std::string_view key) {
        return KVTUserDataRightsUIBridge::Text(std::string(key), true);
    };
    legal.legal.showPrivacyPolicy = [&manager] { manager.ShowPrivacyPolicy(); };
    legal.legal.showTermsOfService = [&manager] { manager.ShowQuorvantTermsOfService(); };
    // This and the designation below are evaluated when the list asks, so a change during the run
    // shows without wiring the entries again.
    legal.hasDataRightsManager = [] { return KVTUserDataRightsManager::instance() != nullptr; };
    legal.designation = [] { return ToUi(Flags::currentUserDataRightsDesignation); };
    legal.dataRights.startPortabilityRequestFlow = [&rights = p.rights] {
        rights.StartPortabilityRequestFlow();
    };
    legal.dataRights.startDeleteMyDataFlow = [&rights = p.rights] {
        rights.StartDeleteMyDataFlow();
    };
    legal.dataRights.startRevocationFlow = [&rights = p.rights] { rights.StartRevocationFlow(); };
    legal.dataRights.showCaliforniaRightsPopup = [&rights = p.rights] {
        rights.ShowCaliforniaRightsPopup();
    };
}

// The constructor calls this only with consentPopup; without it this class leaves both consent
// handlers of the controller unset. Both flows are prepared here because the controller is given
// both.
void RummyPlayPrivacy::AttachConsentPopups(Engine::World& world, RummyGameManager& manager,
                                           RummyLoadingScreen& loading) {
    Parts& p = *parts_;
    KVT::UI::KVTConsentPopupServices services;
    services.englishText = [](std::string_view key) {
        return KVTUserDataRightsUIBridge::Text(std::string(key), true);
    };
    services.appTitle = [] {
        return KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::Game::APPTITLE);
    };
    const auto legalSite =
        KVT::Platform::KVTAppConfiguration::Current().GetString(kLegalSiteSetting);
    // The configured site counts only if it starts with the https scheme; rfind with position 0
    // tests just the start. Anything else, a missing setting included, goes through the game
    // manager's own pages. Trailing slashes are stripped because the page names bring their own: a
    // setting ending in "legal//" gives "legal/privacy.html".
    if (legalSite && legalSite->rfind("https://", 0) == 0) {
        std::string site = *legalSite;
        while (!site.empty() && site.back() == '/') site.pop_back();
        // Each returned closure owns its finished URL, so it still works after this function's
        // locals are gone.
        auto open = [site](const char* page) {
            return [url = site + page] {
                if (auto* opener = KVT::Platform::KVTIUrlOpener::Instance()) opener->OpenURL(url);
            };
        };
        services.openTermsOfService = open("/terms-of-service.html");
        services.openPrivacyPolicy = open("/privacy.html");
    } else {
        services.openTermsOfService = [&manager] { manager.ShowQuorvantTermsOfService(); };
        services.openPrivacyPolicy = [&manager] { manager.ShowPrivacyPolicy(); };
    }
    auto& controller = loading.controller();
    p.consent.createPopup = MakeConsentPopupFactory(world, controller.GetObject(),
                                                    p.consent.consentPopupDefinitions, services);
    // Measured at each call, so a turned screen gives its new size; abs keeps the sizes positive
    // should the area's width or height be negative.
    p.consent.safeAreaSize = [&world] {
        const auto area = world.GetScreen().SafeArea();
        return std::pair<float, float>(std::abs(area.width), std::abs(area.height));
    };
    p.consent.consentPopupBackground = MakeConsentBackdrop(controller.GetObject());
    // Handed over once the popup factory, the safe area and the backdrop are set.
    controller.userDataRightsConsentHandler = &p.consent;

    p.legacyConsent.createPopup =
        MakeLegacyConsentPopupFactory(world, controller.GetObject(), services);
    // A square screen counts as landscape, as for the loading screen's turns.
    p.legacyConsent.isLandscape = [&world] {
        return world.GetScreen().Width() >= world.GetScreen().Height();
    };
    p.legacyConsent.loadBackground = LoadLegacyConsentBackground;
    p.legacyConsent.unloadBackground = UnloadLegacyConsentBackground;
    controller.userDataRightsConsentHandlerLegacy = &p.legacyConsent;
}

// Detaching comes first, while the rights manager still exists; parts_ is destroyed only after
// this body. The two static hooks refer to the game manager and the world, so if left set they
// could be called after those are gone.
RummyPlayPrivacy::~RummyPlayPrivacy() {
    parts_->manager->managers.Detach("KVTUserDataRightsManager");
    Flags::deleteGameData = nullptr;
    KVTUserDataRightsAnalytics::loadResourceText = nullptr;
}

// There is one slot for the callback, so a second call replaces the first.
void RummyPlayPrivacy::OnFinalScreen(std::function<void()> shown) {
    parts_->bridge.onRevokedShown = std::move(shown);
}

void RummyPlayPrivacy::Update(float deltaSeconds) {
    parts_->notice.Update(deltaSeconds);
}

}  // namespace Rummy::App
