#pragma once
// A map theme's scenery as a resource: the path of a props definitions
// document under the world's resource root, loaded the first time it is
// asked for and kept for later maps. A path that is empty gives no props; a
// document that is missing or does not read gives none either (logged once).
#include <optional>
#include <string>

#include "events/map/KVTSagaMapPropsDefinitions.h"

namespace Engine {
class Resources;
}

namespace KVT::Events {

class KVTSagaMapPropsResource {
public:
    KVTSagaMapPropsResource() = default;
    explicit KVTSagaMapPropsResource(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    // The definitions read from the running app's resources; none without
    // a path, a world or a readable document.
    const KVTSagaMapPropsDefinitions* Get() const;
    // The same read from the given resources.
    const KVTSagaMapPropsDefinitions* Get(Engine::Resources& resources) const;

private:
    std::string path_;
    // Whether a read was tried: a failed one is not tried again.
    mutable bool tried_ = false;
    mutable std::optional<KVTSagaMapPropsDefinitions> loaded_;
};

}  // namespace KVT::Events
