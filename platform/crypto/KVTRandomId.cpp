/*
 * Makes version-4 UUID texts from 16 random bytes, with FormatUuid as the shared last step.
 * RandomUuid reads the system's source for each byte, while KVTUuidGenerator reads it only when
 * constructed and then advances its own state. That state changes without a lock, so calls on one
 * generator must not overlap.
 */
#include "platform/crypto/KVTRandomId.h"

#include <array>
#include <random>

namespace KVT::Platform {

namespace {

using UuidBytes = std::array<std::uint8_t, 16>;

std::string FormatUuid(UuidBytes bytes) {
    // Keeps the low half and fixes the high one: 0xFF becomes 0x4F here and 0xBF in the line
    // below.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    id.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Gives groups of 8, 4, 4, 4 and 12 digits, 36 characters with the hyphens.
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0F];
    }
    return id;
}

// k must lie between 1 and 63, since a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

std::string RandomUuid() {
    std::random_device device;
    UuidBytes bytes{};
    for (auto& b : bytes) b = static_cast<std::uint8_t>(device() & 0xFF);
    return FormatUuid(bytes);
}

KVTUuidGenerator::KVTUuidGenerator() {
    std::random_device device;
    for (auto& s : state_)
        s = (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(device());
    // The all-zero state is the one the generator cannot leave.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

std::uint64_t KVTUuidGenerator::Next() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    // Taken before state_[1] changes below; the order of these steps is part of the algorithm.
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

std::string KVTUuidGenerator::NextUuid() {
    UuidBytes bytes{};
    // Two draws fill the 16 bytes, lowest byte first: a first half of 0x0102030405060708 starts
    // the id with "08070605-0403-4201".
    const std::uint64_t halves[2] = {Next(), Next()};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(halves[i / 8] >> (8 * (i % 8)));
    return FormatUuid(bytes);
}

}  // namespace KVT::Platform
