/*
 * Keeps the name-to-manager registry and answers lookups with a plain pointer, null when nothing
 * is attached under that name.
 */
#include "app/KVTAppManagers.h"

namespace KVT::Common {

void KVTAppManagers::Attach(std::string_view name, KVTISingletonManager& manager,
                            std::function<bool()> enabled) {
    entries_[std::string(name)] = Entry{&manager, std::move(enabled)};
}

void KVTAppManagers::Detach(std::string_view name) {
    if (auto it = entries_.find(name); it != entries_.end()) entries_.erase(it);
}

KVTISingletonManager* KVTAppManagers::Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.manager;
}

KVTISingletonManager* KVTAppManagers::FindEnabled(std::string_view name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    // The switch is asked anew at each lookup. An entry attached without one holds an empty
    // function, which must not be called, and counts as on.
    if (it->second.enabled && !it->second.enabled()) return nullptr;
    return it->second.manager;
}

}  // namespace KVT::Common
