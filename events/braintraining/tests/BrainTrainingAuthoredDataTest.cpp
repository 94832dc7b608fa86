// The shipped authored data: one definition per week index 1 to 53 with
// unique ids and four tiers that the tier text accepts, the art every week
// shares, and the animation configuration with the defaults of a new one.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "events/braintraining/KVTBrainTrainingAssetsReader.h"
#include "events/braintraining/KVTBrainTrainingEventInstance.h"

namespace KVT::Events::BrainTraining::Testing {
namespace {

// Returns an empty string when the file cannot be opened, so a wrong path shows only in the
// assertions on what the reader makes of the text.
std::string Asset(const std::string& name) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/braintraining/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(BrainTrainingAuthoredData, FiftyThreeWeeksOfFourTiers) {
    const auto c = KVTBrainTrainingAssetsReader::ReadDefinitions(Asset("BrainTrainingEvents.json"));
    ASSERT_TRUE(c);
    ASSERT_EQ(c->eventDefinitions.size(), 53u);
    std::set<int> ids;
    for (std::size_t i = 0; i < c->eventDefinitions.size(); ++i) {
        const auto& d = c->eventDefinitions[i];
        ids.insert(d->definitionId());
        // Position counts as well as uniqueness: entry 0 must carry id 1 and entry 52 id 53, so
        // reordering the file fails here even though the set of ids stays complete.
        EXPECT_EQ(d->definitionId(), static_cast<int>(i) + 1);
        KVTBrainTrainingEventInstance e(d);
        e.SetBrainTrainingTiers(d->brainTrainingTiers);
        // Round trip through the text form: the definition's tiers go into an instance, are
        // written as one string and parsed back, and a tier the parser drops makes the count fall
        // below four.
        EXPECT_EQ(KVTBrainTrainingEventInstance::ParseTierPointsConfigString(
                      e.CreateTierPointsConfigString())
                      .size(),
                  4u);
        for (int t = 1; t <= 4; ++t)
            EXPECT_FALSE(d->brainTrainingEventAssets()
                             .GetBadgeSpriteForTier(static_cast<KVTBrainTrainingEventBadgeTier>(t))
                             .empty());
    }
    EXPECT_EQ(ids.size(), 53u);
    EXPECT_EQ(KVTBrainTrainingAssetsReader::ReadDefinitions("[1]"), nullptr);
}

TEST(BrainTrainingAuthoredData, AnimationConfigHoldsTheDefaults) {
    KVTBrainTrainingAnimationConfig read;
    // Set beforehand so that the comparison with a fresh configuration tests what the reader
    // wrote, not what the constructor left.
    read.badgeScaleUpScale = 9;
    ASSERT_TRUE(KVTBrainTrainingAssetsReader::ReadAnimationConfig(
        Asset("BrainTrainingAnimationConfig.json"), read));
    const KVTBrainTrainingAnimationConfig defaults;
    EXPECT_EQ(read.badgeScaleUpScale, defaults.badgeScaleUpScale);
    EXPECT_EQ(read.awardAnimationAllBrainsMovementCountMax,
              defaults.awardAnimationAllBrainsMovementCountMax);
    EXPECT_EQ(read.playfieldButtonShakeDistance, defaults.playfieldButtonShakeDistance);
    EXPECT_EQ(read.badgeMoveUp.duration, defaults.badgeMoveUp.duration);
    // Text that cannot be parsed is answered with false.
    EXPECT_FALSE(KVTBrainTrainingAssetsReader::ReadAnimationConfig("nope", read));
}

}  // namespace
}  // namespace KVT::Events::BrainTraining::Testing
