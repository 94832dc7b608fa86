#pragma once
// The intent that launched the app (or brought it back): its text extras.
// A local notification that opens the app puts its data under "data"; the
// game manager takes it once, so the same launch is handled once.
#include <string>
#include <string_view>

namespace KVT::Platform {

class KVTILaunchIntent {
public:
    virtual ~KVTILaunchIntent() = default;
    // The extra's text, removed from the intent; empty when there is none.
    virtual std::string TakeStringExtra(std::string_view name) = 0;
};

}  // namespace KVT::Platform
