#pragma once
// A manager interface with no saved data of its own to merge, export or reset.
#include "game/base/services/KVTILogicCloudData.h"

namespace KVT::Testing {

template <typename Interface>
class WithoutCloudData : public Interface {
public:
    void MergeNewDataFromCloud(Common::KVTIStorageReader&, Common::KVTIStorageReader&) override {}
    void SaveFreeToGallionCloudData(Common::KVTIStorageWriter&) override {}
    void ResetPlayerAccountData() override {}
};

}  // namespace KVT::Testing
