#pragma once
// The stored consent data's start-up steps as the loading screen runs them:
// the one-time migrations, the privacy designation from the device's
// country, and the US privacy string. The privacy service of the running app
// registers as the instance; none means the steps have nothing to do.
namespace KVT::Platform {

class KVTIUserDataRightsFlags {
public:
    virtual ~KVTIUserDataRightsFlags() = default;
    virtual void PerformOneTimeNativeDataMigration() = 0;
    virtual void PerformGDPRConsentLogicMigration() = 0;
    virtual void CCPA_ROW_PerformOneTimeConsentLogicMigration() = 0;
    virtual void SetUserDataRightsDesignationBasedOnLocale() = 0;
    // Writes the US privacy string; `save` writes the engine preferences at once.
    virtual void SetIABUSPrivacyString(bool save) = 0;

    static KVTIUserDataRightsFlags* Instance() { return instance_; }
    static void SetInstance(KVTIUserDataRightsFlags* flags) { instance_ = flags; }

private:
    static inline KVTIUserDataRightsFlags* instance_ = nullptr;
};

}  // namespace KVT::Platform
