#pragma once
// The travel events.
#include "game/base/services/KVTEventManagerKind.h"

namespace KVT::Common {

class KVTTravelEventsManager : public KVTEventManagerKind<KVTTravelEventsManager> {};

}  // namespace KVT::Common
