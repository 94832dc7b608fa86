/*
 * Sends engine errors and warnings to two separate channels, each with its own prefix, lock and
 * sink. A line goes to the channel's sink if one is set, otherwise to stderr. The channels are
 * built at first use, so code that runs during static initialisation can log too.
 */
#include "platform/log/KVTEngineLog.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace KVT::Platform {
namespace {

// One channel of the engine log: a replaceable sink, stderr by default.
class LogChannel {
public:
    explicit LogChannel(const char* prefix) : prefix_(prefix) {}

    void Write(std::string_view line) {
        EngineLogSink sink;
        {
            // Only the copy is made under the lock; the sink runs after it is freed, so a sink may
            // log or replace itself without deadlocking.
            std::lock_guard lock(mutex_);
            sink = sink_;
        }
        if (sink) {
            sink(line);
            return;
        }
        std::fprintf(stderr, "%s %.*s\n", prefix_, static_cast<int>(line.size()), line.data());
    }

    EngineLogSink Replace(EngineLogSink sink) {
        std::lock_guard lock(mutex_);
        return std::exchange(sink_, std::move(sink));
    }

private:
    const char* prefix_;
    std::mutex mutex_;
    EngineLogSink sink_;
};

LogChannel& Errors() {
    static LogChannel channel("[error]");
    return channel;
}
LogChannel& Warnings() {
    static LogChannel channel("[warning]");
    return channel;
}

}  // namespace

void EngineLogError(std::string_view line) {
    Errors().Write(line);
}
void EngineLogWarning(std::string_view line) {
    Warnings().Write(line);
}
EngineLogSink SetEngineLogSink(EngineLogSink sink) {
    return Errors().Replace(std::move(sink));
}
EngineLogSink SetEngineWarningSink(EngineLogSink sink) {
    return Warnings().Replace(std::move(sink));
}

}  // namespace KVT::Platform
