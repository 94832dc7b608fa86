/*
 * Builds the customer support of the running app and connects it to the game manager. Two
 * functions turn the game's state into tables of closures, which the helpdesk and e-mail providers
 * call when they need a fact, so a report shows the state at that moment. Parts owns the desktop
 * service, both providers and a small adapter, and the screens through which the service shows
 * FAQs and messages. The constructor registers the service, configures and starts the helpdesk
 * provider, and then hands pointers to the game manager; the destructor withdraws them while Parts
 * is still alive. The game manager and the UI manager must outlive all of it.
 */
#include "app/play/RummyPlaySupport.h"

#include "app/RummyAppIdentity.h"
#include "app/RummyGameManager.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTierDefinition.h"
#include "content/localization/TextByKeyName.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/winning/KVTWinningAnimations.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "meta/goals/KVTGoalsManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/prefs/KVTFileIO.h"
#include "platform/system/KVTDesktopHelpshiftService.h"
#include "player/avatars/RummyAvatarManager.h"
#include "player/statistics/TBXStatistics.h"
#include "services/support/rummy/RummyEmailCustomerServiceProvider.h"
#include "services/support/rummy/RummyHelpShiftProvider.h"
#include "ui/controls/popups/KVTTextBlockMenuController.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace Rummy::App {

using KVT::Common::KVTServiceDataCenter;
using Rummy::Support::RummyServiceDataCenter;

namespace {

using Settings = Rummy::Controller::RummyUserSettings;

// A name the configuration lacks becomes an empty string, so callers need no test of their own.
std::string Setting(std::string_view name) {
    return KVT::Platform::KVTAppConfiguration::Current().GetString(name).value_or(std::string());
}

// The goals manager of the framework, when the game has one.
const KVT::Goals::KVTGoalsManager* Goals() {
    // The framework's interface gives the instance; the cast is needed for members that only the
    // concrete class has. It gives null when there is no instance or it is of another kind.
    return dynamic_cast<const KVT::Goals::KVTGoalsManager*>(
        KVT::Common::KVTIGoalsManager::instance());
}

// Null while no leagues manager exists. Callers ask again at each retrieval and do not keep the
// pointer.
TBX::Leagues::TBXLeaguesManager* Leagues() {
    return KVT::Common::KVTSingletonBehaviour<TBX::Leagues::TBXLeaguesManager>::instance();
}

}  // namespace

// Nothing is read from the manager here: each closure reads it when called. Parts calls this
// twice, so the two providers hold separate tables over the same manager.
KVTServiceDataCenter::Sources SupportFrameworkSources(RummyGameManager& m) {
    KVTServiceDataCenter::Sources s;
    s.engineVersionLabel = "Engine Version";
    s.engineVersion = [] { return std::string("Rummy engine 1"); };
    s.freshInstallDateTime = [&m] { return m.freshInstallDateTime; };
    s.numGamesEverStarted = [&m] {
        auto* stats = m.GetStatistics();
        return stats ? static_cast<int>(stats->GetNumGamesEverStarted()) : 0;
    };
    s.isAudioEnabled = [&m] { return m.baseSettings.isAudioEnabled; };
    s.isReducedAudioEnabled = [&m] { return m.userSettings.isReducedAudioEnabled; };
    s.isReducedAnimationsEnabled = [&m] { return m.userSettings.isReducedAnimationsEnabled; };
    s.isDarkModeEnabled = [&m] { return m.baseSettings.isDarkModeEnabled; };
    s.isDarkModeAvailable = [&m] { return m.gameLogic && m.gameLogic->darkModeAvailable(); };
    // The goals switch the UI manager asks too.
    s.isGoalsEnabled = [] { return KVT::Common::KVTIGoalsManager::IsGoalsEnabled(); };
    s.goalAnimationsEnabled = [] {
        const auto* goals = KVT::Common::KVTIGoalsManager::instance();
        return goals && goals->AreGoalAnimationsEnabled();
    };
    // Goes through Goals() because the flag is a field of the concrete manager; a goals manager of
    // another kind reads as false.
    s.goalNotificationsEnabled = [] {
        const auto* goals = Goals();
        return goals && goals->goalNotificationsEnabled;
    };
    // The table's looks: the current choice of each kind (0 before the table exists).
    const auto uniqueId = [](const auto* definition) {
        // Turns a missing choice into 0, so an id of 0 covers both no game logic and no current
        // definition. The lambda captures nothing and is copied into the four closures below.
        return definition ? definition->UniqueId() : 0;
    };
    s.cardFaceId = [&m, uniqueId] {
        return m.gameLogic ? uniqueId(m.gameLogic->CurrentCardFace()) : 0;
    };
    s.cardBackId = [&m, uniqueId] {
        return m.gameLogic ? uniqueId(m.gameLogic->CurrentCardBack()) : 0;
    };
    s.backgroundId = [&m, uniqueId] {
        return m.gameLogic ? uniqueId(m.gameLogic->CurrentBackground()) : 0;
    };
    s.cardSpotId = [&m, uniqueId] {
        return m.gameLogic ? uniqueId(m.gameLogic->CurrentCardSpot()) : 0;
    };
    s.lastWinningAnimation = [] {
        return KVT::Common::KVTWinningAnimations::lastAnimationPlayedDescription;
    };
    s.currentDeal = [&m] { return m.gameLogic ? m.gameLogic->currDealDescription() : ""; };
    // Two things can be missing, the game logic and its state; either one gives an empty text.
    s.previousDeal = [&m] {
        auto* state = m.gameLogic ? m.gameLogic->logicStateBase() : nullptr;
        return state ? state->previousDealDescription() : std::string();
    };
    // The score is optional in the game logic, and an empty text is reported while none is stored.
    s.lastGameScore = [&m] {
        return m.gameLogic ? m.gameLogic->lastGameScoreInfo.value_or(std::string()) : "";
    };
    // lastAdNetworks is itself a replaceable function and may be unset, so it is tested before the
    // call.
    s.lastAdNetworks = [&m] { return m.lastAdNetworks ? m.lastAdNetworks() : std::string(); };
    s.appIdentifier = [] { return std::string(kPackageIdentifier); };
    s.manufacturer = [] { return KVT::Common::KVTServiceDataCenter::AndroidManufacturer(); };
    s.environment = [] {
        return std::string(KVT::Common::TBXGameManager::EnvName(KVT::Common::TBXGameManager::ENV));
    };
    s.isMigratedNativeUser = [&m] { return m.isMigratedNativeUser; };
    s.migratedVersion = [&m] { return m.migratedVersion; };
    s.migratedDate = [&m] { return m.migratedDate; };
    s.fullscreenSettingDescription = [&m] {
        return m.GetAndroidFullscreenSettingAnalyticDescription();
    };
    // Tests the same pointer as remoteConfigInfo below, so the flag and the text agree on whether
    // a remote config exists.
    s.hasRemoteConfig = [&m] { return m.firebaseRemoteConfig != nullptr; };
    s.remoteConfigInfo = [&m] {
        return m.firebaseRemoteConfig ? m.firebaseRemoteConfig->GetFirebaseRemoteConfigInfo()
                                      : std::string();
    };
    return s;
}

RummyServiceDataCenter::RummySources SupportGameSources(RummyGameManager& m) {
    RummyServiceDataCenter::RummySources r;
    // The closures capture g by reference, which binds them to m.settings itself and not to this
    // local name. They stay valid after the return for as long as the manager lives, and they see
    // later changes of the settings.
    const Settings& g = m.settings;
    r.currVersionInstallDateTime = [&m] { return m.currVersionInstallDateTime; };
    r.avatarId = [&m] { return m.avatarManager ? m.avatarManager->GetUsersCurrAvatarId() : 0; };
    // Auto leaves the switch and shares the final return with any value outside the enum. There is
    // no default label, so a compiler can warn when an enumerator is added without a case.
    r.supportedOrientation = [&m] {
        switch (m.userSettings.supportedOrientation) {
            case KVT::Common::KVTScreenOrientation::Portrait:
                return std::string("Portrait");
            case KVT::Common::KVTScreenOrientation::Landscape:
                return std::string("Landscape");
            case KVT::Common::KVTScreenOrientation::Auto:
                break;
        }
        return std::string("Auto");
    };
    // Built like the orientation: MeldsAndJokers is also the answer for a value no case names.
    r.automaticSorting = [&g] {
        switch (g.autoHandSortingSetting) {
            case Settings::AutoHandSortingSetting::None:
                return std::string("None");
            case Settings::AutoHandSortingSetting::Melds:
                return std::string("Melds");
            case Settings::AutoHandSortingSetting::MeldsAndJokers:
                break;
        }
        return std::string("MeldsAndJokers");
    };
    r.isRightHandMode = [&m] { return m.IsRightHandMode(); };
    r.sortBySuit = [&g] { return g.isSortingBySuit; };
    r.emotesEnabled = [&m] { return m.settings.emotesEnabled; };
    // Reduces the difficulty to a yes or no: every setting other than Hard reports false.
    r.hardMode = [&g] { return g.botsDifficultySetting == Settings::BotsDifficulty::Hard; };
    r.meldRestriction = [&g] { return g.meldRestrictionSetting; };
    r.deckFlipping = [&g] { return g.allowDeckFlippingSetting; };
    r.relaxedMode = [&m] { return m.userSettings.relaxedModeSetting; };
    r.winningScore = [&g] { return static_cast<int>(g.winScorePointsSetting); };
    r.decks = [&g] { return static_cast<int>(g.numberOfDecksSetting); };
    r.jokers = [&g] { return static_cast<int>(g.numberOfJokersSetting); };
    r.players = [&g] { return static_cast<int>(g.numberOfPlayersSetting); };
    // Not a stored setting: the hand size is worked out from the players and decks chosen at the
    // time of the call.
    r.startingCards = [&g] {
        return Rummy::Model::RummyModelConsts::GetHandSizeForPlayers(g.numberOfPlayersSetting,
                                                                     g.numberOfDecksSetting);
    };
    // The leagues entries exist when the leagues manager does as the center
    // is built; each retrieval reads the manager there is then (nothing
    // once it has gone).
    r.leaguesExists = [] { return Leagues() != nullptr; };
    r.humanPlayerLeagueTier = [] {
        const auto* leagues = Leagues();
        return leagues ? static_cast<int>(leagues->GetHumanPlayerCurrentLeagueTier()) : 0;
    };
    // The tier's title is a key into the texts. When no text is found the key itself is reported,
    // so the entry still tells the tiers apart; without a manager or a current tier it is empty.
    r.leagueTierTitle = [] {
        const auto* leagues = Leagues();
        const auto tier = leagues ? leagues->GetCurrentLeagueTier() : nullptr;
        if (!tier) return std::string();
        const std::string* english = KVT::Content::FindTextByKeyName(tier->tierTitle, true);
        return english ? *english : tier->tierTitle;
    };
    // The level is reported as text, so a missing leagues manager gives an empty entry here, where
    // the numeric entries give 0.
    r.botDifficultyLevel = [] {
        const auto* leagues = Leagues();
        return leagues ? std::to_string(leagues->GetCurrentBotDifficultyLevel({})) : std::string();
    };
    r.botDifficultyLevelName = [] {
        const auto* leagues = Leagues();
        return leagues ? leagues->GetCurrentBotDifficultyLevelName() : std::string();
    };
    r.leaguesPoints = [] {
        const auto* leagues = Leagues();
        return leagues ? static_cast<int>(leagues->GetPlayerCurrentPoints()) : 0;
    };
    return r;
}

namespace {

// The e-mail provider's first update as one of the game manager's managers.
struct EmailFirstUpdate : KVT::Common::KVTISingletonManager {
    explicit EmailFirstUpdate(KVT::Common::KVTEmailCustomerServiceProvider& p) : provider(p) {}
    // The one step passed on to the provider; updates, loading and saving do nothing through this
    // adapter.
    void DoFirstUpdate() override { provider.DoFirstUpdate(); }
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    void LoadMyData(KVT::Common::KVTIStorageReader&) override {}
    void SaveMyData(KVT::Common::KVTIStorageWriter&) override {}
    KVT::Common::KVTEmailCustomerServiceProvider& provider;
};

}  // namespace

// Hands out addresses of its members, so it lives behind a unique_ptr and must not move. Members
// are built in declaration order: email has to stand before emailFirstUpdate, which keeps a
// reference to it.
struct RummyPlaySupport::Parts {
    Parts(RummyGameManager& m, KVT::UI::KVTUIManager& ui,
          KVT::Platform::KVTDesktopHelpdeskFaqs faqs)
        : manager(m),
          desktop(std::move(faqs), Screens(m, ui)),
          helpdesk(SupportFrameworkSources(m), SupportGameSources(m)),
          email(SupportFrameworkSources(m), SupportGameSources(m)),
          emailFirstUpdate(email) {}

    // Static because it runs in the constructor's initializer list, before the members exist; its
    // closures capture the two managers and nothing of Parts.
    static KVT::Platform::KVTDesktopHelpshiftService::Screens Screens(RummyGameManager& m,
                                                                      KVT::UI::KVTUIManager& ui) {
        KVT::Platform::KVTDesktopHelpshiftService::Screens s;
        // A reading screen: an FAQ section runs longer than a message box
        // holds, so its text scrolls under the title.
        s.showFaqs = [&ui](std::string title, std::string text, std::function<void()> onClosed) {
            // If the reading screen cannot be made, onClosed runs at once, so whoever waits for
            // the closing still goes on.
            auto* menu = ui.ShowTextBlockMenu(title, text, "ui/helpdesk/KVTHelpdeskFaqMenu");
            if (menu)
                menu->SetOnDoneButtonPressed(std::move(onClosed));
            else if (onClosed)
                onClosed();
        };
        // The FAQ list: a row per section, opening all its answers, and a
        // row per question, opening its own; the answers' screen stands over
        // the list, so its OK goes back to the list.
        s.showFaqList = [&ui](std::string title,
                              std::vector<KVT::Platform::KVTDesktopHelpshiftService::FaqRow> rows,
                              std::function<void()> onClosed) {
            KVT::UI::KVTListViewEntryModelList entries;
            for (auto& row : rows) {
                auto link = std::make_shared<KVT::UI::KVTListViewEntryModelLink>();
                // The ID tells the kind of row, not the row: all sections share one and all
                // questions the other. What a row opens lies in its onSelected.
                link->ID = row.isSection ? "FaqSection" : "Faq";
                link->name = std::move(row.text);
                link->onSelected = std::move(row.onSelected);
                entries.push_back(std::move(link));
            }
            // The closing callback is needed to create the list, so it cannot capture the list
            // itself. It captures this shared, still empty handle, which is filled once the list
            // exists.
            auto shown = std::make_shared<Engine::Handle<KVT::UI::KVTListViewController>>();
            auto* list = ui.CreateSettingsMenu(
                title, entries,
                [&ui, shown, onClosed] {
                    // The handle gives null when the list has already gone, and it is cleared
                    // after the dismissal, so a repeated call does not dismiss twice. onClosed
                    // comes last, after the list has been told to go.
                    if (auto* open = shown->Get())
                        ui.DismissView(open, nullptr, {}, true, true, true);
                    *shown = nullptr;
                    if (onClosed) onClosed();
                },
                {}, true);
            // No list means its callback will not report the closing, so it is reported here. That
            // is why onClosed was copied into the callback above and not moved.
            if (!list) {
                if (onClosed) onClosed();
                return;
            }
            *shown = list;
            // Shown after the handle is filled, so a closing that comes early already finds the
            // list to dismiss.
            ui.ShowView(list);
        };
        s.showConversation = [&m](std::function<void()> onClosed) {
            KVT::Common::KVTMessageBoxConfig box;
            box.title = "Contact Support";
            box.message =
                "Write to us and we will answer here. Replies on this computer arrive by "
                "e-mail: hold the Support entry to write one.";
            box.button2Hidden = true;
            // The button and the cancel action get the same callback, so the closing is reported
            // whichever way the box is left.
            box.button1 = {"OK", onClosed, KVT::Common::KVTMessageBoxButton::ButtonColor::Blue};
            box.cancelAction = onClosed;
            m.promptServices.Show(std::move(box));
        };
        s.showUnavailable = [&m] { m.ShowHelpshiftInactiveWarning(); };
        return s;
    }

    // Kept for the destructor of RummyPlaySupport, which detaches everything through it.
    RummyGameManager& manager;
    KVT::Platform::KVTDesktopHelpshiftService desktop;
    Rummy::Support::RummyHelpShiftProvider helpdesk;
    Rummy::Support::RummyEmailCustomerServiceProvider email;
    EmailFirstUpdate emailFirstUpdate;
};

RummyPlaySupport::RummyPlaySupport(RummyGameManager& manager, KVT::UI::KVTUIManager& ui,
                                   const std::filesystem::path& assets) {
    // The FAQs are read before Parts is made, because the desktop service takes them in its
    // constructor.
    std::string faqText;
    KVT::Platform::ReadWholeFile((assets / "Config" / "HelpdeskConfig.json").string(), faqText);
    parts_ = std::make_unique<Parts>(manager, ui,
                                     KVT::Platform::KVTDesktopHelpdeskFaqs::FromJsonText(faqText));
    Parts& p = *parts_;
    // Registered before the helpdesk provider starts below, so a lookup of the service from then
    // on finds this one.
    KVT::Platform::KVTIHelpshiftService::SetInstance(&p.desktop);

    using Config = KVT::Common::KVTHelpshiftConfig;
    // The order is API key, domain name, app id. All three are strings, so a swap would still
    // compile.
    p.helpdesk.config = {Setting(Config::API_KEY_SETTING), Setting(Config::DOMAIN_NAME_SETTING),
                         Setting(Config::APP_ID_SETTING)};
    p.helpdesk.services.showMessageBox = [&manager](KVT::Common::KVTMessageBoxConfig box) {
        manager.promptServices.Show(std::move(box));
    };
    p.helpdesk.services.showDontKeepActivitiesPrompt = [&manager] {
        if (manager.showDontKeepActivitiesPrompt) manager.showDontKeepActivitiesPrompt();
    };
    p.helpdesk.services.rebuildSettingsMenu = [&manager] { manager.UpdateSettingsMenu(); };
    // Returns the function that ends the watch, or an empty one when there is no game logic, so
    // the caller has to test it. The deal and the flag of the event are dropped.
    p.helpdesk.services.watchNewDeals =
        [&manager](std::function<void()> onDealt) -> std::function<void()> {
        auto* logic = manager.gameLogic;
        if (!logic) return nullptr;
        const auto id = logic->AddOnNewDeal(
            [onDealt = std::move(onDealt)](KVT::Common::KVTDealBase&, bool) { onDealt(); });
        // Holds the logic the watch was added to, not the manager's current one, since the id
        // belongs to that object. It has to be called while that logic still exists.
        return [logic, id] { logic->RemoveOnNewDeal(id); };
    };
    p.helpdesk.updateCustomerServiceBadging = [&manager](bool show) {
        manager.UpdateCustomerServiceBadging(show);
    };
    // Comes after the config, the services and the badge callback are set, so starting can already
    // use them. OnEnable is paired with OnDisable in the destructor.
    p.helpdesk.Start();
    p.helpdesk.OnEnable();
    p.email.showUnavailable = [&manager] { manager.ShowHelpshiftInactiveWarning(); };

    // The manager receives the providers last, when they are fully set up. It keeps plain pointers
    // and Parts keeps the ownership. What is attached below is the adapter, not the e-mail
    // provider itself.
    manager.helpshiftProvider = &p.helpdesk;
    manager.emailCustomerServiceManager = &p.email;
    manager.managers.Attach("KVTEmailCustomerServiceProvider", p.emailFirstUpdate);
}

// The manager lets go of the adapter and both providers first, so it cannot reach them during the
// rest. parts_ is destroyed after this body, so the objects are still whole throughout.
RummyPlaySupport::~RummyPlaySupport() {
    Parts& p = *parts_;
    p.manager.managers.Detach("KVTEmailCustomerServiceProvider");
    p.manager.helpshiftProvider = nullptr;
    p.manager.emailCustomerServiceManager = nullptr;
    // Disabled before the service is withdrawn below, so the provider can still find it while
    // shutting down.
    p.helpdesk.OnDisable();
    // Cleared only if the registered service is still this one; another set in the meantime stays.
    if (KVT::Platform::KVTIHelpshiftService::Instance() == &p.desktop)
        KVT::Platform::KVTIHelpshiftService::SetInstance(nullptr);
}

}  // namespace Rummy::App
