/*
 * Loads the feature sub-sets from their layers of the hook data and finds one of them by a type
 * test. LoadSubHooks fills the slots one after another through LoadSubSet; FindSubHooks searches
 * the same slots and skips empty ones.
 */
#include "content/audio/TBXCoreAudioHooks.h"

#include <initializer_list>
#include <nlohmann/json.hpp>

namespace KVT::Audio {

namespace {

// Reads one sub-set when the data has its layer; none otherwise.
template <typename T>
bool LoadSubSet(std::unique_ptr<T>& slot, const nlohmann::json& data, const std::string& folder,
                std::string& error,
                bool (*load)(KVTCoreAudioHooks&, const nlohmann::json&, const std::string&,
                             std::string&)) {
    // The set is built before the check because it knows its layer's name.
    auto set = std::make_unique<T>();
    // Emptying the slot first drops a set from an earlier load, so a missing layer or a failed
    // read leaves none.
    slot.reset();
    if (!data.contains(std::string(set->layer()))) return true;
    if (!load(*set, data, folder, error)) return false;
    slot = std::move(set);
    return true;
}

}  // namespace

KVTCoreAudioHooks* TBXCoreAudioHooks::FindSubHooks(bool (*matches)(KVTCoreAudioHooks*)) {
    for (KVTCoreAudioHooks* set : std::initializer_list<KVTCoreAudioHooks*>{
             leaguesAudioHooks.get(), emoteAudioHooks.get(), onlineAudioHooks.get(),
             specialOpponentAudioHooks.get(), playerProfileAudioHooks.get(),
             dailyChallengerAudioHooks.get()})
        if (set != nullptr && matches(set)) return set;
    return KVTCoreAudioHooks::FindSubHooks(matches);
}

bool TBXCoreAudioHooks::LoadSubHooks(const nlohmann::json& data, const std::string& folder,
                                     std::string& error) {
    // The chain stops at the first failure, so the sub-sets after it keep what they held before.
    return LoadSubSet(leaguesAudioHooks, data, folder, error, &LoadParsed) &&
           LoadSubSet(emoteAudioHooks, data, folder, error, &LoadParsed) &&
           LoadSubSet(onlineAudioHooks, data, folder, error, &LoadParsed) &&
           LoadSubSet(specialOpponentAudioHooks, data, folder, error, &LoadParsed) &&
           LoadSubSet(playerProfileAudioHooks, data, folder, error, &LoadParsed) &&
           LoadSubSet(dailyChallengerAudioHooks, data, folder, error, &LoadParsed);
}

}  // namespace KVT::Audio
