#pragma once
// The consent-flow bucket, picked once a run from whether this is a fresh
// install and whether the device is in the EU; whether the legacy consent
// popup is used. The privacy service of the running app registers as the
// instance; without one the current flow is used.
namespace KVT::Platform {

class KVTICCPAABTest {
public:
    virtual ~KVTICCPAABTest() = default;
    virtual void Init(bool freshInstall, bool inEU) = 0;
    virtual bool UseLegacyFlow() const = 0;

    static KVTICCPAABTest* Instance() { return instance_; }
    static void SetInstance(KVTICCPAABTest* test) { instance_ = test; }

private:
    static inline KVTICCPAABTest* instance_ = nullptr;
};

}  // namespace KVT::Platform
