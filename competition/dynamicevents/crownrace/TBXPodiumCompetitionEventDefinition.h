#pragma once
// The asset of one crown race: how long a won trophy lasts, the objective
// whose completions award crowns, the trophies by placement, the templates of
// its screen, popups and banners, and its sounds.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventDefinitionBase.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionAudioHooks.h"

namespace TBX::Goals {
class TBXObjective;
}
namespace TBX::Rewards {
class TBXAvatarTrophyReward;
}

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionEventDefinition : public TBXDynamicEventDefinitionBase {
public:
    static constexpr std::int32_t MAX_TOTAL_PARTICIPANTS = 15;
    static constexpr const char* PLACE_ORDINAL_KEY_FORMAT = "CTC_PLACE_ORDINAL_{0}";

    std::int32_t maxDaysToKeepAvatarTrophy = 7;
    std::shared_ptr<Goals::TBXObjective> collectionObjective;
    // The trophy of placement i + 1 at index i.
    std::vector<std::shared_ptr<Rewards::TBXAvatarTrophyReward>> topXTrophies;
    std::string eventScreenControllerAsset;
    std::string eventStartPopupControllerAsset;
    std::string eventEndWonPopupControllerAsset;
    std::string eventEndLossPopupControllerAsset;
    std::string offlineBannerControllerAsset;
    std::string relaxedBannerControllerAsset;
    TBXPodiumCompetitionAudioHooks podiumCompetitionAudioHooks;

    std::string GetScreenControllerPrefab() const override { return eventScreenControllerAsset; }
    // The race screen is a paged screen (main page and history page).
    bool IsScreenControllerPrefabPaged() const override { return true; }
    // The race's own card (TBXDynamicEventPodiumEventUICard) or a derived one.
    TBXSpecialGoalsEventCardType GetSupportedEventCardType() const override;
    // Relaxed for a leagues game without leagues points, offline without
    // internet, else the base's banner.
    std::optional<std::string> GetResultsBannerIfSupported() const override;
    std::string GetTimerDisplay(KVT::System::TimeSpan timeLeft) const override;

    Goals::TBXObjective* GetObjective() const { return collectionObjective.get(); }
    std::string GetStartPopupControllerPrefab() const { return eventStartPopupControllerAsset; }
    std::string GetEndWonPopupControllerPrefab() const { return eventEndWonPopupControllerAsset; }
    std::string GetEndLossPopupControllerPrefab() const { return eventEndLossPopupControllerAsset; }

    // "1st", "2nd"... from the card-game texts, English suffixes without one.
    static std::string GetRankOrdinalString(std::int32_t rank);
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
