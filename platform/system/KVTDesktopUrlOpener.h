#pragma once
// The desktop's: hands http, https and mailto addresses to the desktop's
// opener program as one argument (never through a shell); store addresses
// ("market:") have no opener here and are refused, as is anything with
// control characters or spaces.
#include <string_view>

#include "platform/system/KVTIUrlOpener.h"

namespace KVT::Platform {

class KVTDesktopUrlOpener : public KVTIUrlOpener {
public:
    bool OpenURL(std::string_view url) override;
    static bool IsOpenable(std::string_view url);
};

}  // namespace KVT::Platform
