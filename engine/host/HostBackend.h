#pragma once
// The backend a host command line asks for: offscreen with its input script,
// or a window. Shared by every program that takes the engine host's options.
#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/host/HostOptions.h"

namespace Engine {

struct HostBackendResult {
    std::unique_ptr<Backend> backend;
    // When there is no backend: what went wrong and the exit status to use
    // (2 for an input script that does not load, 1 for a window that cannot open).
    std::string error;
    int exitStatus = 0;
};

// program names the messages; config carries the title and the sizes.
HostBackendResult CreateHostBackend(const HostOptions& options, BackendConfig config,
                                    const char* program);

}  // namespace Engine
