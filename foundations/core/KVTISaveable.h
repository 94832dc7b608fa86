#pragma once

namespace KVT::Common {

class KVTIStorageReader;
class KVTIStorageWriter;

// Something that saves itself into the save store and loads itself from it.
class KVTISaveable {
public:
    virtual ~KVTISaveable() = default;
    virtual void SaveMyData(KVTIStorageWriter& writer) = 0;
    virtual void LoadMyData(KVTIStorageReader& reader) = 0;
};

}  // namespace KVT::Common
