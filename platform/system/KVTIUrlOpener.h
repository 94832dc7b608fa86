#pragma once
// Opening a web page or a store page outside the app.
#include <string>
#include <string_view>
#include <vector>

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

// The desktop's: hands http, https and mailto addresses to the desktop's
// opener program as one argument (never through a shell); store addresses
// ("market:") have no opener here and are refused, as is anything with
// control characters or spaces.
class KVTDesktopUrlOpener : public KVTIUrlOpener {
public:
    bool OpenURL(std::string_view url) override;
    static bool IsOpenable(std::string_view url);
};

// Records what was asked, for tests.
class RecordingUrlOpener : public KVTIUrlOpener {
public:
    bool OpenURL(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace KVT::Platform
