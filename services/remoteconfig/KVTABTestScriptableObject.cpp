/*
 * Turns JSON texts into A/B test definitions. LoadFolder collects the files of one folder, sorts
 * them and hands each text to FromJson, which starts from a default-built asset and overwrites the
 * members that the JSON carries. A text gives either a whole asset or nothing, so one unreadable
 * test does not keep the others from loading. Neither method keeps state between calls.
 */
#include "services/remoteconfig/KVTABTestScriptableObject.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {

std::optional<KVTABTestScriptableObject> KVTABTestScriptableObject::FromJson(
    const std::string& text) {
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw; the
    // check inside the try block then sends it down the same logged path as a member of the wrong
    // type.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    try {
        if (j.is_discarded() || !j.is_object()) throw std::runtime_error("not an object");
        KVTABTestScriptableObject a;
        a.testName = j.value("testName", a.testName);
        // The enums are stored as plain integers and cast without a range check, so the numbers in
        // the assets must match the enumerators' values.
        a.targetedUserTypes = static_cast<KVTABTest::UserTypes>(
            j.value("targetedUserTypes", static_cast<std::int32_t>(a.targetedUserTypes)));
        a.targetedUserPlatforms = static_cast<KVTABTest::UserPlatforms>(
            j.value("targetedUserPlatforms", static_cast<std::int32_t>(a.targetedUserPlatforms)));
        a.targetedUserDevices = static_cast<KVTABTest::UserDevices>(
            j.value("targetedUserDevices", static_cast<std::int32_t>(a.targetedUserDevices)));
        a.targetSegmentMin = j.value("targetSegmentMin", a.targetSegmentMin);
        a.targetSegmentMax = j.value("targetSegmentMax", a.targetSegmentMax);
        // A list that is present replaces the two default buckets instead of adding to them: one
        // entry gives one bucket, an empty array gives none. An entry without an id throws, which
        // rejects the whole asset.
        if (j.contains("buckets")) {
            a.buckets.clear();
            for (const auto& b : j.at("buckets"))
                a.buckets.push_back({b.at("id").get<std::int32_t>(), b.value("weight", 0.5f),
                                     b.value("name", std::string()),
                                     b.value("nameForAnalytics", std::string())});
        }
        a.shouldCollapseViaAdParams = j.value("shouldCollapseViaAdParams", true);
        a.allowBucketingViaLaunchUrl = j.value("allowBucketingViaLaunchUrl", true);
        a.shouldCollapseEligibleUsersOnly = j.value("shouldCollapseEligibleUsersOnly", true);
        a.adParamToCollapse = j.value("adParamToCollapse", a.adParamToCollapse);
        if (j.contains("testCollapseConfig")) {
            a.testCollapseConfig.clear();
            for (const auto& c : j.at("testCollapseConfig"))
                a.testCollapseConfig.push_back({c.at("remoteParamValue").get<std::int32_t>(),
                                                c.at("bucketToCollapseTo").get<std::int32_t>(),
                                                c.value("futureUsersOnly", false)});
        }
        a.selectedAnalyticsServices = static_cast<Platform::AnalyticsServices>(
            j.value("selectedAnalyticsServices", static_cast<int>(a.selectedAnalyticsServices)));
        a.bucketSelectedAnalyticEvent =
            j.value("bucketSelectedAnalyticEvent", a.bucketSelectedAnalyticEvent);
        a.testCollapsedAnalyticEvent =
            j.value("testCollapsedAnalyticEvent", a.testCollapsedAnalyticEvent);
        a.abTestBucketParameterName =
            j.value("abTestBucketParameterName", a.abTestBucketParameterName);
        return a;
    } catch (const std::exception& e) {
        KVTLogger::LogError(std::string("A/B tests: a test asset does not read: ") + e.what());
        return std::nullopt;
    }
}

std::vector<std::shared_ptr<KVTABTestScriptableObject>> KVTABTestScriptableObject::LoadFolder(
    const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // Given an error code, the iterator of a folder that cannot be opened equals the end, so the
    // result is empty. The extension is compared by case: "a.JSON" is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no specified order; sorting makes the result the same on every
    // device.
    std::sort(files.begin(), files.end());
    std::vector<std::shared_ptr<KVTABTestScriptableObject>> assets;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        if (auto asset = FromJson(text.str()))
            assets.push_back(std::make_shared<KVTABTestScriptableObject>(std::move(*asset)));
    }
    return assets;
}

}  // namespace KVT::Common
