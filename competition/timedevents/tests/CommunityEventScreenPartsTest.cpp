// The pieces the community-event screens are made of: the sound hooks by
// type, the countdown label, the rewards' definitions and previews, and the
// loader that fills picture slots, preferred reward types first.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "competition/timedevents/KVTCommunityEventDefinition.h"
#include "competition/timedevents/KVTCommunityEventManager.h"
#include "competition/timedevents/KVTCommunityEventPreview.h"
#include "competition/timedevents/KVTCommunityEventResources.h"
#include "competition/timedevents/KVTTimedEventCountdownTimer.h"
#include "competition/timedevents/tests/CommunityEventSounds.h"
#include "content/assets/KVTResourcesAssetLoader.h"
#include "engine/core/World.h"
#include "engine/ui/UiTypes.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/tests/recorders/RecordingAudioManager.h"

namespace KVT::TimedEvents {
namespace {

using Type = KVTCommunityEventAudioType;
using Reward = KVTVisualCustomizationRewardType;

// The sounds come from the core audio hooks' community set: each type plays
// its hook, None or an unknown type nothing (logged), and without the set
// nothing plays and the missing set is logged.
TEST(CommunityEventScreenParts, EachSoundTypePlaysItsHookOfTheCoreHooksCommunitySet) {
    // The manager is never handed an audio object, here or below, so PlayAudio has to find the one
    // that is alive at the time of the call.
    KVTCommunityEventManager manager;
    const std::pair<Type, const char*> cases[] = {
        {Type::PickChoiceCheckboxOn, "pickChoiceCheckboxOn"},
        {Type::PickChoiceCheckboxOff, "pickChoiceCheckboxOff"},
        {Type::PickChoiceConfirmation, "pickChoiceConfirmation"},
        {Type::HubPopupWindowIn, "hubWindowIn"},
        {Type::EndPopupWindowIn, "endPopupWindowIn"},
        {Type::EndPopupCustomize, "endPopupCustomize"}};
    std::vector<std::string> played;
    {
        // The inner block ends this object's life before the one without the set is made, so the
        // two never exist together.
        Testing::CommunityEventSounds audio(played);
        for (const auto& [type, hook] : cases) {
            // Cleared for each type, so the comparison also fails if a type starts a second hook
            // or the one belonging to its neighbour.
            played.clear();
            manager.PlayAudio(type);
            EXPECT_EQ(played, std::vector<std::string>{hook});
        }
        played.clear();
        KVT::Testing::LogCapture log;
        manager.PlayAudio(Type::None);
        // The cast gives a value that none of the cases above use. Together with None that makes
        // two calls and two logged errors, so neither is dropped silently.
        manager.PlayAudio(static_cast<Type>(7));
        EXPECT_TRUE(played.empty());
        EXPECT_EQ(log.errors.size(), 2u);
        EXPECT_TRUE(log.Contains("Community Event | Audio hook undefined."));
    }
    // This object writes to the same list, which the block above left empty, and the new log
    // capture starts without the earlier errors. What is checked below can therefore only come
    // from the call with no set.
    Testing::CommunityEventSounds noSet(played, false);
    KVT::Testing::LogCapture log;
    manager.PlayAudio(Type::HubPopupWindowIn);
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(log.Contains("Community Event | audio hooks are not defined."));
}

// InitWithSeconds writes the label at once, and DoUpdate then counts down from there. The cases
// cover the limit between hours and days as well as a time already past.
TEST(CommunityEventScreenParts, TheCountdownShowsHoursUpToADayThenDaysRoundedUp) {
    Engine::World world;
    Engine::UI::RegisterUiTypes(world);
    auto& label = world.CreateObject("Timer").Add<Engine::UI::Label>();
    struct Case {
        double seconds;
        std::string text;
    };
    // 90000 seconds are 25 hours, a little over one day, so the days round up to 2. Exactly 86400
    // seconds still count as hours and give 24:00:00, and a negative time is held at zero.
    const Case cases[] = {{90000, "Ends: 2 days left"},
                          {3600, "Ends: 01:00:00"},
                          {-5, "Ends: 00:00:00"},
                          {86400, "Ends: 24:00:00"}};
    for (const auto& c : cases) {
        // Each case takes a new timer, because the check before Init needs one that was never
        // started. The label is shared, so the text of the previous case stands until Init
        // replaces it.
        KVTTimedEventCountdownTimer timer;
        timer.countdownTimer = Engine::Handle<Engine::UI::Label>(&label);
        timer.DoUpdate({1, 1});  // before Init: nothing
        EXPECT_FALSE(timer.IsInitialized());
        timer.InitWithSeconds(c.seconds, "Ends: ");
        EXPECT_EQ(label.GetText(), c.text) << c.seconds;
    }
    KVTTimedEventCountdownTimer timer;
    timer.countdownTimer = Engine::Handle<Engine::UI::Label>(&label);
    timer.InitWithSeconds(3600, "");
    // 3600 - 61 = 3539 seconds, which is 58 minutes and 59 seconds. The first value of the step is
    // zero, so a timer that counted on it would still show 01:00:00.
    timer.DoUpdate({0.0f, 61.0f});  // counts on the real step
    EXPECT_EQ(label.GetText(), "00:58:59");
}

// Gives each test one card back, one background and one card face, with different ids so that a
// result shows which list it came from. The lookup's provider and the asset root are static and
// outlive the fixture, so the constructor sets them and the destructor puts them back.
struct CommunityEventRewards : ::testing::Test {
    Common::KVTCustomizationOptions options{std::filesystem::temp_directory_path()};
    CommunityEventRewards() {
        auto back = std::make_shared<Common::KVTCardBackDefinition>();
        back->_uniqueId = 11;
        auto background = std::make_shared<Common::KVTBackgroundDefinition>();
        background->_uniqueId = 12;
        auto face = std::make_shared<Common::KVTCardFaceDefinition>();
        face->_uniqueId = 13;
        options.runTimeCardBacks = {back};
        options.runTimeBackgrounds = {background};
        options.runTimeCardFaces = {face};
        // The provider captures this fixture and returns a pointer into it, so it must not stay
        // set after the fixture is destroyed.
        KVTCommunityEventCustomizationLookup::provider = [this] { return &options; };
        Assets::KVTResourcesAssetLoader::SetResourcesRoot(std::string(RUMMY_SOURCE_DIR) +
                                                          "/assets");
    }
    ~CommunityEventRewards() override {
        // Without this, a lookup in a later test would call into a fixture that no longer exists.
        KVTCommunityEventCustomizationLookup::provider = nullptr;
        Assets::KVTResourcesAssetLoader::SetResourcesRoot("assets");
    }
    // Builds a reward by type and id. The picture path stays empty unless given, and only the slot
    // test gives one.
    static KVTCommunityEventTierReward RewardOf(Reward type, int id, std::string picture = "") {
        KVTCommunityEventTierReward reward;
        reward.type = type;
        reward.rewardID = id;
        reward.optionalResourcesPathName = std::move(picture);
        return reward;
    }
};

TEST_F(CommunityEventRewards, AOneRewardTierPreviewsItAndALargerOneHasNoPreview) {
    KVTCommunityEventVariant variant;
    // The tiers hold one, two and one rewards, so the middle one is the tier without a preview.
    variant.tierRewards.push_back({{RewardOf(Reward::CardBack, 11)}, {}});
    variant.tierRewards.push_back(
        {{RewardOf(Reward::Background, 12), RewardOf(Reward::CardFace, 13)}, {}});
    variant.tierRewards.push_back({{RewardOf(Reward::CardFace, 13)}, {}});
    // With true, a tier without a preview leaves a null in its place, so the index in the result
    // still equals the tier's index. With false the nulls are dropped and 3 entries become 2.
    const auto withGaps = variant.GetPreviewDefinitionsForRewards(true);
    ASSERT_EQ(withGaps.size(), 3u);
    EXPECT_EQ(withGaps[0]->resource->UniqueId(), 11);
    EXPECT_EQ(withGaps[1], nullptr);
    EXPECT_EQ(withGaps[2]->rewardType, Reward::CardFace);
    EXPECT_EQ(variant.GetPreviewDefinitionsForRewards(false).size(), 2u);
    // Every reward counts here, whatever the size of its tier: 1 + 2 + 1 = 4.
    EXPECT_EQ(variant.GetAllDefinitionsForRewards().size(), 4u);
    // A definition is looked up once and kept.
    EXPECT_EQ(variant.tierRewards[0].GetPreviewDefinitionForRewards(), withGaps[0]);
}

TEST_F(CommunityEventRewards, ARewardMissingFromTheOptionsIsLoggedAndLeftOut) {
    // One capture serves all three cases. That works because each expected message names its own
    // kind, so an earlier case cannot satisfy a later check.
    KVT::Testing::LogCapture log;
    const std::pair<Reward, const char*> cases[] = {{Reward::CardBack, "Card Back"},
                                                    {Reward::Background, "Background"},
                                                    {Reward::CardFace, "Card Face"}};
    for (const auto& [type, kind] : cases) {
        // The missing reward stands first, so the lookup has to go on past it to reach id 11.
        KVTCommunityEventTierRewards group{{RewardOf(type, 99), RewardOf(Reward::CardBack, 11)},
                                           {}};
        EXPECT_EQ(group.GetAllDefinitionsForRewards().size(), 1u);
        // Two rewards are listed, yet there is a preview: what counts is the number of definitions
        // found, not the number of rewards in the tier.
        EXPECT_EQ(group.GetPreviewDefinitionForRewards()->resource->UniqueId(), 11);
        EXPECT_TRUE(log.Contains(std::string("Unable to find ") + kind +
                                 " with ID: 99.  Did you "
                                 "forget to update the VisualCustomizationOptions asset?"));
    }
}

TEST_F(CommunityEventRewards, SlotsTakeThePreferredTypesFirstThenTheRestInOrder) {
    Engine::World world;
    Engine::UI::RegisterUiTypes(world);
    // The picture path travels from the reward into its definition, and the loader later reads the
    // texture from there.
    auto def = [](Reward type, int id, const char* picture) {
        return RewardOf(type, id, std::string("crownrace/art/") + picture)
            .GetResourceDefinitionForReward();
    };
    const auto b = def(Reward::Background, 12, "crownrace_banner_first");
    const auto c = def(Reward::CardBack, 11, "crownrace_crown");
    const auto f = def(Reward::CardFace, 13, "crownrace_avatar");
    struct Case {
        std::vector<Reward> preferred;
        std::size_t slots;
        std::vector<std::string> shown;  // texture names, "" for white
    };
    // The first case puts the two preferred types in front and the avatar after them. The second
    // has no preference, so the given order holds and the fourth slot stays without a picture. The
    // third names the card face twice, but the avatar is shown once and the next slot goes to the
    // first remaining definition, the banner.
    const Case cases[] = {
        {{Reward::CardBack, Reward::Background},
         3,
         {"crownrace_crown", "crownrace_banner_first", "crownrace_avatar"}},
        {{}, 4, {"crownrace_banner_first", "crownrace_crown", "crownrace_avatar", ""}},
        {{Reward::CardFace, Reward::CardFace}, 2, {"crownrace_avatar", "crownrace_banner_first"}},
    };
    for (const auto& c2 : cases) {
        KVTCommunityEventTextureLoader loader;
        loader.preferredRewardTypes = c2.preferred;
        for (std::size_t i = 0; i < c2.slots; ++i)
            loader.rawImages.emplace_back(&world.CreateObject("Slot").Add<Engine::UI::RawImage>());
        // The null stands for a tier without a preview. It takes up no slot, so the crown still
        // follows the banner directly.
        loader.Load({b, nullptr, c, f});
        for (std::size_t i = 0; i < c2.slots; ++i) {
            const auto& texture = loader.rawImages[i]->GetTexture();
            EXPECT_EQ(texture ? texture->Name() : "", c2.shown[i]) << i;
        }
        // Unload has to empty the slots as well as the list of loaded assets, otherwise the images
        // would go on showing textures the loader has given up.
        loader.Unload();
        EXPECT_TRUE(loader.loadedAssets.empty());
        for (auto& image : loader.rawImages) EXPECT_EQ(image->GetTexture(), nullptr);
    }
}

TEST_F(CommunityEventRewards, PreviewsPutTheRewardsOnTheTableLaterTiersWinning) {
    std::vector<KVTCommunityEventTheme> shown;
    // The previewer is static but captures a local list by reference, so it has to be reset before
    // this test returns.
    KVTCommunityEventPreview::previewer = [&shown](const KVTCommunityEventTheme& theme, auto,
                                                   auto) { shown.push_back(theme); };
    KVTCommunityEventTierRewards group{
        {RewardOf(Reward::Background, 12), RewardOf(Reward::CardBack, 11)}, {}};
    KVTCommunityEventPreview::PreviewRewards(&group, nullptr, nullptr);
    KVTCommunityEventTierRewards empty;
    KVTCommunityEventPreview::PreviewRewards(&empty, nullptr, nullptr);
    KVTCommunityEventPreview::PreviewRewards(nullptr, nullptr, nullptr);
    // Three calls but one preview: the empty group and the null group never reach the previewer.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].background->UniqueId(), 12);
    EXPECT_EQ(shown[0].cardBack->UniqueId(), 11);
    EXPECT_EQ(shown[0].cardFace, nullptr);  // no game logic: the table has none

    // The whole theme: a later card back wins and an inactive face is skipped.
    auto second = std::make_shared<Common::KVTCardBackDefinition>();
    second->_uniqueId = 14;
    options.runTimeCardBacks.push_back(second);
    // The lookup can still find this face by its id, so its absence from the theme below comes
    // from the inactive flag.
    options.runTimeCardFaces[0]->_isActive = false;
    auto definition = std::make_shared<KVTCommunityEventDefinition>();
    KVTCommunityEventVariant variant;
    variant.variantId = "blue";
    variant.tierRewards = {{{RewardOf(Reward::CardBack, 11)}, {}},
                           {{RewardOf(Reward::CardBack, 14)}, {}},
                           {{RewardOf(Reward::CardFace, 13)}, {}}};
    // The list holds a copy of the variant, so changes to the local one after this point would not
    // reach the event.
    definition->variants = std::make_shared<std::vector<KVTCommunityEventVariant>>(
        std::vector<KVTCommunityEventVariant>{variant});
    KVTCommunityEventData event;
    event.SetTimedEventDefinition(definition);
    // variantSelected matches no variant yet, so there are no tiers to collect and the previewer
    // is not called.
    KVTCommunityEventPreview::PreviewEntireUnlockedTheme(event);  // nothing selected yet
    EXPECT_EQ(shown.size(), 1u);
    event.variantSelected = "blue";
    KVTCommunityEventPreview::PreviewEntireUnlockedTheme(event);
    ASSERT_EQ(shown.size(), 2u);
    // Cards 11 and 14 both come up as card back; the third tier brings only the inactive face, so
    // 14 from the second tier stands.
    EXPECT_EQ(shown[1].cardBack->UniqueId(), 14);
    EXPECT_EQ(shown[1].cardFace, nullptr);
    KVTCommunityEventPreview::previewer = nullptr;
}

}  // namespace
}  // namespace KVT::TimedEvents
