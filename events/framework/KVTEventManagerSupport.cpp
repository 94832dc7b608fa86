/*
 * Writes one fixed error line through the logger, which keeps the logger's header out of the
 * template.
 */
#include "events/framework/KVTEventManagerSupport.h"

#include "foundations/logging/KVTLogger.h"

namespace KVT::Events {

void EventManagerSupport::ReportMissingDefinitionCollection() {
    Common::KVTLogger::LogError(
        "Event Definition Collection is null. Did you forget to assign it in the inspector?");
}

}  // namespace KVT::Events
