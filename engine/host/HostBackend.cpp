#include "engine/host/HostBackend.h"

#include <cstdio>

#include "engine/backend/InputScript.h"
#include "engine/backend/ProcessMemory.h"

namespace Engine {

HostBackendResult CreateHostBackend(const HostOptions& options, BackendConfig config,
                                    const char* program) {
    // Before the frame, the atlases and the pictures are made.
    MapLargeBlocksApart();
    HostBackendResult result;
    config.width = options.width;
    config.height = options.height;
    config.dpi = options.dpi;
    config.windowDrawing = options.windowDrawing;
    std::string error;
    if (options.headless) {
        std::unique_ptr<InputScript> script;
        if (!options.inputScript.empty()) {
            auto loaded = InputScript::LoadFile(options.inputScript, &error);
            if (!loaded) {
                result.error = error;
                result.exitStatus = 2;
                return result;
            }
            script = std::make_unique<InputScript>(std::move(*loaded));
        }
        result.backend = CreateHeadlessBackend(config, std::move(script));
        return result;
    }
    if (!options.inputScript.empty())
        std::fprintf(stderr, "%s: --input-script is for --headless; ignored\n", program);
    result.backend = CreateSdlBackend(config, &error);
    if (!result.backend) {
        result.error = "cannot open a window: " + error + "\n" + program +
                       ": add --headless to run without a window";
        result.exitStatus = 1;
    }
    return result;
}

}  // namespace Engine
