#pragma once
// One monthly special opponent as authored: its leagues identity (name,
// unique id, picture), its own emote and portrait, its reward tracks (the
// default one and named alternatives), the calendar month whose cycle it
// owns and the year of its first cycle. It answers the rewards the player
// can earn on a track, its portrait, emote and default hat, and when it
// leaves.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "competition/leagues/TBXLeaguesSeasonsMonthArchive.h"
#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentRewardDefinition.h"
#include "foundations/time/DateTime.h"

namespace TBX::Leagues {

class TBXSpecialOpponentManager;
class TBXSpecialOpponentProgressArchive;

// The calendar months as the leagues' seasons number them (1 to 12).
using TBXSpecialOpponentMonth = TBXLeaguesSeasonsMonth;

struct SpecialOpponentRewardTrack {
    std::string rewardTrackName;
    TBXSpecialOpponentRewardList specialOpponentRewardQueue;
};

class TBXSpecialOpponentDefinition
    : public std::enable_shared_from_this<TBXSpecialOpponentDefinition> {
public:
    // --- Reward tracks ------------------------------------------------------------------
    // The named track's rewards; the default track for an empty or unknown name.
    const TBXSpecialOpponentRewardList& GetSpecialOpponentRewardsTrack(
        const std::string& argSelectedTrackID) const;
    // The track's rewards the predicate accepts (kept as `availableRewards`).
    template <typename Predicate>
    TBXSpecialOpponentRewardList PopulateAvailableRewards(Predicate predicate,
                                                          const std::string& selectedTrackName) {
        availableRewards.clear();
        for (const auto& reward : GetSpecialOpponentRewardsTrack(selectedTrackName))
            if (reward && predicate(*reward)) availableRewards.push_back(reward);
        return availableRewards;
    }
    // The rewards the player can earn on the track: those the manager lets
    // through, a cosmetic the player already owned when the opponent
    // arrived being paid out as an XP boost (a new record each call).
    TBXSpecialOpponentRewardList GetAvailableRewards(const TBXSpecialOpponentManager& manager,
                                                     const std::string& selectedTrackName);

    // The first cosmetic of the option kind on the named track (as authored).
    template <typename T>
    std::shared_ptr<TBXSpecialOpponentRewardDefinition> GetFirstCustomizationOptionRewardOfType(
        const std::string& rewardTrackName) const {
        for (const auto& reward : GetSpecialOpponentRewardsTrack(rewardTrackName))
            if (IsCosmeticOf<T>(reward)) return reward;
        return nullptr;
    }
    // The first cosmetic of the kind among the archive's available rewards
    // that is still locked; none without an archive.
    template <typename T>
    std::shared_ptr<TBXSpecialOpponentRewardDefinition>
    GetFirstLockedCustomizationOptionRewardOfType(const TBXSpecialOpponentManager& manager,
                                                  const TBXSpecialOpponentProgressArchive* archive);

    // --- Portrait, emote, hat --------------------------------------------------------
    std::shared_ptr<TBXSpecialOpponentRewardDefinition> GetDefaultHat() const;
    // The picture avatar `avatarAssetID`, else the first avatar reward's picture.
    std::shared_ptr<Engine::Sprite> GetSpecialOpponentAvatarSprite() const;
    // `emoteAssetID`, else the first emote reward's emote; 0 without one.
    std::int32_t GetEmoteId() const;
    // The picture of the first emote reward whose emote is `GetEmoteId`.
    std::shared_ptr<Engine::Sprite> GetEmoteSprite() const;

    // The start of the 15th of the month after its cycle's month (a December
    // opponent met in January belongs to the previous year's cycle); from
    // `userStartDate`, or the feature clock when it is unset.
    KVT::System::DateTime CalculateLeaveDate(KVT::System::DateTime userStartDate) const;
    // A new archive of this opponent for the manager.
    std::unique_ptr<TBXSpecialOpponentProgressArchive> MakeProgressArchive(
        TBXSpecialOpponentManager& manager);

    std::int32_t UniqueId() const {
        return participantDefinition ? participantDefinition->uniqueId : 0;
    }
    std::string Name() const {
        return participantDefinition ? participantDefinition->GetName() : std::string();
    }

    bool isHidden = false;
    std::shared_ptr<TBXSpecialOpponentLeaguesParticipantDefinition> participantDefinition;
    std::int32_t emoteAssetID = -1;
    std::int32_t avatarAssetID = -1;
    TBXSpecialOpponentRewardList specialOpponentRewards;
    std::vector<SpecialOpponentRewardTrack> specialOpponentRewardsTracks;
    TBXSpecialOpponentMonth monthToAppear = TBXSpecialOpponentMonth::JAN;
    std::int32_t yearToAppear = 2024;
    // A text key; empty when unset.
    std::string optionalCustomizedNextMatchNotification;
    // The last filtered track (not authored).
    TBXSpecialOpponentRewardList availableRewards;

private:
    template <typename T>
    static bool IsCosmeticOf(const std::shared_ptr<TBXSpecialOpponentRewardDefinition>& reward) {
        return reward && reward->rewardType == SpecialOpponentRewardType::CustomizationOption &&
               dynamic_cast<const T*>(reward->customizationOption.get()) != nullptr;
    }
};

}  // namespace TBX::Leagues
