/*
 * Turns the privacy regime of a launch into stored consent flags.
 * SetUserDataRightsDesignationBasedOnLocale picks the regime, and the unprefixed consent methods
 * dispatch on it to the GDPR_, CCPA_ or ROW_ variant, which passes its pair of keys to a shared
 * helper. The CCPA opt-out is a flag apart from consent; the US privacy string is derived from it
 * and the regime. Each migration guards itself with a stored flag, and the native one has to run
 * before the GDPR one, which reads the keys it copies.
 */
#include "services/privacy/KVTUserDataRightsFlags.h"

#include <exception>
#include <string>

#include "foundations/engine_bound/KVTAndroidSharedPreferencesReader.h"
#include "foundations/engine_bound/KVTUtilDevice.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "services/privacy/KVTCCPAABTest.h"

namespace KVT::Common {
namespace {

using Designation = KVTUserDataRightsFlags::UserDataRightsDesignation;
using Flags = KVTUserDataRightsFlags;

Platform::KVTIPreferenceStore& Store() {
    return Platform::KVTEnginePreferences::Get();
}
// A missing key reads as absent, so the caller chooses the answer for a person who never decided:
// absent 0 gives false, absent 1 gives true. A stored 2 is false as well.
bool IsSet(std::string_view key, int absent = 0) {
    return Store().GetInt(key, absent) == 1;
}
void Flush() {
    Store().Save();
}

// The accepted and acknowledged keys of one regime.
struct RegimeKeys {
    std::string_view accepted;
    std::string_view acknowledged;
};
constexpr RegimeKeys kGdpr{Flags::GDPR_ACCEPTED, Flags::GDPR_ACKNOWLEDGED};
constexpr RegimeKeys kCcpa{Flags::CCPA_ACCEPTED, Flags::CCPA_ACKNOWLEDGED};
constexpr RegimeKeys kRow{Flags::ROW_ACCEPTED, Flags::ROW_ACKNOWLEDGED};

// Clears the acknowledgement while accepting, because a new decision has yet to be reported:
// accepted 1 with acknowledged 0 is the state in which the manager sends consent at sign-in.
void Approve(const RegimeKeys& keys, bool writePrivacyString) {
    Store().SetInt(keys.accepted, 1);
    Store().SetInt(keys.acknowledged, 0);
    // Passing false leaves the saving to the one Flush below.
    if (writePrivacyString) Flags::SetIABUSPrivacyString(false);
    Flush();
}
void Revoke(const RegimeKeys& keys) {
    // The deletion comes first and the zeros after it, so the flags end up in the store whatever
    // the deletion removed from it.
    if (Flags::deleteGameData) Flags::deleteGameData(false);
    Store().SetInt(keys.accepted, 0);
    Store().SetInt(keys.acknowledged, 0);
    Flush();
}
void Acknowledge(const RegimeKeys& keys) {
    Store().SetInt(keys.acknowledged, 1);
    Flush();
}

}  // namespace

std::string_view KVTUserDataRightsFlags::ToString(UserDataRightsDesignation designation) {
    switch (designation) {
        case Designation::NONE:
            return "NONE";
        case Designation::GDPR:
            return "GDPR";
        case Designation::CCPA:
            return "CCPA";
        case Designation::ROW:
            return "ROW";
    }
    // Reached only by a value cast from outside the enum.
    return "NONE";
}

void KVTUserDataRightsFlags::SetUserDataRightsDesignationBasedOnLocale() {
    // The EU is asked first; a country that is neither there nor the US ends as ROW, so NONE does
    // not outlive this call.
    if (KVTUtil::IsCountryInEU(true, true)) {
        currentUserDataRightsDesignation = Designation::GDPR;
    } else if (KVTUtil::IsCountryUS(true, true)) {
        currentUserDataRightsDesignation = Designation::CCPA;
    } else {
        currentUserDataRightsDesignation = Designation::ROW;
    }
}

std::string_view KVTUserDataRightsFlags::USPrivacyString() {
    // The opt-out matters under CCPA alone. There a stored 0 gives "1YNN", while a stored 1 or no
    // stored choice gives "1YYN".
    if (currentUserDataRightsDesignation != Designation::CCPA) return "1---";
    return CCPA_HasUserOptedOut() ? "1YYN" : "1YNN";
}

void KVTUserDataRightsFlags::SetIABUSPrivacyString(bool argSavePlayerPrefs) {
    // The string is computed from the store and the regime at this moment, so both have to be up
    // to date before the call.
    KVTUtil::SetAndroidDefaultSharedPreferencesString(US_PRIVACY_KEY, USPrivacyString());
    if (argSavePlayerPrefs) Flush();
}

// Pastes the regime prefix onto op, so an op needs all three variants. NONE falls to default:
// until the regime is picked, the ROW flags are the ones read and written.
#define KVT_DISPATCH(op)                        \
    switch (currentUserDataRightsDesignation) { \
        case Designation::CCPA:                 \
            return CCPA_##op();                 \
        case Designation::GDPR:                 \
            return GDPR_##op();                 \
        default:                                \
            return ROW_##op();                  \
    }

bool KVTUserDataRightsFlags::HasUserConsented() {
    KVT_DISPATCH(HasUserConsented)
}
bool KVTUserDataRightsFlags::HasUserConsentBeenAcknowledged() {
    KVT_DISPATCH(HasUserConsentBeenAcknowledged)
}
void KVTUserDataRightsFlags::UserConsentApproved() {
    KVT_DISPATCH(UserConsentApproved)
}
void KVTUserDataRightsFlags::UserConsentRevoked() {
    KVT_DISPATCH(UserConsentRevoked)
}
void KVTUserDataRightsFlags::UserConsentAcknowledged() {
    KVT_DISPATCH(UserConsentAcknowledged)
}
#undef KVT_DISPATCH

bool KVTUserDataRightsFlags::GDPR_HasUserConsented() {
    return IsSet(kGdpr.accepted);
}
bool KVTUserDataRightsFlags::CCPA_HasUserConsented() {
    return IsSet(kCcpa.accepted);
}
bool KVTUserDataRightsFlags::ROW_HasUserConsented() {
    return IsSet(kRow.accepted);
}
bool KVTUserDataRightsFlags::GDPR_HasUserConsentBeenAcknowledged() {
    return IsSet(kGdpr.acknowledged);
}
bool KVTUserDataRightsFlags::CCPA_HasUserConsentBeenAcknowledged() {
    return IsSet(kCcpa.acknowledged);
}
bool KVTUserDataRightsFlags::ROW_HasUserConsentBeenAcknowledged() {
    return IsSet(kRow.acknowledged);
}
void KVTUserDataRightsFlags::GDPR_UserConsentApproved() {
    // The only approval that rewrites the US privacy string; with GDPR as the current regime it
    // becomes "1---".
    Approve(kGdpr, true);
}
void KVTUserDataRightsFlags::CCPA_UserConsentApproved() {
    Approve(kCcpa, false);
}
void KVTUserDataRightsFlags::ROW_UserConsentApproved() {
    Approve(kRow, false);
}
void KVTUserDataRightsFlags::GDPR_UserConsentRevoked() {
    Revoke(kGdpr);
}
void KVTUserDataRightsFlags::CCPA_UserConsentRevoked() {
    Revoke(kCcpa);
}
void KVTUserDataRightsFlags::ROW_UserConsentRevoked() {
    Revoke(kRow);
}
void KVTUserDataRightsFlags::GDPR_UserConsentAcknowledged() {
    Acknowledge(kGdpr);
}
void KVTUserDataRightsFlags::CCPA_UserConsentAcknowledged() {
    Acknowledge(kCcpa);
}
void KVTUserDataRightsFlags::ROW_UserConsentAcknowledged() {
    Acknowledge(kRow);
}

bool KVTUserDataRightsFlags::CCPA_HasUserOptedOut() {
    // An absent choice counts as opted out, hence the 1. Under another regime the answer is false,
    // even if a 1 is stored.
    return currentUserDataRightsDesignation == Designation::CCPA && IsSet(CCPA_OPT_OUT, 1);
}

void KVTUserDataRightsFlags::CCPA_UserOptOut() {
    // The flag is written before the string, which is derived from it.
    Store().SetInt(CCPA_OPT_OUT, 1);
    SetIABUSPrivacyString(false);
    Flush();
}

void KVTUserDataRightsFlags::CCPA_UserOptIn() {
    Store().SetInt(CCPA_OPT_OUT, 0);
    SetIABUSPrivacyString(false);
    Flush();
}

void KVTUserDataRightsFlags::CCPA_ResetServerConsentAcknowledgement() {
    Store().SetInt(kCcpa.acknowledged, 0);
    Flush();
}

void KVTUserDataRightsFlags::PerformOneTimeNativeDataMigration() {
    // Any value but 0 marks the migration as done.
    if (Store().GetInt(ANDROID_MIGRATION, 0) != 0) return;
    try {
        const DataMigration::KVTAndroidSharedPreferencesReader reader{
            std::string(NATIVE_PREFS_FILE)};
        for (std::string_view key : {EVER_ACCEPTED, REVOKED, GDPR_ACKNOWLEDGED}) {
            // A key missing from the native file leaves the stored value as it is, so absent stays
            // distinct from a false, which becomes 0.
            if (reader.Contains(key)) Store().SetInt(key, reader.GetBool(key, false) ? 1 : 0);
        }
    } catch (const std::exception& e) {
        KVTLogger::LogException("KVTUserDataRightsFlags", "Exception during migration", &e);
    } catch (...) {
        KVTLogger::LogCurrentException("KVTUserDataRightsFlags", "Exception during migration");
    }
    // Set after a failed read too, so the migration is not tried again at the next start.
    Store().SetInt(ANDROID_MIGRATION, 1);
    Flush();
}

void KVTUserDataRightsFlags::PerformGDPRConsentLogicMigration() {
    if (Store().GetInt(GDPR_MIGRATION, 0) != 0) return;
    // A decision this release stored already (a decline and then an accept,
    // whose revocation emptied the store and so the migration's own flag)
    // is newer than the old release's flags: it stays.
    if (!Store().HasKey(GDPR_ACCEPTED)) {
        // A missing REVOKED reads as revoked, so consent carries over only if the old flags say so
        // outright: ever accepted 1 with revoked 0 gives 1, while ever accepted 1 with no revoked
        // key gives 0.
        const bool accepted = IsSet(EVER_ACCEPTED, 0) && !IsSet(REVOKED, 1);
        Store().SetInt(GDPR_ACCEPTED, accepted ? 1 : 0);
    }
    Store().SetInt(GDPR_MIGRATION, 1);
    Flush();
}

void KVTUserDataRightsFlags::CCPA_ROW_PerformOneTimeConsentLogicMigration() {
    // Bucket A returns without setting the flag, so a later call outside that bucket still
    // migrates.
    if (Store().GetInt(CCPA_ROW_MIGRATION, 0) != 0 || KVTCCPAABTest::IsInBucketA()) return;
    // The CCPA values are copied before they are zeroed below; the other order would carry over
    // nothing but zeros.
    Store().SetInt(ROW_ACCEPTED, Store().GetInt(CCPA_ACCEPTED, 0));
    Store().SetInt(ROW_ACKNOWLEDGED, Store().GetInt(CCPA_ACKNOWLEDGED, 0));
    Store().SetInt(CCPA_ACCEPTED, 0);
    Store().SetInt(CCPA_ACKNOWLEDGED, 0);
    Store().SetInt(CCPA_ROW_MIGRATION, 1);
    Flush();
}

void KVTUserDataRightsFlags::DeleteNativeData() {
    // The default preferences hold the US privacy string as well, so it goes with them until
    // SetIABUSPrivacyString writes it again.
    KVTUtil::ClearAndroidSharedPreferences(NATIVE_PREFS_FILE);
    KVTUtil::ClearAndroidDefaultSharedPreferences();
}

}  // namespace KVT::Common
