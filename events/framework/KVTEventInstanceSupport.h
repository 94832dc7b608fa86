#pragma once
// What every event instance asks of the events hub, kept out of the
// instance template so that its header stays small.
#include <string>

namespace KVT::Events {

class KVTIEventInstance;

namespace EventInstanceSupport {
// "Continue" while the hub reports this very event's deal in play and the
// event was attempted, else "Start Playing" (the framework keys CONTINUE and
// PLAY_NOW).
std::string CardButtonText(const KVTIEventInstance& instance, bool attempted);
// Tells the hub, when it is available, that an event was attempted for the
// first time ever.
void ReportAttemptToHub();
}  // namespace EventInstanceSupport

}  // namespace KVT::Events
