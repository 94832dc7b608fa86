#pragma once
// Random identifiers: one-off ids drawn from the system's random source, and
// a generator for ids drawn many times a second.
#include <cstdint>
#include <string>

namespace KVT::Platform {

// A random version-4 UUID in its 36-character lower-case hyphenated form.
std::string RandomUuid();

// Version-4 UUIDs in the same form from a generator of our own (xoshiro256**)
// seeded once from the system's random source: for ids that need only be
// distinct (an event's sync id), without a read of the system's source each.
class KVTUuidGenerator {
public:
    KVTUuidGenerator();
    std::string NextUuid();

private:
    std::uint64_t Next();
    std::uint64_t state_[4];
};

}  // namespace KVT::Platform
