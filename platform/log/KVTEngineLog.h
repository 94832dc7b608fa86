#pragma once
// The engine's own error log. Writes to stderr unless a sink is installed
// (tests capture it; the engine host may route it to a file).
#include <functional>
#include <string_view>

namespace KVT::Platform {

using EngineLogSink = std::function<void(std::string_view line)>;

void EngineLogError(std::string_view line);
// Installs a sink; an empty function restores stderr. Returns the previous sink.
EngineLogSink SetEngineLogSink(EngineLogSink sink);

}  // namespace KVT::Platform
