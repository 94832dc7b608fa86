#pragma once
// Reads that return a default instead of reading past the end: each checks the
// bytes left first and reads nothing when they are too few.
#include <cstdint>
#include <vector>

#include "foundations/util/KVTBinaryReader.h"

namespace KVT::Extensions {

std::uint8_t ReadByteSafe(KVT::Common::KVTBinaryReader& argReader, std::uint8_t argDefault);
// numBytes entries, each one byte or, past the end, the default; none for a
// count of 0 or less.
std::vector<std::uint32_t> ReadBytesSafe(KVT::Common::KVTBinaryReader& argReader,
                                         std::int32_t numBytes, std::uint8_t argDefault);
std::int32_t ReadInt32Safe(KVT::Common::KVTBinaryReader& argReader, std::int32_t argDefault);
std::uint32_t ReadUInt32Safe(KVT::Common::KVTBinaryReader& argReader, std::uint32_t argDefault);
bool ReadBooleanSafe(KVT::Common::KVTBinaryReader& argReader, bool argDefault);
float ReadSingleSafe(KVT::Common::KVTBinaryReader& argReader, float argDefault);
double ReadDoubleSafe(KVT::Common::KVTBinaryReader& argReader, double argDefault);

}  // namespace KVT::Extensions
