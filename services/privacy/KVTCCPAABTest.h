#pragma once
// The consent-flow bucket of an A/B test. No bucket is ever assigned, so the
// current consent flow is always the one used and the legacy flow stays
// dormant.
#include <optional>
#include <string>
#include <string_view>

namespace KVT::Common {

class KVTCCPAABTest {
public:
    static constexpr std::string_view BUCKET_A_ID = "A";
    static constexpr std::string_view BUCKET_B_ID = "B";
    // No bucket.
    static inline const std::optional<std::string> DEFAULT_BUCKET_ID;

    // Once per process; both arguments are ignored.
    static void Init(bool argIsFreshInstall, bool argIsInEU);
    static void InitializeBucket(bool argIsFreshInstall, bool argIsInEU);
    static const std::optional<std::string>& GetBucket() { return _bucket; }
    static bool IsInBucketA() { return _bucket == BUCKET_A_ID; }
    static bool IsInBucketB() { return _bucket == BUCKET_B_ID; }
    static std::optional<std::string> GetBucketIDByIndex(int) { return std::nullopt; }
    static bool UseLegacyFlow() { return false; }

private:
    static inline bool initialized = false;
    static inline std::optional<std::string> _bucket;
};

}  // namespace KVT::Common
