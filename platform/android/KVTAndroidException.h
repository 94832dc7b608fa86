#pragma once
// A failure raised on the Android side of a platform call (the plug-in or one
// of Android's own classes): it reaches the caller like any other exception,
// and the callers that the platform family names catch it.
#include <stdexcept>

namespace KVT::Platform::Android {

class KVTAndroidException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace KVT::Platform::Android
