/*
 * Passes subscribing, unsubscribing and raising on to one process-wide event for dropped file
 * paths, created on first use.
 */
#include "engine/backend/DroppedFiles.h"

namespace Engine {

namespace {

EngineEvent<std::string>& Dropped() {
    static EngineEvent<std::string> event;
    return event;
}

}  // namespace

int DroppedFiles::Subscribe(Listener listener) {
    return Dropped().Subscribe(std::move(listener));
}

void DroppedFiles::Unsubscribe(int id) {
    Dropped().Unsubscribe(id);
}

void DroppedFiles::Raise(const std::string& path) {
    Dropped().Raise(path);
}

}  // namespace Engine
