#pragma once
// The part of the dynamic-event instance base that does not depend on the
// kind's classes: it ties one event occurrence to its manager, schedule,
// definition and progress archive, and answers the manager's questions. The
// typed base (TBXDynamicEventInstanceBase) derives it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventProgressArchiveBase.h"
#include "competition/dynamicevents/TBXIDynamicEventInstance.h"
#include "competition/dynamicevents/TBXIDynamicEventObjective.h"
#include "foundations/core/KVTTimeVals.h"
#include "game/base/services/KVTNotification.h"

namespace TBX::DynamicEvent {

class TBXDynamicEventManagerCore;
class TBXIDynamicEventSchedule;

class TBXDynamicEventInstanceCore : public TBXIDynamicEventInstance,
                                    public TBXIDynamicEventInstanceObjective {
public:
    // 1 January 2024, 00:00: the hashes count hours from here.
    static KVT::System::DateTime _Cloud_GetEventFinishedHash_Epoch();

    // --- Implemented here for every kind ---------------------------------------------
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) final;
    std::optional<std::string> TryGetPrefabToInstantiate(
        const TBXIDynamicEventWidgetTracker& tracker) const final;
    KVT::System::DateTime GetExpirationDate() const final;
    TBXDynamicEventProgressArchiveBase& GetProgressArchive() const final {
        return *progressArchive_;
    }
    TBXIDynamicEventManager* GetAssociatedManager() const final;
    TBXDynamicEventDefinitionBase* GetEventDefinition() const final { return eventDefinition_; }

    // --- Overridable, with the base behaviour -----------------------------------------
    virtual void StartNewEvent(KVT::System::DateTime startDate, KVT::System::DateTime endDate,
                               KVT::System::DateTime currentTime);
    // After an active event was loaded or taken over from the cloud.
    virtual void ResumeEvent() {}
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    virtual void DoUpdate(KVT::Common::KVTTimeVals) {}
    virtual void MergeNewDataFromCloud(TBXDynamicEventInstanceCore& newInstance,
                                       TBXDynamicEventInstanceCore* previousInstance);
    void ShowEventScreen(const std::string& argEntryLocation, std::function<void()> onComplete,
                         std::function<void()> onEventAnimationsComplete,
                         bool suppressSpecialTransitions) override;
    void OnActiveWidgetClicked(const std::string& argLocation) override;
    void OnFinishedWidgetClicked() override {}
    bool ShouldSuppressWidget() const override { return false; }
    // The last step of the event before it leaves the active slot.
    virtual void WillFinishEvent() = 0;
    virtual bool IsEventReadyToBeRemovedFromActiveEvents(KVT::System::DateTime currentTime,
                                                         bool isTimeTrustedAndOnline) const;
    virtual bool IsEventReadyToBeRemovedFromFinishedEvents(bool isFirstRun,
                                                           KVT::System::DateTime currentTime,
                                                           bool isTimeTrustedAndOnline) const;
    void OnClickEventInfoButton() override {}
    virtual void GetEventNotifications(std::vector<KVT::Common::KVTNotification>& list) = 0;
    void AddRoundEndAnalyticsParametersToDictionary(TBXAnalyticsParameters&) override {}

    // --- Non-virtual --------------------------------------------------------------------
    // Same kind of event (definition id) and the same scheduled window.
    bool IsSameEventTypeAndDateAs(const TBXDynamicEventInstanceCore* other) const;
    std::string Cloud_GetEventFinishedHash() const;
    static KVT::System::DateTime Cloud_GetSortingDateForEventFinishedHash(std::string_view hash);
    TBXDynamicEventManagerCore* managerCore() const { return manager_; }
    TBXIDynamicEventSchedule* scheduleDefinition() const { return scheduleDefinition_; }

protected:
    TBXDynamicEventInstanceCore(TBXDynamicEventManagerCore* manager,
                                TBXIDynamicEventSchedule* schedule,
                                TBXDynamicEventDefinitionBase* definition,
                                std::unique_ptr<TBXDynamicEventProgressArchiveBase> archive);

private:
    TBXDynamicEventManagerCore* manager_;
    TBXIDynamicEventSchedule* scheduleDefinition_;
    TBXDynamicEventDefinitionBase* eventDefinition_;
    std::unique_ptr<TBXDynamicEventProgressArchiveBase> progressArchive_;
};

}  // namespace TBX::DynamicEvent
