#pragma once
// Configuration strings picked for the running platform: a scheme-strings
// asset picks by iOS type, Android store and environment (first match, else
// the last entry), a platform-strings asset by runtime platform alone.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace KVT::Common {

struct KVTPlatformSchemeString {
    enum PlatformTypeiOS : std::int32_t { Free = 1, Paid = 2 };
    enum PlatformTypeAndroid : std::int32_t { Google = 1, Amazon = 2 };
    enum EnvironmentType : std::int32_t { Local = 1, Dev = 2, Test = 4, Stage = 8, Prod = 16 };
    static constexpr std::int32_t ALL = 2147483647;
    // The engine's runtime-platform numbers this needs.
    static constexpr std::int32_t IPHONE_PLATFORM = 8;
    static constexpr std::int32_t ANDROID_PLATFORM = 11;

    std::int32_t platformTypeiOS = ALL;
    std::int32_t platformTypeAndroid = ALL;
    std::int32_t environmentType = ALL;
    std::string value;

    // Every requested bit of the running platform's mask and of the
    // environment mask is set; another platform's part always matches.
    bool IsMatch(std::int32_t iosType, std::int32_t androidType, std::int32_t environment) const;
    bool IsMatch(std::int32_t platform, std::int32_t iosType, std::int32_t androidType,
                 std::int32_t environment) const;
};

class KVTPlatformSchemeStrings {
public:
    // This build runs as the Android store build.
    static constexpr std::int32_t COMPILED_PLATFORM = KVTPlatformSchemeString::ANDROID_PLATFORM;

    std::optional<std::string> GetValue(std::int32_t iosType, std::int32_t androidType,
                                        std::int32_t environment) const;
    // For the free app on the Google store in production.
    std::optional<std::string> value() const;
    // Checks every environment and device type: none matching sets the
    // missing flag, two or more the duplicate flag.
    void OnValidate();
    void ValidateDeviceType(std::int32_t platform, std::int32_t iosType, std::int32_t androidType,
                            std::int32_t environment);

    std::vector<KVTPlatformSchemeString> platformSchemeStrings{KVTPlatformSchemeString{}};
    bool lastValidationFailedWithMissingDevice = false;
    bool lastValidationFailedWithDuplicateDevice = false;
};

struct KVTEnvironmentStrings {
    std::int32_t platform = KVTPlatformSchemeString::ANDROID_PLATFORM;
    std::string productionValue;
    std::int32_t supportedPlatform() const { return platform; }
    const std::string& environmentValue() const { return productionValue; }
};

struct KVTPlatformStrings {
    std::vector<KVTEnvironmentStrings> values;
    // The running platform's value, else the last entry's; none when empty.
    std::optional<std::string> platformValue() const;
};

}  // namespace KVT::Common
