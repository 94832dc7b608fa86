#pragma once
// A set of sound hooks by name, read from hook data:
//   { "<layer>": { "<hook>": { "clips": ["sfx/a_1.wav", ...], "reduced": [...],
//                              "keepInMemory": true }, ... }, ... }
// A hook named with several clips is several hooks (played in a shuffled
// order by the caller); Hook gives the first. A single reduced clip serves
// every variant of its hook. Clip paths are relative to the data's folder
// and may not leave it. The framework set holds two feature sub-sets, the
// souvenir event's and the community event's (each its own layer, when the
// data has it); the card-game set
// (TBXCoreAudioHooks) reads its features' sub-sets from their own layers,
// and it and the game's set add their layers.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/audio/KVTAudioHook.h"

namespace KVT::Audio {

class KVTCommunityEventAudioHooks;
class KVTTravelSouvenirAudioHooks;

class KVTCoreAudioHooks {
public:
    KVTCoreAudioHooks();
    virtual ~KVTCoreAudioHooks();

    // The hooks of the current audio manager's set, or null without one.
    static KVTCoreAudioHooks* instance();

    // Reads the given layers of the data; false with a reason on any fault.
    bool Load(std::string_view json, const std::string& folder, std::string& error);
    bool LoadFile(const std::string& path, std::string& error);

    KVTAudioHook* Hook(std::string_view name) const;
    // Empty for an unknown name.
    const std::vector<KVTAudioHook*>& Hooks(std::string_view name) const;
    std::size_t Size() const { return hooks_.size(); }

    // The souvenir event's set; none where the data has no layer for it.
    std::unique_ptr<KVTTravelSouvenirAudioHooks> travelSouvenirAudioHooks;
    // The community event's set; none where the data has no layer for it.
    std::unique_ptr<KVTCommunityEventAudioHooks> communityEventAudioHooks;
    // The souvenir map's airplane transition and its shop's coins.
    KVTAudioHook* travelSouvenirSagamapTransition() const {
        return Hook("travelSouvenirSagamapTransition");
    }
    KVTAudioHook* travelSouvenirSagamapTokens() const {
        return Hook("travelSouvenirSagamapTokens");
    }

    // A feature sub-set of the given type; the framework's are the souvenir
    // and the community sets.
    template <typename T>
    T* GetSubHooks() {
        return dynamic_cast<T*>(
            FindSubHooks([](KVTCoreAudioHooks* set) { return dynamic_cast<T*>(set) != nullptr; }));
    }

protected:
    // The layers this set reads from the data, in order.
    virtual std::vector<std::string_view> Layers() const { return {"framework"}; }
    // The souvenir or the community set when it matches.
    virtual KVTCoreAudioHooks* FindSubHooks(bool (*matches)(KVTCoreAudioHooks*));
    // Reads further feature sub-sets from the same data; the framework has
    // none beyond the souvenir set, which every set reads.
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
