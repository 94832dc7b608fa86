#pragma once
// The boosts: their definitions, the active ones with their expiries, and the
// trackers that show a boost's time left on screen. Expiries are saved,
// protected against the device clock being moved back, merged from a cloud
// copy, and forgotten on an account switch. Every caller tolerates its
// absence.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundations/core/KVTICloudSaveableAccountResettable.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/time/DateTime.h"
#include "meta/boosts/TBXActiveBoost.h"
#include "meta/boosts/TBXIBoostWidgetTracker.h"

namespace TBX::Boosts {

class TBXBoostManager : public KVT::Common::KVTSingletonManagerBehaviour<TBXBoostManager>,
                        public KVT::Common::KVTICloudSaveableAccountResettable {
public:
    static constexpr const char* PLAY_MENU_WIDGET_TRACKER_KEY = "PLAY_MENU";
    static constexpr const char* BOOST_KEY_ALL = "ALL";
    static constexpr const char* ACTIVE_BOOST_SAVE_KEY = "ACTIVE_BOOST_{0}";
    static constexpr const char* LAST_DEVICE_TIME_KEY = "LAST_DEVICE_TIME";
    // The configuration setting that bounds how far ahead a stored expiry may
    // be (in minutes); later ones are cut to it.
    static constexpr std::string_view MAX_EXPIRY_AHEAD_SETTING = "BoostMaxExpiryAheadMinutes";
    static constexpr int DEFAULT_MAX_EXPIRY_AHEAD_MINUTES = 60 * 24 * 31;

    std::vector<std::shared_ptr<const TBXBoostDefinition>> boostDefinitions;
    // Creates and attaches the play-menu tracker at the first update.
    std::function<void(TBXBoostManager&)> subscribePlayMenuWidget;

    void DoFirstUpdate() override;
    // Without a play-menu tracker yet, has one made and attached.
    void SubscribePlayMenuWidgetIfNeeded();
    // The tracker of the play menu, when one is subscribed.
    TBXIBoostWidgetTracker* GetPlayMenuTracker() const {
        return TryGetTrackerForKey(PLAY_MENU_WIDGET_TRACKER_KEY);
    }
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                               KVT::Common::KVTIStorageReader& previousData) override;
    // previousData may be absent.
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                               KVT::Common::KVTIStorageReader* previousData);
    void ResetPlayerAccountData() override;
    // The engine's pause callback.
    void OnApplicationPause(bool paused);
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout);

    void ActivateBoost(const std::string& key, KVT::System::DateTime overrideExpiry = {});
    bool DeactivateBoost(const TBXActiveBoost* boost);
    void DeactivateBoost(const std::string& key);
    bool IsBoostActive(const std::string& key) const { return TryGetBoostForKey(key) != nullptr; }
    const TBXActiveBoost* TryGetBoostForKey(const std::string& key) const;
    const TBXBoostDefinition* TryGetDefinitionForKey(const std::string& key) const;
    const std::vector<std::unique_ptr<TBXActiveBoost>>& activeBoosts() const {
        return activeBoosts_;
    }

    void SubscribeTracker(TBXIBoostWidgetTracker* tracker);
    void UnsubscribeTracker(TBXIBoostWidgetTracker* tracker);
    TBXIBoostWidgetTracker* TryGetTrackerForKey(const std::string& location) const;
    void ForAllTrackersWithGivenBoost(const std::string& key,
                                      const std::function<void(TBXIBoostWidgetTracker&)>& action);
    const std::vector<TBXIBoostWidgetTracker*>& activeWidgetTrackers() const {
        return activeWidgetTrackers_;
    }

    void HandlePotentialTimeRewind(KVT::System::DateTime lastRecorded);

private:
    std::shared_ptr<const TBXBoostDefinition> DefinitionPtr(const std::string& key) const;
    // A stored expiry cut to the bound ahead of now.
    KVT::System::DateTime Bounded(KVT::System::DateTime expiry, const std::string& key) const;

    std::vector<std::unique_ptr<TBXActiveBoost>> activeBoosts_;
    std::vector<TBXIBoostWidgetTracker*> activeWidgetTrackers_;
    KVT::System::DateTime registeredDateTimeBeforeBackground;
};

}  // namespace TBX::Boosts
