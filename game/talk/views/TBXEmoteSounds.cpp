/*
 * Chooses and plays the sound for an emote id. A definition's own clips are looked at first, then
 * two fixed tables turn the id into a name that is looked up in the audio hook data. Both routes
 * end in a list of hooks from which the audio manager plays one. The hooks made for definition
 * clips live in a static map and are shared by later calls for the same file.
 */
#include "game/talk/views/TBXEmoteSounds.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/audio/KVTAudioManager.h"
#include "content/audio/KVTCoreAudioHooks.h"
#include "content/audio/TBXEmoteAudioHooks.h"
#include "foundations/logging/KVTLogger.h"
#include "player/emotes/TBXEmoteConfiguration.h"

namespace TBX::Emotes {

namespace {

using Named = std::pair<std::int32_t, std::string_view>;

// The array length has to change with the rows: too many rows do not compile, and too few leave
// empty entries at the end. The names are literals, so the views handed out stay valid for the
// whole run.
constexpr std::array<Named, 23> kSingle = {{
    {1000, "happyEmote"},
    {1002, "extremeSadEmote"},
    {1004, "reliefEmote"},
    {1005, "frustratedEmote"},
    {1006, "confusedEmote"},
    {1007, "worriedEmote"},
    {1008, "sorryEmote"},
    {1009, "slyEmote"},
    {1010, "extremeHappyEmote"},
    {1012, "clapEmote"},
    {1013, "waveEmote"},
    {1014, "thinkingEmote"},
    {1015, "shockedEmote"},
    {1016, "angryEmote"},
    {1018, "twoOpenPalmRaisedHandsEmote"},
    {1019, "sleepingEmote"},
    {1102, "faceSmilingWithStarEyesEmote"},
    {1103, "thumbsUpEmote"},
    {1105, "faceWithMushroomCloudForeheadEmote"},
    {1106, "neutralFaceLookingUpEmote"},
    {1107, "thumbsDownEmote"},
    {1901, "textReactionBot"},
    {1902, "textReactionPlayer"},
}};

// These names are looked up as sets of hooks, not single ones. No id here is also in the table
// above.
constexpr std::array<Named, 5> kSets = {{
    {1001, "sadEmotes"},
    {1017, "handPeaceSignEmote"},
    {1100, "partyPopperEmote"},
    {1101, "faceSmilingWithSunglassesEmote"},
    {1104, "confettiBurstEmote"},
}};

// A linear search that returns the first match, or an empty view for an unknown id; callers test
// for empty before asking the hook data.
template <std::size_t N>
std::string_view Find(const std::array<Named, N>& names, std::int32_t id) {
    for (const auto& [key, name] : names)
        if (key == id) return name;
    return {};
}

// Logs when the hooks are missing, so callers simply return on null.
KVT::Audio::TBXEmoteAudioHooks* EmoteHooks() {
    auto* hooks = KVT::Audio::KVTCoreAudioHooks::instance();
    auto* emote = hooks ? hooks->GetSubHooks<KVT::Audio::TBXEmoteAudioHooks>() : nullptr;
    if (emote == nullptr) KVT::Common::KVTLogger::LogError("Emotes | audio hooks are not defined.");
    return emote;
}

void PlayHooks(const std::vector<KVT::Audio::KVTAudioHook*>& hooks) {
    if (hooks.empty()) return;
    if (auto* audio = KVT::Audio::KVTAudioManager::instance())
        audio->PlayNextRandomAudioHook(hooks, true);
}

}  // namespace

std::string_view GetHookName(std::int32_t emoteId) {
    return Find(kSingle, emoteId);
}

std::string_view GetHookArrayName(std::int32_t emoteId) {
    return Find(kSets, emoteId);
}

KVT::Audio::KVTAudioHook& DefinitionSound(const std::string& clipFile) {
    // Kept for the app's life: a playing request may point at its hook.
    static std::map<std::string, std::unique_ptr<KVT::Audio::KVTAudioHook>, std::less<>> sounds;
    // Indexing creates an empty entry on first use, which the next step fills. Later calls with
    // the same file get the same hook, and its address holds as the map grows because the hook is
    // allocated on its own.
    auto& hook = sounds[clipFile];
    if (!hook)
        hook = std::make_unique<KVT::Audio::KVTAudioHook>(
            std::make_shared<KVT::Audio::KVTAudioClip>(clipFile), false);
    return *hook;
}

KVT::Audio::KVTAudioHook* GetHook(const KVT::Audio::TBXEmoteAudioHooks& hooks, std::int32_t emoteId,
                                  const TBXEmoteDefinition* definition) {
    if (definition && !definition->audioHookSingle.empty())
        return &DefinitionSound(definition->audioHookSingle);
    const std::string_view name = GetHookName(emoteId);
    return name.empty() ? nullptr : hooks.Hook(name);
}

// A definition's clips replace the table's set rather than adding to it, and keep their order. An
// empty list falls through to the lookup by id.
std::vector<KVT::Audio::KVTAudioHook*> GetHookArray(const KVT::Audio::TBXEmoteAudioHooks& hooks,
                                                    std::int32_t emoteId,
                                                    const TBXEmoteDefinition* definition) {
    if (definition && !definition->audioHookArray.empty()) {
        std::vector<KVT::Audio::KVTAudioHook*> own;
        for (const std::string& clip : definition->audioHookArray)
            own.push_back(&DefinitionSound(clip));
        return own;
    }
    const std::string_view name = GetHookArrayName(emoteId);
    return name.empty() ? std::vector<KVT::Audio::KVTAudioHook*>{} : hooks.Hooks(name);
}

void PlayDefaultSoundForEmote(std::int32_t emoteId, const TBXEmoteDefinition* definition) {
    // Tested before the hooks are fetched, so running without audio does not log an error for each
    // emote.
    if (KVT::Audio::KVTAudioManager::instance() == nullptr) return;
    auto* hooks = EmoteHooks();
    if (hooks == nullptr) return;
    // The set when the emote has one, else its single sound as a set of one.
    std::vector<KVT::Audio::KVTAudioHook*> sounds = GetHookArray(*hooks, emoteId, definition);
    // Id 1012 has no set, so without a definition its single hook is played as a list of one. Id
    // 1003 is in neither table, so the list stays empty and PlayHooks returns at once.
    if (sounds.empty())
        if (auto* hook = GetHook(*hooks, emoteId, definition)) sounds.push_back(hook);
    PlayHooks(sounds);
}

// The page sound goes through the same player as a list of one; if the hook data lacks it, nothing
// plays.
void PlayEmoteMenuPageSound() {
    if (KVT::Audio::KVTAudioManager::instance() == nullptr) return;
    if (auto* hooks = EmoteHooks())
        if (auto* hook = hooks->Hook("changeEmoteMenuPage")) PlayHooks({hook});
}

}  // namespace TBX::Emotes
