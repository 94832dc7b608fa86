#pragma once
// The base of a kind's authored event definitions, and of the asset that
// lists a kind's definitions in authored order.
#include <memory>
#include <vector>

#include "events/framework/KVTIEventDefinition.h"

namespace KVT::Events {

class KVTEventDefinitionSO : public KVTIEventDefinition {
public:
    int definitionId() const final { return _definitionId; }
    KVTEventNameKey GetEventName() const override { return eventName; }

    int _definitionId = 0;
    KVTEventNameKey eventName;
};

template <typename TEventDefinition>
class KVTEventDefinitionCollectionSO {
public:
    virtual ~KVTEventDefinitionCollectionSO() = default;
    // The list itself, in authored order.
    virtual const std::vector<std::shared_ptr<TEventDefinition>>& GetEventDefinitions() const {
        return eventDefinitions;
    }

    std::vector<std::shared_ptr<TEventDefinition>> eventDefinitions;
};

}  // namespace KVT::Events
