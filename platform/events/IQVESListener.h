#pragma once
// What the native event-service client reports back to the app: the user
// id (QVID) it was given. The native side may report it on a thread of its
// own.
#include <string_view>

namespace KVT::Platform::Events {

class IQVESListener {
public:
    virtual ~IQVESListener() = default;
    virtual void OnQVIDReceived(std::string_view qvid) = 0;
};

}  // namespace KVT::Platform::Events
