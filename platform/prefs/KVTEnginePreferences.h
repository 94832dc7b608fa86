#pragma once
// Where the app reaches the engine's preference store. The host installs the
// store of the running app (a file in its data folder); until then, and in
// tests that install nothing, an empty in-memory store stands in.
#include <memory>

#include "platform/prefs/KVTIPreferenceStore.h"

namespace KVT::Platform {

class KVTEnginePreferences {
public:
    static KVTIPreferenceStore& Get();
    // The installed store, shared: work that outlives the call (the save
    // writer) keeps the store it started with alive. Main thread only.
    static std::shared_ptr<KVTIPreferenceStore> Shared();
    // Installs `store` and returns the one it replaces; null installs a new
    // empty in-memory store. Main thread only.
    static std::shared_ptr<KVTIPreferenceStore> Install(std::shared_ptr<KVTIPreferenceStore> store);
};

}  // namespace KVT::Platform
