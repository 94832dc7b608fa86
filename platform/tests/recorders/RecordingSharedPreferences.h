#pragma once
// A shared-preferences object for tests: typed values set by the test, and a
// count of the objects alive, so a test can see that each one was released.
#include <atomic>
#include <string>

#include "platform/android/KVTDesktopSharedPreferences.h"

namespace KVT::Platform::Android {

class RecordingSharedPreferences : public KVTDesktopSharedPreferences {
public:
    explicit RecordingSharedPreferences(Values values)
        : KVTDesktopSharedPreferences(std::move(values)) {
        ++alive;
    }
    RecordingSharedPreferences(const RecordingSharedPreferences&) = delete;
    RecordingSharedPreferences& operator=(const RecordingSharedPreferences&) = delete;
    ~RecordingSharedPreferences() override { --alive; }

    static inline int alive = 0;
};

}  // namespace KVT::Platform::Android
