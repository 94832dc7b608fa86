#pragma once
// Files dropped on the app's window: the host raises an event, before the
// frame, for every file its backend has seen (SDL's drop-file event, or a
// "drop" line of a headless input script), oldest first, with the path as
// the platform gave it. Main thread only.
#include <functional>
#include <string>

#include "engine/backend/EngineEvent.h"

namespace Engine {

class DroppedFiles {
public:
    using Listener = std::function<void(const std::string& path)>;

    static int Subscribe(Listener listener);
    static void Unsubscribe(int id);
    static void Raise(const std::string& path);
};

using DroppedFileSubscription = EventSubscription<DroppedFiles>;

}  // namespace Engine
