// The seasons manager: dates, the change of season with its badge and
// reset, the hub's seasons step and its presentation, the season
// notifications, the badge restore, storage and the cloud merge.
#include "competition/leagues/TBXLeaguesSeasonsManager.h"

#include <algorithm>
#include <utility>

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/time/TimeSpan.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTNotificationRequestCodes.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/notifications/cardgame/TBXNotificationManager.h"

namespace TBX::Leagues {

using KVT::Common::KVTDateTime;
using KVT::Common::KVTLogger;
using KVT::System::DateTime;

namespace {

// Season resets counted ahead of the player: one a season, far below this.
// A season's starting tier and points and its best earnings: -1 before the
// first season; tiers far fewer than any ladder's, points within the most a
// ladder holds. The season's start is stored as its ticks (0: none yet); one
// out of range is refused.
constexpr std::int64_t kMaxStoredSeasonPoints = 100000000;
// Each row pairs a key with the lowest and highest value accepted for it. The -1 lower bounds let
// the "not set" mark of the season numbers pass as a valid value, while the count of resets starts
// at 0.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXLeaguesSeasonsManager",
    {{TBXLeaguesSeasonsManager::KEY_NUMBER_OF_FUTURE_RESETS, 0, 100000},
     {TBXLeaguesSeasonsManager::KEY_STARTING_TIER, -1, 100000},
     {TBXLeaguesSeasonsManager::KEY_STARTING_POINTS, -1, kMaxStoredSeasonPoints},
     {TBXLeaguesSeasonsManager::KEY_HIGHEST_POINTS_EARNED, -1, kMaxStoredSeasonPoints},
     {TBXLeaguesSeasonsManager::KEY_HIGHEST_SINGLE_EARNINGS, -1, kMaxStoredSeasonPoints},
     {TBXLeaguesSeasonsManager::KEY_CURRENT_STARTED_DATE, KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks}}};

// A missing key reads as -1, the same mark a player without a season carries, so old saves and
// fresh players look alike to the callers.
int ReadSeasonNumber(const KVT::Common::KVTIStorageReader& reader, std::string_view key) {
    return kStoredKeys.Clamp(key, reader.GetInt(key, -1), -1);
}

void LogEvent(KVT::Platform::AnalyticsServices services, std::string_view name) {
    // Without an analytics manager the event is dropped silently, so the season's course does not
    // depend on analytics being up. The null pointer means the event carries no parameters.
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(services, name, nullptr);
}

// A stored tick count: out-of-range values are refused (the minimum date).
DateTime FromStoredTicks(std::int64_t ticks) {
    // The range is tested before a DateTime is built from the number. The caller reads the minimum
    // date as "no season", so a refused value leaves the local season alone.
    if (ticks < DateTime::MinTicks || ticks > DateTime::MaxTicks) {
        KVTLogger::LogErrorFormat("Leagues season start date refused: ticks = {0}.", ticks);
        return DateTime::MinValue();
    }
    return DateTime(ticks);
}

// The year is compared as well as the month, so March 2024 and March 2025 count as different
// seasons.
bool SameMonth(DateTime a, DateTime b) {
    return a.Year() == b.Year() && a.Month() == b.Month();
}

}  // namespace

// Just a reference is kept, and nearly every step here asks the leagues manager for tiers, points
// or the UI, so it must outlive this object.
TBXLeaguesSeasonsManager::TBXLeaguesSeasonsManager(TBXLeaguesManager& leagues)
    : leagues_(leagues) {}

TBXLeaguesSeasonsManager::~TBXLeaguesSeasonsManager() {
    // The notification manager was given a reference to this object, so a registered provider has
    // to be taken off its list before the object goes. The flag keeps the call paired with a
    // registration that really took place.
    if (registeredAsProvider_)
        if (auto* notifications = KVT::Common::KVTINotificationManager::instance())
            notifications->UnRegisterNotificationProvider(*this);
}

// The archives are made on first use. Const queries test the pointer themselves instead of calling
// this, and treat a null one as "no badges".
TBXLeaguesSeasonsBadgeArchives& TBXLeaguesSeasonsManager::archives() {
    if (!_archives)
        _archives = std::make_unique<TBXLeaguesSeasonsBadgeArchives>(
            &leagues_.leaguesConfiguration, [this] {
                // The start values are read when the archive calls this, not when it is created. A
                // badge must therefore be recorded before StartSeasonNow overwrites them with
                // those of the next season.
                return TBXLeaguesSeasonsBadgeArchives::SeasonStart{leaguesPointsAtStartOfSeason,
                                                                   leaguesTierAtStartOfSeason};
            });
    return *_archives;
}

// --- Queries --------------------------------------------------------------------------------

bool TBXLeaguesSeasonsManager::isUserEligibleToExperienceNewSeasons() const {
    // The requirement is inclusive: with a requirement of 4, a player on tier 4 takes part and one
    // on tier 3 does not.
    return isSeasonsCapabilityEnabled() &&
           leagues_.GetHumanPlayerCurrentLeagueTier() >= firebaseTierRequirement;
}

bool TBXLeaguesSeasonsManager::HasAtLeastOneBadge() const {
    if (!_archives) return false;
    // The lookup reports "no badge" through the year, which comes back as -1, so a positive year
    // is the test; the tier it returns is not needed here.
    std::int32_t year = -1, month = 1;
    _archives->GetLastEarnedTier(year, month);
    return year > 0;
}

bool TBXLeaguesSeasonsManager::IsReadyToChangeSeasons() const {
    // The order of the tests matters. An eligible player without a season may start one at once,
    // even in the middle of a game, while a running season waits for the current game to finish
    // before it can change. The end date itself already counts as over.
    if (!isUserEligibleToExperienceNewSeasons()) return false;
    if (!HasStartedASeason()) return true;
    if (leagues_.HasLeaguesGameInProgress()) return false;
    return KVTDateTime::Now() >= currentSeasonEndsDate;
}

// Drops the player to the start of the gem category they are in, but not below the minimum. With
// category starts 0, 3, 6 and 9 and a minimum of 4, tier 8 goes to 6, and tier 5 goes to 4 because
// its category start, 3, lies under the minimum.
std::int32_t TBXLeaguesSeasonsManager::CalculateNewLeaguesTierAfterSeason(
    std::int32_t previousTier, const std::vector<std::int32_t>& gemStarts,
    std::int32_t minimumTier) {
    // Players at or below the minimum keep their tier. Without this the final max would lift them:
    // tier 1 with a minimum of 4 would come out as 4.
    if (previousTier <= minimumTier) return previousTier;
    std::int32_t categoryStart = 0;
    // The largest start not above the tier is kept, so the list of starts need not be sorted. An
    // empty list leaves 0, and the minimum then decides.
    for (const std::int32_t start : gemStarts)
        if (start <= previousTier) categoryStart = std::max(categoryStart, start);
    return std::max(minimumTier, categoryStart);
}

std::int32_t TBXLeaguesSeasonsManager::ChampionsSeriesNow() const {
    // -1 marks a badge without a champions series, the same value the badge restore uses when its
    // link names none.
    return leagues_.IsInChampionsTier() ? leagues_.GetChampionsSeries() : -1;
}

// --- The season's course ----------------------------------------------------------------------

void TBXLeaguesSeasonsManager::AttemptToMarkGameAsCompletedThisSeason() {
    // A game finished at or after the season's end does not count for that season, even if the
    // change of season has not run yet.
    if (HasStartedASeason() && KVTDateTime::Now() < currentSeasonEndsDate)
        hasPlayedAGameThisSeason = true;
}

void TBXLeaguesSeasonsManager::GenerateSeasonDates() {
    // The end is the first day of the month after the start: a season begun on 17 March ends on 1
    // April, and one begun on 5 December ends on 1 January. It is derived and not stored, so this
    // must run after each new start date is set.
    currentSeasonEndsDate =
        HasStartedASeason()
            ? KVT::Common::KVTUtil::GetFirstDayOfMonth(currentSeasonStartedForUserDate).AddMonths(1)
            : DateTime::MinValue();
}

// Opens a season from the player's present state. The start date comes first because the end is
// worked out from it. The tier and points become the baseline for the season's earnings, so any
// tier reset has to be done before this is called.
void TBXLeaguesSeasonsManager::StartSeasonNow() {
    currentSeasonStartedForUserDate = KVTDateTime::Now();
    GenerateSeasonDates();
    leaguesTierAtStartOfSeason = leagues_.GetHumanPlayerCurrentLeagueTier();
    leaguesPointsAtStartOfSeason = leagues_.GetPlayerCurrentPoints();
    hasPlayedAGameThisSeason = false;
}

// Closes the running season and opens the next, or opens the first one. No value means nothing was
// changed: the player is under the requirement or the season is not over. The first season returns
// a default result, since it has no earlier season to describe.
std::optional<TBXLeaguesSeasonsChangeResult> TBXLeaguesSeasonsManager::ChangeSeasons() {
    const std::int32_t requirement = firebaseTierRequirement;
    const std::int32_t tier = leagues_.GetHumanPlayerCurrentLeagueTier();
    if (tier < requirement) return std::nullopt;
    // A first season has nothing behind it, so it gets no badge and no tier reset. It is handled
    // before the readiness test because there is no end date to compare yet.
    if (!HasStartedASeason()) {
        StartSeasonNow();
        LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "FirstSeasonStart");
        RefreshNotifications();
        return TBXLeaguesSeasonsChangeResult{};
    }
    if (!IsReadyToChangeSeasons()) {
        KVTLogger::LogError("Directed to generate new season when not ready to.");
        return std::nullopt;
    }
    TBXLeaguesSeasonsChangeResult result;
    // The badge belongs to the month in which the season began, however late the player returns. A
    // season begun on 17 March and changed on 3 May gives one badge for March; the new season
    // starts on 3 May and ends on 1 June, and April gets none.
    result.previousSeasonDate =
        KVT::Common::KVTUtil::GetFirstDayOfMonth(currentSeasonStartedForUserDate);
    // Tier and points are noted before the reset below, because the badge has to show where the
    // player finished.
    result.previousLeaguesTier = tier;
    result.previousSeasonPoints = leagues_.GetPlayerCurrentPoints();
    result.newSeasonDate = KVTDateTime::Now();
    result.newLeaguesTier = CalculateNewLeaguesTierAfterSeason(
        tier, leagues_.leaguesConfiguration.GetGemTierStartingIndexes(), requirement);
    LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, "ResetLeaguesSeason");
    // A season without a completed game earns no badge and costs no tier, and the result then
    // reports the old tier as the new one.
    if (hasPlayedAGameThisSeason) {
        // The badge is recorded before the reset and before the new season starts, while the old
        // season's start values are still in place for the archive to copy.
        AwardBadgeIfNeeded(result.previousSeasonDate, tier, result.previousSeasonPoints,
                           ChampionsSeriesNow());
        if (result.newLeaguesTier >= requirement && !suppressLeaguesSeasonsResets())
            leagues_.ResetLeaguesTier(result.newLeaguesTier);
    } else {
        result.newLeaguesTier = tier;
    }
    // This comes after the reset so that the new baseline is the tier the player now stands on. It
    // also clears the played flag, which the branch above still needed.
    StartSeasonNow();
    RefreshNotifications();
    return result;
}

// The caller decides whether a badge is due; each call records one and returns true. It stores the
// month's data, marks it as waiting to be shown, and raises the two personal bests.
bool TBXLeaguesSeasonsManager::AwardBadgeIfNeeded(DateTime monthDate, std::int32_t tier,
                                                  std::int32_t points, std::int32_t series) {
    auto* month = archives().SetDataForMonth(monthDate, tier, points, series);
    // The date stays pending until the hub presents the badge, and is saved with the archives, so
    // a badge earned just before the app closes can still be shown later.
    archives().pendingBadgeEarnedTime = monthDate;
    // The season's own earnings are the final points less those at its start: 1850 points from a
    // start of 1200 give 650. Without a month record there is no start to subtract, so this best
    // is left as it was.
    if (month != nullptr)
        highestLeaguesPointsSingleEarningsInASeason =
            std::max(highestLeaguesPointsSingleEarningsInASeason,
                     points - month->leaguesPointsAtSeasonStart);
    highestLeaguesPointsEverEarnedInASeason =
        std::max(highestLeaguesPointsEverEarnedInASeason, points);
    return true;
}

// Ends the season without a badge or a reset. Badges and personal bests are kept, but the
// introduction counts as unseen again, so it can be shown when the player next enters a season.
void TBXLeaguesSeasonsManager::DeactivateSeason() {
    currentSeasonEndsDate = DateTime::MinValue();
    currentSeasonStartedForUserDate = DateTime::MinValue();
    hasPlayedAGameThisSeason = false;
    hasSeenFTUESeasonsPopup = false;
    leaguesTierAtStartOfSeason = -1;
    leaguesPointsAtStartOfSeason = -1;
    // The refresh comes last, when the start date is already cleared, because this object offers
    // no notifications without a season.
    RefreshNotifications();
}

void TBXLeaguesSeasonsManager::RefreshNotifications() const {
    if (auto* notifications = KVT::Common::KVTINotificationManager::instance())
        notifications->RefreshLocalNotifications();
}

// --- The hub's seasons step -------------------------------------------------------------------

void TBXLeaguesSeasonsManager::ShowMessage(const char* title, std::string body, const char* button,
                                           const char* image, std::function<void()> onClosed) {
    // Title and button are text keys looked up here, while the body arrives as finished text
    // because some callers fill in values. Without a UI the callback runs at once, so a waiting
    // chain of hub steps is not left hanging.
    auto* ui = leagues_.GetUIManager();
    if (ui == nullptr) {
        if (onClosed) onClosed();
        return;
    }
    ui->ShowLeaguesMessagePopup({LeaguesText(title), std::move(body), LeaguesText(button), image},
                                std::move(onClosed));
}

// The seasons' rebalance notices (seasons removed, tier rebalanced): the
// rebalance sound as the box appears and again at its button, and the box's
// analytics name, when it has one, as a shown popup.
void TBXLeaguesSeasonsManager::ShowRebalanceMessage(const char* title, std::string body,
                                                    const char* button, const char* popupName,
                                                    std::function<void()> onClosed) {
    // ShowMessage has the same test, but stopping here also keeps the two sounds and the popup
    // event from going out for a box nobody sees.
    if (leagues_.GetUIManager() == nullptr) {
        if (onClosed) onClosed();
        return;
    }
    ShowMessage(title, std::move(body), button,
                "Message Box Images/img_messagebox_leagues_rebalance",
                [onClosed = std::move(onClosed)] {
                    // The button's sound starts before the callback, which may open the next popup
                    // or animation.
                    PlayNamedAudio("rebalanceTiersPopupDone");
                    if (onClosed) onClosed();
                });
    PlayNamedAudio("rebalanceTiersPopupAppear");
    // A null name means the box is not reported; the notice about removed seasons uses this.
    if (popupName == nullptr) return;
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
        const KVT::Platform::AnalyticsParameters parameters{{"parameter_popup_name", popupName}};
        analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, "PopupShown",
                            &parameters);
    }
}

bool TBXLeaguesSeasonsManager::CheckForAnyAnimationsAfterWaitingForPlayersAnimationFinished(
    std::function<void()> onContinueHubAnimations, int /*depth*/) {
    // The hub calls this to see whether seasons need the screen. The early false returns leave the
    // continuation untouched, so the caller goes on by itself. The popup branches return true
    // after handing it on, to run when the box closes or at once if no box can be shown.
    auto* ui = leagues_.GetUIManager();
    const auto refreshHub = [ui] {
        if (ui) ui->RefreshHubUI(false, false);
    };
    // Seasons have been switched off while one was running. The season is ended before the hub is
    // redrawn, so the hub no longer shows it behind the notice.
    if (!isSeasonsCapabilityEnabled() && HasStartedASeason()) {
        DeactivateSeason();
        refreshHub();
        ShowRebalanceMessage(
            "LEAGUES_SEASONS_REMOVAL_TITLE", LeaguesText("LEAGUES_SEASONS_REMOVAL_BODY"),
            "LEAGUES_SEASONS_REMOVAL_BUTTON", nullptr, std::move(onContinueHubAnimations));
        return true;
    }
    if (isUserEligibleToExperienceNewSeasons()) {
        // The notice waits until no game is in progress. Its flag is cleared before the box opens,
        // so the notice appears once, and a due change of season is left for a later call.
        if (needsToSeeSeasonsResetRemovalPopup && !leagues_.HasLeaguesGameInProgress()) {
            needsToSeeSeasonsResetRemovalPopup = false;
            ShowLeaguesResetRemovalPrompt(std::move(onContinueHubAnimations));
            return true;
        }
        // Asking first keeps an ordinary call in mid-season from reaching the error line in
        // ChangeSeasons.
        if (!IsReadyToChangeSeasons()) return false;
        const auto change = ChangeSeasons();
        return change && AttemptToDisplaySeasonsAnimations(*change, onContinueHubAnimations);
    }
    if (!HasStartedASeason()) return false;
    // Seasons on, but the user fell below the requirement.
    DeactivateSeason();
    refreshHub();
    // The notice names the tier now required. If the configured one does not exist the current
    // tier stands in, and without either the name is left empty, so the player still learns that
    // the season ended.
    auto requirementTier = leagues_.GetLeagueTier(firebaseTierRequirement);
    if (!requirementTier) {
        KVTLogger::LogError("Seasons Rebalance, Tier requirement does not exist.");
        requirementTier = leagues_.GetCurrentLeagueTier();
    }
    ShowRebalanceMessage(
        "LEAGUES_SEASONS_REBALANCE_TIER_TITLE",
        LeaguesTextFormat(
            "LEAGUES_SEASONS_REBALANCE_TIER_BODY",
            requirementTier ? LeaguesText(requirementTier->gemTierName) : std::string()),
        "LEAGUES_SEASONS_REBALANCE_GENERIC_BUTTON", "SeasonsRebalance",
        std::move(onContinueHubAnimations));
    return true;
}

bool TBXLeaguesSeasonsManager::AttemptToDisplaySeasonsAnimations(
    const TBXLeaguesSeasonsChangeResult& /*change*/, std::function<void()> onAnimationCompleted) {
    auto* ui = leagues_.GetUIManager();
    // The introduction goes ahead of any badge. This branch returns before the pending date is
    // read or cleared, so a waiting badge stays on record.
    if (HasStartedASeason() && !hasSeenFTUESeasonsPopup) {
        if (ui && ui->IsShowingHub()) ui->RefreshHubUI(false, false);
        ShowSeasonsFTUEPopup(std::move(onAnimationCompleted));
        return true;
    }
    DateTime date;
    if (!archives().HasPendingBadgeEarnedDate(date)) return false;
    // The date has been copied out and the later steps work from that copy, so clearing the stored
    // one first is possible and keeps the same badge from being presented again.
    archives().ResetPendingBadgeEarned();
    // Passing false looks the month up without creating it, so presenting a badge cannot add an
    // empty month to the archive.
    const auto* month = archives().GetArchiveForMonth(date, false);
    if (month == nullptr) return false;
    // A month without full season data has nothing to fill the summary with, so its presentation
    // goes straight to the badge.
    if (!month->IsSeasonsDataValidForSummaryScreen())
        return DisplaySeasonsBadgeAnimation(date, std::move(onAnimationCompleted));
    // The steps are built back to front, each holding the next: the completed text leads to the
    // summary, the summary to the badge, and the badge to the caller's callback. The lambdas are
    // mutable because each moves its callback out, so each is meant to run once.
    auto afterSummary = [this, date, done = std::move(onAnimationCompleted)]() mutable {
        DisplaySeasonsBadgeAnimation(date, std::move(done));
    };
    auto afterText = [this, date, month, after = std::move(afterSummary)]() mutable {
        ShowSeasonsSummary(month, date.Year(), false, std::move(after));
    };
    // The latest possible date is no real month to print, so the text is skipped for it, as it is
    // without a UI, and the chain starts at the summary.
    if (ui == nullptr || date == DateTime::MaxValue())
        afterText();
    else
        ui->ShowSeasonCompletedText(date, std::move(afterText));
    return true;
}

bool TBXLeaguesSeasonsManager::DisplaySeasonsBadgeAnimation(
    DateTime date, std::function<void()> onAnimationCompleted) {
    // The date is checked before the lookup, and a refused date ends up like a missing month: the
    // callback runs at once and false is returned.
    const auto* month = archives().IsPendingBadgeEarnedDateValid(date)
                            ? archives().GetArchiveForMonth(date, false)
                            : nullptr;
    if (month == nullptr) {
        if (onAnimationCompleted) onAnimationCompleted();
        return false;
    }
    // When another screen is open the hub is brought up first, so the award popup appears over it.
    if (auto* ui = leagues_.GetUIManager(); ui && !ui->IsShowingHub())
        ui->ShowLeaguesHubUI(false, false, false);
    const std::int32_t year = date.Year();
    ShowSeasonsBadgeAwardedPopup(
        *month, year, [this, month, year, done = std::move(onAnimationCompleted)]() mutable {
            OnSeasonsBadgeAwardedPopupCompleted(*month, year, std::move(done));
        });
    return true;
}

void TBXLeaguesSeasonsManager::ShowSeasonsSummary(const TBXLeaguesSeasonsMonthArchive* month,
                                                  std::int32_t year,
                                                  bool isShowingSummaryFromBadgeCollection,
                                                  std::function<void()> onCompletion) {
    auto* ui = leagues_.GetUIManager();
    // With no month or no UI the summary is passed over and the next step runs straight away, so
    // the badge is still reached.
    if (month == nullptr || ui == nullptr) {
        if (onCompletion) onCompletion();
        return;
    }
    ui->ShowSeasonsSummary(*month, year, isShowingSummaryFromBadgeCollection,
                           std::move(onCompletion));
}

void TBXLeaguesSeasonsManager::ShowSeasonsBadgeAwardedPopup(
    const TBXLeaguesSeasonsMonthArchive& month, std::int32_t year,
    std::function<void()> onCompletion) {
    auto* ui = leagues_.GetUIManager();
    if (ui == nullptr) {
        if (onCompletion) onCompletion();
        return;
    }
    // The counter rises after the UI test, so it counts popups handed to the UI and not those
    // passed over.
    ++badgePopupsShown_;
    ui->ShowSeasonsBadgeAwardedPopup(month, year, month.IsSeasonsDataValidForSummaryScreen(),
                                     std::move(onCompletion));
}

void TBXLeaguesSeasonsManager::OnSeasonsBadgeAwardedPopupCompleted(
    const TBXLeaguesSeasonsMonthArchive& month, std::int32_t year,
    std::function<void()> onAnimationCompleted) {
    auto* ui = leagues_.GetUIManager();
    if (ui == nullptr) {
        if (onAnimationCompleted) onAnimationCompleted();
        return;
    }
    // The collection opens at the year and month of the new badge. The callback waits until it is
    // closed.
    ui->ShowSeasonsBadgeCollectionUI(year, static_cast<std::int32_t>(month.month),
                                     [ui, done = std::move(onAnimationCompleted)] {
                                         // Whichever screen the player comes back to, the hub is
                                         // showing and up to date before the remaining hub steps
                                         // run: redrawn if it is open, opened if not.
                                         if (ui->IsShowingHub())
                                             ui->RefreshHubUI(false, false);
                                         else
                                             ui->ShowLeaguesHubUI(false, false, false);
                                         if (done) done();
                                     });
}

void TBXLeaguesSeasonsManager::ShowSeasonsFTUEPopup(std::function<void()> onCompletion) {
    // Set before the tests below, so a suppressed introduction also counts as seen. Otherwise each
    // later attempt would stop at the introduction again and no badge would get its turn.
    hasSeenFTUESeasonsPopup = true;
    auto* ui = leagues_.GetUIManager();
    if (suppressLeaguesSeasonsFTUEPrompt() || ui == nullptr) {
        if (onCompletion) onCompletion();
        return;
    }
    ui->ShowSeasonsFTUEPopup(std::move(onCompletion));
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance()) {
        const KVT::Platform::AnalyticsParameters parameters{
            {"parameter_popup_name", "SeasonsFTUE"}};
        analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "PopupShown",
                            &parameters);
    }
}

void TBXLeaguesSeasonsManager::ShowLeaguesResetRemovalPrompt(
    std::function<void()> argOnPromptClose) {
    // Where the notice is not supported the callback runs at once. The caller has already cleared
    // its flag, so the notice is not tried again from that flag.
    if (!supportsResetRemovalMigrationPopup()) {
        if (argOnPromptClose) argOnPromptClose();
        return;
    }
    ShowMessage("LEAGUE_LEAGUE_UPDATED_PROMPT_TITLE",
                LeaguesText("LEAGUE_LEAGUE_UPDATED_PROMPT_CONTENT_TEXT"), "LETS_GO",
                "img_SeasonReset", std::move(argOnPromptClose));
}

// --- Notifications ------------------------------------------------------------------------------

std::string TBXLeaguesSeasonsManager::GetLeaguesSeasonsStartedHasGameNotificationBody() const {
    // The game's emoji is the first value and the app title the second, the same order as in the
    // other season notifications, so translations can share their placeholders.
    return LeaguesTextFormat("LEAGUES_SEASONS_NOTIFICATION_HAS_STARTED_GAME_BODY",
                             leagues_.GetGameEmojiRepresentation(),
                             leagues_.GetAppTitleForNotifications());
}

std::string TBXLeaguesSeasonsManager::GetLeaguesSeasonsStartedNoGameNotificationBody() const {
    return LeaguesTextFormat("LEAGUES_SEASONS_NOTIFICATION_HAS_STARTED_READY_BODY",
                             leagues_.GetGameEmojiRepresentation(),
                             leagues_.GetAppTitleForNotifications());
}

std::vector<KVT::Common::KVTNotification>
TBXLeaguesSeasonsManager::GetLocalNotificationsToSchedule() {
    std::vector<KVT::Common::KVTNotification> list;
    const DateTime now = KVTDateTime::Now();
    // An empty list means nothing to schedule: the player is not eligible, has no season, or has
    // one that is already over and waits for the hub to change it.
    if (!isUserEligibleToExperienceNewSeasons() || !HasStartedASeason() ||
        currentSeasonEndsDate == DateTime::MinValue() || currentSeasonEndsDate < now)
        return list;
    using Codes = KVT::Common::KVTRequestCodes;
    using TBX::Notifications::TBXNotificationManager;
    const std::string channel = TBXNotificationManager::NOTIFICATION_CHANNEL_ID_SEASONS;
    const std::string action = LeaguesText("LEAGUES_SEASONS_NOTIFICATION_ACTION");
    const DateTime endDay = currentSeasonEndsDate.Date();
    // Both times are counted from midnight of the end day. With an end on 1 April and hours 18 and
    // 10, the reminder is due on 31 March at 18:00 and the notice of the new season on 1 April at
    // 10:00. Each is added if its time is still ahead, so the list holds none, one or both.
    const DateTime oneDayLeft = endDay.AddDays(-1).AddHours(notificationHourSeasonEnds());
    if (oneDayLeft > now)
        list.push_back(TBXNotificationManager::GenerateNotification(
            static_cast<std::int32_t>(Codes::SeasonsOneDayLeft), "SeasonsOneDayLeft", channel,
            LeaguesText("LEAGUES_SEASONS_NOTIFICATION_ONE_DAY_LEFT_TITLE"),
            LeaguesTextFormat("LEAGUES_SEASONS_NOTIFICATION_ONE_DAY_LEFT_BODY",
                              leagues_.GetGameEmojiRepresentation(),
                              leagues_.GetAppTitleForNotifications()),
            action, oneDayLeft, ""));
    const DateTime started = endDay.AddHours(notificationHourSeasonStarts());
    if (started > now) {
        // Whether a game is in progress is read when the list is built, not when the notification
        // appears. Request code, name, title and body all follow this one answer, so they cannot
        // disagree.
        const bool inGame = leagues_.HasLeaguesGameInProgress();
        list.push_back(TBXNotificationManager::GenerateNotification(
            static_cast<std::int32_t>(inGame ? Codes::SeasonHasStartedHasGame
                                             : Codes::SeasonHasStartedNoGame),
            inGame ? "SeasonsHasStartedHasGame" : "SeasonsHasStartedNoGame", channel,
            LeaguesText(inGame ? "LEAGUES_SEASONS_NOTIFICATION_HAS_STARTED_GAME_TITLE"
                               : "LEAGUES_SEASONS_NOTIFICATION_HAS_STARTED_READY_TITLE"),
            inGame ? GetLeaguesSeasonsStartedHasGameNotificationBody()
                   : GetLeaguesSeasonsStartedNoGameNotificationBody(),
            action, started, ""));
    }
    return list;
}

void TBXLeaguesSeasonsManager::DoFirstUpdate() {
    // Repeated calls register once. If the notification manager is not there yet the flag stays
    // false, so a later call tries again.
    if (registeredAsProvider_) return;
    if (auto* notifications = KVT::Common::KVTINotificationManager::instance()) {
        notifications->RegisterNotificationProvider(*this);
        registeredAsProvider_ = true;
    }
}

// --- The badge restore --------------------------------------------------------------------------

bool TBXLeaguesSeasonsManager::AttemptBadgeRestoreFromUrl(
    const std::map<std::string, std::string, std::less<>>& p) {
    // All tests come before the restore itself, so a refused link leaves the archives as they
    // were. Count and tier are both required; the series is optional.
    const std::string countKey = restoreBadgeCountKey(), tierKey = restoreBadgeTierKey();
    const auto count = p.find(countKey), tierIt = p.find(tierKey);
    if (count == p.end() || tierIt == p.end()) {
        KVTLogger::LogError("Skipping Seasons Badges Restore: Unable to find " + tierKey + " or " +
                            countKey + " from restore link");
        return false;
    }
    const auto badges = KVT::Extensions::TryParseInt32(count->second);
    if (!badges) {
        KVTLogger::LogError("Skipping Seasons Badge Restore: number of badges is not an integer");
        return false;
    }
    auto tier = KVT::Extensions::TryParseInt32(tierIt->second);
    if (!tier) {
        KVTLogger::LogError("Skipping Seasons Badge Restore: badge tier is not an integer");
        return false;
    }
    const auto tiers = leagues_.leaguesConfiguration.tierDefinitions();
    // The tier is an index into the ladder, counted from 0: with 12 tiers, 0 to 11 pass and 12 is
    // refused.
    if (*tier < 0 || *tier >= static_cast<std::int32_t>(tiers.size())) {
        KVTLogger::LogErrorFormat(
            "Skipping Seasons Badges Restore: Tier restore index invalid. Restore tier = {0}.",
            *tier);
        return false;
    }
    // Zero is refused as well as negative numbers, since there would be nothing to restore.
    if (*badges <= 0) {
        KVTLogger::LogErrorFormat(
            "Skipping Seasons Badges Restore: Number of badges to restore is negative. badges = "
            "{0}.",
            *badges);
        return false;
    }
    std::int32_t series = -1;
    // A series that is missing, not a number or below 1 does not stop the restore; the badges are
    // then plain ones with series -1.
    if (auto s = p.find(KEY_RESTORE_SERIES); s != p.end())
        if (const auto value = KVT::Extensions::TryParseInt32(s->second); value && *value >= 1) {
            if (!leagues_.isChampionsCapabilityEnabled()) {
                KVTLogger::LogError(
                    "Skipping Seasons Badges Restore: Trying to add series when champions feature "
                    "isn't available");
                return false;
            }
            const auto champions = static_cast<std::int32_t>(
                leagues_.leaguesConfiguration.championsTierDefinitions().size());
            // With a series, the tier is read as a place within the champions tiers and counts
            // from 1, so 0 is refused here although the ladder test above accepts it.
            if (*tier < 1 || *tier > champions) {
                KVTLogger::LogErrorFormat(
                    "Skipping Seasons Badges Restore: Champions tier out of range {0} expecting "
                    "less than {1}",
                    *tier, champions);
                return false;
            }
            // The place is turned into a ladder index: with champions tiers starting at 20, place
            // 2 becomes 20 + 2 - 1 = 21. From here on the tier means the same as for plain badges.
            series = *value;
            *tier = leagues_.leaguesConfiguration.GetStartOfChampionsTiers() + *tier - 1;
        }
    // Restored badges get the points that complete their tier, or 0 when the tier has no
    // definition.
    const auto definition = leagues_.GetLeagueTier(*tier);
    archives().RestoreBadges(*badges, *tier, definition ? definition->pointsToCompleteTier() : 0,
                             series);
    return true;
}

// --- Analytics, storage, cloud, remote values ---------------------------------------------------

std::string TBXLeaguesSeasonsManager::LastSeasonBadgeText() const {
    // The archives are not created just to answer this; without them the text is empty.
    return _archives ? _archives->GetLastEarnedBadgeFormattedText() : std::string();
}

void TBXLeaguesSeasonsManager::PopulatePlayerData(KVT::Common::KVTPlayerData* data) const {
    if (data == nullptr) return;
    (*data)["parameter_SeasonsFutureResets"] = numberOfFutureResets;
    (*data)["parameter_LastSeasonBadge"] = LastSeasonBadgeText();
}

void TBXLeaguesSeasonsManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    // The order below matters: the start date is settled before the end is derived from it, and
    // the archives are loaded before the notice flag asks them for a badge.
    numberOfFutureResets = kStoredKeys.Clamp(KEY_NUMBER_OF_FUTURE_RESETS,
                                             reader.GetInt(KEY_NUMBER_OF_FUTURE_RESETS, 0));
    hasPlayedAGameThisSeason = reader.GetBool(KEY_HAS_PLAYED_A_GAME, false);
    const std::int64_t startTicks = reader.GetLong(KEY_CURRENT_STARTED_DATE, 0);
    // None stored (0), or one out of range (refused with its line): no season yet.
    currentSeasonStartedForUserDate =
        kStoredKeys.IsNotSet(KEY_CURRENT_STARTED_DATE, startTicks, 0) ||
                !kStoredKeys.InRange(KEY_CURRENT_STARTED_DATE, startTicks)
            ? DateTime::MinValue()
            : DateTime(startTicks);
    const DateTime now = KVTDateTime::Now();
    // A start too far ahead, as after the device clock was set forward and back, would keep the
    // season from ending until that later month. It is moved to now and counted. With an allowance
    // of 24 hours, a start 30 hours ahead is moved and one 20 hours ahead is kept.
    if (HasStartedASeason() &&
        currentSeasonStartedForUserDate >
            now + KVT::System::TimeSpan::FromHours(static_cast<double>(maximumFutureOffsetHours))) {
        currentSeasonStartedForUserDate = now;
        ++numberOfFutureResets;
    }
    // Runs after the correction above, so that the end matches the start date actually kept.
    GenerateSeasonDates();
    hasSeenFTUESeasonsPopup = reader.GetBool(KEY_HAS_SEEN_FTUE, false);
    reader.LoadMyDataWithPrefix(archives(), ARCHIVES_PREFIX);
    // When no flag was ever saved, a player with a badge is taken to have known the old resets and
    // is due the notice, while one without a badge is not. The archives loaded just above supply
    // that answer.
    if (suppressLeaguesSeasonsResets())
        needsToSeeSeasonsResetRemovalPopup =
            reader.HasKey(KEY_NEEDS_RESET_REMOVAL_POPUP)
                ? reader.GetBool(KEY_NEEDS_RESET_REMOVAL_POPUP, false)
                : HasAtLeastOneBadge();
    leaguesTierAtStartOfSeason = ReadSeasonNumber(reader, KEY_STARTING_TIER);
    leaguesPointsAtStartOfSeason = ReadSeasonNumber(reader, KEY_STARTING_POINTS);
    highestLeaguesPointsEverEarnedInASeason = ReadSeasonNumber(reader, KEY_HIGHEST_POINTS_EARNED);
    highestLeaguesPointsSingleEarningsInASeason =
        ReadSeasonNumber(reader, KEY_HIGHEST_SINGLE_EARNINGS);
}

void TBXLeaguesSeasonsManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetInt(KEY_NUMBER_OF_FUTURE_RESETS, numberOfFutureResets);
    writer.SetBool(KEY_HAS_PLAYED_A_GAME, hasPlayedAGameThisSeason);
    // Without a season no date is written, and a missing key reads back as 0, which loading takes
    // as "no season".
    if (HasStartedASeason())
        writer.SetLong(KEY_CURRENT_STARTED_DATE, currentSeasonStartedForUserDate.Ticks());
    writer.SetBool(KEY_HAS_SEEN_FTUE, hasSeenFTUESeasonsPopup);
    writer.SaveMyDataWithPrefix(archives(), ARCHIVES_PREFIX);
    // Written under the same condition as it is read. While resets are on the key stays unwritten,
    // so the first load after they are suppressed can decide from the badges.
    if (suppressLeaguesSeasonsResets())
        writer.SetBool(KEY_NEEDS_RESET_REMOVAL_POPUP, needsToSeeSeasonsResetRemovalPopup);
    writer.SetInt(KEY_STARTING_TIER, leaguesTierAtStartOfSeason);
    writer.SetInt(KEY_STARTING_POINTS, leaguesPointsAtStartOfSeason);
    writer.SetInt(KEY_HIGHEST_POINTS_EARNED, highestLeaguesPointsEverEarnedInASeason);
    writer.SetInt(KEY_HIGHEST_SINGLE_EARNINGS, highestLeaguesPointsSingleEarningsInASeason);
}

void TBXLeaguesSeasonsManager::MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                                                     KVT::Common::KVTIStorageReader& /*prev*/) {
    // A temporary archive takes in the cloud's badges. It gets no source for season starts because
    // it is loaded and merged from, and records no new month itself.
    TBXLeaguesSeasonsBadgeArchives cloudArchives(&leagues_.leaguesConfiguration);
    newData.LoadMyDataWithPrefix(cloudArchives, ARCHIVES_PREFIX);
    archives().MergeNewDataFromCloud(cloudArchives);
    const DateTime cloudStart = FromStoredTicks(newData.GetLong(KEY_CURRENT_STARTED_DATE, 0));
    // The cloud's season is taken when there is none here or when it started later. An equal or
    // earlier start leaves the local season as it is.
    if (cloudStart != DateTime::MinValue() &&
        (!HasStartedASeason() || cloudStart > currentSeasonStartedForUserDate)) {
        // The local start is kept aside before it is overwritten, since the month comparison below
        // needs both dates.
        const DateTime localStart = currentSeasonStartedForUserDate;
        currentSeasonStartedForUserDate = cloudStart;
        GenerateSeasonDates();
        const bool cloudPlayed = newData.GetBool(KEY_HAS_PLAYED_A_GAME, false);
        const std::int32_t cloudTier = newData.GetInt(KEY_STARTING_TIER, 0);
        const std::int32_t cloudPoints = newData.GetInt(KEY_STARTING_POINTS, 0);
        // Starts in the same month are the same season played on two devices, so the two are
        // combined: played on either counts as played, and the higher start values stay. With
        // local tier 5 and cloud tier 7 the season's start becomes 7.
        if (SameMonth(localStart, cloudStart)) {
            hasPlayedAGameThisSeason = hasPlayedAGameThisSeason || cloudPlayed;
            leaguesTierAtStartOfSeason = std::max(leaguesTierAtStartOfSeason, cloudTier);
            leaguesPointsAtStartOfSeason = std::max(leaguesPointsAtStartOfSeason, cloudPoints);
        } else {
            // The local figures belong to another month, or to no season, so the cloud's replace
            // them; mixing them would give the new season a wrong baseline.
            hasPlayedAGameThisSeason = cloudPlayed;
            leaguesTierAtStartOfSeason = cloudTier;
            leaguesPointsAtStartOfSeason = cloudPoints;
        }
    }
    // Personal bests span seasons, so the higher of both sides is kept whichever season was chosen
    // above.
    highestLeaguesPointsEverEarnedInASeason = std::max(
        highestLeaguesPointsEverEarnedInASeason, newData.GetInt(KEY_HIGHEST_POINTS_EARNED, 0));
    highestLeaguesPointsSingleEarningsInASeason =
        std::max(highestLeaguesPointsSingleEarningsInASeason,
                 newData.GetInt(KEY_HIGHEST_SINGLE_EARNINGS, 0));
    // The cloud can set this flag but not clear it, so a player who has seen the introduction here
    // is not shown it again because of an older save.
    if (newData.GetBool(KEY_HAS_SEEN_FTUE, false)) hasSeenFTUESeasonsPopup = true;
}

void TBXLeaguesSeasonsManager::ResetPlayerAccountData() {
    // Dropping the archives also drops the pending badge date, which is kept in them. The next use
    // creates an empty set.
    _archives.reset();
    DeactivateSeason();
    highestLeaguesPointsEverEarnedInASeason = 0;
    highestLeaguesPointsSingleEarningsInASeason = 0;
}

void TBXLeaguesSeasonsManager::LoadFirebaseRemoteCallback(bool /*isFirstRun*/) {
    // The in-app values are handed over as defaults for the remote ones. Eligibility is worked out
    // from these fields at each query, so a raised requirement takes effect at the next hub step,
    // which ends the season of a player who is now below it.
    firebaseAppSupportsSeasons =
        leagues_.GetRemoteBool(KEY_REMOTE_ENABLED, defaultInAppSeasonsValue());
    firebaseTierRequirement =
        leagues_.GetRemoteInt(KEY_REMOTE_TIER_REQUIREMENT, defaultInAppTierRequirement());
}

}  // namespace TBX::Leagues
