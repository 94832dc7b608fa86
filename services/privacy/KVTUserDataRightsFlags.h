#pragma once
// The privacy regime of this launch (from the device country) and the
// person's consent decisions per regime, kept as integer flags in the
// engine's preference store: only a stored 1 counts as true, and every write
// is flushed at once. Also the one-time migrations of older releases' flags
// and the US privacy string in the default shared preferences. Main thread.
#include <functional>
#include <string_view>

namespace KVT::Common {

class KVTUserDataRightsFlags {
public:
    enum class UserDataRightsDesignation : int { NONE = 0, GDPR = 1, CCPA = 2, ROW = 3 };

    static inline UserDataRightsDesignation currentUserDataRightsDesignation =
        UserDataRightsDesignation::NONE;

    // Deletes the game data with saving allowed or not; set by the game
    // manager while it exists (a revocation without one only clears flags).
    static inline std::function<void(bool allowSaving)> deleteGameData;

    static constexpr std::string_view GDPR_ACCEPTED = "UserDataRightsConsentAccepted";
    static constexpr std::string_view GDPR_ACKNOWLEDGED = "UserDataRightsConsentAcknowledged";
    static constexpr std::string_view CCPA_ACCEPTED = "CCPA_UserDataRightsConsentAccepted";
    static constexpr std::string_view CCPA_ACKNOWLEDGED = "CCPA_UserDataRightsConsentAcknowledged";
    static constexpr std::string_view ROW_ACCEPTED = "ROW_UserDataRightsConsentAccepted";
    static constexpr std::string_view ROW_ACKNOWLEDGED = "ROW_UserDataRightsConsentAcknowledged";
    static constexpr std::string_view CCPA_OPT_OUT = "CCPA_UserDataRightsOptOut";
    static constexpr std::string_view EVER_ACCEPTED = "UserDataRightsConsentEverAccepted";
    static constexpr std::string_view REVOKED = "UserDataRightsConsentRevoked";
    static constexpr std::string_view ANDROID_MIGRATION = "UserDataRightsAndroidMigrationPerformed";
    static constexpr std::string_view GDPR_MIGRATION = "UserDataRightsConsentGDPRMigration";
    static constexpr std::string_view CCPA_ROW_MIGRATION = "UserDataRightsConsentCCPAROWMigration";
    static constexpr std::string_view NATIVE_PREFS_FILE = "UserDataRightsPref";
    static constexpr std::string_view US_PRIVACY_KEY = "IABUSPrivacy_String";

    static void SetUserDataRightsDesignationBasedOnLocale();
    static void SetIABUSPrivacyString(bool argSavePlayerPrefs);
    // The value SetIABUSPrivacyString writes for the current state.
    static std::string_view USPrivacyString();

    static bool HasUserConsented();
    static bool HasUserConsentBeenAcknowledged();
    static void UserConsentApproved();
    static void UserConsentRevoked();
    static void UserConsentAcknowledged();

    static bool GDPR_HasUserConsented();
    static bool CCPA_HasUserConsented();
    static bool ROW_HasUserConsented();
    static bool GDPR_HasUserConsentBeenAcknowledged();
    static bool CCPA_HasUserConsentBeenAcknowledged();
    static bool ROW_HasUserConsentBeenAcknowledged();
    static void GDPR_UserConsentApproved();
    static void CCPA_UserConsentApproved();
    static void ROW_UserConsentApproved();
    static void GDPR_UserConsentRevoked();
    static void CCPA_UserConsentRevoked();
    static void ROW_UserConsentRevoked();
    static void GDPR_UserConsentAcknowledged();
    static void CCPA_UserConsentAcknowledged();
    static void ROW_UserConsentAcknowledged();

    static bool CCPA_HasUserOptedOut();
    static void CCPA_UserOptOut();
    static void CCPA_UserOptIn();
    static void CCPA_ResetServerConsentAcknowledgement();

    static void PerformOneTimeNativeDataMigration();
    static void PerformGDPRConsentLogicMigration();
    static void CCPA_ROW_PerformOneTimeConsentLogicMigration();
    static void DeleteNativeData();

    // The member's name ("GDPR").
    static std::string_view ToString(UserDataRightsDesignation designation);
};

}  // namespace KVT::Common
