/*
 * Pins the process to one time zone and feeds the app clock a fixed time, which moves only when a
 * test sets it; also builds the shared list of definitions.
 */
#include "events/framework/tests/EventTestKind.h"

#include <cstdlib>
#include <ctime>

namespace KVT::Events::Testing {

TestClock::TestClock(const char* zone) {
    if (const char* old = std::getenv("TZ")) {
        hadZone_ = true;
        // Copied into a string because the setenv below may invalidate the pointer that getenv
        // returned.
        savedZone_ = old;
    }
    setenv("TZ", zone, 1);
    tzset();
    Set(DateTime(2026, 6, 10, 12, 0, 0));
}

TestClock::~TestClock() {
    Common::KVTDateTime::SetUtcSourceForTests(nullptr);
    if (hadZone_)
        setenv("TZ", savedZone_.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

void TestClock::Set(DateTime local) {
    now_ = local;
    // The lambda holds its own copy of the UTC value, so the source doesn't refer back to this
    // object.
    const DateTime utc = DateTime::SpecifyKind(local, DateTimeKind::Local).ToUniversalTime();
    Common::KVTDateTime::SetUtcSourceForTests([utc] { return utc; });
}

std::shared_ptr<TestDefinitions> MakeTestDefinitions() {
    auto d = std::make_shared<TestDefinitions>();
    d->eventDefinitions = {std::make_shared<TestDefinition>(11, "First"),
                           std::make_shared<TestDefinition>(12, "Second"),
                           std::make_shared<TestDefinition>(13, "Third")};
    return d;
}

}  // namespace KVT::Events::Testing
