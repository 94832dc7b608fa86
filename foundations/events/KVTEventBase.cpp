/*
 * Holds the event template's warnings out of line, so its header includes neither the log nor the
 * formatter. Each function writes one engine warning and returns, after which the subscription or
 * trigger carries on.
 */
#include "foundations/events/KVTEventBase.h"

#include "foundations/util/KVTTextFormat.h"
#include "platform/log/KVTEngineLog.h"

namespace KVT::Common::EventsDetail {

void WarnAlreadySubscribed() {
    Platform::EngineLogWarning("Unable to register event as listener was already added");
}

void WarnNullDelegate(std::size_t position) {
    Platform::EngineLogWarning(Format("Invoking event with a null delegate [{0}]", position));
}

void WarnOwnerGone() {
    Platform::EngineLogWarning(
        "Invoking event with a listener whose target object is gone; unsubscribe listeners "
        "when their object is destroyed");
}

}  // namespace KVT::Common::EventsDetail
