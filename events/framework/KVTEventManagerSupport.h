#pragma once
// The manager base's log lines, kept out of its template header.
namespace KVT::Events::EventManagerSupport {

// "Event Definition Collection is null. Did you forget to assign it in the inspector?"
void ReportMissingDefinitionCollection();

}  // namespace KVT::Events::EventManagerSupport
