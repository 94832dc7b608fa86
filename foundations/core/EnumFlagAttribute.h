#pragma once

namespace KVT::Common {

// Scene-editor annotation: the enumeration field is edited as a set of flags.
// No behaviour at run time.
struct EnumFlagAttribute {};

}  // namespace KVT::Common
