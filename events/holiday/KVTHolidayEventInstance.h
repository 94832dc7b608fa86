#pragma once
// The running holiday event: the travel pattern's level count, badge levels,
// prompt flags and blocker, plus the decoration levels and the challenge
// levels, with their stored keys ("DecorationLevels", "ChallengeLevels";
// no challenge levels are stored as the word "empty", so that an absent key
// still means the manager's current ones).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/holiday/KVTHolidayEventDefinition.h"
#include "events/holiday/KVTHolidayEventRewardsStatus.h"
#include "events/travel/KVTTravelPatternInstance.h"

namespace KVT::Events::Holiday {

// What a new or loaded instance starts from: the manager's defaults.
struct KVTHolidayInstanceDefaults {
    Travel::KVTTravelInstanceDefaults pattern{50, {3, 13, 25, 40, 50}, {}};
    std::vector<std::int32_t> decorationLevels{5, 17, 27, 38, 47};
    // The challenge levels a new event gets (and a save without the key).
    std::function<std::vector<std::int32_t>()> challengeLevelsForNextEvent;
};

class KVTHolidayEventInstance
    : public Travel::KVTTravelPatternInstance<KVTHolidayEventDefinition, KVTHolidayEventRewards,
                                              KVTHolidayEventRewardsStatus> {
public:
    using Pattern =
        Travel::KVTTravelPatternInstance<KVTHolidayEventDefinition, KVTHolidayEventRewards,
                                         KVTHolidayEventRewardsStatus>;
    static constexpr const char* DECORATION_LEVELS_KEY = "DecorationLevels";
    static constexpr const char* CHALLENGE_LEVELS_KEY = "ChallengeLevels";
    static constexpr const char* EMPTY_LEVELS = "empty";

    KVTHolidayEventInstance(std::shared_ptr<KVTHolidayEventDefinition> definition,
                            KVTHolidayInstanceDefaults defaults = {});
    // For loading: the definition is found by id.
    KVTHolidayEventInstance(DefinitionLookup lookup, KVTHolidayInstanceDefaults defaults);

    KVTHolidayEventRewardsStatus* rewardsStatusTyped() const { return rewardsStatus().get(); }

    // The level count and copies of the lists and blocker of the starting event.
    void HandleEventStarted(std::int32_t numNodes, const std::vector<std::int32_t>& badges,
                            const std::vector<std::int32_t>& decorations,
                            const std::vector<std::int32_t>& challenges,
                            const KVTSagaMapBlockerDefinition& blocker);

    const std::vector<std::int32_t>& decorationLevels() const { return decorationLevels_; }
    const std::vector<std::int32_t>& challengeLevels() const { return challengeLevels_; }
    // A listed challenge level that is neither a badge nor a decoration
    // level (an overlap is logged each time it is asked).
    virtual bool IsChallengeLevel(std::int32_t level) const;
    // The listed challenge levels that pass IsChallengeLevel, in order.
    std::vector<std::int32_t> GetChallengeLevels() const;
    void DisableChallengeLevels() { challengeLevels_.clear(); }

    // "empty" for no levels, else the numbers joined by ",".
    static std::string FormatStringFromListOfLevels(const std::vector<std::int32_t>& levels);
    // No levels for "empty"; otherwise every piece that is a number, each
    // other piece logged and left out.
    static std::vector<std::int32_t> FormatListOfLevelsFromString(std::string_view text,
                                                                  char divider = ',');

protected:
    std::unique_ptr<KVTHolidayEventRewardsStatus> CreateRewardsStatus() const override {
        return std::make_unique<KVTHolidayEventRewardsStatus>();
    }
    void SaveKindData(Common::KVTIStorageWriter& writer) override;
    void LoadKindData(Common::KVTIStorageReader& reader) override;
    std::vector<std::int32_t> ParseStoredLevels(std::string_view text) const override {
        return FormatListOfLevelsFromString(text, ',');
    }

private:
    std::vector<std::int32_t> decorationLevels_;
    std::vector<std::int32_t> challengeLevels_;
    KVTHolidayInstanceDefaults holidayDefaults_;
};

}  // namespace KVT::Events::Holiday
