/*
 * Turns the wins and matches against one special opponent into due rewards and into the answer
 * whether another match may start. Starting, finishing or declining a match moves the day's
 * counters and the two cooldown dates, and the eligibility methods derive their answers from these
 * on each call instead of storing them. AttemptToResetForNextDay has to run for a new game day to
 * begin, since nothing else here clears the day's state. Rewards are looked up afresh from the
 * definition and the selected track, and compared with totalWins, totalConsumablesGranted and the
 * unlock state of each cosmetic. Granting goes one reward at a time, with isRewardPending held
 * until the popup step reports back.
 */
#include "competition/leagues/specialopponent/TBXSpecialOpponentProgressArchive.h"

#include <algorithm>
#include <limits>

#include "competition/leagues/specialopponent/TBXSpecialOpponentDefinition.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentSystemConfiguration.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentVersions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "meta/rewards/TBXVisualCustomizationReward.h"

namespace TBX::Leagues {

using KVT::Common::KVTLogger;
using KVT::System::DateTime;
using KVT::System::TimeSpan;
using Config = TBXSpecialOpponentSystemConfiguration;

namespace {

// A default DateTime stands for "never happened" in all date fields of the archive.
bool IsSet(DateTime date) {
    return date != DateTime();
}

using Archive = TBXSpecialOpponentProgressArchive;
using KVT::Common::kEarliestStoredDateTicks;
using KVT::Common::kLatestStoredDateTicks;
// Wins and consumables over one opponent's stay: far above one a game for
// every game a month allows. A day's matches: no more than one a second.
constexpr std::int64_t kMaxStoredWins = 1000000;
constexpr std::int64_t kMaxStoredMatchesInADay = 86400;
// The limits of the stored numbers, looked up by key while loading. Counters and dates go through
// the clamping calls, whereas the cosmetics count is only tested with InRange, because a shortened
// list would be read as if it were complete.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXSpecialOpponentProgressArchive",
    {{Archive::KEY_TOTAL_WINS, 0, kMaxStoredWins},
     {Archive::KEY_TOTAL_CONSUMABLES_GRANTED, 0, kMaxStoredWins},
     {Archive::KEY_NUMBER_OF_FREE_GAMES_STARTED_THIS_DAY, 0, kMaxStoredMatchesInADay},
     {Archive::KEY_NUMBER_OF_RV_GAMES_STARTED_SINCE_LAST_FREE_GAME, 0, kMaxStoredMatchesInADay},
     {Archive::KEY_NUMBER_COSMETICS_EARNED, 0, Archive::MAX_STORED_COSMETICS},
     {Archive::KEY_STARTED_FOR_USER_DATE, kEarliestStoredDateTicks, kLatestStoredDateTicks, true},
     {Archive::KEY_LAST_NEW_DAY_RESET_DATE, kEarliestStoredDateTicks, kLatestStoredDateTicks, true},
     {Archive::KEY_LAST_FREE_GAME_COOLDOWN_START_THIS_DAY, kEarliestStoredDateTicks,
      kLatestStoredDateTicks, true},
     {Archive::KEY_LAST_FREE_GAME_COOLDOWN_END_THIS_DAY, kEarliestStoredDateTicks,
      kLatestStoredDateTicks, true}}};

// A stored date in its range; the unset date (never) is kept.
DateTime ReadDate(const KVT::Common::KVTIStorageReader& reader, std::string_view key) {
    return kStoredKeys.ClampDate(key, reader.GetDateTime(key, DateTime()), DateTime());
}

// A missing key reads as 0, which is also the starting value of every counter read through here.
int ReadCount(const KVT::Common::KVTIStorageReader& reader, std::string_view key) {
    return kStoredKeys.Clamp(key, reader.GetInt(key, 0));
}

// "KEY_{0}_COSMETIC_ID" with the position.
std::string CosmeticKey(std::int32_t i) {
    // Position 3 gives "KEY_3_COSMETIC_ID". Loading and saving both build their keys here, so a
    // changed format would leave stored lists unreadable.
    return "KEY_" + std::to_string(i) + "_COSMETIC_ID";
}

}  // namespace

// The archive keeps only a reference to the manager, which must therefore outlive it. The
// definition may be null; the methods that use it check for that.
TBXSpecialOpponentProgressArchive::TBXSpecialOpponentProgressArchive(
    std::int32_t uniqueIDOfSpecialOpponentParticipant,
    std::shared_ptr<TBXSpecialOpponentDefinition> definition, TBXSpecialOpponentManager& manager)
    : uniqueID(uniqueIDOfSpecialOpponentParticipant),
      specialOpponentConfig(std::move(definition)),
      manager_(manager) {}

const TBXSpecialOpponentSystemConfiguration&
TBXSpecialOpponentProgressArchive::systemConfiguration() const {
    return manager_.configuration();
}

bool TBXSpecialOpponentProgressArchive::IsCurrentMatchARematch() const {
    return manager_.IsCurrentMatchARematch();
}

TBXSpecialOpponentRewardList TBXSpecialOpponentProgressArchive::GetAvailableRewards() const {
    // Without a definition the list is empty, which the callers read as nothing locked and the
    // track completed.
    if (!specialOpponentConfig) return {};
    return specialOpponentConfig->GetAvailableRewards(manager_, selectedRewardsTrack);
}

// --- Stored record ------------------------------------------------------------------------------

void TBXSpecialOpponentProgressArchive::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    startedForUserDate = ReadDate(reader, KEY_STARTED_FOR_USER_DATE);
    startedForUserVersion =
        reader.GetString(KEY_STARTED_FOR_USER_VERSION, std::string()).value_or(std::string());
    hasBeenSeenInGoalsTab = reader.GetBool(KEY_HAS_BEEN_SEEN_IN_GOALS_TAB, false);
    totalWins = ReadCount(reader, KEY_TOTAL_WINS);
    totalConsumablesGranted = ReadCount(reader, KEY_TOTAL_CONSUMABLES_GRANTED);
    lastNewDayResetDate = ReadDate(reader, KEY_LAST_NEW_DAY_RESET_DATE);
    numberOfFreeGamesStartedThisDay = ReadCount(reader, KEY_NUMBER_OF_FREE_GAMES_STARTED_THIS_DAY);
    numberOfRVGamesStartedSinceLastFreeGame =
        ReadCount(reader, KEY_NUMBER_OF_RV_GAMES_STARTED_SINCE_LAST_FREE_GAME);
    lastMatchResult.LoadMyData(reader);
    lastFreeGameCooldownStartThisDay = ReadDate(reader, KEY_LAST_FREE_GAME_COOLDOWN_START_THIS_DAY);
    lastFreeGameCooldownEndThisDay = ReadDate(reader, KEY_LAST_FREE_GAME_COOLDOWN_END_THIS_DAY);
    hasFreeAdTicket = reader.GetBool(KEY_HAS_RV_TICKET, false);
    isNextMatchAnRVChallenge = reader.GetBool(KEY_IS_NEXT_MATCH_RV_CHALLENGE, false);
    selectedRewardsTrack =
        reader.GetString(KEY_SELECTED_REWARDS_TRACK_ID, std::string()).value_or(std::string());
    // The fallback is the selected track, so that field has to be loaded first. A record without
    // this key then compares as "same track" and its next reward popup reports no change of track.
    lastKnownRewardTrackID = reader.GetString(KEY_LAST_KNOWN_REWARD_TRACK_ID, selectedRewardsTrack)
                                 .value_or(selectedRewardsTrack);
    const auto current = static_cast<std::int32_t>(cosmeticsPreviouslyEarnedForThisOpponent.size());
    const std::int32_t count = reader.GetInt(KEY_NUMBER_COSMETICS_EARNED, current);
    // A count outside 0 to MAX_STORED_COSMETICS leaves the list as it was. The list comes last, so
    // this early return costs no other field.
    if (!kStoredKeys.InRange(KEY_NUMBER_COSMETICS_EARNED, count)) return;
    for (std::int32_t i = 0; i < count; ++i)
        cosmeticsPreviouslyEarnedForThisOpponent.push_back(
            reader.GetString(CosmeticKey(i), std::string()).value_or(std::string()));
}

void TBXSpecialOpponentProgressArchive::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    // Unset dates are not written, here and below; a key that is absent loads as unset again.
    if (IsSet(startedForUserDate))
        writer.SetDateTime(KEY_STARTED_FOR_USER_DATE, startedForUserDate);
    writer.SetString(KEY_STARTED_FOR_USER_VERSION, startedForUserVersion);
    writer.SetBool(KEY_HAS_BEEN_SEEN_IN_GOALS_TAB, hasBeenSeenInGoalsTab);
    writer.SetInt(KEY_TOTAL_WINS, totalWins);
    writer.SetInt(KEY_TOTAL_CONSUMABLES_GRANTED, totalConsumablesGranted);
    if (IsSet(lastNewDayResetDate))
        writer.SetDateTime(KEY_LAST_NEW_DAY_RESET_DATE, lastNewDayResetDate);
    writer.SetInt(KEY_NUMBER_OF_FREE_GAMES_STARTED_THIS_DAY, numberOfFreeGamesStartedThisDay);
    writer.SetInt(KEY_NUMBER_OF_RV_GAMES_STARTED_SINCE_LAST_FREE_GAME,
                  numberOfRVGamesStartedSinceLastFreeGame);
    lastMatchResult.SaveMyData(writer);
    if (IsSet(lastFreeGameCooldownStartThisDay))
        writer.SetDateTime(KEY_LAST_FREE_GAME_COOLDOWN_START_THIS_DAY,
                           lastFreeGameCooldownStartThisDay);
    if (IsSet(lastFreeGameCooldownEndThisDay))
        writer.SetDateTime(KEY_LAST_FREE_GAME_COOLDOWN_END_THIS_DAY,
                           lastFreeGameCooldownEndThisDay);
    writer.SetBool(KEY_HAS_RV_TICKET, hasFreeAdTicket);
    writer.SetBool(KEY_IS_NEXT_MATCH_RV_CHALLENGE, isNextMatchAnRVChallenge);
    writer.SetString(KEY_SELECTED_REWARDS_TRACK_ID, selectedRewardsTrack);
    writer.SetString(KEY_LAST_KNOWN_REWARD_TRACK_ID, lastKnownRewardTrackID);
    // The count decides how many position keys are read back. If a list shrinks from 5 to 3
    // entries, leftover keys for positions 3 and 4 do no harm, as loading stops after position 2.
    writer.SetInt(KEY_NUMBER_COSMETICS_EARNED,
                  static_cast<std::int32_t>(cosmeticsPreviouslyEarnedForThisOpponent.size()));
    for (std::size_t i = 0; i < cosmeticsPreviouslyEarnedForThisOpponent.size(); ++i)
        writer.SetString(CosmeticKey(static_cast<std::int32_t>(i)),
                         cosmeticsPreviouslyEarnedForThisOpponent[i]);
}

// Merges only what lasts over the opponent's stay: wins, granted consumables, start date and
// version, the seen flag and the cosmetics. The day's counters, cooldown, ticket, reward tracks
// and last match keep their local values.
void TBXSpecialOpponentProgressArchive::MergeNewDataFromCloud(
    const TBXSpecialOpponentProgressArchive& archiveNew,
    const TBXSpecialOpponentProgressArchive* archiveOld) {
    // Adds to the local count what the cloud copy gained since the old copy. With 7 local, 6 in
    // the cloud and 4 in the old copy the result is 7 + 6 - 4 = 9. Without an old copy the whole
    // cloud count is added. The sum is made in 64 bits because two large 32-bit counts could
    // overflow before the clamp.
    const auto grow = [](std::int32_t local, std::int32_t fresh, std::int32_t old) {
        const std::int64_t sum = std::int64_t{local} + fresh - old;
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
    };
    // Wins never fall below 0, whatever the copies say.
    totalWins = grow(totalWins, archiveNew.totalWins, archiveOld ? archiveOld->totalWins : 0);
    totalConsumablesGranted = grow(totalConsumablesGranted, archiveNew.totalConsumablesGranted,
                                   archiveOld ? archiveOld->totalConsumablesGranted : 0);
    // The cap counts all rewards of the selected track, not just the boosts, and an empty track
    // brings the count to 0.
    totalConsumablesGranted =
        std::min(totalConsumablesGranted, static_cast<std::int32_t>(GetAvailableRewards().size()));
    startedForUserDate = std::max(startedForUserDate, archiveNew.startedForUserDate);
    // The newer version wins, and an empty one in the cloud copy never replaces a known one.
    if (!archiveNew.startedForUserVersion.empty() &&
        (startedForUserVersion.empty() ||
         TBXSpecialOpponentVersions::Compare(startedForUserVersion,
                                             archiveNew.startedForUserVersion) < 0))
        startedForUserVersion = archiveNew.startedForUserVersion;
    hasBeenSeenInGoalsTab = hasBeenSeenInGoalsTab || archiveNew.hasBeenSeenInGoalsTab;
    // Appends only missing keys, so the local order stays and merging the same copy again adds
    // nothing.
    for (const auto& key : archiveNew.cosmeticsPreviouslyEarnedForThisOpponent)
        if (std::find(cosmeticsPreviouslyEarnedForThisOpponent.begin(),
                      cosmeticsPreviouslyEarnedForThisOpponent.end(),
                      key) == cosmeticsPreviouslyEarnedForThisOpponent.end())
            cosmeticsPreviouslyEarnedForThisOpponent.push_back(key);
}

// --- Game day and cooldown ------------------------------------------------------------------

DateTime TBXSpecialOpponentProgressArchive::CalculateNextDayResetDateTime() const {
    // MinValue makes the very first reset due at once. Otherwise the result is the first reset
    // hour after the last reset. With hour 5, a reset on the 10th at 03:00 gives the 10th at
    // 05:00, while one at 05:00 or 14:00 gives the 11th at 05:00.
    if (!IsSet(lastNewDayResetDate)) return DateTime::MinValue();
    const int hour = systemConfiguration().firstGameOfTheDayResetHour;
    DateTime d = lastNewDayResetDate;
    if (d.Hour() >= hour) d = d.AddDays(1);
    return d.Date().AddHours(hour);
}

// Returns true only when a new game day began, which includes the exact moment of the reset hour.
// Several missed days cause a single reset, because the next one is counted from now. An unused
// ticket or video match does not carry over; wins and granted rewards stay.
bool TBXSpecialOpponentProgressArchive::AttemptToResetForNextDay() {
    const DateTime now = Config::CurrentTime();
    if (now < CalculateNextDayResetDateTime()) return false;
    lastNewDayResetDate = now;
    numberOfFreeGamesStartedThisDay = 0;
    lastFreeGameCooldownStartThisDay = DateTime();
    lastFreeGameCooldownEndThisDay = DateTime();
    numberOfRVGamesStartedSinceLastFreeGame = 0;
    hasFreeAdTicket = false;
    isNextMatchAnRVChallenge = false;
    lastMatchResult.Clear();
    return true;
}

// MinValue means no cooldown is running, MaxValue that waiting alone will not end it, and anything
// else is the real end.
DateTime TBXSpecialOpponentProgressArchive::CalculateCooldownResetDateTime() const {
    if (!IsSet(lastFreeGameCooldownStartThisDay)) return DateTime::MinValue();
    // A free match was started but has not ended, or the day's free matches are used up. Only the
    // daily reset, which clears the start date, gets out of the second case.
    if (!IsSet(lastFreeGameCooldownEndThisDay) ||
        numberOfFreeGamesStartedThisDay >= systemConfiguration().maxNumberOfFreeGamesPerDay)
        return DateTime::MaxValue();
    const DateTime cooldown = lastFreeGameCooldownEndThisDay.AddHours(
        systemConfiguration().numberHoursToWaitUntilNextSpecialOpponentMatch());
    // The wait never reaches past the next game day: a match ended at 03:00 with a 4-hour wait and
    // reset hour 5 is free again at 05:00, not 07:00. While no daily reset has been recorded, the
    // second value is MinValue and no wait applies.
    return std::min(cooldown, CalculateNextDayResetDateTime());
}

TimeSpan TBXSpecialOpponentProgressArchive::GetRemainingCooldownTime() const {
    const DateTime reset = CalculateCooldownResetDateTime();
    // The two marker dates are translated before the subtraction, which would otherwise give
    // meaningless spans. For a real date the result turns negative once it has passed, so callers
    // must test for zero or less.
    if (reset == DateTime::MinValue()) return TimeSpan();
    if (reset == DateTime::MaxValue()) return TimeSpan(std::numeric_limits<std::int64_t>::max());
    return reset - Config::CurrentTime();
}

bool TBXSpecialOpponentProgressArchive::HasCooldownExpired() const {
    return GetRemainingCooldownTime() <= TimeSpan();
}

bool TBXSpecialOpponentProgressArchive::IsEligibleForAFreeGame() const {
    // A video match already granted ignores both the daily limit and the cooldown.
    if (isNextMatchAnRVChallenge) return true;
    return numberOfFreeGamesStartedThisDay < systemConfiguration().maxNumberOfFreeGamesPerDay &&
           HasCooldownExpired();
}

bool TBXSpecialOpponentProgressArchive::IsEligibleToRequestAnRVChallenge() const {
    // Allows one video match after each free one; the counter returns to 0 with the next free
    // match, an opt-out from one, or a new day. While a granted video match waits to be played,
    // IsEligibleForAFreeGame is true, so a second cannot be requested.
    return !IsEligibleForAFreeGame() && numberOfRVGamesStartedSinceLastFreeGame < 1;
}

// --- Leaving ------------------------------------------------------------------------------------

DateTime TBXSpecialOpponentProgressArchive::CalculateLeaveDate() const {
    // Without a definition the leave date is MinValue, so IsReadyToLeave reports true straight
    // away.
    return specialOpponentConfig ? specialOpponentConfig->CalculateLeaveDate(startedForUserDate)
                                 : DateTime::MinValue();
}

bool TBXSpecialOpponentProgressArchive::IsReadyToLeave() const {
    return Config::CurrentTime() > CalculateLeaveDate();
}

bool TBXSpecialOpponentProgressArchive::DidCompleteRewardTrack() const {
    const auto rewards = GetAvailableRewards();
    // A track without rewards has nothing left to win: it counts as completed.
    if (rewards.empty()) return true;
    // Looks only at wins, not at whether the rewards were granted. Taking the last entry relies on
    // the track being ordered by required wins; a null last entry counts as not completed.
    return rewards.back() && totalWins >= rewards.back()->numberRequiredWins;
}

// --- Matches -------------------------------------------------------------------------------------

void TBXSpecialOpponentProgressArchive::OnSpecialOpponentGameDealt() {
    // A rematch belongs to the match before it and uses up neither a free nor a video match.
    if (IsCurrentMatchARematch()) return;
    // The flag is used up here. A video match leaves the free count and the cooldown dates alone,
    // so a cooldown already running goes on.
    if (isNextMatchAnRVChallenge) {
        isNextMatchAnRVChallenge = false;
        ++numberOfRVGamesStartedSinceLastFreeGame;
        return;
    }
    numberOfRVGamesStartedSinceLastFreeGame = 0;
    ++numberOfFreeGamesStartedThisDay;
    // A start without an end marks a match in progress: CalculateCooldownResetDateTime gives
    // MaxValue until the result is recorded.
    lastFreeGameCooldownStartThisDay = Config::CurrentTime();
    lastFreeGameCooldownEndThisDay = DateTime();
}

void TBXSpecialOpponentProgressArchive::OnSpecialOpponentGameWon() {
    // A win counts in a rematch too; only the cooldown step below leaves rematches out.
    ++totalWins;
    lastMatchResult.SetWinner(true, -1);
    RecordGameCompletedFromSpecialOpponentMatch();
}

void TBXSpecialOpponentProgressArchive::OnSpecialOpponentGameLost() {
    lastMatchResult.SetWinner(false, -1);
    RecordGameCompletedFromSpecialOpponentMatch();
}

void TBXSpecialOpponentProgressArchive::OnSpecialOpponentGameForfeited() {
    // A forfeit starts the cooldown like any finished match, but leaves neither a win nor a loss
    // behind as the last result.
    RecordGameCompletedFromSpecialOpponentMatch();
    lastMatchResult.Clear();
}

void TBXSpecialOpponentProgressArchive::RecordGameCompletedFromSpecialOpponentMatch() {
    if (IsCurrentMatchARematch()) return;
    // The end is set once per free match. A video match played during the cooldown finds it set
    // already and so cannot prolong the wait.
    if (IsSet(lastFreeGameCooldownEndThisDay) || !IsSet(lastFreeGameCooldownStartThisDay)) return;
    // Without server time the wait counts from the start of the match. For a match from 10:00 to
    // 10:20 and a 4-hour wait, the next is free at 14:20 with server time and at 14:00 without.
    lastFreeGameCooldownEndThisDay = Config::HasRequiredServerTimeAccess()
                                         ? Config::CurrentTime()
                                         : lastFreeGameCooldownStartThisDay;
}

void TBXSpecialOpponentProgressArchive::ProcessOptOutOfSpecialOpponentMatch() {
    // Declining a video match gives up its ticket but does not raise the video match counter.
    if (isNextMatchAnRVChallenge) {
        hasFreeAdTicket = false;
        isNextMatchAnRVChallenge = false;
        return;
    }
    // Declining a free match uses it up as if it had been played. Start and end get the same
    // moment, so the cooldown begins at once and no result is awaited.
    numberOfRVGamesStartedSinceLastFreeGame = 0;
    ++numberOfFreeGamesStartedThisDay;
    lastFreeGameCooldownStartThisDay = lastFreeGameCooldownEndThisDay = Config::CurrentTime();
}

// --- Rewards
// ---------------------------------------------------------------------------------------

std::shared_ptr<TBXSpecialOpponentRewardDefinition>
TBXSpecialOpponentProgressArchive::GetNextLockedReward(bool requireReadyToBeGranted) const {
    // Boosts carry no unlock state of their own, so the n-th boost on the track counts as granted
    // once totalConsumablesGranted is at least n. Take a boost at 3 wins, a cosmetic at 5 and a
    // boost at 8, with one boost granted: the first is passed over, then the cosmetic is returned
    // if locked, otherwise the second boost.
    std::int32_t boosts = 0;
    for (const auto& reward : GetAvailableRewards()) {
        if (!reward) continue;
        // Stops at the first reward out of reach instead of skipping it, which relies on the track
        // being ordered by required wins.
        if (requireReadyToBeGranted && totalWins < reward->numberRequiredWins) return nullptr;
        if (reward->rewardType == SpecialOpponentRewardType::XPBoost) {
            ++boosts;
            if (totalConsumablesGranted < boosts) return reward;
            continue;
        }
        if (reward->customizationOption && !reward->IsOptionUnlocked()) return reward;
    }
    return nullptr;
}

// Gives the position of the next locked reward, earned or not, and tells through earnedReward
// whether one is due now. The result is -1 when nothing is locked.
int TBXSpecialOpponentProgressArchive::GetNextLockedRewardIndex(bool& earnedReward) const {
    earnedReward = GetNextLockedReward(true) != nullptr;
    const auto next = GetNextLockedReward(false);
    if (!next) return -1;
    const auto rewards = GetAvailableRewards();
    // Compares pointers, so it finds the reward only if both calls to GetAvailableRewards hand out
    // the same objects.
    const auto it = std::find(rewards.begin(), rewards.end(), next);
    return it == rewards.end() ? -1 : static_cast<int>(it - rewards.begin());
}

// When everything is unlocked, the last reward's requirement is given, so a finished track still
// has a goal to show; without rewards it is 0.
std::int32_t TBXSpecialOpponentProgressArchive::GetRequiredWinsForNextReward() const {
    if (const auto next = GetNextLockedReward(false)) return next->numberRequiredWins;
    const auto rewards = GetAvailableRewards();
    return rewards.empty() || !rewards.back() ? 0 : rewards.back()->numberRequiredWins;
}

// False means that no popup step was started and onRewardEarned will not run. True means that the
// step was handed to the reward, even if its popup then cannot be made.
bool TBXSpecialOpponentProgressArchive::AttemptToUnlockNextRewardAndShowPopup(
    bool inEndgameFlow, std::function<void()> onRewardEarned) {
    // Keeps a second call from granting or showing the same reward while its popup is open, since
    // a boost stays locked until then. The flag is not stored, so it starts out false in a new
    // archive.
    if (isRewardPending) return false;
    const auto reward = GetNextLockedReward(true);
    if (!reward) return false;
    isRewardPending = true;
    // A cosmetic is unlocked before its popup appears, a boost only when the popup is done. If the
    // game ends while a boost popup is open, that boost is still due.
    if (reward->rewardType == SpecialOpponentRewardType::CustomizationOption) {
        const bool unlocked = reward->UnlockReward() && reward->IsOptionUnlocked();
        if (!unlocked) {
            KVTLogger::LogErrorFormatAsException(
                "Tried to unlock special opponent customizable reward named \"{0}\" but it did "
                "not unlock.",
                reward->customizationOption ? reward->customizationOption->rewardKey()
                                            : std::string("null"));
            // A failed unlock blocks no later reward.
            isRewardPending = false;
            return false;
        }
    }
    manager_.RefreshHubUI();
    const auto sameTrack = [](const std::string& a, const std::string& b) { return a == b; };
    // True when the selected track differs from the one recorded after the last reward. The value
    // is taken before the popup, as the manager's callback then updates the recorded track.
    const bool rewardTrackCollapsed = !sameTrack(lastKnownRewardTrackID, selectedRewardsTrack);
    auto done = [this, reward, onRewardEarned] {
        if (reward->rewardType == SpecialOpponentRewardType::XPBoost) {
            reward->UnlockReward();
            ++totalConsumablesGranted;
        }
        // The boost is counted and the flag released before the callback runs, so that the
        // callback can ask for the next reward right away. In the other order that request would
        // be refused.
        isRewardPending = false;
        if (onRewardEarned) onRewardEarned();
    };
    // An XP-boost popup that cannot be made grants nothing (the boost stays
    // due) but ends the step, so whoever waits goes on.
    auto notShown = [this, onRewardEarned] {
        isRewardPending = false;
        if (onRewardEarned) onRewardEarned();
    };
    // One of the two callbacks has to run, or isRewardPending stays true and blocks further
    // rewards of this archive.
    reward->AttemptToShowRewardPopup(manager_, inEndgameFlow, std::move(done), rewardTrackCollapsed,
                                     std::move(notShown));
    return true;
}

// Unlocks every cosmetic the wins have reached, without popups and without isRewardPending. True
// means that at least one was newly unlocked, so a repeated call with the same wins reports false
// once all of them are. Boosts without a customizationOption are passed over.
bool TBXSpecialOpponentProgressArchive::RetroactiveUnlockEligibleCosmeticRewards() {
    bool any = false;
    for (const auto& reward : GetAvailableRewards()) {
        if (!reward) continue;
        if (reward->numberRequiredWins > totalWins) break;
        if (reward->customizationOption && !reward->IsOptionUnlocked() && reward->UnlockReward())
            any = true;
    }
    return any;
}

}  // namespace TBX::Leagues
