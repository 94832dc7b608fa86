// The save store's two blob forms as they come from disk: the first byte
// picks the encrypted or the compressed reader; the readers never throw and
// never fault, whatever the rest holds.
#include "foundations/storage/KVTPlayerPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "platform/config/KVTAppConfiguration.h"

using KVT::Common::KVTPlayerPrefs;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    // A key for fuzzing only, so that decryption runs.
    KVT::Platform::KVTAppConfiguration config;
    config.SetString(KVT::Platform::KVTAppConfiguration::SAVE_STORE_CIPHER_KEY, "46757a7a4b657931");
    KVT::Platform::KVTAppConfiguration::Install(config);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view blob = Fuzz::Text(data + 1, size - 1);
    KVTPlayerPrefs store;
    switch (data[0] % 3) {
        case 0:
            store.DecryptAndDeserialize(blob);
            break;
        case 1:
            store.DecompressAndDeserialize(blob);
            break;
        default:
            store.DecryptAndDeserializeQuietly(blob);
            KVTPlayerPrefs::PeekSaveCounter(blob);
            break;
    }
    return 0;
}
