#pragma once
// An opener for tests: records each address asked for and reports it opened.
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/KVTIUrlOpener.h"

namespace KVT::Platform {

class RecordingUrlOpener : public KVTIUrlOpener {
public:
    bool OpenURL(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace KVT::Platform
