#pragma once
// The engine's own warning log. Writes to stderr unless a sink is installed
// (tests capture it; the engine host may route it to a file).
#include <string_view>

#include "platform/log/KVTEngineLog.h"

namespace KVT::Platform {

void EngineLogWarning(std::string_view line);
// Installs a sink; an empty function restores stderr. Returns the previous sink.
EngineLogSink SetEngineWarningSink(EngineLogSink sink);

}  // namespace KVT::Platform
