#pragma once
// The support data center: the fixed catalogue of labelled facts a support
// request carries (device, build, settings, progress), for the support
// e-mail's body and the helpdesk's metadata. Which entries exist is decided
// when the center is built; each value is computed at every retrieval.
//
// The facts of the game manager and the game come through Sources (the
// framework does not see them); a missing source gives an empty value or,
// where a manager may be absent, "N/A". The device facts come from the
// engine-bound utilities, the ad, A/B test, event-service and daily-streak
// managers from their instances.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/time/DateTime.h"
#include "services/support/KVTServiceData.h"

namespace KVT::Common {

class KVTServiceDataCenter {
public:
    using Delivery = KVTServiceData::DeliveryLocation;

    // One kind of timed event as the events hub reports it.
    struct EventKindSource {
        std::function<bool()> isFeatureAvailable;
        // The active event's English name and definition id; none without one.
        std::function<std::optional<std::pair<std::string, std::string>>()> activeEvent;
        // Progress and number of levels of the active event.
        std::function<std::optional<std::pair<int, int>>()> progress;
        std::function<int()> rewardsEarned;
        // Travel and brain training: the deal of an event deal being played.
        std::function<std::optional<std::string>()> currentDealSeed;
        // Brain training: "Tier: .., Card: ../.., MiniGame: ../.." parts.
        std::function<std::optional<std::string>()> detailedProgress;
        // Jigsaw: puzzles completed.
        std::function<int()> puzzlesCompleted;
    };

    struct Sources {
        std::function<System::DateTime()> now;
        // Application.
        std::string engineVersionLabel = "Engine Version";
        std::function<std::string()> engineVersion;
        std::function<System::DateTime()> freshInstallDateTime;
        std::function<int()> numGamesEverStarted;
        std::function<bool()> isAudioEnabled, isReducedAudioEnabled, isReducedAnimationsEnabled;
        std::function<bool()> isDarkModeAvailable, isDarkModeEnabled;
        std::function<bool()> isGoalsEnabled, goalAnimationsEnabled, goalNotificationsEnabled;
        std::function<std::string()> lastWinningAnimation, currentDeal, previousDeal, lastGameScore;
        std::function<int()> cardFaceId, cardBackId, backgroundId, cardSpotId;
        // The ad library's last networks (read only while an ad manager exists).
        std::function<std::string()> lastAdNetworks;
        // The Android build's "MANUFACTURER".
        std::function<std::string()> manufacturer;
        std::function<std::string()> appIdentifier, environment;
        // Events hub: present when isFeatureAvailable is set and answers true.
        std::function<bool()> eventsHubAvailable;
        EventKindSource holiday, travel, brainTraining, jigsaw;
        // Migration.
        std::function<bool()> isMigratedNativeUser;
        std::function<std::string()> migratedVersion;
        std::function<System::DateTime()> migratedDate;
        // Android-only: "On", "Off" or "Unavailable".
        std::function<std::string()> fullscreenSettingDescription;
        // The remote configuration, when the game manager holds one.
        std::function<bool()> hasRemoteConfig;
        std::function<std::string()> remoteConfigInfo;
    };

    explicit KVTServiceDataCenter(Sources sources);
    virtual ~KVTServiceDataCenter() = default;
    KVTServiceDataCenter(const KVTServiceDataCenter&) = delete;
    KVTServiceDataCenter& operator=(const KVTServiceDataCenter&) = delete;

    virtual void PopulateServiceData();
    virtual std::vector<std::string> TagInformation() const;
    virtual void PopulateMigrationInformation();
    virtual void PopulateABTestInformation();
    virtual std::string GetProductName() const;
    virtual std::string GetSupportURL() const;
    // Title to value of every helpdesk entry, in catalogue order.
    virtual std::map<std::string, std::string> RetrieveHelpshiftData() const;

    void AddServiceDataEntry(std::string title, KVTServiceData::DataCollection value,
                             Delivery delivery);
    // Logs every repeated title.
    void ValidateUniqueKeys() const;
    // One "title : value" line per e-mail entry, sorted by title in the
    // current culture's order.
    std::string RetrieveEmailData() const;

    const std::vector<KVTServiceData>& serviceData() const { return serviceData_; }

    // "On"/"Off", "True"/"False", two decimals.
    static std::string OnOff(bool on) { return on ? "On" : "Off"; }
    static std::string TrueFalse(bool value) { return value ? "True" : "False"; }
    static std::string N2(double value);
    // The Android build's "MANUFACTURER" through the by-name bridge; empty
    // without a bridge (off a device) or when the call fails.
    static std::string AndroidManufacturer();
    // A card back or background id: "Custom" for a photo of the person's own.
    static std::string CustomizationId(int id);
    static constexpr int CUSTOM_PHOTO_ID = -2147483647 - 1;

protected:
    // For derived centers, which build their catalogue in their own
    // constructor (the most derived catalogue is built at once).
    struct Deferred {};
    KVTServiceDataCenter(Sources sources, Deferred);
    void Add(std::string title, KVTServiceData::DataCollection value,
             Delivery delivery = Delivery::HelpshiftAndEmail);

    Sources sources_;

private:
    void PopulateHardwareData();
    void PopulateApplicationInformation();
    void PopulateEventEntries();
    void PopulateOsInformation();
    void PopulateAndroidOnlyInformation();

    std::vector<KVTServiceData> serviceData_;
};

}  // namespace KVT::Common
