/*
 * Builds the leagues manager from its JSON files and connects it to the app. Attach parses the
 * configuration, fills the services through which leagues reach the game manager, the table's
 * results and the UI, adds opponents and starting deals, creates the manager and then registers
 * it. A configuration that cannot be read or parsed ends this before anything is registered, while
 * missing opponents or deals are simply left out. The returned object owns the leagues manager and
 * takes the registration back when destroyed. The services keep references to the game manager and
 * the table, so both must outlive it.
 */
#include "app/play/RummyPlayLeagues.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayTable.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"
#include "competition/leagues/TBXLeaguesConfigurationReader.h"
#include "competition/leagues/rummy/RummyLeaguesManager.h"
#include "competition/leagues/screens/TBXLeaguesPointsTallyBadge.h"
#include "competition/leagues/screens/TBXLeaguesScreensTypes.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentConfigurationReader.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/bots/data/RummyBotAssetReader.h"
#include "game/bots/data/RummyBotDefinition.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/deals/RummyScriptedDealFile.h"
#include "game/results/RummyResultsScreens.h"
#include "platform/prefs/KVTFileIO.h"
#include "player/avatars/RummyAvatarManager.h"
#include "ui/shell/directory/TBXLeaguesLazyLoadingDefinitions.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace Rummy::App {

namespace fs = std::filesystem;
using Leagues::RummyLeaguesManager;

namespace {

// A rival of a starting deal: {"uniqueID": 1001, "botParams": "parameters/Normal.json"}.
std::shared_ptr<const Bots::RummyBotDefinition> Rival(const nlohmann::json& j,
                                                      Bots::RummyBotAssetReader& bots) {
    // A member that is missing or no object means no rival at all. Inside an object, a field that
    // is missing or of the wrong type is passed over and the definition keeps its default for it.
    if (!j.is_object()) return nullptr;
    auto rival = std::make_shared<Bots::RummyBotDefinition>();
    if (auto it = j.find("uniqueID"); it != j.end() && it->is_number_integer())
        rival->uniqueID = it->get<int>();
    if (auto it = j.find("botParams"); it != j.end() && it->is_string())
        rival->botParams = bots.LoadParametersObject(it->get<std::string>());
    return rival;
}

// A starting deal file: the friendly deal format with "rivalOne", "rivalTwo"
// and "rivalThree".
std::shared_ptr<const Controller::RummyDealScriptableObject> StartingDeal(
    const fs::path& file, Bots::RummyBotAssetReader& bots, std::string* error) {
    std::string text;
    if (!KVT::Platform::ReadWholeFile(file.string(), text).ok()) {
        if (error) *error = "cannot read " + file.string();
        return nullptr;
    }
    auto deal = Controller::ParseScriptedDeal(text, error);
    if (!deal) return nullptr;
    // The same text is read a second time for the rival members, once ParseScriptedDeal has
    // accepted it as a deal. With exceptions turned off, text that does not parse gives a
    // discarded value and throws nothing.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const auto member = [&](const char* name) {
        const auto it = doc.find(name);
        // A missing member becomes a JSON null, which Rival turns into a null definition.
        return it == doc.end() ? nlohmann::json() : *it;
    };
    deal->rivalOneDefinition = Rival(member("rivalOne"), bots);
    deal->rivalTwoDefinition = Rival(member("rivalTwo"), bots);
    deal->rivalThreeDefinition = Rival(member("rivalThree"), bots);
    return std::make_shared<const Controller::RummyDealScriptableObject>(std::move(*deal));
}

// assets/leagues/StartingDeals.json: {"default": [files], "tracks": [{"trackId", "deals":
// [files]}]}.
void LoadStartingDeals(RummyLeaguesManager& leagues, const fs::path& folder,
                       Bots::RummyBotAssetReader& bots) {
    std::string text;
    // Without a readable file the manager's deal lists stay as they are, and nothing is logged.
    if (!KVT::Platform::ReadWholeFile((folder / "StartingDeals.json").string(), text).ok()) return;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        KVT::Common::KVTLogger::LogError("Leagues starting deals do not read: StartingDeals.json");
        return;
    }
    // Loads the deals in the order of their file names and leaves out those that fail, so one bad
    // file does not cost the others. For ["a.json", 5, "b.json"] with an unreadable a.json, the 5
    // is skipped silently, a.json is logged and the list holds b.json alone.
    const auto list = [&](const nlohmann::json& files) {
        std::vector<std::shared_ptr<const TBX::Leagues::TBXDealScriptableObject>> deals;
        if (!files.is_array()) return deals;
        for (const auto& f : files) {
            if (!f.is_string()) continue;
            std::string error;
            if (auto deal = StartingDeal(folder / f.get<std::string>(), bots, &error))
                deals.push_back(std::move(deal));
            else
                KVT::Common::KVTLogger::LogError("Leagues starting deal does not read: " + error);
        }
        return deals;
    };
    if (auto it = doc.find("default"); it != doc.end()) leagues.leaguesStartingDeals = list(*it);
    if (auto it = doc.find("tracks"); it != doc.end() && it->is_array()) {
        for (const auto& track : *it) {
            if (!track.is_object() || !track.contains("trackId") || !track["trackId"].is_string())
                continue;
            // A track that has an id but no "deals" is still added, with an empty list.
            leagues.alternateLeaguesStartingDealsTracks.push_back(
                {track["trackId"].get<std::string>(),
                 list(track.value("deals", nlohmann::json::array()))});
        }
    }
}

// The reward assets of the "UnlockableRewards" folder that the factory
// makes, by key (the first of a key wins).
TBX::Leagues::TBXSpecialOpponentConfigurationReader::RewardResolver RewardsByKey(
    const fs::path& folder, const RummyPlayLeagues::RewardFactory& factory) {
    // Shared, because the returned resolver goes on using the map after this function has ended,
    // and copies of the resolver then use the same one.
    auto byKey = std::make_shared<
        std::map<std::string, std::shared_ptr<TBX::Rewards::TBXVisualCustomizationReward>>>();
    std::error_code ec;
    std::vector<fs::path> files;
    // With the error code passed in, a folder that cannot be opened gives an empty walk and no
    // exception, so the resolver then finds nothing for any key.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // A directory walk has no set order. Sorting decides which file wins a key: if a.json and
    // b.json both make a reward for the key "x", emplace keeps the one from a.json.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string text;
        if (!factory || !KVT::Platform::ReadWholeFile(file.string(), text).ok()) continue;
        const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        // For a document that is no object, the end iterator stands in for the search result, and
        // the next check skips the file.
        const auto list = doc.is_object() ? doc.find("rewards") : doc.end();
        if (list == doc.end() || !list->is_array()) continue;
        for (const auto& entry : *list) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string() ||
                !entry.contains("rewardKey") || !entry["rewardKey"].is_string())
                continue;
            // The factory gets the whole entry as JSON text, so it can read fields that are not
            // looked at here. When it returns null, the key stays free for a later entry.
            if (auto reward = factory(entry["type"].get<std::string>(), entry.dump()))
                byKey->emplace(entry["rewardKey"].get<std::string>(), std::move(reward));
        }
    }
    return
        [byKey](
            const std::string& key) -> std::shared_ptr<TBX::Rewards::TBXVisualCustomizationReward> {
            const auto it = byKey->find(key);
            return it == byKey->end() ? nullptr : it->second;
        };
}

// assets/leagues/SpecialOpponents.json; none (feature off) when it is missing or refused.
std::shared_ptr<const TBX::Leagues::TBXSpecialOpponentSystemConfiguration> LoadSpecialOpponents(
    const fs::path& assets, const RummyPlayLeagues::RewardFactory& rewards) {
    std::string text;
    if (!KVT::Platform::ReadWholeFile((assets / "leagues" / "SpecialOpponents.json").string(), text)
             .ok())
        return nullptr;
    auto parsed = TBX::Leagues::TBXSpecialOpponentConfigurationReader::Parse(
        text, RewardsByKey(assets / "UnlockableRewards", rewards));
    // A refused file is logged, unlike a missing one, since it was meant to turn the feature on.
    if (!parsed.configuration)
        KVT::Common::KVTLogger::LogError("Special opponents refused: " + parsed.error);
    return parsed.configuration;
}

}  // namespace

RummyPlayLeagues::RummyPlayLeagues(RummyGameManager& manager,
                                   std::unique_ptr<RummyLeaguesManager> leagues)
    : manager_(manager), leagues_(std::move(leagues)) {}

// The body runs while leagues_ is still alive, so the flag, the registration and the link to the
// game logic are gone before the manager they concern is destroyed.
RummyPlayLeagues::~RummyPlayLeagues() {
    manager_.leaguesEnabled = false;
    manager_.managers.Detach("TBXLeaguesManager");
    leagues_->SetLeaguesGameLogic(nullptr);
}

// On failure this returns null and puts the reason in problem when one is given. On success the
// caller has to keep the result for as long as leagues should run, because its destructor detaches
// them.
std::unique_ptr<RummyPlayLeagues> RummyPlayLeagues::Attach(
    RummyGameManager& manager, RummyPlayTable& table, const fs::path& assets,
    const fs::path& configuration, std::string* problem, RewardFactory rewards) {
    // Shared, because the resolver handed to the parser captures its own copy of the pointer; the
    // starting deals use the same reader later.
    auto bots = std::make_shared<Bots::RummyBotAssetReader>(assets / "bots");
    std::string text;
    if (!KVT::Platform::ReadWholeFile(configuration.string(), text).ok()) {
        if (problem) *problem = "no leagues: cannot read " + configuration.string();
        return nullptr;
    }
    const auto parsed = TBX::Leagues::TBXLeaguesConfigurationReader::Parse(
        text,
        [bots](
            std::string_view name) -> std::shared_ptr<TBX::Bots::TBXBotParametersScriptableObject> {
            auto loaded = bots->LoadParametersObject(name);
            // Each pool entry carries its own weights: a copy of the set.
            return loaded ? std::make_shared<Bots::RummyBotParametersObject>(*loaded) : nullptr;
        });
    if (!parsed.configuration) {
        if (problem) *problem = "no leagues: " + configuration.string() + ": " + parsed.error;
        KVT::Common::KVTLogger::LogError("Leagues configuration refused: " + parsed.error);
        return nullptr;
    }
    // The leagues screens over the results' UI manager and world, from the
    // screen directory's leagues table.
    Results::RummyResultsScreens& results = table.results();
    // The UI and the world may both be null here. Leagues are still attached then, but
    // makeUIManager returns null and no screen types are registered.
    KVT::UI::KVTUIManagerBaseCore* ui = results.attachedUI();
    Engine::World* world = results.attachedWorld();
    // The screen table exists only on the shell's UI manager; with another kind of UI, or none,
    // the cast gives null and so does screenTable.
    auto* shellUI = dynamic_cast<KVT::UI::KVTUIManager*>(ui);
    const auto* screenTable =
        shellUI
            ? shellUI->prefabDefs().GetSubDefinition<TBX::UI::TBXLeaguesLazyLoadingDefinitions>()
            : nullptr;
    if (world) TBX::Leagues::RegisterLeaguesScreensTypes(*world);
    RummyLeaguesManager::Services services;
    services.makeUIManager =
        [ui, world, screenTable]() -> std::unique_ptr<TBX::Leagues::TBXILeaguesUIManager> {
        if (ui == nullptr || world == nullptr) return nullptr;
        // This game registers no tournament manager: no row wears the mark.
        return std::make_unique<TBX::Leagues::TBXLeaguesUIManager>(
            *ui, *world, screenTable,
            TBX::DynamicEvent::TimedTourney::TBXTimedTourneyManager::RegisteredTournamentWinners());
    };
    // The person's row is named by the avatar manager (the profile's name).
    services.usersCurrentName = [&manager] {
        // The avatar manager is read at each call and not captured, so one that is set later is
        // found; until then the name is empty.
        return manager.avatarManager ? manager.avatarManager->GetUsersCurrentName() : std::string();
    };
    services.saveAppData = [&manager] {
        manager.SavePreferences(true, false,
                                KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave);
    };
    // Here and in remoteBool the fallback of the caller stands for as long as the game manager has
    // no remote configuration to ask.
    services.remoteString = [&manager](std::string_view key, const std::string& fallback) {
        return manager.firebaseRemoteConfig
                   ? manager.firebaseRemoteConfig->GetRemoteConfigValueString(key, fallback)
                   : fallback;
    };
    services.remoteBool = [&manager](std::string_view key, bool fallback) {
        return manager.remoteConfigBool ? manager.remoteConfigBool(key, fallback) : fallback;
    };
    // A rematch is taken on the game results; restores run after the first
    // update, one frame after their link; a restore's game starts on a
    // clean screen.
    services.isGameResultsShowing = [&table] {
        return table.results().showing() == Results::RummyResultsScreens::Showing::GameResults;
    };
    services.isInitialized = [&manager] { return manager.initialized(); };
    services.runNextFrame = [](std::function<void()> action) {
        // Without a timer manager the action runs at once, inside the call, so that it is not
        // lost; the one-frame delay then does not happen.
        if (auto* timers = KVT::Timer::KVTTimerManager::instance())
            timers->StartFrameTimer(1, [action](KVT::Timer::KVTTimerBase&) {
                if (action) action();
            });
        else if (action)
            action();
    };
    services.dismissAllViews = [] {
        if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) {
            ui->DismissAllViewsImmediately();
            ui->HideProgressionView();
        }
    };
    services.appTitle = [&manager] { return manager.GetAppTitle(); };
    services.leaguesAvatar = [&manager](int seat) -> std::shared_ptr<Engine::Texture> {
        return manager.avatarManager
                   ? manager.avatarManager->FindAvatarForPlayerUsedInLeaguesGames(seat)
                   : nullptr;
    };
    services.showPlayMenu = [] {
        if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) ui->ShowPlayMenu({});
    };
    // This refers into services, so it has to be filled before services is moved into the manager
    // below and must not be used after that.
    auto& special = services.specialOpponent;
    // These two are copies, so the leagues' own remoteBool and remoteString must already be set at
    // this point.
    special.remoteBool = services.remoteBool;
    special.remoteString = services.remoteString;
    special.remoteInt = [&manager](std::string_view key, std::int32_t fallback) {
        return manager.firebaseRemoteConfig
                   ? manager.firebaseRemoteConfig->GetRemoteConfigValueInt(key, fallback)
                   : fallback;
    };
    special.versionFull = [] { return KVT::Common::KVTUtil::versionFull(); };
    special.appTitle = [&manager] { return manager.GetAppTitle(); };
    // An arriving opponent not yet seen in the goals tab badges the goals button.
    special.updateGoalsButtonBadge = [] {
        if (auto* shellUI = KVT::UI::KVTUIManager::instance())
            shellUI->UpdateGoalsButtonBadgeIfNeeded();
    };
    special.updateAllAvatars = [&manager] {
        if (manager.avatarManager) manager.avatarManager->UpdateAllAvatars();
    };
    auto leagues = std::make_unique<RummyLeaguesManager>(std::move(services));
    // The configuration, the special opponents and the starting deals are all put in place before
    // Create runs.
    leagues->leaguesConfiguration = *parsed.configuration;
    leagues->specialOpponentConfiguration = LoadSpecialOpponents(assets, rewards);
    // The deals are looked up beside the configuration file, whereas the bots and the special
    // opponents come from the assets folder.
    LoadStartingDeals(*leagues, configuration.parent_path(), *bots);
    leagues->Create();
    // The reminders to sign in to cloud save (they run only with the game
    // server's cloud client, which this app has not; no schedule is set).
    leagues->cloudSavePopupLogic.oldestAppVersionRan = [&manager] {
        return manager.oldestAppVersionRan;
    };
    leagues->cloudSavePopupLogic.showCloudSaveReminderPopup =
        [](const std::string& image, const std::string& body, const std::string& entryPoint,
           const std::string& first, const std::string& second) {
            if (auto* shellUI = KVT::UI::KVTUIManager::instance())
                shellUI->ShowCloudSaveReminderPopup(image, body, entryPoint, first, second);
        };
    // A null UI manager, as makeUIManager gives without a UI or a world, fails this cast too, and
    // the two screen hooks inside are then left unset.
    if (auto* screens =
            dynamic_cast<TBX::Leagues::TBXLeaguesUIManager*>(leagues->uiManager.get())) {
        // Play does not resume a running game while its round results show.
        screens->isRoundResultsShowing = [&table] {
            return table.results().showing() == Results::RummyResultsScreens::Showing::RoundResults;
        };
        // A game awarding leagues points flies them off on the screens' badge.
        results.leaguesPointsTallyBadge = [screens]() -> Results::TBXILeaguesPointsTallyBadge* {
            return screens->leaguesPointsTallyBadge.Get();
        };
    }
    leagues->AttachGameLogic(table.logic());
    manager.managers.Attach("TBXLeaguesManager", *leagues);
    // Set last, so that code which sees the flag finds the manager registered and already linked
    // to the game logic.
    manager.leaguesEnabled = true;
    // Only the ownership moves here. The manager keeps its address, so the registration made above
    // still points at it.
    return std::unique_ptr<RummyPlayLeagues>(new RummyPlayLeagues(manager, std::move(leagues)));
}

}  // namespace Rummy::App
