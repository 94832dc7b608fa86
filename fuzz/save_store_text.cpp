// The save store's entry text ("key:type:value;..."): any text is read or
// refused without a fault, and what is read writes back to a text that reads
// to the same entries.
#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/storage/KVTStorageException.h"
#include "fuzz/FuzzSupport.h"

using KVT::Common::KVTPlayerPrefs;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    KVTPlayerPrefs::PeekSaveCounter(text);
    KVTPlayerPrefs store;
    bool read = false;
    try {
        read = store.Deserialize(text);
    } catch (const KVT::Common::KVTStorageException&) {
        return 0;
    }
    if (!read) return 0;
    const std::string written = store.Serialize();
    KVTPlayerPrefs again;
    Fuzz::Check(again.Deserialize(written));
    Fuzz::Check(again.Serialize() == written);
    return 0;
}
