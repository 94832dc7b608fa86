#pragma once
// The intent that launched the app (or brought it back): its text extras.
// A local notification that opens the app puts its data under "data"; the
// game manager takes it once, so the same launch is handled once.
#include <map>
#include <string>
#include <string_view>

namespace KVT::Platform {

class KVTILaunchIntent {
public:
    virtual ~KVTILaunchIntent() = default;
    // The extra's text, removed from the intent; empty when there is none.
    virtual std::string TakeStringExtra(std::string_view name) = 0;
};

// The desktop's: no notification opens the app here, so the intent holds
// only the extras its host puts in.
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
