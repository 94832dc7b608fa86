#pragma once
// The desktop's: no notification opens the app here, so the intent holds
// only the extras its host puts in.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/system/KVTILaunchIntent.h"

namespace KVT::Platform {

class KVTDesktopLaunchIntent : public KVTILaunchIntent {
public:
    void PutStringExtra(std::string name, std::string value) {
        extras_[std::move(name)] = std::move(value);
    }
    std::string TakeStringExtra(std::string_view name) override {
        auto it = extras_.find(name);
        if (it == extras_.end()) return {};
        std::string value = std::move(it->second);
        extras_.erase(it);
        return value;
    }

private:
    std::map<std::string, std::string, std::less<>> extras_;
};

}  // namespace KVT::Platform
