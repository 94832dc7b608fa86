// The store of permanent visual rewards: its stored texts, unlocks, dynamic
// rewards, the cloud union and the restore link, over a small catalogue and
// reward assets written by the test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/util/KVTUtil.h"
#include "meta/customize/KVTCustomizationCatalogue.h"
#include "meta/rewards/KVTVisualCustomizationUnlockableRewards.h"
#include "platform/crypto/KVTCrypto.h"

using namespace KVT::Common;
namespace fs = std::filesystem;

namespace {

// Gathers the error lines logged while it is in scope. The listener holds a bare pointer to this
// object, so the destructor has to remove it. The tests open a block around an instance when they
// want only that block's lines.
struct ErrorLines {
    std::vector<std::string> lines;
    KVTLogger::ListenerId id;
    ErrorLines() {
        id = KVTLogger::AddErrorListener([this](const std::string& l) { lines.push_back(l); });
    }
    ~ErrorLines() { KVTLogger::RemoveErrorListener(id); }
    // Matches any part of a line, so a test pins only the words it cares about and not the full
    // log text.
    bool Has(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

// Shared by the store's settings and by Link; the digests the tests make match only because both
// sides use this same value.
constexpr const char* kSalt = "abcdefghijklmno";

// Gives each test its own folder, named by process id and test name, so tests running in parallel
// processes do not touch each other's assets. The store reaches the options through a callback
// into the fixture, so the options have to live as long as the store does.
struct Store : ::testing::Test {
    fs::path dir = fs::temp_directory_path() /
                   ("meta-rewards-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::shared_ptr<KVTCustomizationOptions> options;
    std::unique_ptr<KVTVisualCustomizationUnlockableRewards> store;
    std::vector<std::string> messages;

    void SetUp() override {
        fs::create_directories(dir / "rewards");
        // Of these eight entries three are accepted: k1 for back 2, k2 for back 3 and ghost for
        // back 99, which the catalogue below lacks. The stream is a temporary, so the file is
        // flushed and closed at the end of this statement, before the store reads it.
        std::ofstream(dir / "rewards" / "a.json") << R"({"rewards": [
            {"type": "KVTCardBackReward", "rewardKey": "k1", "cardBackId": 2},
            {"type": "KVTCardBackReward", "rewardKey": "k2", "cardBackId": 3},
            {"type": "KVTCardBackReward", "rewardKey": "k1", "cardBackId": 3},
            {"type": "KVTCardBackReward", "rewardKey": "bad,key", "cardBackId": 3},
            {"type": "KVTCardBackReward", "rewardKey": "", "cardBackId": 3},
            {"type": "KVTCardBackReward", "rewardKey": "missing"},
            {"type": "TBXUnknownReward", "rewardKey": "k9"},
            {"type": "KVTCardBackReward", "rewardKey": "ghost", "cardBackId": 99}]})";
        std::string error;
        // The ids are chosen for the tests: back 1 has no reward, backs 2 and 3 belong to k1 and
        // k2, and id 3 exists both as a back and as a background, which lets a test tell their
        // marks apart.
        options = KVTCustomizationCatalogue::LoadText(R"({
            "cardFaces": [{"id": 1, "name": "F", "bundle": "f", "resource": "{0}{1}"}],
            "cardBacks": [{"id": 1, "name": "B1", "bundle": "b", "resource": "b"},
                          {"id": 2, "name": "B2", "bundle": "b", "resource": "b"},
                          {"id": 3, "name": "B3", "bundle": "b", "resource": "b"}],
            "cardShadows": [{"id": 1, "name": "S", "bundle": "s", "resource": "s"}],
            "backgrounds": [{"id": 1, "name": "G", "bundle": "g", "resource": "g"},
                            {"id": 3, "name": "Sea", "bundle": "g", "resource": "g"},
                            {"id": 5, "name": "Sky", "bundle": "g", "resource": "g"}]})",
                                                      "test.json", dir, &error);
        // A fatal failure here skips the test body but still runs TearDown, which copes with a
        // store that was never made.
        ASSERT_TRUE(options) << error;
        KVTVisualCustomizationUnlockableRewards::Settings settings;
        settings.rewardsFolder = dir / "rewards";
        settings.restoreSalt = kSalt;
        settings.options = [this] { return options.get(); };
        store = std::make_unique<KVTVisualCustomizationUnlockableRewards>(std::move(settings));
        // Stands in for the message box: the keys are kept in the order shown, so a test can check
        // both whether a box appeared and for which reward.
        store->showCardBackMessage = [this](KVTCardBackReward& r) {
            messages.push_back(r.rewardKey());
        };
    }
    void TearDown() override {
        // The store goes first, while the options and the folder it was set up with still exist.
        store.reset();
        fs::remove_all(dir);
    }
    // Feeds the two texts through the storage keys that saving uses. Tests that load a second time
    // clear the map they are about to check first, so that entries from the earlier steps cannot
    // decide the result.
    void Load(const std::string& unlocked, const std::string& seen) {
        KVTDictionaryStorage data;
        data.SetString(KVTVisualCustomizationUnlockableRewards::UNLOCKABLE_REWARDS_KEY, unlocked);
        data.SetString(KVTVisualCustomizationUnlockableRewards::NEEDS_TO_BE_SEEN_REWARDS_KEY, seen);
        store->LoadMyData(data);
    }
    // The fallback "?" tells a key that was never written from one written as an empty text.
    std::pair<std::string, std::string> Saved() {
        KVTDictionaryStorage data;
        store->SaveMyData(data);
        return {data.GetString(KVTVisualCustomizationUnlockableRewards::UNLOCKABLE_REWARDS_KEY, "?")
                    .value_or("?"),
                data.GetString(
                        KVTVisualCustomizationUnlockableRewards::NEEDS_TO_BE_SEEN_REWARDS_KEY, "?")
                    .value_or("?")};
    }
    // The id must be in the catalogue, since the lookup's result is used without a check.
    bool Active(std::int32_t back) { return options->GetCardBackForId(back)->IsActive(); }
    // The marks of a card back and a background, read through the option.
    bool NewBack(std::int32_t id) {
        return store->DoesDefinitionNeedToBeSeen(*options->GetCardBackForId(id));
    }
    bool NewBackground(std::int32_t id) {
        return store->DoesDefinitionNeedToBeSeen(*options->GetBackgroundForId(id));
    }
    // A restore link's code (Base64 of the gzipped text) and its digest.
    static std::pair<std::string, std::string> Link(const std::string& text) {
        // The digest covers the Base64 code followed by the salt, not the plain text, so a test
        // can sign a code that does not decode at all.
        const std::string code = KVT::Platform::Base64Encode(KVT::Platform::GzipCompress(text));
        return {code, KVTUtil::CalcMD5(code + kSalt)};
    }
};

}  // namespace

TEST_F(Store, AnEmptyStoreSavesTwoEmptyTextsAndHidesEveryRewardsOption) {
    // The listener is set before Load because the refused assets are expected to be logged from
    // there on; the store built in SetUp has not reported them yet.
    ErrorLines errors;
    Load("", "");
    EXPECT_TRUE(store->unlockableRewards.empty());
    EXPECT_TRUE(store->rewardsWhichNeedToBeSeen.empty());
    // Backs 2 and 3 each have a reward that is still locked and are hidden; back 1 has none and
    // stays visible.
    EXPECT_FALSE(Active(2));
    EXPECT_FALSE(Active(3));
    EXPECT_TRUE(Active(1));
    EXPECT_EQ(Saved(), (std::pair<std::string, std::string>{"", ""}));
    // Refused assets, one by one: the repeated key, the keys the stored
    // texts cannot hold, a missing field, an unknown kind.
    ASSERT_EQ(store->rewardDefinitions.size(), 3u);
    // Two assets claim k1, for backs 2 and 3; the first one read wins, so the id is 2.
    EXPECT_EQ(store->GetRewardDefinition<KVTCardBackReward>("k1")->cardBackId(), 2);
    EXPECT_TRUE(errors.Has("\"k1\" is taken"));
    EXPECT_TRUE(errors.Has("\"bad,key\""));
    EXPECT_TRUE(errors.Has("no reward kind of this type"));
}

TEST_F(Store, StoredTextsKeepTheFirstOccurrenceAndWhatParses) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, bool>> entries;
    };
    // In the first text c=2 and e= are kept as locked, while =1 has no key and d has no equals
    // sign, so both are dropped. A value counts as unlocked only when it reads as the number 1: 01
    // does, but 2, a 1 after a space and 1=1 do not. For a repeated key the first value stays, so
    // a=1,a=0 gives true.
    for (const Case& c :
         {Case{"a=1,b=0,c=2,=1,d,e=", {{"a", true}, {"b", false}, {"c", false}, {"e", false}}},
          Case{"a=1,a=0", {{"a", true}}},
          Case{"x= 1,y=01,z=1=1", {{"x", false}, {"y", true}, {"z", false}}}, Case{",,", {}}}) {
        KVTRewardFlags map;
        KVTVisualCustomizationUnlockableRewards::ParseRewards(c.text, map);
        EXPECT_EQ(map.entries(), c.entries) << c.text;
    }
    // Neither zz nor the ids 57 and 1203 are known to the assets or the catalogue. They must still
    // survive a load and a save unchanged and in order, or a player's entries would be lost
    // whenever an asset is absent.
    Load("k2=1,zz=0", "57=1,1203=0");
    EXPECT_TRUE(Active(3));
    EXPECT_FALSE(Active(2));
    EXPECT_TRUE(store->DoesDefinitionNeedToBeSeen(57));
    EXPECT_FALSE(store->DoesDefinitionNeedToBeSeen(1203));
    EXPECT_EQ(Saved(), (std::pair<std::string, std::string>{"k2=1,zz=0", "57=1,1203=0"}));
}

TEST_F(Store, CardBackUnlocksShowTheirBoxOnlyWhenAskedAndOnlyOnce) {
    Load("", "");
    EXPECT_FALSE(store->AttemptToUnlockCardBackReward("nothing", true));
    EXPECT_TRUE(store->AttemptToUnlockCardBackReward("k1", false));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(Active(2));
    EXPECT_TRUE(NewBack(2));
    // A repeated attempt returns false and shows no box even though one is asked for, which is why
    // the messages below hold k2 alone.
    EXPECT_FALSE(store->AttemptToUnlockCardBackReward("k1", true));  // already unlocked
    EXPECT_TRUE(store->AttemptToUnlockCardBackReward("k2", true));
    EXPECT_EQ(messages, std::vector<std::string>{"k2"});
    // Unlocking again flags the option to be seen again.
    store->UpdateRewardNeedsToBeSeenStatus(options->GetCardBackForId(2).get(), false);
    // Unlike the attempt above, this call does not stop at a reward that is already unlocked: the
    // mark cleared just before comes back.
    store->UnlockRewardWithKey("k1");
    EXPECT_TRUE(NewBack(2));
    // A reward whose back is missing unlocks without an option to flag.
    EXPECT_TRUE(store->UnlockRewardWithKey("ghost"));
    // Entries are saved in the order of their first unlock; unlocking k1 a second time neither
    // moves nor repeats it.
    EXPECT_EQ(Saved().first, "k1=1,k2=1,ghost=1");
}

// Card backs, backgrounds and faces each number their ids from 1: a won back
// marks itself as new, not the background of the same id. A mark stored by
// id alone (by earlier versions) still counts for each kind until that
// kind's own mark is written.
TEST_F(Store, SeenMarksOfTheLooksAreKeptByKindAndOldMarksStillCount) {
    Load("", "");
    ASSERT_TRUE(store->UnlockRewardWithKey("k2"));  // card back 3
    EXPECT_TRUE(NewBack(3));
    EXPECT_FALSE(NewBackground(3)) << "the background of the back's id is marked new";
    // The whole text is compared, so a stray mark for another kind or a bare id would show up
    // here.
    EXPECT_EQ(Saved().second, "CardBack:3=1");
    // The two looks with id 3 get opposite values, so a shared entry would make one of the checks
    // below fail.
    store->UpdateRewardNeedsToBeSeenStatus(options->GetBackgroundForId(3).get(), true);
    store->UpdateRewardNeedsToBeSeenStatus(options->GetCardBackForId(3).get(), false);
    EXPECT_FALSE(NewBack(3));
    EXPECT_TRUE(NewBackground(3)) << "seeing the back cleared the background";

    // The marks written under a kind's name have to go, because they would take precedence over
    // the bare id loaded next.
    store->rewardsWhichNeedToBeSeen.Clear();
    Load("", "3=1");
    EXPECT_TRUE(NewBack(3));
    EXPECT_TRUE(NewBackground(3));
    store->UpdateRewardNeedsToBeSeenStatus(options->GetCardBackForId(3).get(), false);
    EXPECT_FALSE(NewBack(3));
    EXPECT_TRUE(NewBackground(3));
    // The bare entry is kept because the background still relies on it; the back's own entry is
    // added behind it and overrides it for backs only.
    EXPECT_EQ(Saved().second, "3=1,CardBack:3=0");
}

TEST_F(Store, DynamicRewardsAreCachedParsedAndCheckedInOrder) {
    Load("", "");
    // The key is the prefix, the number of the reward type and the resource id, joined by percent
    // signs: a card back is type 0, so id 12 gives DYNAMICREWARD%0%12. Creating or parsing the
    // same pair again returns the same object.
    auto a = KVTDynamicReward::CreateReward(KVTVisualCustomizationRewardType::CardBack, "12");
    EXPECT_EQ(a, KVTDynamicReward::CreateReward(KVTVisualCustomizationRewardType::CardBack, "12"));
    EXPECT_EQ(a->rewardKey(), "DYNAMICREWARD%0%12");
    EXPECT_EQ(KVTDynamicReward::ParseRewardKey("DYNAMICREWARD%0%12"), a);
    {
        ErrorLines errors;
        // A key needs exactly three parts: two or four give null, and so does a wrong prefix with
        // the right number of parts.
        EXPECT_EQ(KVTDynamicReward::ParseRewardKey("DYNAMICREWARD%0"), nullptr);
        EXPECT_EQ(KVTDynamicReward::ParseRewardKey("DYNAMICREWARD%0%1%2"), nullptr);
        EXPECT_EQ(KVTDynamicReward::ParseRewardKey("OTHER%0%1"), nullptr);
        EXPECT_TRUE(errors.Has("does not have the correct number of params"));
        EXPECT_TRUE(errors.Has("save prefix is not present"));
    }
    struct Case {
        const char* key;
        const char* message;
    };
    // These keys have the right shape, so parsing still returns an object; a bad type or id is
    // reported only when the status is applied, once with its own reason and once with the general
    // message.
    for (const Case& c : {Case{"DYNAMICREWARD%-1%5", "unsupported reward type"},
                          Case{"DYNAMICREWARD%x%5", "Reward type is not an int"},
                          Case{"DYNAMICREWARD%7%5", "Reward type is not defined"},
                          Case{"DYNAMICREWARD%1%sky", "only supports int resource ids"}}) {
        ErrorLines errors;
        KVTDynamicReward::ParseRewardKey(c.key)->SetRewardStatus(true);
        EXPECT_TRUE(errors.Has(c.message)) << c.key;
        EXPECT_TRUE(errors.Has("unable to set reward status")) << c.key;
    }
    // A community event's unlock shows the background and flags it.
    options->GetBackgroundForId(5)->SetIsActive(false);
    // No asset reward controls background 5, so it starts visible; it was hidden just above so
    // that the unlock has something to change.
    store->AttemptToUnlockDynamicReward(KVTVisualCustomizationRewardType::Background, "5");
    EXPECT_TRUE(options->GetBackgroundForId(5)->IsActive());
    EXPECT_TRUE(store->IsRewardUnlocked("DYNAMICREWARD%1%5"));
    EXPECT_TRUE(NewBackground(5));
    // A saved dynamic reward applies its flag at the next load.
    options->GetBackgroundForId(5)->SetIsActive(true);
    // Drops the entry left by the unlock above, so the value that is loaded next decides.
    store->unlockableRewards.Clear();
    Load("DYNAMICREWARD%1%5=0", "");
    EXPECT_FALSE(options->GetBackgroundForId(5)->IsActive());
}

TEST_F(Store, ACloudCopyOnlyAddsUnlockedAssetRewards) {
    Load("k1=1", "");
    KVTDictionaryStorage cloud, previous;
    // One entry for each rule of the union: k1=0 must not lock what is unlocked here, k2=1 is
    // added, and the dynamic reward and the key without an asset are ignored although they say 1.
    cloud.SetString(KVTVisualCustomizationUnlockableRewards::UNLOCKABLE_REWARDS_KEY,
                    "k1=0,k2=1,DYNAMICREWARD%0%2=1,nope=1");
    cloud.SetString(KVTVisualCustomizationUnlockableRewards::NEEDS_TO_BE_SEEN_REWARDS_KEY, "2=0");
    store->MergeNewDataFromCloud(cloud, previous);
    EXPECT_TRUE(store->IsRewardUnlocked("k1"));
    EXPECT_TRUE(store->IsRewardUnlocked("k2"));
    EXPECT_FALSE(store->IsRewardUnlocked("DYNAMICREWARD%0%2"));
    EXPECT_FALSE(store->IsRewardUnlocked("nope"));
    EXPECT_TRUE(Active(3));
    // The merge unlocks k2 like a new win, so its back is marked as new; k1 was already unlocked
    // by the load and gets no mark.
    EXPECT_TRUE(NewBack(3));
    EXPECT_FALSE(NewBack(2)) << "the cloud's marks are not read";
}

TEST_F(Store, ARestoreLinkUnlocksItsKeysAndRefusesWhatItCannotTrustOrRead) {
    Load("", "");
    {
        ErrorLines errors;
        // Keys are separated by bars. The empty pieces between and after them are passed over, and
        // the unknown key is logged without stopping k2 behind it or making the restore fail.
        const auto [code, hash] = Link("k1||nope|k2|");
        EXPECT_TRUE(store->AttemptRewardRestoreAFromUrl(code, hash));
        EXPECT_TRUE(store->IsRewardUnlocked("k1"));
        EXPECT_TRUE(store->IsRewardUnlocked("k2"));
        EXPECT_TRUE(errors.Has("could not find reward for key \"nope\". Skipping..."));
    }
    store->unlockableRewards.Clear();
    // The digest is compared exactly: a digest in capitals is refused.
    auto [code, hash] = Link("k1");
    std::string upper = hash;
    // The cast is needed because toupper is undefined for negative char values.
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    {
        ErrorLines errors;
        store->AttemptRewardRestoreAFromUrl(code, upper);
        EXPECT_FALSE(store->IsRewardUnlocked("k1"));
        EXPECT_TRUE(errors.Has("Rewards restore hash code does not match"));
    }
    // A code that is URL-encoded is decoded before its digest is checked.
    std::string encoded;
    // Escapes the three Base64 characters that have a meaning of their own in a URL. The digest
    // stays that of the plain code, so the restore succeeds only if decoding comes first.
    for (char ch : code)
        encoded += ch == '+'   ? std::string("%2B")
                   : ch == '/' ? "%2F"
                   : ch == '=' ? "%3D"
                               : std::string(1, ch);
    EXPECT_TRUE(store->AttemptRewardRestoreAFromUrl(encoded, hash));
    EXPECT_TRUE(store->IsRewardUnlocked("k1"));
    store->unlockableRewards.Clear();
    // Not Base64, not gzip, too large or empty: nothing unlocks; the first
    // three are failures.
    const std::string big(KVTVisualCustomizationUnlockableRewards::MAX_RESTORE_TEXT_BYTES + 1, 'k');
    const std::string notGzip = KVT::Platform::Base64Encode("k1|k2");
    // Each bad code is signed correctly, so the refusal comes from decoding it and not from the
    // digest. The large text is one byte over the limit only once unpacked; its compressed code is
    // far shorter.
    for (const std::string& bad : {std::string("***"), notGzip, Link(big).first}) {
        EXPECT_FALSE(store->AttemptRewardRestoreAFromUrl(bad, KVTUtil::CalcMD5(bad + kSalt)));
    }
    {
        ErrorLines errors;
        const auto [blank, blankHash] = Link("  \n");
        // A text of blanks alone counts as a restore with nothing in it: it succeeds, logs a line
        // and unlocks nothing.
        EXPECT_TRUE(store->AttemptRewardRestoreAFromUrl(blank, blankHash));
        EXPECT_TRUE(errors.Has("Rewards restore string empty after decompression"));
    }
    EXPECT_TRUE(store->unlockableRewards.empty());
}

// A code of two gzip members restores the keys of both; a member followed by
// anything else is refused with a log line; a huge code is logged cut short.
TEST_F(Store, ARestoreCodeOfSeveralGzipMembersRestoresThemAll) {
    Load("", "");
    const auto sign = [](const std::string& code) { return KVTUtil::CalcMD5(code + kSalt); };
    // The members' texts are joined before they are split into keys, so the bar ending the first
    // one keeps k1 and k2 from running together as k1k2.
    const std::string two = KVT::Platform::Base64Encode(KVT::Platform::GzipCompress("k1|") +
                                                        KVT::Platform::GzipCompress("k2"));
    EXPECT_TRUE(store->AttemptRewardRestoreAFromUrl(two, sign(two)));
    EXPECT_TRUE(store->IsRewardUnlocked("k1"));
    EXPECT_TRUE(store->IsRewardUnlocked("k2"));
    store->unlockableRewards.Clear();
    ErrorLines errors;
    // The 300000 line breaks are not a gzip member, and they bring the Base64 code to over 400000
    // characters, which makes the length check on the log lines below meaningful.
    const std::string tail =
        KVT::Platform::Base64Encode(KVT::Platform::GzipCompress("k1") + std::string(300000, '\n'));
    EXPECT_FALSE(store->AttemptRewardRestoreAFromUrl(tail, sign(tail)));
    // The valid first member is not applied either: a code is restored as a whole or not at all.
    EXPECT_FALSE(store->IsRewardUnlocked("k1"));
    EXPECT_TRUE(errors.Has("is not a Base64 gzip text"));
    for (const auto& line : errors.lines) EXPECT_LT(line.size(), 1000u);
}

TEST_F(Store, WithoutASaltEveryRestoreLinkIsRefused) {
    // The salt is left unset on purpose; the rest matches SetUp as far as this test needs it.
    KVTVisualCustomizationUnlockableRewards::Settings settings;
    settings.rewardsFolder = dir / "rewards";
    settings.options = [this] { return options.get(); };
    store.reset();
    store = std::make_unique<KVTVisualCustomizationUnlockableRewards>(std::move(settings));
    Load("", "");
    ErrorLines errors;
    const std::string code = KVT::Platform::Base64Encode(KVT::Platform::GzipCompress("k1"));
    // The digest is taken over the code with nothing added, so it would match if a missing salt
    // were treated as an empty one. The refusal has to come from the missing salt itself.
    EXPECT_FALSE(store->AttemptRewardRestoreAFromUrl(code, KVTUtil::CalcMD5(code)));
    EXPECT_FALSE(store->IsRewardUnlocked("k1"));
    EXPECT_TRUE(errors.Has("no restore salt"));
}
