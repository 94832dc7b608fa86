#pragma once
// The card game's daily challenger: the daily challenges with a computer
// opponent for every day of the month, drawn from the leagues' rivals (and
// on Saturdays from the month's past special opponents) by a generator
// seeded with the month, so every device meets the same challengers. The
// day's difficulty follows the weekly schedule. A challenger is revealed once
// its day was attempted and defeated once the day was completed.
//
// Abstract, as its base is: the game's subclass supplies the base's
// operations and, from its leagues, the rivals, the past special opponents
// of a month and the bot parameters of a difficulty offset.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "meta/dailychallenges/KVTDailyChallengesManager.h"
#include "meta/dailychallenges/challenger/TBXDailyChallengerConfiguration.h"
#include "meta/dailychallenges/challenger/TBXDailyChallengerData.h"

namespace KVT::Common {
class KVTSubtractiveRandom;
}

namespace TBX::DailyChallenges {

class TBXDailyChallengerManager : public KVT::Common::KVTDailyChallengesManager {
public:
    using DateTime = KVT::System::DateTime;
    using ChallengerPtr = std::shared_ptr<TBXDailyChallengerData>;
    using ParticipantList = std::vector<TBXDailyChallengerData::ParticipantPtr>;
    using MonthChallengers = std::vector<ChallengerPtr>;

    static constexpr std::string_view LAST_SEEN_LEAGUES_HUB_BADGE_DATE_KEY =
        "lastSeenLeaguesHubBadgeDate";
    static constexpr std::string_view LAST_SEEN_LEAGUES_HUB_TOAST_DATE_KEY =
        "lastSeenLeaguesHubToastDate";

    // The registered manager when it is a daily challenger; none otherwise.
    static TBXDailyChallengerManager* TBXInstance();

    bool IsOpponentRevealedPreviously = false;
    TBXDailyChallengerConfiguration config;
    // One per day of the month (index = day - 1).
    MonthChallengers thisMonthParticipantDefinitions;
    MonthChallengers pastMonthParticipantDefinitions;
    DateTime lastSeenLeaguesHubBadgeDate = DateTime::MinValue();
    DateTime lastSeenLeaguesHubToastDate = DateTime::MinValue();
    DateTime monthPopulationTime = DateTime::MinValue();

    // --- Challengers ---
    // None for a day outside this month and the month before.
    ChallengerPtr GetDailyChallengerForDay(DateTime date);
    void PopulateDailyChallengerDefinitionsIfNeeded();
    MonthChallengers GetDailyChallengersForMonth(DateTime month);
    // The month's seed: year + month * 10,000.
    static std::int32_t MonthSeed(DateTime month) { return month.Year() + month.Month() * 10000; }
    KVT::Common::KVTDailyChallengeStatus GetOpponentChallengerStateForDateFromArchive(
        DateTime date);
    bool IsOpponentRevealedForDateFromArchive(DateTime date);
    bool UpdateIsOpponentRevealedPreviouslyVariableForDateFromArchive(DateTime date);

    // --- Leagues hub badge and toast (local days) ---
    bool ShouldShowDailyChallengerBadgeNotifications() const;
    bool ShouldBadgeFeature() const override {
        return ShouldShowDailyChallengerBadgeNotifications();
    }
    void SetLastSeenLeaguesHubBadgeDate();
    bool ShouldShowLeaguesHubDailyChallengerToast() const;
    void SetLastSeenLeaguesHubToastDate();

    // --- Base operations replaced ---
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    // The challenger keeps no cache of server deals.
    void FillCache() override {}
    KVT::Common::KVTNotification ScheduleNotification(DateTime time, std::int32_t requestCode,
                                                      std::int32_t day) override;
    std::string GetDailyChallengeNotificationPromptBodyText() const override;
    std::string GetDailyChallengeIntroPromptBodyText() const override;
    std::string GetDailyChallengeExpirationPromptTitle() const override;
    std::string GetDailyChallengeExpirationPromptBodyText() const override;
    std::string GetDailyChallengeNonJeweledCrownBodyText() const override;

    // --- For the game's subclass ---
    virtual ChallengerPtr CreateDailyChallengerData(TBXDailyChallengerData::ParticipantPtr p) {
        return std::make_shared<TBXDailyChallengerData>(std::move(p));
    }
    virtual void GenerateGameSpecificDailyChallengerData(KVT::Common::KVTSubtractiveRandom&,
                                                         MonthChallengers&, DateTime) {}
    // The leagues configuration's participant definitions, in their order.
    virtual ParticipantList GetLeaguesParticipantDefinitions() const = 0;
    // The month's past special opponents that do not repeat, in their order.
    virtual ParticipantList GetPastSpecialOpponentsForMonth(DateTime month) const = 0;
    // Random bot parameters for a leagues game's players with the default
    // requirements and the difficulty offset.
    virtual TBXDailyChallengerData::BotParametersList PickLeaguesBotParameters(
        std::int32_t difficultyOffset) = 0;
    // -2 for Easy, 0 for Medium, +1 for Hard.
    static std::int32_t DifficultyOffset(TBXDailyChallengerDifficulty difficulty);

protected:
    TBXDailyChallengerManager() = default;

private:
    void AssignBotParameters(TBXDailyChallengerData& challenger);
};

}  // namespace TBX::DailyChallenges
