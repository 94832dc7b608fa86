// The headless backend's input scripts: parsed, or refused with the line and
// reason, and a parsed script delivers its events in time order.
#include "engine/backend/Input.h"
#include "engine/backend/InputScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto script = Engine::InputScript::Parse(Fuzz::Text(data, size), "fuzz.txt", &error);
    if (!script) {
        Fuzz::Check(!error.empty());
        return 0;
    }
    Engine::Input input;
    for (double time = 0; time < 4 && !script->Finished(); time += 0.25) {
        script->Deliver(time, input);
    }
    script->Deliver(1e300, input);
    Fuzz::Check(script->Finished());
    return 0;
}
