#pragma once

namespace KVT::Common {

class KVTIStorageReader;
class KVTIStorageWriter;

// Something whose saved state can be merged from a downloaded cloud copy.
class KVTICloudSaveable {
public:
    virtual ~KVTICloudSaveable() = default;
    // newDataFromCloud: the copy just downloaded; prevDataFromCloud: the copy merged
    // last time (an empty store when there was none).
    virtual void MergeNewDataFromCloud(KVTIStorageReader& newDataFromCloud,
                                       KVTIStorageReader& prevDataFromCloud) = 0;
    // Writes the values exported to the cloud for another edition of the app.
    virtual void SaveFreeToGallionCloudData(KVTIStorageWriter& writer) = 0;
};

}  // namespace KVT::Common
