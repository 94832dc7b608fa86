#pragma once
// Merge helpers for managers that merge cloud copies, and the callback maps
// of the other platform's record store (nothing registers in them here).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace KVT::Common {

class KVTIStorageReader;

class KVTCloudKitUtil {
public:
    static constexpr int EDITOR_CALLBACK_ID = -1;

    // The larger of the two when highestIsBest, else the smaller.
    static std::int32_t GetBestValue(std::int32_t a, std::int32_t b, bool highestIsBest);
    static std::uint32_t GetBestValue(std::uint32_t a, std::uint32_t b, bool highestIsBest);

    // Three-way merge of one stored flag: a change in the cloud since the
    // previous copy wins, then a local change; without a previous copy a
    // local value off its default wins over a cloud value at its default.
    static bool GetChangedBoolValue(bool thisBool, std::string_view key,
                                    const KVTIStorageReader& newDataFromCloud,
                                    const KVTIStorageReader* prevDataFromCloud, bool defaultValue);

    using RecordSaved = std::function<void(int callbackId, bool hadError, std::string errorInfo)>;
    using RecordLoaded =
        std::function<void(int callbackId, bool hadError, std::string data, std::string errorInfo)>;
    using RecordDeleted = std::function<void(int callbackId, bool hadError, std::string errorInfo)>;
    static std::map<int, RecordSaved>& OnRecordSaved();
    static std::map<int, RecordLoaded>& OnRecordLoaded();
    static std::map<int, RecordDeleted>& OnRecordDeleted();
};

}  // namespace KVT::Common
