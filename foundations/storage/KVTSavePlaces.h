#pragma once
// What the save chain writes to besides the files: the engine's preference
// store and the engine's persistent data folder. A save takes them when it is
// handed to the save writer (the main thread may install others while it
// runs); the chain reads them here: those of the save it runs on the writer,
// the installed ones anywhere else.
#include <memory>
#include <string>

#include "platform/prefs/KVTIPreferenceStore.h"

namespace KVT::Common {

struct KVTSavePlaces {
    std::shared_ptr<Platform::KVTIPreferenceStore> enginePrefs;
    std::string persistentDataPath;

    // The installed ones. Main thread only.
    static KVTSavePlaces Capture();

    static Platform::KVTIPreferenceStore& EnginePrefs();
    static std::string PersistentDataPath();

    // Makes `places` the current ones of this thread for its lifetime.
    class Scope {
    public:
        explicit Scope(const KVTSavePlaces& places);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const KVTSavePlaces* previous_;
    };
};

}  // namespace KVT::Common
