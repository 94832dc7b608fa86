#pragma once
// The community events known to the game: the definition assets of the
// scene, the events the remote "CommunityEvent_DynamicKeys" list adds, and
// the saved texts that rebuild them without network. Definitions that fail
// validation never enter the library.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "competition/timedevents/KVTCommunityEventDefinition.h"

namespace KVT::TimedEvents {

// One predefined event's asset: its dates as month/day/year texts and its definition.
struct KVTCommunityEventDefinitionSO {
    std::string startDateString;
    std::string endDateString;
    bool debugStartEventRightAway = false;
    KVTCommunityEventDefinition definition;
};

class KVTCommunityEventDefinitionLibrary : public Common::KVTISaveable {
public:
    static constexpr const char* EVENT_IDS_KEY = "CommunityEvent_DynamicKeys";

    std::vector<KVTCommunityEventDefinitionSO> eventDefinitionScriptableObjects;
    // In insertion order (the manager builds its events in this order).
    std::vector<std::pair<std::string, std::shared_ptr<KVTCommunityEventDefinition>>>
        eventDefinitions;
    std::string lastAdParamsDynamicKeys;

    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    // The definitions of the remote id list that were not in the library yet.
    std::vector<std::shared_ptr<KVTCommunityEventDefinition>> HandleAdParamsAndReturnNewEvents();

    std::shared_ptr<KVTCommunityEventDefinition> Find(const std::string& id) const;
    // Replaces the entry of the id, or adds it at the end.
    void Set(const std::string& id, std::shared_ptr<KVTCommunityEventDefinition> definition);
};

}  // namespace KVT::TimedEvents
