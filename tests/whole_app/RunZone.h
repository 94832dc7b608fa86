#pragma once
// The time zone of a test's app starts, set for the test's length and put
// back after it: UTC (no daylight saving, so the app's local days and the
// dates it saves in UTC agree) unless the test names another.
#include <cstdlib>
#include <string>

namespace PlayAppTest {

class RunZone {
public:
    explicit RunZone(const char* zone = "UTC0") {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", zone, 1);
    }
    ~RunZone() {
        if (saved_.empty())
            unsetenv("TZ");
        else
            setenv("TZ", saved_.c_str(), 1);
    }
    RunZone(const RunZone&) = delete;
    RunZone& operator=(const RunZone&) = delete;

private:
    std::string saved_;
};

}  // namespace PlayAppTest
