#pragma once
// The engine's own error and warning logs. Each writes to stderr unless a sink
// is installed (tests capture it; the engine host may route it to a file).
#include <functional>
#include <string_view>

namespace KVT::Platform {

using EngineLogSink = std::function<void(std::string_view line)>;

void EngineLogError(std::string_view line);
void EngineLogWarning(std::string_view line);
// Install a sink; an empty function restores stderr. Return the previous sink.
EngineLogSink SetEngineLogSink(EngineLogSink sink);
EngineLogSink SetEngineWarningSink(EngineLogSink sink);

}  // namespace KVT::Platform
