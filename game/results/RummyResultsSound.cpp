/*
 * Looks up a sound hook by name, plays it through the audio manager and returns a handle to it.
 * Copies of a handle share one slot with the running request, which both Stop and the end callback
 * empty.
 */
#include "game/results/RummyResultsSound.h"

#include <vector>

#include "content/audio/RummyAudioManager.h"

namespace Rummy::Results {

namespace {

using KVT::Audio::KVTAudioHook;

// The hooks of that name in the game's sets and then the feature sets that
// the results use.
std::vector<KVTAudioHook*> FindHooks(Audio::RummyAudioHooks& hooks, std::string_view name) {
    const std::vector<KVT::Audio::KVTCoreAudioHooks*> sets{&hooks, hooks.leaguesAudioHooks.get(),
                                                           hooks.specialOpponentAudioHooks.get()};
    // The first set that knows the name wins, so a single hook in the game's set hides an array of
    // that name in the leagues' set.
    for (auto* set : sets) {
        if (!set) continue;
        const auto& found = set->Hooks(name);
        if (!found.empty()) return found;
        if (KVTAudioHook* single = set->Hook(name)) return {single};
    }
    return {};
}

}  // namespace

void RummyResultsSound::Stop() {
    if (!playing()) return;
    // Emptying the slot before the stop call makes each copy of the handle report not playing from
    // here on.
    KVT::Audio::KVTAudioRequest* request = *slot_;
    *slot_ = nullptr;
    if (auto* audio = Audio::RummyAudioManager::gameInstance()) audio->StopRequest(request, false);
}

RummyResultsSound RummyResultsSounds::Play(std::string_view hook, int index) {
    RummyResultsSound sound;
    auto* audio = Audio::RummyAudioManager::gameInstance();
    if (!audio || !audio->audioHooks()) return sound;
    const std::vector<KVTAudioHook*> hooks = FindHooks(*audio->audioHooks(), hook);
    if (hooks.empty()) return sound;
    auto slot = std::make_shared<KVT::Audio::KVTAudioRequest*>(nullptr);
    // The pooled request is forgotten the moment it ends.
    auto ended = [weak = std::weak_ptr<KVT::Audio::KVTAudioRequest*>(slot)] {
        // The weak pointer finds nothing once the last handle is gone.
        if (auto s = weak.lock()) *s = nullptr;
    };
    // kSingleSound (-1) is raised to index 0, the first entry; kRandomSound (-2) is caught before
    // that.
    KVT::Audio::KVTAudioRequest* request =
        index == kRandomSound
            ? audio->PlayNextRandomAudioHook(hooks, true, ended)
            : audio->PlayAudioHook(
                  Audio::RummyAudioManager::GetAudioHookWithIndex(index < 0 ? 0 : index, hooks),
                  ended);
    *slot = request;
    sound.slot_ = std::move(slot);
    return sound;
}

}  // namespace Rummy::Results
