/*
 * Forwards two platform-side interfaces to the static functions of KVTUserDataRightsFlags and
 * KVTCCPAABTest, so callers that know only the interfaces reach them through the registered
 * instance. The object has no state of its own; its lifetime is what matters, and it must exist
 * before those callers look the instance up.
 */
#pragma once
// The privacy side of the loading screen's start-up steps, as the platform
// hooks it calls: the flags' migrations, designation and US privacy string,
// and the consent-flow bucket. Registers itself as their instance while it
// lives.
#include "platform/privacy/KVTICCPAABTest.h"
#include "platform/privacy/KVTIUserDataRightsFlags.h"
#include "services/privacy/KVTCCPAABTest.h"
#include "services/privacy/KVTUserDataRightsFlags.h"

namespace KVT::Common {

class KVTUserDataRightsPlatformHooks : public Platform::KVTIUserDataRightsFlags,
                                       public Platform::KVTICCPAABTest {
public:
    KVTUserDataRightsPlatformHooks() {
        Platform::KVTIUserDataRightsFlags::SetInstance(this);
        Platform::KVTICCPAABTest::SetInstance(this);
    }
    // Each slot is cleared only while it still points here. If a second object was built later it
    // has taken both slots, and destroying the first must not unregister it.
    ~KVTUserDataRightsPlatformHooks() override {
        if (Platform::KVTIUserDataRightsFlags::Instance() == this) {
            Platform::KVTIUserDataRightsFlags::SetInstance(nullptr);
        }
        if (Platform::KVTICCPAABTest::Instance() == this)
            Platform::KVTICCPAABTest::SetInstance(nullptr);
    }
    // A copy would skip the registering constructor above and so exist without being the instance.
    KVTUserDataRightsPlatformHooks(const KVTUserDataRightsPlatformHooks&) = delete;
    KVTUserDataRightsPlatformHooks& operator=(const KVTUserDataRightsPlatformHooks&) = delete;

    void PerformOneTimeNativeDataMigration() override {
        KVTUserDataRightsFlags::PerformOneTimeNativeDataMigration();
    }
    void PerformGDPRConsentLogicMigration() override {
        KVTUserDataRightsFlags::PerformGDPRConsentLogicMigration();
    }
    void CCPA_ROW_PerformOneTimeConsentLogicMigration() override {
        KVTUserDataRightsFlags::CCPA_ROW_PerformOneTimeConsentLogicMigration();
    }
    void SetUserDataRightsDesignationBasedOnLocale() override {
        KVTUserDataRightsFlags::SetUserDataRightsDesignationBasedOnLocale();
    }
    void SetIABUSPrivacyString(bool save) override {
        KVTUserDataRightsFlags::SetIABUSPrivacyString(save);
    }
    void Init(bool freshInstall, bool inEU) override { KVTCCPAABTest::Init(freshInstall, inEU); }
    bool UseLegacyFlow() const override { return KVTCCPAABTest::UseLegacyFlow(); }
};

}  // namespace KVT::Common
