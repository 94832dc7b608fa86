#pragma once
// What the app can ask of the third-party SDKs when the player's data must
// go: the app-analytics SDK stops collecting, denies every consent type and
// resets its data; the attribution SDK stops. Each SDK's binding registers
// as its instance; without one there is nothing to stop.
namespace KVT::Platform {

class KVTIAppAnalyticsDataControl {
public:
    enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };

    virtual ~KVTIAppAnalyticsDataControl() = default;
    virtual bool IsReady() const = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetConsentDenied(ConsentType type) = 0;
    virtual void ResetAnalyticsData() = 0;

    static KVTIAppAnalyticsDataControl* Instance() { return instance_; }
    static void SetInstance(KVTIAppAnalyticsDataControl* control) { instance_ = control; }

private:
    static inline KVTIAppAnalyticsDataControl* instance_ = nullptr;
};

class KVTIAttributionDataControl {
public:
    virtual ~KVTIAttributionDataControl() = default;
    virtual bool IsStarted() const = 0;
    virtual bool IsStopped() const = 0;
    virtual void Stop() = 0;

    static KVTIAttributionDataControl* Instance() { return instance_; }
    static void SetInstance(KVTIAttributionDataControl* control) { instance_ = control; }

private:
    static inline KVTIAttributionDataControl* instance_ = nullptr;
};

}  // namespace KVT::Platform
