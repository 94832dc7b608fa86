/*
 * Checks the static consent flags: the designation taken from the country, the answers stored for
 * each regime, the US privacy string, revocation and the migrations. The answers live in the
 * device's preferences and the designation in a static, so tests build a PrivacyTestDevice and
 * then set the designation. Reads and approvals choose their keys by the current designation,
 * which therefore has to be set first. The one-time migrations remember in the same preferences
 * that they ran, so emptying the store lets them run again.
 */
#include "services/privacy/KVTUserDataRightsFlags.h"

#include <gtest/gtest.h>

#include "services/privacy/KVTCCPAABTest.h"
#include "services/privacy/tests/PrivacyTestDevice.h"

using namespace KVT::Common;
using Designation = KVTUserDataRightsFlags::UserDataRightsDesignation;
using Flags = KVTUserDataRightsFlags;
using Services::Testing::PrivacyTestDevice;

TEST(UserDataRightsFlags, DesignationComesFromTheLocaleCountry) {
    struct Case {
        std::optional<std::string> country;
        Designation designation;
    };
    // A missing or empty country counts as GDPR, while a known country outside both regimes, such
    // as JP, is ROW. Letter case does not matter: "us" gives CCPA just as "US" does.
    for (const Case& c : {Case{"FR", Designation::GDPR}, Case{"de-DE", Designation::GDPR},
                          Case{"US", Designation::CCPA}, Case{"us", Designation::CCPA},
                          Case{"JP", Designation::ROW}, Case{"BR", Designation::GDPR},
                          Case{std::nullopt, Designation::GDPR}, Case{"", Designation::GDPR}}) {
        PrivacyTestDevice device(c.country);
        Flags::SetUserDataRightsDesignationBasedOnLocale();
        EXPECT_EQ(Flags::currentUserDataRightsDesignation, c.designation)
            << c.country.value_or("<none>");
    }
}

TEST(UserDataRightsFlags, OptOutAndPrivacyStringBelongToCcpaOnly) {
    PrivacyTestDevice device("US");
    Flags::SetUserDataRightsDesignationBasedOnLocale();
    // Never chosen: counts as opted out.
    EXPECT_TRUE(Flags::CCPA_HasUserOptedOut());
    // The third character carries the answer: Y for opted out, N for opted in. Opting in or out
    // rewrites the string without a separate call.
    Flags::SetIABUSPrivacyString(true);
    EXPECT_EQ(device.LastUSPrivacyString(), "1YYN");
    Flags::CCPA_UserOptIn();
    EXPECT_FALSE(Flags::CCPA_HasUserOptedOut());
    EXPECT_EQ(device.LastUSPrivacyString(), "1YNN");
    Flags::CCPA_UserOptOut();
    EXPECT_EQ(device.LastUSPrivacyString(), "1YYN");

    // Other regimes ignore a stored opt-out; stored values other than 1 are false.
    for (Designation d : {Designation::GDPR, Designation::ROW, Designation::NONE}) {
        Flags::currentUserDataRightsDesignation = d;
        EXPECT_FALSE(Flags::CCPA_HasUserOptedOut());
        EXPECT_EQ(Flags::USPrivacyString(), "1---");
    }
    Flags::currentUserDataRightsDesignation = Designation::CCPA;
    // Only an absent key or exactly 1 counts as opted out; 2 does not.
    device.prefs().SetInt(Flags::CCPA_OPT_OUT, 2);
    EXPECT_FALSE(Flags::CCPA_HasUserOptedOut());
}

TEST(UserDataRightsFlags, EachRegimeKeepsItsOwnConsent) {
    PrivacyTestDevice device;
    // NONE reads the ROW flags.
    device.prefs().SetInt(Flags::ROW_ACCEPTED, 1);
    EXPECT_TRUE(Flags::HasUserConsented());
    // The ROW consent stored above is still there, but GDPR reads its own key and finds none.
    Flags::currentUserDataRightsDesignation = Designation::GDPR;
    EXPECT_FALSE(Flags::HasUserConsented());

    struct Case {
        Designation designation;
        std::string_view accepted;
        std::string_view acknowledged;
        bool writesPrivacyString;
    };
    for (const Case& c :
         {Case{Designation::GDPR, Flags::GDPR_ACCEPTED, Flags::GDPR_ACKNOWLEDGED, true},
          Case{Designation::CCPA, Flags::CCPA_ACCEPTED, Flags::CCPA_ACKNOWLEDGED, false},
          Case{Designation::ROW, Flags::ROW_ACCEPTED, Flags::ROW_ACKNOWLEDGED, false}}) {
        // A new device for each regime, so that no answer or privacy string from the previous pass
        // can satisfy the checks.
        PrivacyTestDevice fresh;
        Flags::currentUserDataRightsDesignation = c.designation;
        Flags::UserConsentAcknowledged();
        EXPECT_TRUE(Flags::HasUserConsentBeenAcknowledged());
        // Approval asks for a new acknowledgement.
        Flags::UserConsentApproved();
        EXPECT_TRUE(Flags::HasUserConsented());
        EXPECT_FALSE(Flags::HasUserConsentBeenAcknowledged());
        // Approval writes the privacy string only under GDPR. Under CCPA it is written by opting
        // in or out, and ROW approval leaves it empty.
        EXPECT_EQ(!fresh.LastUSPrivacyString().empty(), c.writesPrivacyString)
            << Flags::ToString(c.designation);
        EXPECT_EQ(fresh.prefs().GetInt(c.accepted), 1);
        int deletions = 0;
        // Set again in each pass, since it captures this pass's device and counter by reference.
        // It empties the whole store, as deleting the game data would.
        Flags::deleteGameData = [&](bool allowSaving) {
            EXPECT_FALSE(allowSaving);
            ++deletions;
            fresh.prefs().DeleteAll();
        };
        Flags::UserConsentRevoked();
        EXPECT_EQ(deletions, 1);
        // Reading 0 and not the default 9 proves that the zeros were written after the deletion;
        // written before it, they would have been wiped with the rest.
        EXPECT_EQ(fresh.prefs().GetInt(c.accepted, 9), 0);
        EXPECT_EQ(fresh.prefs().GetInt(c.acknowledged, 9), 0);
        // The game data's deletion took the other keys with it.
        EXPECT_FALSE(fresh.prefs().HasKey(Flags::CCPA_OPT_OUT));
    }
}

TEST(UserDataRightsFlags, GdprMigrationReadsTheOldFlagsOnce) {
    struct Case {
        std::optional<int> everAccepted;
        std::optional<int> revoked;
        int accepted;
    };
    // Consent carries over only when the old accepted flag is exactly 1 and the revoked flag is
    // stored as 0. An absent revoked flag is not taken as 0, so {1, none} gives 0, and so does an
    // accepted value of 2.
    for (const Case& c : {Case{1, 0, 1}, Case{1, std::nullopt, 0}, Case{1, 1, 0},
                          Case{std::nullopt, 0, 0}, Case{2, 0, 0}}) {
        PrivacyTestDevice device;
        if (c.everAccepted) device.prefs().SetInt(Flags::EVER_ACCEPTED, *c.everAccepted);
        if (c.revoked) device.prefs().SetInt(Flags::REVOKED, *c.revoked);
        Flags::PerformGDPRConsentLogicMigration();
        EXPECT_EQ(device.prefs().GetInt(Flags::GDPR_ACCEPTED, 9), c.accepted);
        // The migration writes 0 or 1, so a 7 that survives the second call shows that it did not
        // write again.
        device.prefs().SetInt(Flags::GDPR_ACCEPTED, 7);
        Flags::PerformGDPRConsentLogicMigration();
        EXPECT_EQ(device.prefs().GetInt(Flags::GDPR_ACCEPTED), 7);
    }
}

TEST(UserDataRightsFlags, AConsentGivenAfterADeclineSurvivesTheMigrationsNextStart) {
    // The first start's decline empties the store (the migrations' own flags
    // too); the accept that follows must not be undone by the GDPR migration
    // running again.
    PrivacyTestDevice device("FR");
    Flags::SetUserDataRightsDesignationBasedOnLocale();
    Flags::PerformGDPRConsentLogicMigration();
    Flags::UserConsentRevoked();
    // Stands for the deletion of the game data, which also takes the record of the migrations that
    // already ran.
    device.prefs().DeleteAll();
    Flags::UserConsentApproved();
    Flags::PerformOneTimeNativeDataMigration();
    // Neither old flag is stored at this point, but GDPR_ACCEPTED is already 1 from the approval,
    // and the rerun has to leave it alone.
    Flags::PerformGDPRConsentLogicMigration();
    Flags::CCPA_ROW_PerformOneTimeConsentLogicMigration();
    EXPECT_TRUE(Flags::HasUserConsented());
}

TEST(UserDataRightsFlags, CcpaConsentMovesToRestOfWorldOnce) {
    PrivacyTestDevice device;
    KVTCCPAABTest::Init(true, false);
    device.prefs().SetInt(Flags::CCPA_ACCEPTED, 1);
    device.prefs().SetInt(Flags::CCPA_ACKNOWLEDGED, 1);
    Flags::CCPA_ROW_PerformOneTimeConsentLogicMigration();
    EXPECT_EQ(device.prefs().GetInt(Flags::ROW_ACCEPTED), 1);
    EXPECT_EQ(device.prefs().GetInt(Flags::ROW_ACKNOWLEDGED), 1);
    // The CCPA keys are set to 0 rather than deleted: an absent key would read as 9.
    EXPECT_EQ(device.prefs().GetInt(Flags::CCPA_ACCEPTED, 9), 0);
    EXPECT_EQ(device.prefs().GetInt(Flags::CCPA_ACKNOWLEDGED, 9), 0);
    // A second move would turn this 1 into 0, so its survival shows that the migration ran once.
    device.prefs().SetInt(Flags::CCPA_ACCEPTED, 1);
    Flags::CCPA_ROW_PerformOneTimeConsentLogicMigration();
    EXPECT_EQ(device.prefs().GetInt(Flags::CCPA_ACCEPTED), 1);
}

TEST(UserDataRightsFlags, NativeMigrationCopiesPresentKeysAndNeverRunsTwice) {
    PrivacyTestDevice device;
    // The native booleans become the integers 1 and 0. A key the file lacks is not created, so a
    // later read can still tell "never answered" from "no".
    device.plugin->sharedPreferences["UserDataRightsPref"] = {
        {"UserDataRightsConsentEverAccepted", true}, {"UserDataRightsConsentRevoked", false}};
    Flags::PerformOneTimeNativeDataMigration();
    EXPECT_EQ(device.prefs().GetInt(Flags::EVER_ACCEPTED, 9), 1);
    EXPECT_EQ(device.prefs().GetInt(Flags::REVOKED, 9), 0);
    EXPECT_FALSE(device.prefs().HasKey(Flags::GDPR_ACKNOWLEDGED));
    EXPECT_EQ(device.prefs().GetInt(Flags::ANDROID_MIGRATION), 1);

    // A file whose value has the wrong type fails the read: logged, still done.
    PrivacyTestDevice broken;
    broken.plugin->sharedPreferences["UserDataRightsPref"] = {
        {"UserDataRightsConsentEverAccepted", std::string("yes")}};
    EXPECT_NO_THROW(Flags::PerformOneTimeNativeDataMigration());
    // The failed read is marked as done as well, so an unreadable file is not tried again at every
    // start.
    EXPECT_EQ(broken.prefs().GetInt(Flags::ANDROID_MIGRATION), 1);

    Flags::DeleteNativeData();
    // Both the named file and the default preferences are cleared, once each. The calls are
    // counted on the device built last.
    EXPECT_EQ(broken.plugin->CountOf("ClearSharedPreferences"), 1);
    EXPECT_EQ(broken.plugin->CountOf("ClearDefaultSharedPreferences"), 1);
}

TEST(CCPAABTest, NeverAssignsABucket) {
    // Tries (true, false), (false, true) and (false, false); none of them leads to a bucket or to
    // the legacy flow.
    for (int i = 0; i < 3; ++i) {
        KVTCCPAABTest::Init(i == 0, i == 1);
        EXPECT_FALSE(KVTCCPAABTest::IsInBucketA());
        EXPECT_FALSE(KVTCCPAABTest::IsInBucketB());
        EXPECT_FALSE(KVTCCPAABTest::UseLegacyFlow());
        EXPECT_FALSE(KVTCCPAABTest::GetBucket().has_value());
    }
}
