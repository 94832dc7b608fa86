#pragma once
// Opening a web page or a store page outside the app.
#include <string_view>

namespace KVT::Platform {

class KVTIUrlOpener {
public:
    virtual ~KVTIUrlOpener() = default;
    // False when the address is refused or nothing could open it.
    virtual bool OpenURL(std::string_view url) = 0;

    // The opener of this run; none until one is installed.
    static KVTIUrlOpener* Instance();
    static void SetInstance(KVTIUrlOpener* opener);
};

}  // namespace KVT::Platform
