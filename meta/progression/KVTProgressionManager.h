#pragma once
// The player's experience, level and title: turns a won round or game into an
// XP result with bonuses, adds XP over the level table, keeps the titles
// earned and not yet seen, queues one delta per award for the XP bar and the
// end-of-game steps, checks support restore links and reports progression
// values to analytics. The level and XP within it live in the progression
// profile; the manager holds the rest.
//
// Index: level and XP; the game award; the delta queue; titles; restore link;
// saving.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "foundations/core/KVTICloudSaveableAccountResettable.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "meta/progression/KVTDailyLoginBonusData.h"
#include "meta/progression/KVTProgressionEvent.h"
#include "meta/progression/KVTProgressionLevelData.h"
#include "meta/progression/bar/KVTProgressionTitleData.h"
#include "player/profile/KVTPlayerProfile.h"

namespace KVT::Progression {

using Profile::KVTGender;

class KVTProgressionManager : public Common::KVTIProgressionManager,
                              public Common::KVTSingletonManagerBehaviour<KVTProgressionManager>,
                              public Common::KVTICloudSaveableAccountResettable {
public:
    using BonusType = Common::KVTGameWonExpResult::BonusType;
    using Common::KVTSingletonManagerBehaviour<KVTProgressionManager>::instance;

    // The configuration settings of the restore link: the salt (unset: links
    // are refused) and the highest level a link may restore.
    static constexpr std::string_view RESTORE_SALT_SETTING = "ProgressionRestoreMD5Salt";
    static constexpr std::string_view RESTORE_MAX_LEVEL_SETTING = "ProgressionRestoreMaxLevel";
    static constexpr std::uint32_t DEFAULT_RESTORE_MAX_LEVEL = 1000;

    KVTProgressionManager();

    // --- The data (set before the first update) ---
    std::shared_ptr<KVTProgressionLevelData> levelData;
    std::shared_ptr<KVTProgressionTitleData> titles;
    std::shared_ptr<KVTProgressionTitleData> genderNeutralTitles;
    bool canUseGenderNeutralTitles = false;
    KVTGender fallbackGender = KVTGender::Male;
    // Levels a restore link may reach; from the configuration when set.
    std::uint32_t restoreMaxLevel = DEFAULT_RESTORE_MAX_LEVEL;
    // Turns the XP bar's gender tabs off (the first update does while
    // gender-neutral titles are in use).
    std::function<void(bool)> setGenderSelectionAvailable;
    // Whether this run is the app's first on the device (empty: it is not);
    // a fresh install takes the gender-neutral titles when they are supported.
    std::function<bool()> isFreshInstall;
    // The login bonus table; none: no login bonus.
    std::shared_ptr<KVTDailyLoginBonusData> dailyLoginBonuses;
    // The remote XP event, read at the first update.
    KVTProgressionEvent progressionEvent;

    // --- KVTIProgressionManager ---
    bool HasProgressionData() const override;
    bool IsProgressionAvailable() const override { return true; }
    void SetProgressionProfile(Profile::KVTIProgressionProfile* profile) override;
    Profile::KVTIProgressionProfile* GetProgressionProfile() const override {
        return progressionProfile;
    }
    Common::KVTGameWonExpResult AddExpForGameWon(
        const Common::KVTDealBase* deal, const Common::KVTDailyChallengeResults& dc) override;
    const Common::KVTProgressionDelta* PeekProgressionDeltaQueue() const override;
    std::optional<Common::KVTProgressionDelta> DequeueProgressionDeltaQueue() override;
    void ClearProgressionDeltaQueue() { progressionDeltaQueue.clear(); }
    bool GetDeltaWillLevel() const override;
    std::uint32_t GetDeltaCurrentLevel() const override;
    std::uint32_t GetDeltaNextLevel() const override;
    std::uint32_t GetDeltaExpSinceLevel() const override;
    std::shared_ptr<Common::KVTIWinningSequence> CreateLevelUpSequence(
        std::uint32_t newLevel, std::uint32_t previousLevel) override;
    std::map<std::string, std::string, std::less<>> GetProgressionEventInformation() const override;
    void AttemptRestoreFromUrl(const std::string& level, const std::string& hash) override;

    // --- Level and XP ---
    std::uint32_t GetPlayerLevel() const override;
    std::uint32_t GetExpForCurrentPlayerLevel() const;
    std::uint32_t GetExpThresholdForLevel(std::uint64_t level) const;
    std::uint32_t GetExpThresholdForNextPlayerLevel() const;
    std::uint32_t GetRemainingExpThresholdForNextPlayerLevel() const;
    std::uint64_t GetTotalExperiencePointsNeededForLevel(std::uint32_t level) const;
    std::uint64_t GetTotalPlayerExp() const override;
    bool GetIsOnSignificantLevel() const;
    Common::KVTProgressionDelta AddExpToPlayer(std::uint64_t xp, bool doQueueDelta,
                                               bool allowUpdateNewTitleList) override;

    // --- The game award and its steps ---
    virtual Common::KVTGameWonExpResult CreateGameWonXPResultForGameWon(
        const Common::KVTDealBase* deal);
    virtual void UpdateNumberOfWinsToday();
    virtual void AddBonusExpForGameWon(const Common::KVTDealBase* deal,
                                       const Common::KVTDailyChallengeResults& dc,
                                       Common::KVTGameWonExpResult& result);
    virtual std::uint32_t GetExpEarnedOnGameWon(const Common::KVTDealBase* deal) const;
    void AddNthWinOfDayBonus(Common::KVTGameWonExpResult& result) const;
    void AddFlatBonus(Common::KVTGameWonExpResult& result) const;
    bool QualifiesForFirstWinOfTheDay() const;
    std::uint32_t GetExpEarnedOnCurrGameWon() const;
    static constexpr int firstWinOfTheDayResetHour = 0;
    std::int32_t numWinsForCurrentDay = 0;
    System::DateTime lastFirstWinOfTheDayTime;
    bool newLevelGained = false;

    // --- Titles ---
    const KVTProgressionTitleData* GetTitles() const;
    // Every title of the table in use; empty without one.
    std::vector<const KVTTitleData*> GetAllTitles() const;
    const KVTTitleData* GetTitleWithTitleID(std::int32_t id) const;
    const KVTTitleData* GetTitleForLevel(std::uint32_t level, bool includeLooping) const;
    std::vector<const KVTTitleData*> GetTitlesAvailableForLevel(std::uint32_t level) const;
    const KVTTitleData* GetNewestTitleForLevel(std::uint32_t playerLevel) const;
    std::uint32_t GetLevelForTitle(const KVTTitleData& title, std::uint32_t playerLevel) const;
    std::uint32_t GetTitleLevel() const;
    std::int32_t GetSelectedTitleID() const;
    void SetSelectedTitleID(std::int32_t id);
    virtual KVTGender GetTitleGenderSelected() const;
    void SetTitleGenderSelected(KVTGender gender);
    std::string GetPlayerTitle() const;
    std::string GetPlayerTitleWithLevel(bool english) const;
    std::string GetPlayerTitleForData(const KVTTitleData& title) const;
    std::string GetPlayerTitleForData(const KVTTitleData& title, KVTGender gender,
                                      bool english = false) const;
    bool IsTitleNew(std::int32_t id) const { return newTitleIDs.count(id) != 0; }
    void MarkTitleAsSeen(std::int32_t id) { newTitleIDs.erase(id); }
    void MarkAllTitlesAsSeen() { newTitleIDs.clear(); }
    std::size_t GetNumNewTitles() const { return newTitleIDs.size(); }
    bool AreGenderNeutralTitlesSupported() const;
    bool ShouldUseGenderNeutralTitles() const;
    bool AreAllTitlesGenderNeutral() const;
    static bool TitlesForLevelAreGenderNeutral(const KVTTitleData& title) {
        return title.IsGenderNeutral();
    }
    std::optional<bool> TitlesForLevelAreGenderNeutral(std::uint32_t level) const;
    virtual std::optional<std::string> GetRewardTextForPlayerLevel(
        std::uint32_t newLevel, std::uint32_t previousLevel) const;
    void AutoLevelTitleIfNeeded(std::uint32_t oldLevel, std::uint32_t newLevel);

    // --- Login bonus ---
    // At least one whole calendar day between the last award and the server's day.
    bool DoesUserHaveLoginBonusAvailable() const;
    std::int32_t GetNumConsecutiveDaysLoggedIn() const { return numConsecutiveDaysLoggedIn; }
    // The day's bonus XP, added with a queued delta; none when no bonus is due.
    std::optional<Common::KVTProgressionDelta> AwardLoginBonusIfAvailable();
    System::DateTime lastDateLoginBonusAwarded;
    std::int32_t numConsecutiveDaysLoggedIn = 0;

    // --- Other ---
    void ResetAllProgression();
    void ResetPlayerAccountData() override { ResetAllProgression(); }
    void PopulatePlayerData(std::map<std::string, std::string, std::less<>>& data) const;
    virtual void ReportProgressionLeaderboardData() {}

    // --- Manager ---
    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals) override {}
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }
    void MergeNewDataFromCloud(Common::KVTIStorageReader&, Common::KVTIStorageReader&) override {}

    // The level table as the profile's cloud merge reads it.
    Profile::KVTIProgressionTable& progressionTable() { return profileTable_; }

    std::set<std::int32_t> newTitleIDs;
    std::deque<Common::KVTProgressionDelta> progressionDeltaQueue;
    bool isUsingGenderNeutralTitles = false;

protected:
    Profile::KVTIProgressionProfile* progressionProfile = nullptr;

private:
    // The first level above `level` whose newest title may differ from the
    // one before it; the largest value when none does.
    std::uint64_t NextTitleChange(std::uint64_t level) const;
    // The titles newly earned between two levels, as crossing them one by one
    // would record them, and the selected title moved along when asked.
    void CrossTitleLevels(std::uint32_t fromLevel, std::uint32_t toLevel, bool recordTitles,
                          bool moveSelectedTitle);
    // The same with no titles recorded: the selected title moved in one step.
    void MoveSelectedTitleAcross(std::uint32_t fromLevel, std::uint32_t toLevel,
                                 bool moveSelectedTitle);

    struct ProfileTable : Profile::KVTIProgressionTable {
        explicit ProfileTable(KVTProgressionManager& m) : owner(m) {}
        std::uint64_t GetTotalExperiencePointsNeededForLevel(std::uint32_t level) const override;
        std::int32_t GetNewestTitleForLevel(std::uint32_t level) const override;
        void AddExpToPlayer(std::uint64_t amount) override;
        KVTProgressionManager& owner;
    };
    ProfileTable profileTable_{*this};
    mutable std::optional<bool> areTitlesGenderNeutral_;
    bool levelDataRefused_ = false;
};

// Roman numerals of a title level (1 to 3999; larger levels in plain digits).
std::string ToRomanNumerals(std::uint32_t value);

}  // namespace KVT::Progression
