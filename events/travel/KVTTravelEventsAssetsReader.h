#pragma once
// Reads the travel kind's authored data (JSON) into a manager: the
// configuration's scene values (schedule, level count, badge levels, the
// default blocker, the badge animation timings), the 53 weeks' definitions,
// and the objective sets. Entries that do not parse are left out with a log
// line; the rest loads. False when a document is not a JSON object.
#include <string>

namespace KVT::Events::Travel {

class KVTTravelEventsManager;

struct KVTTravelEventsAssetsReader {
    static bool ReadConfiguration(const std::string& text, KVTTravelEventsManager& manager);
    static bool ReadDefinitions(const std::string& text, KVTTravelEventsManager& manager);
    static bool ReadObjectives(const std::string& text, KVTTravelEventsManager& manager);
};

}  // namespace KVT::Events::Travel
