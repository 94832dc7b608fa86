#include "foundations/time/KVTDateTime.h"

#include <chrono>
#include <mutex>

namespace KVT::Common {
namespace {

std::mutex& SourceMutex() {
    static std::mutex m;
    return m;
}
KVTDateTime::UtcSource& Source() {
    static KVTDateTime::UtcSource source;
    return source;
}

System::DateTime SystemUtcNow() {
    using namespace std::chrono;
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return System::DateTime::UnixEpoch().AddTicks(since / 100);
}

}  // namespace

System::DateTime KVTDateTime::UtcNow() {
    UtcSource source;
    {
        std::lock_guard lock(SourceMutex());
        source = Source();
    }
    System::DateTime now = source ? source() : SystemUtcNow();
    return System::DateTime::SpecifyKind(now, System::DateTimeKind::Utc);
}

System::DateTime KVTDateTime::Now() {
    return UtcNow().ToLocalTime();
}

System::DateTime KVTDateTime::Today() {
    return Now().Date();
}

void KVTDateTime::SetUtcSourceForTests(UtcSource source) {
    std::lock_guard lock(SourceMutex());
    Source() = std::move(source);
}

}  // namespace KVT::Common
