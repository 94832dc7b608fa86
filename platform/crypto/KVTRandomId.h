#pragma once
// Random identifiers drawn from the system's random source.
#include <string>

namespace KVT::Platform {

// A random version-4 UUID in its 36-character lower-case hyphenated form.
std::string RandomUuid();

}  // namespace KVT::Platform
