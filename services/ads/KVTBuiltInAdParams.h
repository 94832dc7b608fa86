#pragma once
// Ad params from a JSON text resource shipped with the app,
// "BuiltInAdparams/<name>", whose object under "Params" holds the values. The
// resource is read once at construction; the values count as arrived at the
// end of that frame, whether or not the resource could be read (then every
// lookup answers its default). Not selected by the ad manager in this game.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "services/ads/KVTAdParamsProvider.h"

namespace Engine {
class Resources;
}

namespace KVT::Common {

class KVTBuiltInAdParams final : public KVTAdParamsProvider {
public:
    static constexpr const char* RESOURCE_FOLDER = "BuiltInAdparams/";
    // The text of a resource by its path, none when it is missing.
    using TextLoader = std::function<std::optional<std::string>(const std::string& path)>;
    // Runs an action at the end of the current frame.
    using EndOfFrame = std::function<void(std::function<void()>)>;

    // Without an end-of-frame runner the signal goes through the main-thread
    // queue, which the next frame drains.
    KVTBuiltInAdParams(const std::string& adParamsUrl, TextLoader loader,
                       EndOfFrame atEndOfFrame = {});
    ~KVTBuiltInAdParams() override;
    KVTBuiltInAdParams(const KVTBuiltInAdParams&) = delete;
    KVTBuiltInAdParams& operator=(const KVTBuiltInAdParams&) = delete;

    // A loader over the engine's resources.
    static TextLoader ResourcesLoader(Engine::Resources& resources);

    // A string value as it is; anything else the default.
    std::string GetString(const std::string& argKey, const std::string& argDefault) override;
    // Whole numbers as they are, fractions to the nearest (halves to even),
    // numeric text parsed, true and false as 1 and 0; the default when the
    // key is missing or the value does not convert to a 32-bit integer.
    std::int32_t GetInt(const std::string& argKey, std::int32_t argDefault) override;
    // A boolean value as it is; anything else the default.
    bool GetBool(const std::string& argKey, bool argDefault) override;
    // A JSON array whose items are all strings; anything else is empty.
    std::vector<std::string> GetArray(const std::string& argKey) override;
    using KVTAdParamsProvider::GetBool;
    using KVTAdParamsProvider::GetInt;
    using KVTAdParamsProvider::GetString;

    const nlohmann::json& parameters() const { return *parameters_; }

private:
    void Load(const std::string& path, const TextLoader& loader);
    const nlohmann::json* Find(const std::string& key) const;

    std::unique_ptr<nlohmann::json> parameters_;
    // Lets the deferred ready signal find out that the provider has gone.
    std::shared_ptr<KVTBuiltInAdParams*> alive_;
};

}  // namespace KVT::Common
