#pragma once
// The data asset of one A/B test (JSON under assets/abtests): its targeting,
// buckets with their analytics names, the collapse by ad params, whether a
// launch link may force a bucket, and the analytics it reports.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsServices.h"
#include "services/remoteconfig/KVTABTest.h"

namespace KVT::Common {

struct KVTABTestScriptableObject {
    struct Bucket {
        std::int32_t id = 0;
        float weight = 0.5f;
        std::string name;
        std::string nameForAnalytics;
        const std::string& GetName(bool useWithMigratedAnalytics) const {
            return useWithMigratedAnalytics && !nameForAnalytics.empty() ? nameForAnalytics : name;
        }
        void SetName(std::string value) { name = std::move(value); }
    };
    struct CollapseConfig {
        std::int32_t remoteParamValue = 0;
        std::int32_t bucketToCollapseTo = 0;
        bool futureUsersOnly = false;
    };

    std::string testName;
    KVTABTest::UserTypes targetedUserTypes = KVTABTest::UserTypes::All;
    KVTABTest::UserPlatforms targetedUserPlatforms = KVTABTest::UserPlatforms::All;
    KVTABTest::UserDevices targetedUserDevices = KVTABTest::UserDevices::All;
    Scripts::Common::KVTABCustomTargetedUserScriptableObject* customTargetedUserScriptableObject =
        nullptr;
    std::int32_t targetSegmentMin = 1;
    std::int32_t targetSegmentMax = 100;
    std::vector<Bucket> buckets{{0, 0.5f, "", ""}, {1, 0.5f, "", ""}};
    bool shouldCollapseViaAdParams = true;
    bool allowBucketingViaLaunchUrl = true;
    bool shouldCollapseEligibleUsersOnly = true;
    std::string adParamToCollapse = "ABTestState";
    std::vector<CollapseConfig> testCollapseConfig{{1, 0, false}, {2, 1, false}};
    Platform::AnalyticsServices selectedAnalyticsServices =
        Platform::AnalyticsServices::TreasureData;
    std::string bucketSelectedAnalyticEvent = "ab_TestName";
    std::string testCollapsedAnalyticEvent = "ab_TestNameCollapse";
    std::string abTestBucketParameterName = "abtest_bucket";

    // Members left out keep their defaults; none (logged) for a text that is
    // no object or has a member of the wrong type.
    static std::optional<KVTABTestScriptableObject> FromJson(const std::string& text);
    // Every "*.json" of the folder, in name order; those that do not read
    // are logged and left out.
    static std::vector<std::shared_ptr<KVTABTestScriptableObject>> LoadFolder(
        const std::string& folder);
};

}  // namespace KVT::Common
