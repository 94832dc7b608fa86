#pragma once
// The second remote-configuration service as the game's layers read it:
// typed values by key with a default. The app registers its client; without
// one every read answers the default.
#include <cstdint>
#include <string>
#include <string_view>

namespace Libraries {

class FirebaseRemoteConfig {
public:
    virtual ~FirebaseRemoteConfig() = default;
    virtual std::string GetRemoteConfigValueString(std::string_view key,
                                                   std::string_view defaultValue) const = 0;
    virtual bool GetRemoteConfigValueBool(std::string_view key, bool defaultValue) const = 0;
    virtual std::int32_t GetRemoteConfigValueInt(std::string_view key,
                                                 std::int32_t defaultValue) const = 0;

    static FirebaseRemoteConfig* Instance() { return instance_; }
    static void SetInstance(FirebaseRemoteConfig* config) { instance_ = config; }

private:
    static inline FirebaseRemoteConfig* instance_ = nullptr;
};

}  // namespace Libraries
