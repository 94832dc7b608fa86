/*
 * Packs text with gzip and then Base64, and unpacks in the reverse order, where a failure at
 * either stage ends in a log line and no value.
 */
#include "events/travel/KVTTravelSolutionCodec.h"

#include "foundations/logging/KVTLogger.h"
#include "platform/crypto/KVTCrypto.h"

namespace KVT::Events::Travel {

std::string CompressSolutionText(std::string_view plain) {
    return Platform::Base64Encode(Platform::GzipCompress(plain));
}

std::optional<std::string> DecompressSolutionText(std::string_view compressed,
                                                  std::size_t maxBytes) {
    const auto bytes = Platform::Base64Decode(compressed);
    if (!bytes) {
        Common::KVTLogger::LogError("Travel objective solution refused: not Base64");
        return std::nullopt;
    }
    // The bound applies to the inflated size, so a short input that expands past it is refused
    // too.
    auto plain = Platform::GzipDecompress(*bytes, maxBytes);
    if (!plain) {
        Common::KVTLogger::LogError(
            "Travel objective solution refused: not gzip or larger than the bound");
        return std::nullopt;
    }
    return plain;
}

}  // namespace KVT::Events::Travel
