#pragma once
// The remote configuration the event kinds' tests set: values by key, every
// key read recorded.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace KVT::Events::Testing {

// Remote values by key; a missing key answers the default. Every key read
// is recorded.
struct RemoteValues : Libraries::FirebaseRemoteConfig {
    std::map<std::string, std::int32_t, std::less<>> ints;
    std::map<std::string, bool, std::less<>> bools;
    mutable std::vector<std::string> read;
    std::string GetRemoteConfigValueString(std::string_view key,
                                           std::string_view d) const override {
        read.emplace_back(key);
        return std::string(d);
    }
    bool GetRemoteConfigValueBool(std::string_view key, bool d) const override {
        read.emplace_back(key);
        auto it = bools.find(key);
        return it == bools.end() ? d : it->second;
    }
    std::int32_t GetRemoteConfigValueInt(std::string_view key, std::int32_t d) const override {
        read.emplace_back(key);
        auto it = ints.find(key);
        return it == ints.end() ? d : it->second;
    }
};

// Remote values that are the app's remote configuration while they live.
struct InstalledRemoteValues : RemoteValues {
    InstalledRemoteValues() { SetInstance(this); }
    ~InstalledRemoteValues() override { SetInstance(nullptr); }
    InstalledRemoteValues(const InstalledRemoteValues&) = delete;
    InstalledRemoteValues& operator=(const InstalledRemoteValues&) = delete;
};

}  // namespace KVT::Events::Testing
