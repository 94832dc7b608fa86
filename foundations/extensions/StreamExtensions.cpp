/*
 * Every scalar read compares Remaining() with the size of its value, 1, 4 or 8 bytes, and the
 * multi-byte read loops over the single-byte one.
 */
#include "foundations/extensions/StreamExtensions.h"

namespace KVT::Extensions {

using KVT::Common::KVTBinaryReader;

std::uint8_t ReadByteSafe(KVTBinaryReader& argReader, std::uint8_t argDefault) {
    return argReader.Remaining() >= 1 ? argReader.ReadByte() : argDefault;
}

std::vector<std::uint32_t> ReadBytesSafe(KVTBinaryReader& argReader, std::int32_t numBytes,
                                         std::uint8_t argDefault) {
    // The sign is tested before the cast, since a negative count turned into size_t would ask for
    // an enormous vector.
    std::vector<std::uint32_t> out(numBytes > 0 ? static_cast<std::size_t>(numBytes) : 0);
    // The check is made per element, so with 2 bytes left and numBytes 4 the result is two read
    // bytes followed by two defaults.
    for (auto& b : out) b = ReadByteSafe(argReader, argDefault);
    return out;
}

std::int32_t ReadInt32Safe(KVTBinaryReader& argReader, std::int32_t argDefault) {
    return argReader.Remaining() >= 4 ? argReader.ReadInt32() : argDefault;
}

std::uint32_t ReadUInt32Safe(KVTBinaryReader& argReader, std::uint32_t argDefault) {
    return argReader.Remaining() >= 4 ? argReader.ReadUInt32() : argDefault;
}

bool ReadBooleanSafe(KVTBinaryReader& argReader, bool argDefault) {
    return argReader.Remaining() >= 1 ? argReader.ReadBoolean() : argDefault;
}

float ReadSingleSafe(KVTBinaryReader& argReader, float argDefault) {
    return argReader.Remaining() >= 4 ? argReader.ReadSingle() : argDefault;
}

double ReadDoubleSafe(KVTBinaryReader& argReader, double argDefault) {
    return argReader.Remaining() >= 8 ? argReader.ReadDouble() : argDefault;
}

}  // namespace KVT::Extensions
