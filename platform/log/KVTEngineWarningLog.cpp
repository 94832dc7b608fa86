/*
 * Routes warning lines to one process-wide sink, or to stderr while none is set.
 */
#include "platform/log/KVTEngineWarningLog.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace KVT::Platform {
namespace {
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
EngineLogSink& Sink() {
    static EngineLogSink sink;
    return sink;
}
}  // namespace

void EngineLogWarning(std::string_view line) {
    EngineLogSink sink;
    {
        // Copied under the lock but called outside it, so a sink that logs a warning itself does
        // not deadlock.
        std::lock_guard lock(SinkMutex());
        sink = Sink();
    }
    if (sink) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "[warning] %.*s\n", static_cast<int>(line.size()), line.data());
}

EngineLogSink SetEngineWarningSink(EngineLogSink sink) {
    std::lock_guard lock(SinkMutex());
    return std::exchange(Sink(), std::move(sink));
}

}  // namespace KVT::Platform
