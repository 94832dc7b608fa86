/*
 * Raises the player's level and XP, and moves or records the titles that come with the levels
 * crossed. Game wins, login bonuses, restore links and cloud merges all end in AddExpToPlayer,
 * which works out the level from the level table, writes the result to the profile and may queue a
 * delta. A queued delta lets the display lag behind the profile: the selected title then moves
 * only when the delta is dequeued. Level and XP live in the profile, while the win count, the
 * login run, the new-title ids and the queue live here; all but the queue are stored by
 * SaveMyData. LoadMyData has to run before DoFirstUpdate, since it overwrites the title choice and
 * the event that DoFirstUpdate sets up.
 */
#include "meta/progression/KVTProgressionManager.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "content/localization/KVTLocalization.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogExcerpt.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTTextFormat.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "meta/progression/KVTLevelUpSequence.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/config/KVTAppConfiguration.h"

namespace KVT::Progression {

using Common::KVTGameWonExpResult;
using Common::KVTProgressionDelta;
using Content::KVTLocalization;
using LocKey = Content::LocKey;

namespace {

using Common::kEarliestStoredDateTicks;
using Common::kLatestStoredDateTicks;
// A day's wins: fewer than its seconds. Days logged in one after another:
// the install's age in days is far below 100000 (274 years).
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTProgressionManager",
    {{"numWinsForCurrentDay", 0, 86400},
     {"Progression_ConsecutiveDays", 0, 100000},
     {"LastFirstWinOfTheDayTime", kEarliestStoredDateTicks, kLatestStoredDateTicks, true},
     {"Progression_LastLoginDate", kEarliestStoredDateTicks, kLatestStoredDateTicks, true}}};

// A stored date in its range; the unset date (never) is kept.
System::DateTime ReadDate(const Common::KVTIStorageReader& r, std::string_view key) {
    return kStoredKeys.ClampDate(key, r.GetDateTime(key, System::DateTime()), System::DateTime());
}

std::string Decimal(std::uint64_t v) {
    return std::to_string(v);
}

// The text of a key name; the key itself when the tables lack it.
std::string TextOf(const std::string& key, bool english) {
    std::string text;
    if (!key.empty() && KVTLocalization::TryGetStringFromLoc(key, text, english)) return text;
    return key;
}

}  // namespace

std::string ToRomanNumerals(std::uint32_t value) {
    // The symbols have no zero and stop at 3999, so other values come back as decimal digits.
    if (value == 0 || value > 3999) return std::to_string(value);
    static constexpr std::array<std::pair<std::uint32_t, const char*>, 13> kParts{{{1000, "M"},
                                                                                   {900, "CM"},
                                                                                   {500, "D"},
                                                                                   {400, "CD"},
                                                                                   {100, "C"},
                                                                                   {90, "XC"},
                                                                                   {50, "L"},
                                                                                   {40, "XL"},
                                                                                   {10, "X"},
                                                                                   {9, "IX"},
                                                                                   {5, "V"},
                                                                                   {4, "IV"},
                                                                                   {1, "I"}}};
    std::string text;
    // The parts run from largest to smallest with the subtractive pairs among them, so taking the
    // largest that fits is enough: 1994 takes M, CM, XC and IV and gives MCMXCIV.
    for (const auto& [n, s] : kParts)
        while (value >= n) {
            text += s;
            value -= n;
        }
    return text;
}

KVTProgressionManager::KVTProgressionManager() {
    // The registered instance is compared with this object. A second manager is still built and
    // usable by its owner, but lookups through instance() do not reach it; the only sign is this
    // log entry.
    if (Common::KVTIProgressionManager::instance() != this)
        Common::KVTLogger::LogError("A second progression manager is not registered");
    lastFirstWinOfTheDayTime = System::DateTime();
}

// --- Level and XP ---------------------------------------------------------------------

bool KVTProgressionManager::HasProgressionData() const {
    // The title list tested is the one in use, so a missing gender-neutral list matters only while
    // that list is selected.
    return levelData && !levelDataRefused_ && GetTitles() != nullptr && progressionProfile;
}

void KVTProgressionManager::SetProgressionProfile(Profile::KVTIProgressionProfile* profile) {
    // The pointer is held without ownership, so the profile must outlive its use here or be
    // replaced first. With null, the level and XP getters return 0 and XP is not added.
    progressionProfile = profile;
}

std::uint32_t KVTProgressionManager::GetPlayerLevel() const {
    return progressionProfile ? progressionProfile->GetPlayerProgressionLevel() : 0;
}
std::uint32_t KVTProgressionManager::GetExpForCurrentPlayerLevel() const {
    return progressionProfile ? progressionProfile->GetExpForCurrentPlayerProgressionLevel() : 0;
}
std::uint32_t KVTProgressionManager::GetExpThresholdForLevel(std::uint64_t level) const {
    return levelData ? levelData->GetExperiencePointsNeededForLevel(level) : 0;
}
std::uint32_t KVTProgressionManager::GetExpThresholdForNextPlayerLevel() const {
    // The sum is taken in 64 bits, so a player at the highest 32-bit level asks for the level
    // after it and does not wrap to level 0.
    return GetExpThresholdForLevel(std::uint64_t{GetPlayerLevel()} + 1);
}
std::uint32_t KVTProgressionManager::GetRemainingExpThresholdForNextPlayerLevel() const {
    const std::uint32_t need = GetExpThresholdForNextPlayerLevel();
    const std::uint32_t have = GetExpForCurrentPlayerLevel();
    // XP within a level can exceed the need, as when it has saturated at the top level, so the
    // difference is floored at 0 to keep the unsigned subtraction from wrapping.
    return need > have ? need - have : 0;
}
std::uint64_t KVTProgressionManager::GetTotalExperiencePointsNeededForLevel(
    std::uint32_t level) const {
    return levelData ? levelData->GetTotalExperiencePointsNeededForLevel(level) : 0;
}
std::uint64_t KVTProgressionManager::GetTotalPlayerExp() const {
    return GetTotalExperiencePointsNeededForLevel(GetPlayerLevel()) + GetExpForCurrentPlayerLevel();
}
bool KVTProgressionManager::GetIsOnSignificantLevel() const {
    const std::uint32_t interval = levelData ? levelData->GetSignificantLevelUpInterval() : 0;
    // An interval of 0 means that no level is significant, and it must be tested before the
    // modulo. With an interval of 50, levels 50 and 100 qualify.
    return interval != 0 && GetPlayerLevel() % interval == 0;
}

// Adds XP and returns what changed. With doQueueDelta the change also waits in the queue, and the
// selected title is left for the dequeue to move; without it the title moves at once. With table
// entries of 0, 100 and 150, a player at level 0 with 80 XP who gains 200 holds 280, passes the
// totals 100 and 250, and ends at level 2 with 30 XP.
KVTProgressionDelta KVTProgressionManager::AddExpToPlayer(std::uint64_t xp, bool doQueueDelta,
                                                          bool allowUpdateNewTitleList) {
    KVTProgressionDelta delta;
    delta.expAdded = xp > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(xp);
    // Without a profile or a usable table nothing is written or queued; the returned delta tells
    // only the amount asked for.
    if (!progressionProfile || !levelData || levelDataRefused_) return delta;
    auto& profile = *progressionProfile;
    const std::uint32_t startLevel = profile.GetPlayerProgressionLevel();
    delta.startingLevel = startLevel;
    delta.startingExp = profile.GetExpForCurrentPlayerProgressionLevel();
    newLevelGained = false;
    // The sum saturates, so a huge amount cannot wrap round and leave the player with less XP than
    // before.
    const std::uint64_t levelXp =
        UINT64_MAX - delta.startingExp < xp ? UINT64_MAX : std::uint64_t{delta.startingExp} + xp;
    // The level reached comes from the table's running totals; only the
    // levels at which the newest title changes are visited for the titles.
    const auto reached = levelData->AdvanceLevels(startLevel, levelXp, UINT32_MAX);
    // The cast keeps the value because the cap passed to AdvanceLevels is UINT32_MAX.
    const auto endLevel = static_cast<std::uint32_t>(reached.level);
    if (endLevel > startLevel) {
        newLevelGained = true;
        // New titles are recorded only when their text is settled: the player has picked a gender,
        // or no title in the list depends on one.
        const bool recordTitles =
            allowUpdateNewTitleList &&
            (GetTitleGenderSelected() != KVTGender::Unknown || AreAllTitlesGenderNeutral());
        CrossTitleLevels(startLevel, endLevel, recordTitles, !doQueueDelta);
        // The profile is raised one level at a time: what hangs off its level
        // setter (the per-level conversion milestone, the level leaderboard)
        // must see every level crossed, not only the last.
        for (std::uint32_t level = startLevel; level < endLevel;)
            profile.SetPlayerProgressionLevel(++level);
    }
    // XP within the level saturates at the stored width.
    const std::uint32_t remaining =
        reached.levelXp > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(reached.levelXp);
    // The level was raised above, so the remainder is stored as XP within the new level. It is
    // written even when no level was gained.
    profile.SetExpForCurrentPlayerProgressionLevel(remaining);
    delta.endingLevel = endLevel;
    delta.endingExp = remaining;
    if (doQueueDelta) progressionDeltaQueue.push_back(delta);
    ReportProgressionLeaderboardData();
    return delta;
}

// Returns the next level above the given one at which the newest title may change, or UINT64_MAX
// when there is none. The result may name a level where the title stays the same, so callers
// compare the titles themselves. The list is taken to be sorted by levelEarned.
std::uint64_t KVTProgressionManager::NextTitleChange(std::uint64_t level) const {
    const auto* list = GetTitles();
    if (!list || list->titles().empty()) return UINT64_MAX;
    const auto& all = list->titles();
    const std::uint64_t last = all.back().levelEarned;
    if (level < last) {
        // Below the last title: the next level that earns a title (or the last one).
        for (const auto& t : all)
            if (t.levelEarned >= 1 && t.levelEarned > level) return t.levelEarned;
        return last;
    }
    // At the last title level the last title is the newest; one level higher the remainder is 1
    // and the choice starts again from the low titles.
    if (level == last) return last + 1;  // the looping titles begin
    if (last == 0) return UINT64_MAX;    // one title for every level
    // Above it the newest title depends on the level modulo the last title
    // level: it changes where the remainder reaches a title's level or wraps.
    const std::uint64_t r = level % last;
    // With titles at 20, 60 and 100, level 130 has remainder 30, so the next change is at 130 +
    // (60 - 30) = 160.
    for (const auto& t : all)
        if (t.levelEarned > r && t.levelEarned < last) return level + (t.levelEarned - r);
    // No title lies between the remainder and the last level, so the next change is the wrap: from
    // level 170 with a last title at 100 it is level 200.
    return level + (last - r);
}

// Walks the levels where the newest title changes, noting new titles and carrying the selected
// title along. Only recording needs this walk; without it MoveSelectedTitleAcross finds the same
// end point from a few levels.
void KVTProgressionManager::CrossTitleLevels(std::uint32_t fromLevel, std::uint32_t toLevel,
                                             bool recordTitles, bool moveSelectedTitle) {
    const auto* list = GetTitles();
    if (!list || list->titles().empty()) return;
    if (!recordTitles) {
        MoveSelectedTitleAcross(fromLevel, toLevel, moveSelectedTitle);
        return;
    }
    // Past one whole cycle of looping titles (counted from the start or from
    // where they begin) nothing new can happen: every
    // change of the cycle has been seen, and a selected title that is one of
    // its titles already moves along.
    const std::uint64_t last = list->titles().back().levelEarned;
    // With the last title at 100 and a start at level 30 this is 201, so a jump of millions of
    // levels still visits only the changes of a cycle or so.
    const std::uint64_t settled = std::max<std::uint64_t>(fromLevel, last) + last + 1;
    const KVTTitleData* current = GetNewestTitleForLevel(fromLevel);
    std::uint64_t level = fromLevel;
    while (true) {
        const std::uint64_t next = NextTitleChange(level);
        // Once this test passes, next is at most toLevel, which is why the cast to 32 bits below
        // loses nothing.
        if (next > toLevel || level > settled) break;
        const KVTTitleData* title = GetNewestTitleForLevel(static_cast<std::uint32_t>(next));
        // Pointers can be compared because both titles come from the same list, which does not
        // change during the walk.
        if (title != current) {
            if (recordTitles && title) newTitleIDs.insert(title->titleID);
            // The selected title moves only while it is the newest one at that point. A player who
            // chose an older title keeps it, until the walk reaches a level where that title is
            // itself the newest.
            if (moveSelectedTitle && current && title && progressionProfile &&
                GetSelectedTitleID() == current->titleID)
                progressionProfile->SetSelectedProgressionTitleID(title->titleID);
        }
        current = title;
        level = next;
    }
    // The walk can stop short of toLevel, either because no change is left or because the cycle
    // has settled. Only a selected title that matches the newest one at that point needs the final
    // step.
    if (level >= toLevel || !moveSelectedTitle || !current || !progressionProfile) return;
    // The rest of the way in one step: a selected title that follows the
    // newest one ends on the newest title of the level reached.
    if (GetSelectedTitleID() == current->titleID)
        if (const KVTTitleData* end = GetNewestTitleForLevel(toLevel))
            progressionProfile->SetSelectedProgressionTitleID(end->titleID);
}

void KVTProgressionManager::MoveSelectedTitleAcross(std::uint32_t fromLevel, std::uint32_t toLevel,
                                                    bool moveSelectedTitle) {
    if (!moveSelectedTitle || !progressionProfile) return;
    // Crossed level by level, a selected title follows every change of the
    // newest title from the first level at which it is the newest one, so it
    // ends on the newest title of the level reached, or stays when it is never
    // the newest on the way. The newest title is constant over runs of levels,
    // and a run of the selected title begins at its own level, or above the
    // last title level where the level modulo that level is its own level or
    // 0; so these levels and the start of each part of the way tell.
    const std::int32_t selected = GetSelectedTitleID();
    const KVTTitleData* pick = GetTitleWithTitleID(selected);
    // An id that is not in the list yields the first title here, but the comparison below uses the
    // selected id itself, so an unknown id never counts as followed.
    if (!pick) return;
    const std::uint64_t last = GetTitles()->titles().back().levelEarned;
    const std::uint64_t from = fromLevel, to = toLevel;
    // Slots that stay at UINT64_MAX lie above any 32-bit target and are skipped by the range test.
    // A last title level of 0 leaves two such slots, as there is no remainder to take.
    std::uint64_t candidates[5] = {from, pick->levelEarned, UINT64_MAX, UINT64_MAX, UINT64_MAX};
    const std::uint64_t loopStart = std::max(from, last + 1);
    candidates[2] = loopStart;
    if (last != 0) {
        // The first level from loopStart whose remainder is r.
        auto firstWithRemainder = [&](std::uint64_t r) {
            const std::uint64_t at = loopStart % last;
            // With the last title at 100 and loopStart 101, the remainder there is 1: remainder 20
            // is first met at 101 + 19 = 120, and remainder 0 at 101 + 99 = 200.
            return loopStart + (r >= at ? r - at : last - at + r);
        };
        candidates[3] = firstWithRemainder(pick->levelEarned % last);
        candidates[4] = firstWithRemainder(0);
    }
    bool follows = false;
    for (const std::uint64_t level : candidates) {
        // The range test comes before the cast, so only levels that fit 32 bits are looked up.
        if (level < from || level > to) continue;
        const KVTTitleData* newest = GetNewestTitleForLevel(static_cast<std::uint32_t>(level));
        if (newest && newest->titleID == selected) follows = true;
    }
    if (!follows) return;
    if (const KVTTitleData* end = GetNewestTitleForLevel(toLevel))
        progressionProfile->SetSelectedProgressionTitleID(end->titleID);
}

// --- The game award ---------------------------------------------------------------------

KVTGameWonExpResult KVTProgressionManager::AddExpForGameWon(
    const Common::KVTDealBase* deal, const Common::KVTDailyChallengeResults& dc) {
    KVTGameWonExpResult result = CreateGameWonXPResultForGameWon(deal);
    // The win is counted before the bonuses are worked out, because AddNthWinOfDayBonus expects
    // this win to be in the count: the first win of the day is seen there as 1.
    UpdateNumberOfWinsToday();
    AddBonusExpForGameWon(deal, dc, result);
    // The base XP and the bonuses go in as one sum, so a win queues one delta even when it crosses
    // several levels.
    AddExpToPlayer(result.GetTotalExpApplied(), true, true);
    return result;
}

KVTGameWonExpResult KVTProgressionManager::CreateGameWonXPResultForGameWon(
    const Common::KVTDealBase* deal) {
    return KVTGameWonExpResult(GetExpEarnedOnGameWon(deal));
}

void KVTProgressionManager::UpdateNumberOfWinsToday() {
    // The first win after the reset starts the count again and stamps the new day; later wins
    // leave the stamp alone, so the reset time does not move with play.
    if (QualifiesForFirstWinOfTheDay()) {
        numWinsForCurrentDay = 0;
        lastFirstWinOfTheDayTime = Common::KVTDateTime::Now();
    }
    // The count stops at the largest value, since overflow of a signed integer is undefined.
    if (numWinsForCurrentDay < INT32_MAX) ++numWinsForCurrentDay;
}

void KVTProgressionManager::AddBonusExpForGameWon(const Common::KVTDealBase*,
                                                  const Common::KVTDailyChallengeResults&,
                                                  KVTGameWonExpResult& result) {
    AddNthWinOfDayBonus(result);
    AddFlatBonus(result);
}

std::uint32_t KVTProgressionManager::GetExpEarnedOnGameWon(const Common::KVTDealBase* deal) const {
    return levelData ? levelData->GetExpEarnedOnGameWon(deal) : 0;
}

std::uint32_t KVTProgressionManager::GetExpEarnedOnCurrGameWon() const {
    return GetExpEarnedOnGameWon(nullptr);
}

void KVTProgressionManager::AddNthWinOfDayBonus(KVTGameWonExpResult& result) const {
    if (!levelData) return;
    BonusType type = BonusType::None;
    // The comparisons are exact, so the second to fourth win and every win past the tenth get no
    // bonus of this kind; the flat bonus is added separately for each win.
    if (numWinsForCurrentDay == 1) type = BonusType::FirstWinOfTheDay;
    if (numWinsForCurrentDay == 5) type = BonusType::FifthWinOfTheDay;
    if (numWinsForCurrentDay == 10) type = BonusType::TenthWinOfTheDay;
    if (type != BonusType::None) result.AddBonus(type, levelData->GetNthWinOfTheDayBonusXp(type));
}

void KVTProgressionManager::AddFlatBonus(KVTGameWonExpResult& result) const {
    if (levelData) result.AddBonus(BonusType::FlatBonus, levelData->GetFlatBonusXp());
}

bool KVTProgressionManager::QualifiesForFirstWinOfTheDay() const {
    // An unset time qualifies; otherwise the next local midnight after it.
    if (lastFirstWinOfTheDayTime.Ticks() == 0) return true;
    System::DateTime reset = lastFirstWinOfTheDayTime.Date().AddHours(firstWinOfTheDayResetHour);
    // A win at or after the reset hour waits for the next day's reset, an earlier one for the same
    // day's. With a reset hour of 4, a win at 02:00 allows a new first win from 04:00 that day,
    // and one at 05:00 from 04:00 the next day. With hour 0 it is the coming midnight.
    if (lastFirstWinOfTheDayTime.Hour() >= firstWinOfTheDayResetHour) reset = reset.AddDays(1);
    return Common::KVTDateTime::Now() >= reset;
}

// --- The delta queue ---------------------------------------------------------------------

const KVTProgressionDelta* KVTProgressionManager::PeekProgressionDeltaQueue() const {
    // The pointer refers to the queue's own entry and is valid only until that entry is dequeued
    // or the queue is cleared.
    return progressionDeltaQueue.empty() ? nullptr : &progressionDeltaQueue.front();
}

std::optional<KVTProgressionDelta> KVTProgressionManager::DequeueProgressionDeltaQueue() {
    if (progressionDeltaQueue.empty()) return std::nullopt;
    const KVTProgressionDelta d = progressionDeltaQueue.front();
    // This is the title move that AddExpToPlayer put off when it queued the delta, so the selected
    // title changes together with the level the player is shown.
    AutoLevelTitleIfNeeded(d.startingLevel, d.endingLevel);
    progressionDeltaQueue.pop_front();
    return d;
}

std::uint32_t KVTProgressionManager::GetDeltaExpSinceLevel() const {
    // While a delta waits, the delta getters answer from the oldest one and not from the profile,
    // which already holds the final values. With an empty queue they fall back to the live
    // profile.
    const auto* d = PeekProgressionDeltaQueue();
    return d ? d->startingExp : GetExpForCurrentPlayerLevel();
}
std::uint32_t KVTProgressionManager::GetDeltaCurrentLevel() const {
    const auto* d = PeekProgressionDeltaQueue();
    return d ? d->startingLevel : GetPlayerLevel();
}
std::uint32_t KVTProgressionManager::GetDeltaNextLevel() const {
    const auto* d = PeekProgressionDeltaQueue();
    return d ? d->endingLevel : GetPlayerLevel() + 1;
}
bool KVTProgressionManager::GetDeltaWillLevel() const {
    const auto* d = PeekProgressionDeltaQueue();
    return d && d->startingLevel != d->endingLevel;
}

std::shared_ptr<Common::KVTIWinningSequence> KVTProgressionManager::CreateLevelUpSequence(
    std::uint32_t newLevel, std::uint32_t previousLevel) {
    return std::make_shared<KVTLevelUpSequence>(newLevel, previousLevel);
}

// --- Titles ---------------------------------------------------------------------------

const KVTProgressionTitleData* KVTProgressionManager::GetTitles() const {
    // The whole class reads titles through this choice. Changing the flag behind it makes cached
    // answers about the list stale, so areTitlesGenderNeutral_ must be reset along with it.
    if (ShouldUseGenderNeutralTitles()) return genderNeutralTitles.get();
    return titles.get();
}

std::vector<const KVTTitleData*> KVTProgressionManager::GetAllTitles() const {
    std::vector<const KVTTitleData*> all;
    if (const auto* list = GetTitles())
        for (const auto& title : list->titles()) all.push_back(&title);
    return all;
}

bool KVTProgressionManager::AreGenderNeutralTitlesSupported() const {
    return canUseGenderNeutralTitles && genderNeutralTitles != nullptr;
}
bool KVTProgressionManager::ShouldUseGenderNeutralTitles() const {
    return AreGenderNeutralTitlesSupported() && isUsingGenderNeutralTitles;
}
bool KVTProgressionManager::AreAllTitlesGenderNeutral() const {
    // The answer is worked out once per list and then kept. An empty list counts as neutral, a
    // missing one does not.
    if (!areTitlesGenderNeutral_) {
        const auto* list = GetTitles();
        areTitlesGenderNeutral_ =
            list && std::all_of(list->titles().begin(), list->titles().end(),
                                [](const KVTTitleData& t) { return t.IsGenderNeutral(); });
    }
    return *areTitlesGenderNeutral_;
}

const KVTTitleData* KVTProgressionManager::GetTitleWithTitleID(std::int32_t id) const {
    const auto* list = GetTitles();
    if (!list || list->titles().empty()) return nullptr;
    const auto* t = list->TitleWithID(id);
    // An unknown id falls back to the first title, so the result is null only when there are no
    // titles. A caller that has to know whether the id exists must compare titleID.
    return t ? t : &list->titles().front();
}

const KVTTitleData* KVTProgressionManager::GetTitleForLevel(std::uint32_t level,
                                                            bool includeLooping) const {
    const auto* list = GetTitles();
    if (!list || list->titles().empty()) return nullptr;
    if (const auto* t = list->TitleAtLevel(level)) return t;
    const std::uint32_t last = list->titles().back().levelEarned;
    // A last title level of 0 never divides.
    if (!includeLooping || last == 0 || level <= last) return nullptr;
    // Levels past the last title repeat the list. With the last title at 100, level 250 looks up
    // 50 and level 200 looks up 100, since a remainder of 0 stands for the last title. The lookup
    // is exact and may still find nothing.
    const std::uint32_t wrapped = level % last == 0 ? last : level % last;
    return list->TitleAtLevel(wrapped);
}

std::vector<const KVTTitleData*> KVTProgressionManager::GetTitlesAvailableForLevel(
    std::uint32_t level) const {
    std::vector<const KVTTitleData*> out;
    if (const auto* list = GetTitles())
        for (const auto& t : list->titles())
            if (t.levelEarned <= level) out.push_back(&t);
    return out;
}

// Tells how many times the player has earned a title, counting the repeats above the last title
// level. The result is 1 up to that level, even for a title not yet earned, so callers filter by
// levelEarned where that matters.
std::uint32_t KVTProgressionManager::GetLevelForTitle(const KVTTitleData& title,
                                                      std::uint32_t playerLevel) const {
    const auto* list = GetTitles();
    const std::uint32_t last =
        list && !list->titles().empty() ? list->titles().back().levelEarned : 0;
    if (last == 0 || playerLevel <= last) return 1;
    // With the last title at 100 and a player at level 250, two cycles are complete and the
    // remainder is 50: a title earned at 20 has level 3, one earned at 60 has level 2.
    return playerLevel / last + (playerLevel % last >= title.levelEarned ? 1 : 0);
}

const KVTTitleData* KVTProgressionManager::GetNewestTitleForLevel(std::uint32_t playerLevel) const {
    const auto* list = GetTitles();
    if (!list || list->titles().empty()) return nullptr;
    const auto& all = list->titles();
    const std::uint32_t last = all.back().levelEarned;
    if (last < playerLevel) {
        // Above the last title the titles loop: the one with the highest title
        // level, later titles winning ties. A title's level is one more for
        // the titles earned at or below the level modulo the last title
        // level, so that is the last of those, else the list's last.
        if (last == 0) return &all.back();
        const std::uint32_t r = playerLevel % last;
        // The last title is the answer when the remainder is below every title level. With titles
        // at 20, 60 and 100, level 210 has remainder 10 and gives the title of 100, while level
        // 230 gives that of 20.
        const KVTTitleData* best = &all.back();
        for (const auto& t : all) {
            if (t.levelEarned > r) break;
            best = &t;
        }
        return best;
    }
    const KVTTitleData* newest = nullptr;
    for (const auto& t : all) {
        if (t.levelEarned > playerLevel) break;
        // A title with level 0 is not earned by levelling and is passed over, so the result stays
        // null until the first title of level 1 or more is reached.
        if (t.levelEarned >= 1) newest = &t;
    }
    return newest;
}

std::uint64_t KVTProgressionManager::ProfileTable::GetTotalExperiencePointsNeededForLevel(
    std::uint32_t level) const {
    return owner.GetTotalExperiencePointsNeededForLevel(level);
}
std::int32_t KVTProgressionManager::ProfileTable::GetNewestTitleForLevel(
    std::uint32_t level) const {
    const KVTTitleData* t = owner.GetNewestTitleForLevel(level);
    // The profile works with ids, so the absence of a newest title becomes 0, the same value
    // GetSelectedTitleID gives without a profile.
    return t ? t->titleID : 0;
}
void KVTProgressionManager::ProfileTable::AddExpToPlayer(std::uint64_t amount) {
    // Experience brought over by a cloud merge was earned elsewhere: the
    // titles it reaches are not new to this device's player.
    owner.AddExpToPlayer(amount, false, false);
}

std::uint32_t KVTProgressionManager::GetTitleLevel() const {
    const KVTTitleData* t = GetTitleWithTitleID(GetSelectedTitleID());
    return t ? GetLevelForTitle(*t, GetPlayerLevel()) : 1;
}

std::int32_t KVTProgressionManager::GetSelectedTitleID() const {
    return progressionProfile ? progressionProfile->GetSelectedProgressionTitleID() : 0;
}

void KVTProgressionManager::SetSelectedTitleID(std::int32_t id) {
    if (!progressionProfile) return;
    // The id must be stored before the analytics text is built, because that text is read back
    // from the profile. The id is not checked against the list.
    progressionProfile->SetSelectedProgressionTitleID(id);
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        // The title just set with its level, in English, as the profile shows it.
        const std::string title = GetPlayerTitleWithLevel(true);
        const KVTGender g = GetTitleGenderSelected();
        const Platform::AnalyticsParameters p{
            {"progression_currenttitle", title},
            {"progression_titlegender", g == KVTGender::Male     ? "Male"
                                        : g == KVTGender::Female ? "Female"
                                                                 : "Unknown"}};
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "TitleSet", &p);
    }
}

KVTGender KVTProgressionManager::GetTitleGenderSelected() const {
    return progressionProfile ? progressionProfile->GetSelectedProgressionTitleGender()
                              : KVTGender::Unknown;
}
void KVTProgressionManager::SetTitleGenderSelected(KVTGender gender) {
    if (progressionProfile) progressionProfile->SetSelectedProgressionTitleGender(gender);
}

std::string KVTProgressionManager::GetPlayerTitleForData(const KVTTitleData& title,
                                                         KVTGender gender, bool english) const {
    // Any gender other than Male takes the female text, except Unknown, which follows
    // fallbackGender.
    const bool male = gender == KVTGender::Male ||
                      (gender == KVTGender::Unknown && fallbackGender == KVTGender::Male);
    return TextOf(male ? title.maleTitleID : title.femaleTitleID, english);
}
std::string KVTProgressionManager::GetPlayerTitleForData(const KVTTitleData& title) const {
    return GetPlayerTitleForData(title, GetTitleGenderSelected());
}

std::string KVTProgressionManager::GetPlayerTitle() const {
    const KVTTitleData* t = GetTitleWithTitleID(GetSelectedTitleID());
    return t ? GetPlayerTitleForData(*t) : std::string();
}

std::string KVTProgressionManager::GetPlayerTitleWithLevel(bool english) const {
    const KVTTitleData* t = GetTitleWithTitleID(GetSelectedTitleID());
    if (!t) return {};
    const std::string text = GetPlayerTitleForData(*t, GetTitleGenderSelected(), english);
    const std::uint32_t level = GetLevelForTitle(*t, GetPlayerLevel());
    // A title earned once is shown bare; the numeral starts at the second time, so level 3 adds
    // III.
    if (level < 2) return text;
    const std::string format =
        english ? KVTLocalization::GetEnglishString(LocKey::KVT::PROGRESSION_TITLE_LEVEL_FORMAT)
                : KVTLocalization::GetTranslatedValue(LocKey::KVT::PROGRESSION_TITLE_LEVEL_FORMAT);
    const std::array<std::string, 2> args{text, ToRomanNumerals(level)};
    return Common::FormatCompositeLenient(format, args);
}

std::optional<bool> KVTProgressionManager::TitlesForLevelAreGenderNeutral(
    std::uint32_t level) const {
    // Only a title earned at exactly this level counts, without looping; an empty result means
    // that there is none, which differs from a title that is not neutral.
    const auto* list = GetTitles();
    const KVTTitleData* t = list ? list->TitleAtLevel(level) : nullptr;
    if (!t) return std::nullopt;
    return t->IsGenderNeutral();
}

std::optional<std::string> KVTProgressionManager::GetRewardTextForPlayerLevel(
    std::uint32_t newLevel, std::uint32_t previousLevel) const {
    // The search runs down from the new level, so the highest title gained is the one announced.
    // For 7 and 4 it tries 7, 6 and 5; the old level is left out because its title was earned
    // before.
    for (std::uint32_t level = newLevel; level > previousLevel; --level) {
        const KVTTitleData* t = GetTitleForLevel(level, true);
        if (!t) continue;
        const KVTGender g = GetTitleGenderSelected();
        if (g != KVTGender::Unknown || t->IsGenderNeutral())
            return KVTLocalization::Get(LocKey::KVT::YOUVE_EARNED_TITLE_X,
                                        GetPlayerTitleForData(*t, g));
        // With no gender chosen and two different texts, both are named, the female one first.
        return KVTLocalization::Get(LocKey::KVT::YOUVE_EARNED_TITLES_X_Y,
                                    TextOf(t->femaleTitleID, false), TextOf(t->maleTitleID, false));
    }
    return std::nullopt;
}

void KVTProgressionManager::AutoLevelTitleIfNeeded(std::uint32_t oldLevel, std::uint32_t newLevel) {
    const KVTTitleData* oldT = GetNewestTitleForLevel(oldLevel);
    const KVTTitleData* newT = GetNewestTitleForLevel(newLevel);
    // Both titles must exist, so a player who had no title before the change keeps the current
    // selection.
    if (!oldT || !newT || oldT == newT || !progressionProfile) return;
    // A player who picked an older title keeps it.
    if (GetSelectedTitleID() == oldT->titleID)
        progressionProfile->SetSelectedProgressionTitleID(newT->titleID);
}

// --- Restore link -------------------------------------------------------------------------

void KVTProgressionManager::AttemptRestoreFromUrl(const std::string& level,
                                                  const std::string& hash) {
    // The salted MD5 is a checksum against typing errors and casual edits,
    // not a signature: anyone with the salt can make links.
    const auto salt = Platform::KVTAppConfiguration::Current().GetString(RESTORE_SALT_SETTING);
    // A missing or empty salt setting turns down every link. The order of the tests matters, since
    // the salt may be read only once it is known to exist. The hash covers the level text exactly
    // as given, so "07" and "7" need different hashes.
    const bool hashOk =
        salt && !salt->empty() &&
        Common::KVTUtil::ConstantTimeEquals(hash, Common::KVTUtil::CalcMD5(level + *salt));
    if (!hashOk) {
        Common::KVTLogger::LogErrorFormat(
            "Progression restore hash code does not match. Restore level = {0}, restore hash = "
            "{1}.",
            Common::LogExcerpt(level), Common::LogExcerpt(hash));
        return;
    }
    // Read as the framework reads an integer: -1 when it does not parse.
    const std::int32_t parsed = Extensions::ToInt32(level, -1);
    // This turns down text that does not parse, negative numbers and 0 in one test, and it makes
    // the cast to unsigned below lossless.
    if (parsed < 1) {
        Common::KVTLogger::LogErrorFormat(
            "Progression restore level is out of range. Restore level = {0}.",
            Common::LogExcerpt(level));
        return;
    }
    std::uint32_t target = static_cast<std::uint32_t>(parsed);
    std::uint32_t bound = restoreMaxLevel;
    if (auto setting =
            Platform::KVTAppConfiguration::Current().GetString(RESTORE_MAX_LEVEL_SETTING)) {
        std::uint32_t v = 0;
        const auto [end, ec] =
            std::from_chars(setting->data(), setting->data() + setting->size(), v);
        // The setting replaces the built-in bound only if the whole text is a number of at least 1
        // that fits 32 bits. Values such as "50x", "0" or an empty text keep restoreMaxLevel.
        if (ec == std::errc() && end == setting->data() + setting->size() && v >= 1) bound = v;
    }
    target = std::min(target, bound);
    // A restore can only raise the level. A player already at or above the target leaves here,
    // before any title is marked as seen.
    if (!progressionProfile || GetPlayerLevel() >= target) return;
    // The difference between the two totals is what is missing, XP already earned within the level
    // included, so the player lands on the target level with 0 XP in it. With a goal of 250 and
    // 130 already earned, 120 is added.
    const std::uint64_t goal = GetTotalExperiencePointsNeededForLevel(target);
    const std::uint64_t have = GetTotalPlayerExp();
    // Every title is marked seen right after, so the titles crossed are not
    // recorded on the way: the restore then costs the same at any level.
    if (goal > have) AddExpToPlayer(goal - have, false, false);
    MarkAllTitlesAsSeen();
}

// --- Login bonus ------------------------------------------------------------------------

namespace {
System::DateTime ServerNow() {
    const auto* time = Common::KVTServerTimeManager::instance();
    // Without a server time manager the day comes from the app's own clock.
    return time ? time->currentTime() : Common::KVTDateTime::Now();
}
// Whole calendar days from one date to the other's day.
std::int64_t CalendarDaysBetween(System::DateTime from, System::DateTime to) {
    // Both sides are cut to midnight first, so 23:50 to 00:10 the next day counts as 1 although
    // only 20 minutes passed, and two times on one day give 0.
    return (to.Date().Ticks() - from.Date().Ticks()) / System::TimeSpan::TicksPerDay;
}
}  // namespace

bool KVTProgressionManager::DoesUserHaveLoginBonusAvailable() const {
    // An unset date lies so far back that a bonus is due at once. If the clock now reads an
    // earlier day than the last award, the difference is negative and nothing is due.
    return CalendarDaysBetween(lastDateLoginBonusAwarded, ServerNow()) >= 1;
}

std::optional<KVTProgressionDelta> KVTProgressionManager::AwardLoginBonusIfAvailable() {
    // Without a bonus table nothing is recorded, so the day stays open until a table is there.
    if (!DoesUserHaveLoginBonusAvailable() || !dailyLoginBonuses) return std::nullopt;
    const System::DateTime now = ServerNow();
    // A day missed starts the run of days again.
    if (CalendarDaysBetween(lastDateLoginBonusAwarded, now) > 1) numConsecutiveDaysLoggedIn = 0;
    // The day being awarded is one more than the run so far, and the run is raised only after this
    // lookup. After 3 days in a row the bonus for day 4 is read; after a gap it is the one for day
    // 1. The sum is taken in 64 bits because the stored run may be at its maximum.
    const std::uint32_t xp = dailyLoginBonuses->GetBonusExperienceForDaysLoggedIn(
        std::int64_t{numConsecutiveDaysLoggedIn} + 1);
    const KVTProgressionDelta delta = AddExpToPlayer(xp, true, true);
    if (numConsecutiveDaysLoggedIn < INT32_MAX) ++numConsecutiveDaysLoggedIn;
    // Storing the date closes the day: a second call on the same calendar day finds a difference
    // of 0 and returns nothing.
    lastDateLoginBonusAwarded = now;
    return delta;
}

// --- Other ------------------------------------------------------------------------------

void KVTProgressionManager::ResetAllProgression() {
    // The queue and the new-title ids are emptied together with the profile, or the display would
    // replay gains that no longer exist. The login date, its run of days and the title list in use
    // are left as they are.
    if (progressionProfile) progressionProfile->ResetProgression();
    numWinsForCurrentDay = 0;
    newLevelGained = false;
    lastFirstWinOfTheDayTime = System::DateTime();
    progressionDeltaQueue.clear();
    newTitleIDs.clear();
}

std::map<std::string, std::string, std::less<>>
KVTProgressionManager::GetProgressionEventInformation() const {
    // Each unlocked title adds its own level, so repeats count. With titles at 20, 60 and 100 and
    // a player at level 250, they add 3, 2 and 2, which makes 7.
    std::uint64_t titleLevels = 0;
    for (const KVTTitleData* t : GetTitlesAvailableForLevel(GetPlayerLevel()))
        titleLevels += GetLevelForTitle(*t, GetPlayerLevel());
    return {{"progression_currentlevel", Decimal(GetPlayerLevel())},
            {"progression_currentxp", Decimal(GetExpForCurrentPlayerLevel())},
            {"progression_gamesxp", Decimal(GetExpEarnedOnCurrGameWon())},
            {"progression_titlesunlocked", Decimal(titleLevels)}};
}

void KVTProgressionManager::PopulatePlayerData(
    std::map<std::string, std::string, std::less<>>& data) const {
    // The three keys are written over any earlier values, and the rest of the caller's map is
    // kept.
    data["stat_level"] = Decimal(GetPlayerLevel());
    data["stat_totalxp"] = Decimal(GetTotalPlayerExp());
    data["stat_xptolevel"] = Decimal(GetRemainingExpThresholdForNextPlayerLevel());
}

// --- Manager ----------------------------------------------------------------------------

void KVTProgressionManager::DoFirstUpdate() {
    if (levelData) {
        if (auto reason = levelData->Check()) {
            Common::KVTLogger::LogErrorFormat(
                "The progression level table is refused ({0}); progression stays off", *reason);
            // From here on AddExpToPlayer leaves the profile alone and HasProgressionData answers
            // false. The table itself stays loaded, so the threshold getters still read from it.
            levelDataRefused_ = true;
        }
    }
    progressionEvent.DoFirstUpdate();
    if (AreGenderNeutralTitlesSupported()) {
        // A player new to the app starts on the gender-neutral titles.
        if (isFreshInstall && isFreshInstall() && !isUsingGenderNeutralTitles) {
            isUsingGenderNeutralTitles = true;
            areTitlesGenderNeutral_.reset();
        }
        // The gender choice is switched off only when the neutral list is in use and someone has
        // supplied the callback.
        if (isUsingGenderNeutralTitles && setGenderSelectionAvailable)
            setGenderSelectionAvailable(false);
    }
}

void KVTProgressionManager::LoadMyData(Common::KVTIStorageReader& r) {
    isUsingGenderNeutralTitles = r.GetBool("ShouldUseGenderNeutralTitles", false);
    // The flag just read may pick the other title list, so the cached answer for the previous one
    // is dropped.
    areTitlesGenderNeutral_.reset();
    const std::string ids = r.GetString("PROGRESSION_NEW_TITLES", std::string()).value_or("");
    std::size_t start = 0;
    // The condition includes the end of the text so that a last part without a comma is read too.
    // For "3,7," the parts are 3, 7 and an empty one, which is skipped.
    while (start <= ids.size()) {
        const std::size_t comma = std::min(ids.find(',', start), ids.size());
        const std::string part = ids.substr(start, comma - start);
        if (!part.empty()) {
            std::int32_t id = 0;
            const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
            // Both tests are needed: from_chars stops quietly at the first character it cannot
            // use, so "12x" would otherwise be taken as 12.
            if (ec == std::errc() && end == part.data() + part.size())
                newTitleIDs.insert(id);
            else
                Common::KVTLogger::LogErrorFormat(
                    "A new-title id that does not read is dropped: {0}", part);
        }
        start = comma + 1;
    }
    lastFirstWinOfTheDayTime = ReadDate(r, "LastFirstWinOfTheDayTime");
    numWinsForCurrentDay =
        kStoredKeys.Clamp("numWinsForCurrentDay", r.GetInt("numWinsForCurrentDay", 0));
    // A count saved on an earlier day is worthless once the reset has passed. The test reads the
    // stored time of the first win, so that date has to be loaded before this point.
    if (QualifiesForFirstWinOfTheDay()) numWinsForCurrentDay = 0;
    lastDateLoginBonusAwarded = ReadDate(r, "Progression_LastLoginDate");
    numConsecutiveDaysLoggedIn = kStoredKeys.Clamp("Progression_ConsecutiveDays",
                                                   r.GetInt("Progression_ConsecutiveDays", 0));
    // The event starts again from its defaults before it loads, so nothing from an earlier load or
    // update survives.
    progressionEvent = KVTProgressionEvent();
    progressionEvent.LoadMyData(r);
}

void KVTProgressionManager::SaveMyData(Common::KVTIStorageWriter& w) {
    w.SetBool("ShouldUseGenderNeutralTitles", isUsingGenderNeutralTitles);
    std::string ids;
    // Each id is followed by a comma, the last one too; LoadMyData passes over the empty part this
    // leaves. The keys written here must stay the same as those read there.
    for (std::int32_t id : newTitleIDs) ids += std::to_string(id) + ",";
    w.SetString("PROGRESSION_NEW_TITLES", ids);
    w.SetDateTime("LastFirstWinOfTheDayTime", lastFirstWinOfTheDayTime);
    w.SetInt("numWinsForCurrentDay", numWinsForCurrentDay);
    w.SetDateTime("Progression_LastLoginDate", lastDateLoginBonusAwarded);
    w.SetInt("Progression_ConsecutiveDays", numConsecutiveDaysLoggedIn);
    progressionEvent.SaveMyData(w);
}

}  // namespace KVT::Progression
