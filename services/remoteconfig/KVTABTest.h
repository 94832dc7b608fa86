/*
 * Ties one experiment's shared configuration to the player's own state in it, with queries and
 * changes on that state. The constructor is private, so instances come from CreateNew; the manager
 * then loads the stored state, calls Init with the forced bucket and later asks for the bucket to
 * report. The accessors of the user and collapsed buckets hide the stored pointers until the
 * matching flag is set. Buckets travel as raw pointers that own nothing, so their shared owners in
 * the configuration must stay alive.
 */
#pragma once
// One A/B test of this player: its configuration, whether and where the
// player was placed (kept in the save store), a collapse onto one bucket,
// and a bucket forced by a link (kept in the engine's preference store).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"

namespace KVT::Scripts::Common {
class KVTABCustomTargetedUserScriptableObject;
}

namespace KVT::Common {

class KVTABTestManager;

class KVTABTest : public KVTISaveable {
public:
    static constexpr std::int32_t ALL = 268435455;  // the low 28 bits
    static constexpr std::int32_t INVALID_BUCKET_ID = -1;
    // The values are single bits, so a mask test works for All too: All & Existing is 268435455 &
    // 2, which is 2. Invalid is 0 and overlaps nothing.
    enum class UserTypes : std::int32_t { Invalid = 0, New = 1, Existing = 2, All = ALL };
    enum class UserPlatforms : std::int32_t { Invalid = 0, iOS = 1, Android = 2, All = ALL };
    enum class UserDevices : std::int32_t { Invalid = 0, Phone = 1, Tablet = 2, All = ALL };
    enum class CollapseSource : std::int32_t { NotCollapsed = 0, Debug = 1, AdParams = 2 };
    // The engine's platform values the targeting knows.
    static constexpr int IPHONE_PLAYER = 8;
    static constexpr int ANDROID = 11;

    struct Bucket {
        std::int32_t id = 0;
        float weight = 0.0f;
        std::string name;
    };
    using CustomIsTargetedUserCheck = std::function<bool()>;
    using OnUserBucketAssignedDelType = std::function<void(const Bucket*)>;
    using OnTestCollapsedDelType = std::function<void(const Bucket*)>;

    // A default configuration names no user type and no platform, yet covers every device and the
    // segments 1 to 100, so the first two have to be filled in.
    struct Config {
        std::string testName;
        // Shared, so that the buckets keep their identity through copies.
        std::vector<std::shared_ptr<Bucket>> buckets;
        UserTypes targetedUserTypes = UserTypes::Invalid;
        UserPlatforms targetedUserPlatforms = UserPlatforms::Invalid;
        UserDevices targetedUserDevices = UserDevices::All;
        // Both ends belong to the range: 1 to 10 takes in ten segments.
        std::int32_t targetSegmentMin = 1;
        std::int32_t targetSegmentMax = 100;
        CustomIsTargetedUserCheck targetedUserAdditionalCheck;
        // Not owned here; the targeting object must outlive the configuration that points to it.
        Scripts::Common::KVTABCustomTargetedUserScriptableObject*
            customTargetedUserScriptableObject = nullptr;
        OnUserBucketAssignedDelType onUserBucketAssignedDelegate;
        OnTestCollapsedDelType onTestCollapsedDelegate;
    };

    // Validates the configuration (each failing check is logged); a test
    // left without one is not entered among the active tests.
    static std::unique_ptr<KVTABTest> CreateNew(std::shared_ptr<Config> config,
                                                KVTABTestManager* manager, int runtimePlatform);

    const std::string& testName() const;
    void Init(bool isNewUser, const Bucket* forcedBucket);
    bool ShouldUserBeInTest(bool isNewUser) const;
    const Bucket* PickRandomBucketForUser() const;
    const Bucket* GetBucket() const;
    // Null while the player is outside the test, even if userBucket already points somewhere.
    const Bucket* GetUserBucket() const { return isUserInTest ? userBucket : nullptr; }
    const Bucket* GetCollapsedBucket() const { return isCollapsed ? collapsedBucket : nullptr; }
    std::string GetBucketName() const;
    // Changes the pointer and nothing else: isUserInTest keeps its value and no delegate is
    // called, so GetUserBucket may still return null afterwards.
    void SetUserBucket(std::int32_t id) { userBucket = GetBucketWithID(id); }
    const Bucket* GetBucketWithID(std::int32_t id) const;
    const Bucket* GetBucketWithName(std::string_view name) const;
    bool IsUserEligibleForTest() const;
    bool IsUserInTest() const { return isUserInTest; }
    bool IsCollapsed() const { return isCollapsed; }
    bool HasInitialTestPlacementHappened() const { return initialTestPlacementHappened; }
    void CollapseToBucket(std::int32_t id, bool futureUsersOnly, CollapseSource source);
    void ForceUserIntoTestAndBucket(std::int32_t id);
    // A forced bucket counts just until the first placement. Id 0 is a usable bucket, while
    // INVALID_BUCKET_ID (-1), like other negative ids, means that none is forced.
    bool ShouldUserBeForcedIntoTestAndBucket() const {
        return !initialTestPlacementHappened && forcedBucketId() >= 0;
    }
    const Bucket* GetForcedBucket() const;
    void ClearForcedBucket();
    // Null marks a test whose configuration was refused; the manager drops such a test on this
    // sign.
    const Config* GetConfig() const { return config.get(); }
    // Reads through config unchecked, so it may be called just on a test that has a configuration.
    std::int32_t GetTargetSegmentMin() const { return config->targetSegmentMin; }
    std::int32_t GetTargetSegmentMax() const { return config->targetSegmentMax; }
    std::string GetUniqueKey(std::string_view key) const;
    bool initialized() const { return initialized_; }
    CollapseSource collapseSource() const { return collapseSource_; }
    bool collapseForFutureUsersOnly() const { return collapseForFutureUsersOnly_; }

    std::int32_t forcedBucketId() const;
    void setForcedBucketId(std::int32_t id);

    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;

private:
    KVTABTest() = default;

    std::shared_ptr<Config> config;
    KVTABTestManager* manager_ = nullptr;
    bool initialized_ = false;
    bool dataLoaded = false;
    int runtimePlatform = 0;
    bool initialTestPlacementHappened = false;
    bool isUserInTest = false;
    const Bucket* userBucket = nullptr;
    bool isCollapsed = false;
    CollapseSource collapseSource_ = CollapseSource::NotCollapsed;
    const Bucket* collapsedBucket = nullptr;
    bool collapseForFutureUsersOnly_ = false;
};

}  // namespace KVT::Common
