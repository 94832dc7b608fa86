/*
 * Places a player in a bucket of an A/B test and remembers the result between runs. CreateNew
 * checks the config, LoadMyData restores the state, CollapseToBucket may then name a bucket meant
 * for everyone, and Init makes the placement that GetBucket reports and SaveMyData stores. Init
 * refuses to run before LoadMyData, and a collapse belongs between the two, since loading
 * overwrites its source and Init acts on it. The forced bucket id is kept apart from the rest, in
 * the engine preferences, and is written at once.
 */
#include "services/remoteconfig/KVTABTest.h"

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTStoredRange.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "services/remoteconfig/KVTABCustomTargetedUserScriptableObject.h"
#include "services/remoteconfig/KVTABTestManager.h"

namespace KVT::Common {

namespace {
// True when every bit of ALL is set; further bits do not matter. A value with only some of them
// has to equal one single target in ShouldUserBeInTest.
bool IsAll(std::int32_t value) {
    return (value & KVTABTest::ALL) == KVTABTest::ALL;
}
}  // namespace

// Returns an object in every case. After a failed check its config stays null, which the other
// methods treat as a test without buckets that nobody is in. The checks do not stop at the first
// failure, so one call logs each problem of a config.
std::unique_ptr<KVTABTest> KVTABTest::CreateNew(std::shared_ptr<Config> config,
                                                KVTABTestManager* manager, int runtimePlatform) {
    std::unique_ptr<KVTABTest> test(new KVTABTest());
    test->manager_ = manager;
    test->runtimePlatform = runtimePlatform;
    bool valid = true;
    if (!config) {
        KVTLogger::LogError("KVTABTest() initialized with null config");
        return test;
    }
    if (config->testName.empty()) {
        KVTLogger::LogError("KVTABTest() initialized with invalid test name");
        valid = false;
    }
    if (config->buckets.size() < 2) {
        KVTLogger::LogError("KVTABTest() initialized with invalid number of buckets");
        valid = false;
    }
    if (config->targetedUserTypes == UserTypes::Invalid ||
        config->targetedUserPlatforms == UserPlatforms::Invalid ||
        config->targetedUserDevices == UserDevices::Invalid) {
        KVTLogger::LogError("KVTABTest() initialized with invalid targeted users");
        valid = false;
    }
    if (valid) test->config = std::move(config);
    return test;
}

const std::string& KVTABTest::testName() const {
    // Static, because the method returns a reference and it has to outlive the call when there is
    // no config.
    static const std::string empty;
    return config ? config->testName : empty;
}

std::string KVTABTest::GetUniqueKey(std::string_view key) const {
    // Puts the test's name before the key: test "Lobby" with key "IsCollapsed" gives
    // "Lobby.IsCollapsed". Renaming a test therefore cuts it off from its stored state.
    return testName() + "." + std::string(key);
}

std::int32_t KVTABTest::forcedBucketId() const {
    return Platform::KVTEnginePreferences::Get().GetInt(GetUniqueKey("forcedBucketId"),
                                                        INVALID_BUCKET_ID);
}

void KVTABTest::setForcedBucketId(std::int32_t id) {
    Platform::KVTEnginePreferences::Get().SetInt(GetUniqueKey("forcedBucketId"), id);
}

void KVTABTest::ClearForcedBucket() {
    Platform::KVTEnginePreferences::Get().DeleteKey(GetUniqueKey("forcedBucketId"));
}

const KVTABTest::Bucket* KVTABTest::GetForcedBucket() const {
    const auto id = forcedBucketId();
    // Null has two meanings here: nothing is forced, or the forced id names no bucket. Init tells
    // them apart by looking at forcedBucketId itself.
    return id < 0 ? nullptr : GetBucketWithID(id);
}

const KVTABTest::Bucket* KVTABTest::GetBucketWithID(std::int32_t id) const {
    if (!config) return nullptr;
    // The first match wins if an id occurs twice. The pointer belongs to the config and lasts no
    // longer than its bucket does.
    for (const auto& b : config->buckets)
        if (b->id == id) return b.get();
    return nullptr;
}

const KVTABTest::Bucket* KVTABTest::GetBucketWithName(std::string_view name) const {
    if (!config) return nullptr;
    for (const auto& b : config->buckets)
        if (b->name == name) return b.get();
    return nullptr;
}

const KVTABTest::Bucket* KVTABTest::GetBucket() const {
    // A collapse goes before the player's own bucket. If the collapsed bucket could not be found
    // when loading, the player's bucket counts again.
    if (isCollapsed && collapsedBucket) return collapsedBucket;
    return isUserInTest ? userBucket : nullptr;
}

std::string KVTABTest::GetBucketName() const {
    const auto* bucket = GetBucket();
    if (bucket == nullptr || bucket->name.empty()) {
        KVTLogger::LogError("KVTABTest(" + testName() +
                            ") Test Bucket is null or has an empty name string");
        return {};
    }
    return bucket->name;
}

bool KVTABTest::ShouldUserBeInTest(bool isNewUser) const {
    if (!config) return false;
    // A forced id skips all targeting below. It is not compared with the buckets here, which is
    // why Init clears an unknown one first.
    if (forcedBucketId() >= 0) return true;
    const auto types = static_cast<std::int32_t>(config->targetedUserTypes);
    if (!(IsAll(types) || (config->targetedUserTypes == UserTypes::New && isNewUser) ||
          (config->targetedUserTypes == UserTypes::Existing && !isNewUser)))
        return false;
    const auto platforms = static_cast<std::int32_t>(config->targetedUserPlatforms);
    if (!(IsAll(platforms) ||
          (config->targetedUserPlatforms == UserPlatforms::iOS &&
           runtimePlatform == IPHONE_PLAYER) ||
          (config->targetedUserPlatforms == UserPlatforms::Android && runtimePlatform == ANDROID)))
        return false;
    const auto devices = static_cast<std::int32_t>(config->targetedUserDevices);
    // Without a manager the device counts as a phone.
    const bool tablet = manager_ && manager_->tablet();
    if (!(IsAll(devices) || (config->targetedUserDevices == UserDevices::Tablet && tablet) ||
          (config->targetedUserDevices == UserDevices::Phone && !tablet)))
        return false;
    if (manager_ && !manager_->IsValidCustomUserCheck(*config)) return false;
    if (config->targetedUserAdditionalCheck && !config->targetedUserAdditionalCheck()) return false;
    return manager_ == nullptr || manager_->IsUserInCorrectSegment(*config);
}

const KVTABTest::Bucket* KVTABTest::PickRandomBucketForUser() const {
    if (!config || config->buckets.empty()) return nullptr;
    double sum = 0.0;
    for (const auto& b : config->buckets) sum += b->weight;
    // The draw lies in [0, 1); the walk's fallback covers rounding.
    double running = sum * (manager_ ? manager_->randomSource().NextDouble() : 0.0);
    for (const auto& b : config->buckets) {
        if (running < b->weight) return b.get();
        running -= b->weight;
    }
    return config->buckets.front().get();
}

bool KVTABTest::IsUserEligibleForTest() const {
    return isUserInTest || ShouldUserBeInTest(manager_ && manager_->freshInstall());
}

void KVTABTest::CollapseToBucket(std::int32_t id, bool futureUsersOnly, CollapseSource source) {
    // Only notes the collapse; isCollapsed is set by Init. An unknown id gives null, which means
    // no collapse. Called after Init, it takes effect once it has been saved and loaded into a new
    // object.
    collapsedBucket = GetBucketWithID(id);
    collapseSource_ = source;
    collapseForFutureUsersOnly_ = futureUsersOnly;
}

void KVTABTest::ForceUserIntoTestAndBucket(std::int32_t id) {
    if (isCollapsed && collapseSource_ == CollapseSource::AdParams) return;
    const auto* bucket = GetBucketWithID(id);
    if (bucket == nullptr) {
        KVTLogger::LogWarning("KVTABTest(" + testName() + ") has no bucket " + std::to_string(id) +
                              "; the forced bucket is refused");
        return;
    }
    if (bucket == GetUserBucket()) return;
    // Opens the placement again so that Init looks at the forced id. An object that is already
    // initialized keeps its bucket, since Init runs once.
    initialTestPlacementHappened = false;
    setForcedBucketId(id);
}

void KVTABTest::Init(bool isNewUser, const Bucket* forcedBucket) {
    if (!config || initialized_) return;
    if (!dataLoaded) {
        KVTLogger::LogError("KVTABTest(" + testName() +
                            ").Init() called without LoadMyData() being called");
        return;
    }
    if (forcedBucket == nullptr && forcedBucketId() >= 0) {
        // A stored forced id that names no bucket (the test's buckets changed).
        KVTLogger::LogWarning("KVTABTest(" + testName() + ") has no bucket " +
                              std::to_string(forcedBucketId()) + "; the forced bucket is refused");
        // Must come before the placement: ShouldUserBeInTest would let the player in on the
        // strength of the stale id alone.
        ClearForcedBucket();
    }
    if (!initialTestPlacementHappened) {
        if (auto* targeting = config->customTargetedUserScriptableObject) {
            const auto check = targeting->targetedUserAdditionalCheck();
            if (!(check && check())) {
                // Leaves before the placement is marked as done, so the check is tried again at a
                // later Init.
                if (forcedBucket == nullptr) return;
                targeting->SetOverrideInitialization(true);
            }
        }
        isUserInTest = ShouldUserBeInTest(isNewUser);
        if (isUserInTest) {
            // A new placement takes the collapsed bucket whether or not the collapse is for future
            // users only, without a draw and without calling the assignment delegate.
            if (collapsedBucket != nullptr) {
                isCollapsed = true;
            } else {
                if (userBucket == nullptr || forcedBucketId() >= 0) {
                    if (forcedBucket != nullptr) {
                        userBucket = forcedBucket;
                        // The forced id is used up here; left in place, it would keep the player
                        // past all targeting.
                        setForcedBucketId(INVALID_BUCKET_ID);
                    } else {
                        userBucket = PickRandomBucketForUser();
                    }
                }
                if (config->onUserBucketAssignedDelegate)
                    config->onUserBucketAssignedDelegate(userBucket);
            }
        }
        // Set for a refused player too, so someone who did not qualify at the first placement is
        // not tested again on later starts.
        initialTestPlacementHappened = true;
    } else if (isUserInTest && !isCollapsed && collapsedBucket != nullptr &&
               !collapseForFutureUsersOnly_) {
        isCollapsed = true;
        // The delegate hears of a collapse only when it changes the player's bucket.
        if (collapsedBucket != userBucket) {
            setForcedBucketId(INVALID_BUCKET_ID);
            if (config->onTestCollapsedDelegate) config->onTestCollapsedDelegate(collapsedBucket);
        }
    }
    initialized_ = true;
}

void KVTABTest::LoadMyData(KVTIStorageReader& reader) {
    initialTestPlacementHappened = reader.GetBool(GetUniqueKey("InitialTestPlacement"), false);
    isUserInTest = reader.GetBool(GetUniqueKey("IsUserInTest"), false);
    isCollapsed = reader.GetBool(GetUniqueKey("IsCollapsed"), false);
    // One of the sources, else not collapsed.
    const std::string sourceKey = GetUniqueKey("CollapseSource");
    // Checked before the cast, so a stored number outside the range becomes NotCollapsed and not
    // an unnamed enum value.
    const std::int32_t source = reader.GetInt(sourceKey, 0);
    collapseSource_ =
        StoredInRange(sourceKey, source, static_cast<std::int32_t>(CollapseSource::NotCollapsed),
                      static_cast<std::int32_t>(CollapseSource::AdParams))
            ? static_cast<CollapseSource>(source)
            : CollapseSource::NotCollapsed;
    // Ids are turned back into buckets through the config; one it no longer has gives null.
    if (reader.HasKey(GetUniqueKey("UserBucketID")))
        userBucket =
            GetBucketWithID(reader.GetInt(GetUniqueKey("UserBucketID"), INVALID_BUCKET_ID));
    if (reader.HasKey(GetUniqueKey("CollapsedBucket"))) {
        collapsedBucket =
            GetBucketWithID(reader.GetInt(GetUniqueKey("CollapsedBucket"), INVALID_BUCKET_ID));
        collapseForFutureUsersOnly_ =
            reader.GetBool(GetUniqueKey("CollapseForFutureUsersOnly"), false);
    }
    dataLoaded = true;
}

void KVTABTest::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetBool(GetUniqueKey("InitialTestPlacement"), initialTestPlacementHappened);
    writer.SetBool(GetUniqueKey("IsUserInTest"), isUserInTest);
    // Left out when there is no bucket to name; LoadMyData asks HasKey before it reads the id.
    if (isUserInTest && userBucket) writer.SetInt(GetUniqueKey("UserBucketID"), userBucket->id);
    writer.SetBool(GetUniqueKey("IsCollapsed"), isCollapsed);
    writer.SetInt(GetUniqueKey("CollapseSource"), static_cast<std::int32_t>(collapseSource_));
    if (collapsedBucket) {
        writer.SetInt(GetUniqueKey("CollapsedBucket"), collapsedBucket->id);
        writer.SetBool(GetUniqueKey("CollapseForFutureUsersOnly"), collapseForFutureUsersOnly_);
    }
}

}  // namespace KVT::Common
