#pragma once
// Reads the holiday kind's authored data into a manager: the configuration's
// scene values (schedule, level count, badge and decoration levels, the
// default blocker, challenge levels, badge animation timings), the dated and
// week-index definitions with their map themes, the objective set with its
// groups and the goals without auto-complete (by goal id, over the data's
// goal library), and the "deal<TAB>text" metadata texts. Entries that do not
// parse are left out with a log line; false when a document is not a JSON
// object.
#include <optional>
#include <string>
#include <vector>

namespace KVT::Events::Holiday {

class KVTHolidayEventsManager;
class KVTHolidayEventsData;

struct KVTHolidayEventsAssetsReader {
    static bool ReadConfiguration(const std::string& text, KVTHolidayEventsManager& manager);
    static bool ReadDefinitions(const std::string& text, KVTHolidayEventsManager& manager);
    static bool ReadObjectives(const std::string& text, KVTHolidayEventsData& data);
    // One text per objective type; none for a missing file.
    static void ReadMetadata(std::vector<std::optional<std::string>> texts,
                             KVTHolidayEventsData& data);
};

}  // namespace KVT::Events::Holiday
