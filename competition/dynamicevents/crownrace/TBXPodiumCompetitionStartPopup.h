#pragma once
// The crown race's start popup: the framework's start popup as it is (its
// layout from the race's template).
//
// Data fields: those of the framework's start popup controller and element.
#include "competition/dynamicevents/screens/TBXDynamicEventStartControllerBase.h"
#include "competition/dynamicevents/screens/TBXDynamicEventStartElementBase.h"

namespace TBX::DynamicEvent {

class TBXPodiumCompetitionStartElement : public TBXDynamicEventStartElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionStartElement>& t) {
        TBXDynamicEventStartElementBase::DescribeFields(t.As<TBXDynamicEventStartElementBase>());
    }
};

class TBXPodiumCompetitionStartController
    : public TBXDynamicEventStartControllerBase<TBXPodiumCompetitionStartElement> {
public:
    using Popup = TBXDynamicEventStartControllerBase<TBXPodiumCompetitionStartElement>;
    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionStartController>& t) {
        Popup::DescribeFields(t.As<Popup>());
    }
};

}  // namespace TBX::DynamicEvent
