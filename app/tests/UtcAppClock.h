#pragma once
// UTC as the local zone and the app clock at a moment the test sets, while
// this lives; the zone and the system clock come back after it.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "foundations/time/DateTime.h"
#include "foundations/time/KVTDateTime.h"

namespace AppTest {

class UtcAppClock {
public:
    explicit UtcAppClock(KVT::System::DateTime local) {
        if (const char* old = std::getenv("TZ")) savedZone_ = old;
        setenv("TZ", "UTC", 1);
        tzset();
        Set(local);
        KVT::Common::KVTDateTime::SetUtcSourceForTests([this] { return utc_; });
    }
    ~UtcAppClock() {
        KVT::Common::KVTDateTime::SetUtcSourceForTests(nullptr);
        if (savedZone_)
            setenv("TZ", savedZone_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    UtcAppClock(const UtcAppClock&) = delete;
    UtcAppClock& operator=(const UtcAppClock&) = delete;

    void Set(KVT::System::DateTime local) {
        utc_ = KVT::System::DateTime::SpecifyKind(local, KVT::System::DateTimeKind::Utc);
    }

private:
    std::optional<std::string> savedZone_;
    KVT::System::DateTime utc_;
};

}  // namespace AppTest
