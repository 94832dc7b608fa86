// The save store's two blob forms as they come from disk: the first byte
// picks the encrypted or the compressed reader; the readers never throw and
// never fault, whatever the rest holds. Behind the cipher, the counter read
// from a blob's tail is the counter the whole blob holds whenever both read.
//
// Random bytes almost never decrypt, so the mutator works on the text inside
// an encrypted blob and encrypts it again (half the time with a fresh digest,
// so that changes also get past the integrity check); the seeds are valid
// encrypted saves.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "foundations/storage/KVTPlayerPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "platform/config/KVTAppConfiguration.h"

using KVT::Common::KVTPlayerPrefs;

namespace {

constexpr int kCompressedMode = 1;

std::optional<std::string> DecryptOrNone(std::string_view blob) {
    try {
        return KVTPlayerPrefs::Decrypt(blob);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The text after the digest entry, or the text itself when it has none.
std::string WithoutDigest(const std::string& text) {
    const std::string head = std::string(KVTPlayerPrefs::SAVE_DIGEST_KEY) + " : ";
    if (text.rfind(head, 0) != 0) return text;
    const std::size_t end = text.find(" ; ");
    return end == std::string::npos ? std::string() : text.substr(end + 3);
}

}  // namespace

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
        case kCompressedMode:
            store.DecompressAndDeserialize(blob);
            break;
        default: {
            const bool read = store.DecryptAndDeserializeQuietly(blob);
            const auto peeked = KVTPlayerPrefs::PeekSaveCounter(blob);
            if (read && peeked) {
                Fuzz::Check(store.HasKey(KVTPlayerPrefs::SAVE_COUNTER_KEY));
                Fuzz::Check(store.GetLong(KVTPlayerPrefs::SAVE_COUNTER_KEY, 0) == *peeked);
            }
            break;
        }
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    std::optional<std::string> plain;
    if (size > 1 && data[0] % 3 != kCompressedMode && seed % 8 != 0)
        plain = DecryptOrNone(Fuzz::Text(data + 1, size - 1));
    if (!plain || plain->empty()) return LLVMFuzzerMutate(data, size, maxSize);

    std::string text = WithoutDigest(*plain);
    const std::size_t length = text.size();
    text.resize(std::max<std::size_t>(length * 2, 64));
    text.resize(
        LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), length, text.size()));
    if (seed % 2 == 0) text = KVTPlayerPrefs::WithDigest(text);
    std::string again;
    try {
        again = KVTPlayerPrefs::Encrypt(text);
    } catch (const std::exception&) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    if (again.size() + 1 > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data + 1, again.data(), again.size());
    return again.size() + 1;
}
