#pragma once
// A set of sound hooks by name, read from hook data:
//   { "<layer>": { "<hook>": { "clips": ["sfx/a_1.wav", ...], "reduced": [...],
//                              "keepInMemory": true }, ... }, ... }
// A hook named with several clips is several hooks (played in a shuffled
// order by the caller); Hook gives the first. A single reduced clip serves
// every variant of its hook. Clip paths are relative to the data's folder
// and may not leave it. The framework set knows no feature sub-sets; the
// card-game set (TBXCoreAudioHooks) reads them from their own layers, and it
// and the game's set add their layers.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/audio/KVTAudioHook.h"

namespace KVT::Audio {

class KVTCoreAudioHooks {
public:
    virtual ~KVTCoreAudioHooks() = default;

    // The hooks of the current audio manager's set, or null without one.
    static KVTCoreAudioHooks* instance();

    // Reads the given layers of the data; false with a reason on any fault.
    bool Load(std::string_view json, const std::string& folder, std::string& error);
    bool LoadFile(const std::string& path, std::string& error);

    KVTAudioHook* Hook(std::string_view name) const;
    // Empty for an unknown name.
    const std::vector<KVTAudioHook*>& Hooks(std::string_view name) const;
    std::size_t Size() const { return hooks_.size(); }

    // A feature sub-set of the given type; the framework has none.
    template <typename T>
    T* GetSubHooks() {
        return dynamic_cast<T*>(
            FindSubHooks([](KVTCoreAudioHooks* set) { return dynamic_cast<T*>(set) != nullptr; }));
    }

protected:
    // The layers this set reads from the data, in order.
    virtual std::vector<std::string_view> Layers() const { return {"framework"}; }
    virtual KVTCoreAudioHooks* FindSubHooks(bool (*)(KVTCoreAudioHooks*)) { return nullptr; }
    // Reads the feature sub-sets from the same data; the framework has none.
    virtual bool LoadSubHooks(const nlohmann::json& /*data*/, const std::string& /*folder*/,
                              std::string& /*error*/) {
        return true;
    }
    // Reads `set`'s layers from parsed data (sub-sets are read this way).
    static bool LoadParsed(KVTCoreAudioHooks& set, const nlohmann::json& data,
                           const std::string& folder, std::string& error);

private:
    struct Entry {
        std::vector<std::unique_ptr<KVTAudioHook>> owned;
        std::vector<KVTAudioHook*> hooks;
    };
    std::map<std::string, Entry, std::less<>> hooks_;
};

}  // namespace KVT::Audio
