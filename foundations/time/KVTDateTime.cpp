#include "foundations/time/KVTDateTime.h"

#include <chrono>
#include <memory>
#include <mutex>

namespace KVT::Common {
namespace {

std::mutex& SourceMutex() {
    static std::mutex m;
    return m;
}
// Held through a shared pointer so that a clock read copies the pointer, not
// the function: copying a function whose captures exceed its small buffer
// allocates, and the goals' countdown reads the clock every few seconds.
std::shared_ptr<const KVTDateTime::UtcSource>& Source() {
    static std::shared_ptr<const KVTDateTime::UtcSource> source;
    return source;
}

System::DateTime SystemUtcNow() {
    using namespace std::chrono;
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return System::DateTime::UnixEpoch().AddTicks(since / 100);
}

}  // namespace

System::DateTime KVTDateTime::UtcNow() {
    std::shared_ptr<const UtcSource> source;
    {
        std::lock_guard lock(SourceMutex());
        source = Source();
    }
    System::DateTime now = source ? (*source)() : SystemUtcNow();
    return System::DateTime::SpecifyKind(now, System::DateTimeKind::Utc);
}

System::DateTime KVTDateTime::Now() {
    return UtcNow().ToLocalTime();
}

System::DateTime KVTDateTime::Today() {
    return Now().Date();
}

void KVTDateTime::SetUtcSourceForTests(UtcSource source) {
    auto held = source ? std::make_shared<const UtcSource>(std::move(source)) : nullptr;
    std::lock_guard lock(SourceMutex());
    Source() = std::move(held);
}

}  // namespace KVT::Common
