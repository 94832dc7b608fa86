#pragma once
// The weekly events' data authored as JSON under the asset root: the data
// asset (definitions, badge node configurations, metadata files) with the
// documents it names (the objective goal library, the objective lists of
// each type, the map and header themes). Bad entries are logged and left
// out; the rest loads.
#include <filesystem>
#include <memory>

#include "events/weekly/KVTWeeklyEventsData.h"

namespace KVT::Events {

class KVTWeeklyEventsDataReader {
public:
    // The data asset at `dataPath` (relative to `assetRoot`, without ".json").
    static std::shared_ptr<KVTWeeklyEventsData> ReadFile(const std::filesystem::path& assetRoot,
                                                         const std::string& dataPath);
};

}  // namespace KVT::Events
