/*
 * Picks a configuration string from an ordered list of entries by comparing bit masks with the
 * requested device type and environment. The first match wins and the last entry serves as the
 * default, so the order of the list is part of the configuration. Validation runs the same
 * matching over the supported combinations and records gaps and overlaps in two flags.
 */
#include "app/services/KVTPlatformSchemeStrings.h"

namespace KVT::Common {

namespace {

// The mask must contain the whole request: mask 3 holds 2, but mask 1 does not hold 3, since 3 & 1
// is 1. A request of 0 matches any mask.
bool HasAll(std::int32_t mask, std::int32_t requested) {
    return (mask & requested) == requested;
}

}  // namespace

bool KVTPlatformSchemeString::IsMatch(std::int32_t iosType, std::int32_t androidType,
                                      std::int32_t environment) const {
    return IsMatch(KVTPlatformSchemeStrings::COMPILED_PLATFORM, iosType, androidType, environment);
}

bool KVTPlatformSchemeString::IsMatch(std::int32_t platform, std::int32_t iosType,
                                      std::int32_t androidType, std::int32_t environment) const {
    // On a platform that is neither Android nor iPhone this stays true, and the environment alone
    // decides.
    bool platformMatches = true;
    if (platform == ANDROID_PLATFORM)
        platformMatches = HasAll(platformTypeAndroid, androidType);
    else if (platform == IPHONE_PLATFORM)
        platformMatches = HasAll(platformTypeiOS, iosType);
    return platformMatches && HasAll(environmentType, environment);
}

std::optional<std::string> KVTPlatformSchemeStrings::GetValue(std::int32_t iosType,
                                                              std::int32_t androidType,
                                                              std::int32_t environment) const {
    if (platformSchemeStrings.empty()) return std::nullopt;
    for (const auto& entry : platformSchemeStrings)
        if (entry.IsMatch(iosType, androidType, environment)) return entry.value;
    // The last entry is returned even though its own masks did not match. With one entry for Dev
    // and one for Prod, a request for Stage gets the Prod value.
    return platformSchemeStrings.back().value;
}

std::optional<std::string> KVTPlatformSchemeStrings::value() const {
    return GetValue(KVTPlatformSchemeString::Free, KVTPlatformSchemeString::Google,
                    KVTPlatformSchemeString::Prod);
}

void KVTPlatformSchemeStrings::OnValidate() {
    // ValidateDeviceType only raises these flags, so they must be cleared before each full pass or
    // an old failure would remain.
    lastValidationFailedWithMissingDevice = false;
    lastValidationFailedWithDuplicateDevice = false;
    using S = KVTPlatformSchemeString;
    for (std::int32_t environment : {S::Local, S::Dev, S::Test, S::Stage, S::Prod}) {
        // The store argument has no effect on the iPhone rows, nor the iOS type on the Android
        // rows. Five environments with four rows each make 20 checks.
        ValidateDeviceType(S::IPHONE_PLATFORM, S::Free, S::Google, environment);
        ValidateDeviceType(S::IPHONE_PLATFORM, S::Paid, S::Google, environment);
        ValidateDeviceType(S::ANDROID_PLATFORM, S::Free, S::Google, environment);
        ValidateDeviceType(S::ANDROID_PLATFORM, S::Free, S::Amazon, environment);
    }
}

void KVTPlatformSchemeStrings::ValidateDeviceType(std::int32_t platform, std::int32_t iosType,
                                                  std::int32_t androidType,
                                                  std::int32_t environment) {
    int matches = 0;
    for (const auto& entry : platformSchemeStrings)
        if (entry.IsMatch(platform, iosType, androidType, environment)) ++matches;
    // The default list, one entry with all bits set, matches each check once and raises neither
    // flag. An empty list raises the missing flag.
    if (matches == 0) lastValidationFailedWithMissingDevice = true;
    if (matches > 1) lastValidationFailedWithDuplicateDevice = true;
}

std::optional<std::string> KVTPlatformStrings::platformValue() const {
    if (values.empty()) return std::nullopt;
    // If two entries name the same platform, the earlier one is used.
    for (const auto& entry : values)
        if (entry.platform == KVTPlatformSchemeStrings::COMPILED_PLATFORM)
            return entry.productionValue;
    return values.back().productionValue;
}

}  // namespace KVT::Common
