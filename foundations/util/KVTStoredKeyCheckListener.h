#pragma once
// The stored-key tests hear of each check a key table makes on this thread,
// so that a key a load reads counts as checked only when that load put it
// through a table (a table that merely lists the same name, for another
// manager, does not count). Nothing outside those tests listens.
#include <functional>
#include <string_view>

namespace KVT::Common {

using KVTStoredKeyCheckListener = std::function<void(std::string_view key)>;

// Makes `listener` (none: nobody) the one this thread's checks are told of;
// gives the one it replaces. The listener outlives its time as the listener.
const KVTStoredKeyCheckListener* ListenToStoredKeyChecks(const KVTStoredKeyCheckListener* listener);

}  // namespace KVT::Common
