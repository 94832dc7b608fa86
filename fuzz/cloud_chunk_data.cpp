// The decoder of a cloud copy's ChunkData (Base64 text of the gzip-compressed
// store, as the server-hosted client reads it): it never throws, and a copy
// it accepts encodes again to a copy that decodes to the same entries.
#include <string>

#include "foundations/storage/KVTPlayerPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "services/cloud/KVTCloudSaveClientQVCloud.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KVT::Common::KVTCloudSaveClientQVCloud client;
    const std::string chunk(Fuzz::Text(data, size));
    const auto store = client.BuildPlayerPrefsFromData(chunk, false);
    if (!store) return 0;
    const std::string again = client.BuildDataStringFromPlayerPrefs(store.get());
    const auto reread = client.BuildPlayerPrefsFromData(again, false);
    Fuzz::Check(reread != nullptr);
    Fuzz::Check(reread->Serialize() == store->Serialize());
    return 0;
}
