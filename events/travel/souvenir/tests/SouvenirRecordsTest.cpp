// The souvenir records over the travel pattern: what differs from the travel
// twins (empty badge levels and an empty list blocker at construction, no
// stored disengagement flag, a reset that keeps the ending-soon flag, the
// souvenir pictures by status), the shared archive rules, and the deal
// objective's token cards and JSON replacement.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

#include "events/travel/souvenir/KVTTravelSouvenirEventDealObjective.h"
#include "events/travel/souvenir/KVTTravelSouvenirEventRecords.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::Events::TravelSouvenir {
namespace {

using System::DateTime;
using Status = KVTTravelSouvenirEventBadgeStatus;

// Each call builds a fresh definition, so two calls with the same id give separate objects. The
// three picture names differ, which lets a test tell which souvenir was chosen.
std::shared_ptr<KVTTravelSouvenirEventDefinition> Definition(int id) {
    auto d = std::make_shared<KVTTravelSouvenirEventDefinition>();
    d->_definitionId = id;
    auto& a = d->_travelSouvenirEventAssets;
    a.stickerResourceDefinition = "sticker";
    a.stampsResourceDefinition = "stamp";
    a.keychainResourceDefinition = "keychain";
    return d;
}

TEST(SouvenirRecords, InstanceDiffersFromItsTravelTwin) {
    // The defaults carry blocked levels 4 and 9 on purpose: the new instance must still start with
    // an empty blocker, so copying them at construction would fail here.
    KVTTravelSouvenirInstanceDefaults defaults;
    defaults.blockerDefinition.blockedLevels = {4, 9};
    KVTTravelSouvenirEventInstance e(Definition(2001), defaults);
    EXPECT_TRUE(e.badgeLevels().empty());
    EXPECT_TRUE(e.blockerDefinition.blockedLevels.empty());
    e.SetEventStartTime(DateTime(2024, 1, 9));
    e.SetEventEndTime(DateTime(2024, 1, 12));
    e.MarkHasShownSignOfDisengagement();
    e.MarkEventEndingSoonPopupSeen();
    KVTTravelSouvenirSagaMapBlockerDefinition blocker;
    blocker.blockedLevels = {5, 15};
    // The start call supplies what construction left empty. The badge levels and the blocker come
    // in as arguments, and the blocker's 5 and 15 are what the save below writes as "5,15".
    e.HandleEventStarted(30, {10, 20, 30}, blocker);
    Common::KVTDictionaryStorage store;
    e.SaveMyData(store);
    // The flag was marked before saving, so the missing key shows that the save leaves it out, not
    // that it was unset.
    EXPECT_FALSE(store.HasKey("hasUserShownSignOfDisengagement"));
    EXPECT_EQ(store.GetString("BlockedDeals", "").value_or(""), "5,15");
    // The reset comes after the save, so the store keeps the started event's data for the loads
    // below.
    e.ResetEventProgress();
    EXPECT_TRUE(e.HasSeenEventEndingSoonPopup());

    const struct {
        const char* stored;
        std::vector<std::int32_t> levels;
    } cases[] = {{"", {10, 20, 30}}, {"5,x,10", {5, 0, 10}}};
    // In "5,x,10" the unreadable part becomes 0 and keeps its place, giving 5, 0, 10. Dropping it
    // would shift the later levels down by one badge.
    for (const auto& c : cases) {
        // Only this key is overwritten on each pass. The blocked deals stay as saved, so each
        // loaded instance must still come back with 5 and 15.
        store.SetString("BadgeLevels", std::string_view(c.stored));
        // The instance to load into gets a lookup from id to definition instead of a definition.
        KVTTravelSouvenirEventInstance loaded([](int id) { return Definition(id); }, {});
        loaded.LoadMyData(store);
        EXPECT_EQ(loaded.badgeLevels(), c.levels) << c.stored;
        EXPECT_EQ(loaded.blockerDefinition.blockedLevels, (std::vector<std::int32_t>{5, 15}));
    }
}

TEST(SouvenirRecords, SouvenirPicturesByStatusIndex) {
    const auto d = Definition(1);
    KVTTravelSouvenirEventBadgeRewardDefinition reward;
    const struct {
        int index;
        const char* sprite;
    } cases[] = {{0, ""}, {1, "sticker"}, {2, "stamp"}, {3, "keychain"}, {4, ""}};
    // Statuses 1 to 3 choose sticker, stamp and keychain in that order, while 0 and 4 probe just
    // outside the range on both sides.
    for (const auto& c : cases)
        EXPECT_EQ(reward.GetBadgeSpriteForCustomStatusIndex(d.get(), c.index), c.sprite) << c.index;
    // A null definition is accepted even with a valid index and gives the same result as an index
    // without a picture.
    EXPECT_EQ(reward.GetBadgeSpriteForCustomStatusIndex(nullptr, 1), "");
    EXPECT_TRUE(d->rewards()->hasBadgeReward());
}

// The locked overlay falls back to the shadow when it is unset and when its
// picture does not load in the running app's world (a missing file).
TEST(SouvenirRecords, TheLockedOverlayFallsBackToTheShadowWhenItsPictureDoesNotLoad) {
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    const auto root = std::filesystem::temp_directory_path() / "souvenir-overlay-test";
    std::filesystem::create_directories(root / "Images");
    // The overlay must really exist on disk, because the code under test tries to load it.
    // Asserting here keeps a failed write from looking like a wrong fallback later.
    ASSERT_TRUE(Engine::Texture(4, 4).SavePng(root / "Images" / "overlay.png"));
    Engine::WorldSettings settings;
    settings.resourceRoot = root.string();
    settings.filesFolder = root / "files";
    Engine::World world{settings};
    Engine::RegisterRenderTypes(world);
    // The context is given a plain pointer to a local world. It has to be cleared before the test
    // returns, or later tests would reach a destroyed world.
    Common::KVTEngineContext::SetWorld(&world);
    KVTTravelSouvenirEventAssets a;
    // No file is written for the shadow, yet its name is returned below, so the fallback itself is
    // not checked for loading.
    a._eventHubIconShadow = "Images/shadow";
    EXPECT_EQ(a.eventHubLockedOverlay(), "Images/shadow") << "unset";
    a.eventHubLockedResourceDef = "Images/overlay";
    EXPECT_EQ(a.eventHubLockedOverlay(), "Images/overlay");
    a.eventHubLockedResourceDef = "Images/missing_overlay";
    EXPECT_EQ(a.eventHubLockedOverlay(), "Images/shadow") << "its picture does not load";
    // With the hook set, its answer replaces the try in the world: the same missing file now
    // counts as loadable and its name is returned.
    a.spriteLoads = [](const std::string&) { return true; };
    EXPECT_EQ(a.eventHubLockedOverlay(), "Images/missing_overlay") << "the hook decides";
    Common::KVTEngineContext::SetWorld(nullptr);
}

TEST(SouvenirRecords, ArchivesFollowTheTravelRules) {
    // Builds an archive the way the game data flows, from an instance lasting three days. The
    // progress is written last, so it stands whatever SetDataTyped copied.
    const auto archive = [](DateTime start, int progress, Status status) {
        KVTTravelSouvenirEventInstance e(Definition(7));
        e.SetEventStartTime(start);
        e.SetEventEndTime(start.AddDays(3));
        e.rewardsStatusTyped()->badgeStatus = status;
        auto a = std::make_shared<KVTTravelSouvenirEventArchive>();
        a->SetDataTyped(e);
        a->eventProgress = progress;
        return a;
    };
    KVTTravelSouvenirEventArchiveCollection c("TravelSouvenirEvents");
    auto local = archive(DateTime(2024, 3, 5, 0, 0, 0), 8, Status::FirstBadge);
    // The cloud copy starts five hours later on the same day and still counts as the same event,
    // so sameness does not need equal start times.
    auto cloud = archive(DateTime(2024, 3, 5, 5, 0, 0), 4, Status::SecondBadge);
    EXPECT_TRUE(c.IsSameEventArchive(*local, *cloud));
    // Each side is ahead in one field: local has progress 8 against 4, the cloud has the second
    // badge against the first. The merge must choose field by field, as keeping either archive
    // whole would fail one of the checks.
    local->MergeNewDataFromCloud(*cloud);
    EXPECT_EQ(local->eventProgress, 8);
    EXPECT_EQ(local->rewardsStatusTyped()->badgeStatus, Status::SecondBadge);
}

TEST(SouvenirRecords, TokenCardsKeepWhatParses) {
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    // Empty pieces between commas are skipped, "ab" is logged and skipped, and 12 and 7 remain.
    // One bad id therefore doesn't lose the others.
    KVTTravelSouvenirEventDealObjective o(42, 3, ",12,,ab,7");
    EXPECT_EQ(o.ParseTokenCards(), (std::set<std::int32_t>{7, 12}));
    EXPECT_TRUE(log.Contains("Failed to parse token card ID \"ab\" for deal 42"));
    o.tokenCardsValue.clear();
    EXPECT_TRUE(o.ParseTokenCards().empty());
    EXPECT_TRUE(log.Contains("No token cards defined for deal 42"));
    // The token cards take no part in sameness.
    EXPECT_TRUE(o.Equals(KVTTravelSouvenirEventDealObjective(42, 3, "1,2")));
    EXPECT_FALSE(o.Equals(KVTTravelSouvenirEventDealObjective(42, 4, "")));
    EXPECT_EQ(o.name, "Goal ID: 3, Deal #42");

    // The goal is a runtime copy of the library's template with that id.
    auto goalTemplate = std::make_shared<Objectives::KVTObjectiveGoal>();
    goalTemplate->goalID = 3;
    // The lookup holds goalTemplate by reference and hands out a plain pointer, so the template
    // must outlive every call, including those through the copy given to the second objective
    // below.
    o.goalLookup = [&](std::int32_t id) { return id == 3 ? goalTemplate.get() : nullptr; };
    o.tokenCardsValue = "5";
    o.RetrieveBackingGoal(true);
    ASSERT_NE(o.goal(), nullptr);
    // The pointers must differ while the id matches: sharing the template would let changes made
    // for one deal leak into the library.
    EXPECT_NE(o.goal(), goalTemplate.get());
    EXPECT_EQ(o.goal()->goalID, 3);
    // The lookup has no template for -1, so the goal stays null and callers must be ready for
    // that.
    KVTTravelSouvenirEventDealObjective unknown(42, -1, "5");
    unknown.goalLookup = o.goalLookup;
    unknown.RetrieveBackingGoal(true);
    EXPECT_EQ(unknown.goal(), nullptr);
}

TEST(SouvenirRecords, ReplacementObjectivesFromJson) {
    KVT::Testing::LogCapture log;
    KVTTravelSouvenirEventDealObjective base;
    // Parse works as a factory: it leaves the result in a new object, returned through a more
    // general type, hence the cast below.
    auto parsed = base.Parse(R"({"dealNumber": 9, "goalId": 2, "tokenCardsValue": "3,4"})");
    ASSERT_TRUE(parsed);
    auto* o = dynamic_cast<KVTTravelSouvenirEventDealObjective*>(parsed.get());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->dealNumber, 9);
    EXPECT_EQ(o->tokenCardsValue, "3,4");
    // The bad texts are a cut-off object, an array, a deal number given as a string and token
    // cards given as a number. The last two are valid JSON, so a wrong type is refused and not
    // converted.
    for (const char* bad : {"{", "[]", R"({"dealNumber": "9", "goalId": 2})",
                            R"({"dealNumber": 9, "goalId": 2, "tokenCardsValue": 5})"})
        EXPECT_FALSE(base.Parse(bad)) << bad;
    // One logged exception for each of the four bad texts, and none from the good one parsed
    // before them.
    EXPECT_EQ(log.exceptions.size(), 4u);

    Common::KVTDictionaryStorage store;
    // The saved keys, TokenCards and DealNumber, are not the JSON names used for parsing, so the
    // two formats can't be swapped.
    o->SaveMyData(store);
    EXPECT_EQ(store.GetString("TokenCards", "").value_or(""), "3,4");
    EXPECT_EQ(store.GetInt("DealNumber", 0), 9);
}

}  // namespace
}  // namespace KVT::Events::TravelSouvenir
