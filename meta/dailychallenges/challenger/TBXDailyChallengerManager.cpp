/*
 * Builds one opponent per day for the current and the previous month, and keeps the hub's seen
 * dates, storage and texts beside them. A lookup first refreshes both lists if the month changed,
 * which reloads the remote schedule and then draws rivals day by day from a generator seeded by
 * the month. The order of the draws decides who sits where, so an added, dropped or moved draw
 * changes later days.
 */
#include "meta/dailychallenges/challenger/TBXDailyChallengerManager.h"

#include <array>

#include "content/localization/KVTLocalization.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTSubtractiveRandom.h"
#include "foundations/util/KVTUtil.h"

namespace TBX::DailyChallenges {

using KVT::Common::KVTDailyChallengeStatus;
using KVT::Common::KVTDateTime;
using KVT::Content::KVTLocalization;
using KvtKey = KVT::Content::LocKey::KVT;
using TbxKey = KVT::Content::LocKey::TBX;
using KVT::System::DateTime;

namespace {

using KVT::Common::kEarliestStoredDateTicks;
using KVT::Common::kLatestStoredDateTicks;
// The days the leagues hub's badge and toast were last seen: real dates.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXDailyChallengerManager",
    {{TBXDailyChallengerManager::LAST_SEEN_LEAGUES_HUB_BADGE_DATE_KEY, kEarliestStoredDateTicks,
      kLatestStoredDateTicks, true},
     {TBXDailyChallengerManager::LAST_SEEN_LEAGUES_HUB_TOAST_DATE_KEY, kEarliestStoredDateTicks,
      kLatestStoredDateTicks, true}}};

DateTime ReadDate(KVT::Common::KVTIStorageReader& reader, std::string_view key) {
    return kStoredKeys.ClampDate(key, reader.GetDateTime(key, DateTime::MinValue()),
                                 DateTime::MinValue());
}

// Also drops the time of day, so two dates of one month compare equal after it.
DateTime FirstOfMonth(DateTime date) {
    return DateTime(date.Year(), date.Month(), 1);
}

// The candidates drawn without replacement; once every one was drawn the
// list starts again in its original order, so drawing goes on the same way
// on every device.
class CandidatePool {
public:
    explicit CandidatePool(TBXDailyChallengerManager::ParticipantList all)
        : all_(std::move(all)), left_(all_) {}
    // Looks at the full list: a pool whose candidates were all drawn is not empty, as Draw refills
    // it.
    bool empty() const { return all_.empty(); }
    // Needs a pool that is not empty. From A, B, C the index 1 draws B and leaves A, C, where
    // index 1 then draws C.
    TBXDailyChallengerData::ParticipantPtr Draw(KVT::Common::KVTSubtractiveRandom& random) {
        if (left_.empty()) left_ = all_;
        const auto index =
            static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(left_.size())));
        auto drawn = left_[index];
        // Erasing keeps the order of the rest; moving the last one into the gap would make the
        // same random numbers pick other rivals.
        left_.erase(left_.begin() + static_cast<std::ptrdiff_t>(index));
        return drawn;
    }

private:
    TBXDailyChallengerManager::ParticipantList all_;
    TBXDailyChallengerManager::ParticipantList left_;
};

}  // namespace

TBXDailyChallengerManager* TBXDailyChallengerManager::TBXInstance() {
    // The cast gives null both without a registered manager and with one of another type, so
    // callers must check.
    return dynamic_cast<TBXDailyChallengerManager*>(KVTDailyChallengesManager::instance());
}

// ---------------------------------------------------------------------------
// Challengers

std::int32_t TBXDailyChallengerManager::DifficultyOffset(TBXDailyChallengerDifficulty difficulty) {
    switch (difficulty) {
        case TBXDailyChallengerDifficulty::Easy:
            return -2;
        case TBXDailyChallengerDifficulty::Medium:
            return 0;
        case TBXDailyChallengerDifficulty::Hard:
            return 1;
    }
    return 0;
}

// Reads the difficulty, so that must be set before. An empty result is logged and the challenger
// stays in the month without parameters.
void TBXDailyChallengerManager::AssignBotParameters(TBXDailyChallengerData& challenger) {
    challenger.botParameters = PickLeaguesBotParameters(DifficultyOffset(challenger.difficulty));
    if (challenger.botParameters.empty())
        KVT::Common::KVTLogger::LogError("Failed to get bot parameters for daily challenger");
}

TBXDailyChallengerManager::MonthChallengers TBXDailyChallengerManager::GetDailyChallengersForMonth(
    DateTime month) {
    const DateTime first = FirstOfMonth(month);
    CandidatePool special(GetPastSpecialOpponentsForMonth(first));
    CandidatePool ordinary(GetLeaguesParticipantDefinitions());
    // March 2024 gives the seed 32024. Both pools and the hook at the end share this one
    // generator.
    KVT::Common::KVTSubtractiveRandom random(MonthSeed(first));
    const int days = DateTime::DaysInMonth(first.Year(), first.Month());
    MonthChallengers challengers;
    challengers.reserve(static_cast<std::size_t>(days));
    for (int d = 1; d <= days; ++d) {
        const DateTime day(first.Year(), first.Month(), d);
        // Saturdays belong to the special opponents; a month without any
        // has ordinary rivals on Saturdays too.
        const bool saturday = day.DayOfWeek() == KVT::System::DayOfWeek::Saturday;
        // A single special opponent takes every Saturday, because the pool refills once it is used
        // up.
        CandidatePool& pool = saturday && !special.empty() ? special : ordinary;
        if (pool.empty()) {
            // The null entry keeps the index equal to day - 1 for the days after it.
            challengers.push_back(nullptr);
            continue;
        }
        ChallengerPtr challenger = CreateDailyChallengerData(pool.Draw(random));
        challenger->difficulty = config.GetDifficultyForDay(day);
        AssignBotParameters(*challenger);
        challengers.push_back(std::move(challenger));
    }
    // Runs after the last day's draw, so numbers the hook takes from the generator leave the
    // rivals' picks alone. The list it gets can hold null entries.
    GenerateGameSpecificDailyChallengerData(random, challengers, first);
    return challengers;
}

void TBXDailyChallengerManager::PopulateDailyChallengerDefinitionsIfNeeded() {
    const DateTime now = ServerNow();
    const bool populated =
        !thisMonthParticipantDefinitions.empty() && !pastMonthParticipantDefinitions.empty();
    // With both lists filled, nothing is redone within a month; remote values that change
    // meanwhile are not read here until the next month.
    if (populated && FirstOfMonth(now) == FirstOfMonth(monthPopulationTime)) return;
    monthPopulationTime = now;
    // The schedule must be loaded before the lists are built, because each challenger's difficulty
    // is fixed while building.
    config.LoadFirebaseValues();
    thisMonthParticipantDefinitions = GetDailyChallengersForMonth(now);
    // In January 2024 this is December 2023, with the seed 122023.
    pastMonthParticipantDefinitions = GetDailyChallengersForMonth(FirstOfMonth(now).AddMonths(-1));
}

TBXDailyChallengerManager::ChallengerPtr TBXDailyChallengerManager::GetDailyChallengerForDay(
    DateTime date) {
    PopulateDailyChallengerDefinitionsIfNeeded();
    const DateTime month = FirstOfMonth(date);
    // Measured against the time the lists were built for, not a new clock reading, so the month
    // fits the list it selects.
    const DateTime thisMonth = FirstOfMonth(monthPopulationTime);
    const MonthChallengers* list = nullptr;
    if (month == thisMonth) {
        list = &thisMonthParticipantDefinitions;
    } else if (month == thisMonth.AddMonths(-1)) {
        list = &pastMonthParticipantDefinitions;
    }
    // 15 March has index 14. The size check below also covers a list whose length the subclass's
    // hook changed.
    const auto index = static_cast<std::size_t>(date.Day() - 1);
    if (list == nullptr || index >= list->size()) return nullptr;
    return (*list)[index];
}

KVTDailyChallengeStatus TBXDailyChallengerManager::GetOpponentChallengerStateForDateFromArchive(
    DateTime date) {
    return archives().GetStatusForDay(date);
}

bool TBXDailyChallengerManager::IsOpponentRevealedForDateFromArchive(DateTime date) {
    return GetOpponentChallengerStateForDateFromArchive(date) !=
           KVTDailyChallengeStatus::NeverAttempted;
}

bool TBXDailyChallengerManager::UpdateIsOpponentRevealedPreviouslyVariableForDateFromArchive(
    DateTime date) {
    // TBXDailyChallengerElements::UpdateChallengeDetails sets the same flag, so it speaks for the
    // date handled last.
    IsOpponentRevealedPreviously = IsOpponentRevealedForDateFromArchive(date);
    return IsOpponentRevealedPreviously;
}

// ---------------------------------------------------------------------------
// Badge and toast

bool TBXDailyChallengerManager::ShouldShowDailyChallengerBadgeNotifications() const {
    // Compares days, not times: seen at 23:50, the badge is due again ten minutes later. The
    // initial minimum date makes it due at once.
    return KVTDateTime::Today() > lastSeenLeaguesHubBadgeDate.Date();
}

void TBXDailyChallengerManager::SetLastSeenLeaguesHubBadgeDate() {
    lastSeenLeaguesHubBadgeDate = KVTDateTime::Now();
    featureIsBadged = false;
}

bool TBXDailyChallengerManager::ShouldShowLeaguesHubDailyChallengerToast() const {
    return KVTDateTime::Today() > lastSeenLeaguesHubToastDate.Date();
}

void TBXDailyChallengerManager::SetLastSeenLeaguesHubToastDate() {
    lastSeenLeaguesHubToastDate = KVTDateTime::Now();
}

// ---------------------------------------------------------------------------
// Storage

void TBXDailyChallengerManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    KVTDailyChallengesManager::SaveMyData(writer);
    writer.SetDateTime(LAST_SEEN_LEAGUES_HUB_BADGE_DATE_KEY, lastSeenLeaguesHubBadgeDate);
    writer.SetDateTime(LAST_SEEN_LEAGUES_HUB_TOAST_DATE_KEY, lastSeenLeaguesHubToastDate);
    config.SaveMyData(writer);
}

void TBXDailyChallengerManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    KVTDailyChallengesManager::LoadMyData(reader);
    lastSeenLeaguesHubBadgeDate = ReadDate(reader, LAST_SEEN_LEAGUES_HUB_BADGE_DATE_KEY);
    lastSeenLeaguesHubToastDate = ReadDate(reader, LAST_SEEN_LEAGUES_HUB_TOAST_DATE_KEY);
    // The restored update date lets the next remote load recognise a month it already took over;
    // without it the schedules would be moved again.
    config.LoadMyData(reader);
}

// ---------------------------------------------------------------------------
// Reminders and texts

KVT::Common::KVTNotification TBXDailyChallengerManager::ScheduleNotification(
    DateTime time, std::int32_t requestCode, std::int32_t day) {
    static constexpr std::array bodies{TbxKey::DAILY_CHALLENGER_NOTIFICATIONS_MESSAGE_ONE,
                                       TbxKey::DAILY_CHALLENGER_NOTIFICATIONS_MESSAGE_TWO,
                                       TbxKey::DAILY_CHALLENGER_NOTIFICATIONS_MESSAGE_THREE};
    // Uses the shared generator, not the one seeded with the month, so the choice of text does not
    // touch the challengers' draws.
    const auto pick = static_cast<std::size_t>(
        KVT::Common::KVTUtil::GetSharedRandom().Next(static_cast<std::int32_t>(bodies.size())));
    KVT::Common::KVTNotification notification =
        KVTDailyChallengesManager::ScheduleNotification(time, requestCode, day);
    notification.body = KVTLocalization::Get(bodies[pick]);
    return notification;
}

std::string TBXDailyChallengerManager::GetDailyChallengeNotificationPromptBodyText() const {
    return KVTLocalization::Get(TbxKey::DAILY_CHALLENGER_NOTIFICATION_PROMPT_TEXT);
}

std::string TBXDailyChallengerManager::GetDailyChallengeIntroPromptBodyText() const {
    return KVTLocalization::Get(TbxKey::DAILY_CHALLENGER_INTRO_BODY_TEXT);
}

std::string TBXDailyChallengerManager::GetDailyChallengeExpirationPromptTitle() const {
    return KVTLocalization::Get(TbxKey::DAILY_CHALLENGER_CHALLENGER_TITLE);
}

std::string TBXDailyChallengerManager::GetDailyChallengeExpirationPromptBodyText() const {
    // Steps one month each way from the first of the month: in January the text names December and
    // February.
    const DateTime month = FirstOfMonth(ServerNow());
    return KVTLocalization::Get(TbxKey::DAILY_CHALLENGER_EXPIRATION_MESSAGE,
                                KVTLocalization::GetMonthName(month.AddMonths(-1).Month()),
                                KVTLocalization::GetMonthName(month.AddMonths(1).Month()));
}

std::string TBXDailyChallengerManager::GetDailyChallengeNonJeweledCrownBodyText() const {
    return KVTLocalization::Get(TbxKey::DAILY_CHALLENGER_JEWELED_CROWN_PROMPT_TEXT);
}

}  // namespace TBX::DailyChallenges
