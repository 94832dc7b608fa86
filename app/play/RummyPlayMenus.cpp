#include "app/play/RummyPlayMenus.h"

#include "app/RummyGameManager.h"
#include "app/play/RummyPlayShell.h"
#include "app/play/RummyPlayTable.h"
#include "competition/leagues/rummy/RummyLeaguesManager.h"
#include "competition/services/TBXILeaguesManager.h"
#include "content/audio/KVTAudioManager.h"
#include "content/localization/LocalizationTypes.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/services/KVTITravelEventsManager.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/deals/RummyScriptedDealFile.h"
#include "meta/progression/KVTProgressionManager.h"
#include "online/TBXIOnlineGameManager.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "services/cloud/KVTCloudSaveClientQVCloud.h"
#include "services/cloud/KVTCloudSaveManager.h"
#include "ui/menus/KVTUIMenusTypes.h"

namespace Rummy::App {

namespace {

using KVT::Content::LocKey;
using KVT::Content::LocString;

TBX::Content::TBXLocStringConfiguration MenuTexts() {
    TBX::Content::TBXLocStringConfiguration t;
    t.playMenuDuringFTUE = LocString(LocKey::Game::NEW_GAME);
    t.playMenuRelaxedGame = LocString(LocKey::TBX::TBX_DEAL_TYPE_RELAXED);
    t.playMenuCompetitiveGame = LocString(LocKey::Game::NEW_GAME);
    t.playMenuNewGameWithoutCompetitive = LocString(LocKey::Game::NEW_GAME);
    // The plain forfeit texts; a deal with a name (a relaxed or an online
    // game) is named in the dialog's own texts instead.
    t.forfeitDialogTitle = LocString(LocKey::TBX::FORFEIT_GAME_TITLE);
    t.forfeitDialogMessage = LocString(LocKey::TBX::FORFEIT_GAME_MESSAGE);
    t.forfeitDialogButtonYes = LocString(LocKey::KVT::YES);
    t.forfeitDialogButtonNo = LocString(LocKey::KVT::NO);
    return t;
}

TBX::UI::TBXPlayMenuServices PlayMenuServices(
    RummyPlayShell& shell, Controller::RummyGameLogic& logic,
    const TBX::Content::TBXLocStringConfiguration& texts) {
    TBX::UI::TBXPlayMenuServices s;
    s.viewStack = &shell.ui();
    s.texts = &texts;
    s.hasCurrentDeal = [&logic] { return logic.GetCurrentDealBase() != nullptr; };
    s.currentDealType = [&logic] {
        const auto* deal = logic.GetCurrentDealBase();
        return deal ? static_cast<std::int32_t>(deal->type) : 0;
    };
    s.isLeaguesDeal = [&logic] { return logic.IsLeaguesDeal(); };
    s.isTutorialDeal = [&logic] { return logic.IsTutorialDeal(); };
    s.isCurrentGameCompleted = [&logic] { return logic.IsGameCompleted(); };
    s.isGameInProgress = [&logic] { return logic.IsGameInProgress(); };
    s.updateTutorialDealToExitTutorial = [&logic](bool completed) {
        logic.UpdateTutorialDealToExitTutorial(completed);
    };
    // The game given up counts as lost before the table is emptied; the
    // tutorial left by the menu's new game counts nothing (its deal is left
    // and the tutorial counted as done, as its skipping is logged).
    s.cleanupGameToEmptyState = [&logic] {
        if (logic.IsTutorialDeal()) {
            logic.CleanupGameToEmptyState();
        } else {
            logic.OnGameForfeited();
        }
    };
    // The menu's new game: with the leagues, new next-game opponents and a
    // leagues game the leagues manager starts; without them the controller
    // deals a relaxed game itself, with the number of players the settings
    // give. The competitive entry opens the hub.
    using TBX::Leagues::TBXILeaguesManager;
    s.noLeaguesManager = [] { return TBXILeaguesManager::instance() == nullptr; };
    s.leaguesEnabled = [] { return TBXILeaguesManager::IsLeaguesEnabled(); };
    // Giving up a leagues game from the menu's leagues entry asks first.
    s.leaguesAllowForfeit = [] {
        const auto* leagues = Leagues::RummyLeaguesManager::gameInstance();
        return leagues && leagues->CanForfeitLeaguesGame();
    };
    s.startNewLeaguesGame = [&logic] {
        if (!TBXILeaguesManager::IsLeaguesEnabled()) {
            logic.DealNewGame();
            return;
        }
        auto* leagues = TBXILeaguesManager::instance();
        leagues->GenerateNewNextMatchParticipants();
        leagues->StartGame();
    };
    s.isSuspendedLeaguesGameSaved = [] {
        return TBXILeaguesManager::IsLeaguesEnabled() &&
               TBXILeaguesManager::instance()->HasSuspendedLeaguesGameSaved();
    };
    s.isLeaguesHubShowing = [] {
        const auto* leagues = Leagues::RummyLeaguesManager::gameInstance();
        return leagues && leagues->GetUIManager() && leagues->GetUIManager()->IsShowingHub();
    };
    s.dismissLeaguesHub = [](bool immediately) {
        if (auto* leagues = Leagues::RummyLeaguesManager::gameInstance())
            if (auto* ui = leagues->GetUIManager()) ui->DimissLeaguesHubUI(immediately);
    };
    s.forfeitLeaguesGame = [] {
        if (auto* leagues = Leagues::RummyLeaguesManager::gameInstance())
            leagues->CallForfeitLeaguesGame();
    };
    // The hub (a leagues game on the table given up first), after the
    // promotion a game left pending.
    s.openLeaguesFromPlayMenu = [] {
        auto* leagues = Leagues::RummyLeaguesManager::gameInstance();
        if (leagues == nullptr || !leagues->IsAvailable()) return;
        leagues->OpenLeaguesFromPlayMenu();
        leagues->CheckForMissedPromotionFlow({});
    };
    s.dismissPlayMenu = [&shell] { shell.ui().DismissPlayMenu(); };
    s.pauseGameplayTimer = [&logic] { logic.PauseGameplayTimerIfNeeded(); };
    // The menu's events go out as the UI manager's do.
    s.logAnalyticsEvent = [&shell](std::string_view event) {
        if (const auto& log = shell.ui().services().logEvent)
            log(KVT::Platform::AnalyticsServices::FlurryAndTD, event, {});
    };
    // The toolbar Play button's badge follows the UI manager's rule.
    s.refreshPlayMenuBadges = [&shell] { shell.ui().RefreshPlayMenuBadges(); };
    s.shouldBadgePlayMenu = [&shell] { return shell.ui().ShouldBadgePlayMenu(); };
    // Online play, while an online manager offers it: its button, the
    // ticket's badge (acknowledged once the menu showed it), the button's
    // icon and the start of an online game.
    using TBX::Online::TBXIOnlineGameManager;
    s.isOnlinePlayEnabled = [] { return TBXIOnlineGameManager::IsOnlineEnabled(); };
    s.onlineWantsTicketBadge = [] {
        const auto* online = TBXIOnlineGameManager::instance();
        return online && online->shouldBadgeForTicket;
    };
    s.acknowledgeOnlineTicketBadge = [] {
        if (auto* online = TBXIOnlineGameManager::instance()) online->AcknowledgeTicketBadge();
    };
    s.onlineUsesInterstitials = [] {
        const auto* online = TBXIOnlineGameManager::instance();
        return online && online->UsesInterstitialsInPlaceOfRewardedAds();
    };
    s.onlinePlaysFree = [] {
        const auto* online = TBXIOnlineGameManager::instance();
        const auto* ads = KVT::Common::KVTIAdManager::instance();
        return (online && online->HasOnlineTicket()) || !(ads && ads->AreAdsEnabled());
    };
    s.onlinePlayMenuIconSprite = [](bool freePlay) {
        const auto* online = TBXIOnlineGameManager::instance();
        if (!online) return std::string();
        return freePlay ? online->configuration.playMenuFreePlaySprite
                        : online->configuration.playMenuWatchAdSprite;
    };
    s.startOnlineGame = [](std::string_view location) {
        if (auto* online = TBXIOnlineGameManager::instance())
            online->OnPlayerInitiatesOnlineGameThroughUI(std::string(location));
    };
    s.removePlayButtonBadge = [&shell] {
        if (auto* toolbar = shell.ui().toolBar) toolbar->RemoveBadgeFromPlayButton();
    };
    return s;
}

// The statistics screen's collapsed sections are user settings; its Leagues
// and Leveling sections list while those features are on, with the
// leagues' tier points and the player's level and XP.
Stats::RummyStatisticsServices StatisticsServices(RummyAppUserSettings& settings) {
    Stats::RummyStatisticsServices s;
    using TBX::Leagues::TBXILeaguesManager;
    s.leaguesEnabled = [] { return TBXILeaguesManager::IsLeaguesEnabled(); };
    s.onlineEnabled = [] { return TBX::Online::TBXIOnlineGameManager::IsOnlineEnabled(); };
    s.totalTierPoints = []() -> std::int64_t {
        const auto* leagues = Leagues::RummyLeaguesManager::gameInstance();
        return leagues ? leagues->GetPlayersTotalTierPoints() : 0;
    };
    using KVT::Common::KVTIProgressionManager;
    s.progressionEnabled = [] { return KVTIProgressionManager::IsProgressionEnabled(); };
    s.playerLevel = []() -> std::int32_t {
        const auto* progression = KVTIProgressionManager::instance();
        return progression ? static_cast<std::int32_t>(progression->GetPlayerLevel()) : 0;
    };
    // The XP earned: the total counts every level's XP up to the current
    // one, and a new profile starts at level 1 (with that level's share
    // already in the total) having earned none.
    s.totalXp = []() -> std::int64_t {
        const auto* progression = dynamic_cast<const KVT::Progression::KVTProgressionManager*>(
            KVTIProgressionManager::instance());
        if (progression == nullptr) return 0;
        constexpr std::uint32_t kStartingLevel = 1;
        const std::uint64_t total = progression->GetTotalPlayerExp();
        const std::uint64_t start =
            progression->GetTotalExperiencePointsNeededForLevel(kStartingLevel);
        return total > start ? static_cast<std::int64_t>(total - start) : 0;
    };
    s.xpToNextLevel = []() -> std::int64_t {
        const auto* progression = dynamic_cast<const KVT::Progression::KVTProgressionManager*>(
            KVTIProgressionManager::instance());
        return progression ? progression->GetRemainingExpThresholdForNextPlayerLevel() : 0;
    };
    auto flag = [&settings](std::string_view key) -> bool* {
        if (key == "statisticsNormalModeHeaderCollapsed")
            return &settings.statisticsNormalModeHeaderCollapsed;
        if (key == "statisticsHardModeHeaderCollapsed")
            return &settings.statisticsHardModeHeaderCollapsed;
        if (key == "statisticsLeaguesModeHeaderCollapsed")
            return &settings.statisticsLeaguesModeHeaderCollapsed;
        if (key == "statisticsOnlineModeHeaderCollapsed")
            return &settings.statisticsOnlineModeHeaderCollapsed;
        if (key == "statisticsLevelingHeaderCollapsed")
            return &settings.statisticsLevelingHeaderCollapsed;
        return nullptr;
    };
    s.getSetting = [flag](std::string_view key) {
        const bool* f = flag(key);
        return f && *f;
    };
    s.setSetting = [flag](std::string_view key, bool value) {
        if (bool* f = flag(key)) *f = value;
    };
    return s;
}

// The profile manager's report card, while there is one.
TBX::ReportCard::TBXReportCardManager* ReportCard() {
    auto* profile = TBX::Profile::TBXPlayerProfileManager::instance();
    return profile ? profile->GetReportCardManager() : nullptr;
}

// The report card's records join the statistics when the profile manager
// made one before the statistics are built.
Stats::RummyStatistics::ExtraRecordsFactory ReportCardRecords() {
    return [](const TBX::ReportCard::AvailableLinkedStats& linked) {
        auto* card = ReportCard();
        return card ? card->GenerateAllRequiredStatistics(linked)
                    : KVT::Stats::KVTStatistics::RecordList{};
    };
}

// The statistics tell the report card of every load and every recorded
// round or lost game; the events tell the statistics their deals completed.
void WireStatistics(Stats::RummyStatistics& statistics) {
    statistics.onLoadStatistics = [](TBX::Stats::TBXStatistics& s) {
        if (auto* card = ReportCard()) card->OnLoadStatistics(s);
    };
    statistics.onStatisticsUpdated = [](Stats::RummyStatistics&) {
        if (auto* card = ReportCard()) card->UpdateGameStatisticsOnGameCompleted();
    };
    // Bound at once: the first update may come before the first load.
    if (auto* card = ReportCard()) card->OnLoadStatistics(statistics);
    KVT::Stats::KVTStatistics::EventDealsCompleted events;
    events.holiday = [] {
        auto* m = KVT::Common::KVTIHolidayEventsManager::instance();
        return m ? m->GetNumDealsCompleted() : 0;
    };
    events.travel = [] {
        auto* m = KVT::Common::KVTITravelEventsManager::instance();
        return m ? m->GetNumDealsCompleted() : 0;
    };
    statistics.SetEventDealsCompleted(std::move(events));
    // The cloud save's merges: the maker's server-hosted client also adds up
    // the four game counters; the free edition's transfer takes the larger
    // totals.
    statistics.isServerHostedCloudMerging = [] {
        const auto* cloud = KVT::Common::KVTCloudSaveManager::instance();
        const auto* server =
            cloud ? cloud->GetClient<KVT::Common::KVTCloudSaveClientQVCloud>() : nullptr;
        return server && server->isPerformingMerge();
    };
    statistics.isPerformingFreeTransferMerge = [] {
        const auto* cloud = KVT::Common::KVTCloudSaveManager::instance();
        return cloud && cloud->IsPerformingFreeTransferMerge();
    };
}

}  // namespace

RummyPlayMenus::RummyPlayMenus(Engine::World& world, RummyGameManager& manager,
                               RummyPlayTable& table, RummyPlayShell& shell,
                               KVT::Audio::KVTAudioManager& audio, std::filesystem::path assets)
    : manager_(manager),
      table_(table),
      shell_(shell),
      assets_(std::move(assets)),
      texts_(MenuTexts()),
      playMenuFlow_(PlayMenuServices(shell, table.logic(), texts_),
                    [&manager] { return manager.userSettings.relaxedModeSetting; }),
      settingsOwner_(manager, table.logic(), shell.ui()),
      settingsMenu_(settingsOwner_, SettingsMenuFields(manager.userSettings)),
      statistics_(Stats::RummyStatistics::CreateStatisticsManager(
          StatisticsServices(manager.userSettings), ReportCardRecords())),
      gameStatistics_(table.logic(), *statistics_) {
    WireStatistics(*statistics_);
    manager_.statisticsRecords = statistics_.get();
    KVT::UI::RegisterUiMenusTypes(world);
    KVT::Content::RegisterLocalizationTypes(world);
    auto& ui = shell_.ui();
    playMenuFlow_.services.playMenuPath = ui.prefabDefs().Path("playMenuPath");
    ui.playMenuFlow = &playMenuFlow_;

    ui.rummyServices().preCacheSettingsMenu = [this]() -> KVT::UI::KVTIPresentableUIView* {
        auto& ui = shell_.ui();
        auto* list = settingsMenu_.PreCacheSettingsMenu(
            [&ui](const std::string& title, const KVT::UI::KVTListViewEntryModelList& entries,
                  std::function<void()> onClose) {
                return ui.CreateSettingsMenu(title, entries, std::move(onClose));
            });
        if (list) ui.AddInteractionAnalyticsEventsToSettingsMenu(*list, "Settings");
        return list;
    };
    ui.rummyServices().updateSettingsMenu = [this] { settingsMenu_.UpdateSettingsMenu(); };
    ui.statisticsEntries = [this] { return statistics_->GetEntriesForStatisticsMenu(); };
    ui.resetStatistics = [this] { statistics_->ResetAllRecords(); };

    // The sound setting as it is loaded, merged or reset reaches the audio
    // manager (the settings list tells it of its own changes).
    auto& settings = manager.userSettings;
    previousAudioSwitch_ = settings.adAudioSwitch;
    settings.adAudioSwitch = [&audio, previous = previousAudioSwitch_](bool on) {
        if (previous) previous(on);
        audio.SetAudioSetting(on);
    };
    audio.SetAudioSetting(settings.framework.isAudioEnabled);
}

bool RummyPlayMenus::DealTutorialOnFirstStart(bool gameChosen) {
    if (gameChosen || !manager_.isFreshInstall()) return false;
    std::string error;
    const auto script = Controller::LoadScriptedDealFile(
        (assets_ / "tutorial" / "RummyTutorialDeal.json").string(), &error);
    if (!script) {
        KVT::Common::KVTLogger::LogError("No tutorial deal: " + error);
        return false;
    }
    table_.logic().DealTutorialGame(*script);
    return true;
}

RummyPlayMenus::~RummyPlayMenus() {
    manager_.userSettings.adAudioSwitch = previousAudioSwitch_;
    auto& ui = shell_.ui();
    ui.playMenuFlow = nullptr;
    ui.rummyServices().preCacheSettingsMenu = nullptr;
    ui.rummyServices().updateSettingsMenu = nullptr;
    ui.statisticsEntries = nullptr;
    ui.resetStatistics = nullptr;
    statistics_->onLoadStatistics = nullptr;
    statistics_->onStatisticsUpdated = nullptr;
    statistics_->SetEventDealsCompleted({});
    statistics_->isServerHostedCloudMerging = nullptr;
    statistics_->isPerformingFreeTransferMerge = nullptr;
    if (manager_.statisticsRecords == statistics_.get()) manager_.statisticsRecords = nullptr;
}

}  // namespace Rummy::App
