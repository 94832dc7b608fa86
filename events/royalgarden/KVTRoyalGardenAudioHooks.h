#pragma once
// The garden's sound hooks by name, as the audio manager's core hooks hold
// them (each entry names its hook, by default after itself); the can-landing
// sounds are an array whose last entry repeats, and the cells' growing
// sounds arrays of which a random entry plays. Some entries are played by
// no code (the authored art plays them).
#include <cstdint>
#include <string>
#include <vector>

namespace KVT::Events::RoyalGarden {

struct KVTRoyalGardenAudioHooks {
    // The set of the live garden kind, or the default set without one.
    static const KVTRoyalGardenAudioHooks& Current();

    std::string royalGardenWateringCanAppear{"royalGardenWateringCanAppear"};
    std::string royalGardenWateringCanDunk{"royalGardenWateringCanDunk"};
    std::string royalGardenScreenAppear{"royalGardenScreenAppear"};
    std::string royalGardenScreenDisappear{"royalGardenScreenDisappear"};
    std::string royalGardenChestTooltipAppear{"royalGardenChestTooltipAppear"};
    std::string royalGardenGardenSlideAway{"royalGardenGardenSlideAway"};
    std::string royalGardenNewChestHighlighted{"royalGardenNewChestHighlighted"};
    std::string royalGardenInfoPressed{"royalGardenInfoPressed"};
    std::string royalGardenInfoScreenShown{"royalGardenInfoScreenShown"};
    std::string royalGardenInfoScreenClosed{"royalGardenInfoScreenClosed"};
    std::string royalGardenNewEventPromptShown{"royalGardenNewEventPromptShown"};
    std::string royalGardenPlayfieldButtonToast{"royalGardenPlayfieldButtonToast"};
    std::string royalGardenInfoScreenAppear{"royalGardenInfoScreenAppear"};
    std::string royalGardenInfoScreenDisappear{"royalGardenInfoScreenDisappear"};
    std::string royalGardenFTUEScreenAppear{"royalGardenFTUEScreenAppear"};
    std::string royalGardenFTUEScreenDisappear{"royalGardenFTUEScreenDisappear"};
    std::string royalGardenEventCompletePopupAppear{"royalGardenEventCompletePopupAppear"};
    std::string royalGardenRVPopupWater{"royalGardenRVPopupWater"};
    std::string royalGardenRVPopupDoubleWateringCans{"royalGardenRVPopupDoubleWateringCans"};
    std::string royalGardenNoWateringCansMessage{"royalGardenNoWateringCansMessage"};
    std::string royalGardenFlowerShapeComplete{"royalGardenFlowerShapeComplete"};
    std::string royalGardenGardenTierComplete{"royalGardenGardenTierComplete"};
    std::string royalGardenWateringCansEarnedSequenceStart{
        "royalGardenWateringCansEarnedSequenceStart"};
    std::string royalGardenWateringCansEarnedAppear{"royalGardenWateringCansEarnedAppear"};
    std::string royalGardenCompleteButtonAppears{"royalGardenCompleteButtonAppears"};
    std::string royalGardenSparklesAppear{"royalGardenSparklesAppear"};
    std::string royalGardenSparklesLand{"royalGardenSparklesLand"};
    std::vector<std::string> royalGardenWateringCansEarnedHit{"royalGardenWateringCansEarnedHit0",
                                                              "royalGardenWateringCansEarnedHit1",
                                                              "royalGardenWateringCansEarnedHit2"};
    std::vector<std::string> royalGardenGrassGrow{"royalGardenGrassGrow0", "royalGardenGrassGrow1",
                                                  "royalGardenGrassGrow2"};
    std::vector<std::string> royalGardenFlowerGrow{
        "royalGardenFlowerGrow0", "royalGardenFlowerGrow1", "royalGardenFlowerGrow2"};

    // Entry min(hitCount, length - 1); none for an empty array.
    std::string GetRoyalGardenWateringCanEarnedHitAudioHook(std::int32_t hitCount) const {
        if (royalGardenWateringCansEarnedHit.empty()) return {};
        const auto last = static_cast<std::int32_t>(royalGardenWateringCansEarnedHit.size()) - 1;
        const std::int32_t i = hitCount < 0 ? 0 : (hitCount > last ? last : hitCount);
        return royalGardenWateringCansEarnedHit[static_cast<std::size_t>(i)];
    }
};

}  // namespace KVT::Events::RoyalGarden
