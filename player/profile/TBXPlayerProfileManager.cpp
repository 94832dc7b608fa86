/*
 * Keeps the profile's three badge flags in storage, takes the two switches from the remote values
 * and passes the same getter on to the report card. Flags and switches travel separately: loading
 * from storage leaves the switches alone, and a remote answer leaves the flags alone. The
 * cosmetics answer is worked out anew on each call from the tests handed to the manager.
 */
#include "player/profile/TBXPlayerProfileManager.h"

#include "content/audio/KVTCoreAudioHooks.h"
#include "content/audio/TBXPlayerProfileAudioHooks.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace TBX::Profile {

void TBXPlayerProfileManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    hasInteractedWithPlayerProfile = reader.GetBool(HAS_INTERACTED_WITH_PLAYER_PROFILE_KEY, false);
    hasSeenPlayerProfileGameHighlights =
        reader.GetBool(HAS_SEEN_PLAYER_PROFILE_GAME_HIGHLIGHTS_KEY, false);
    // Defaults to true, unlike the two above, so a store without this key still counts the
    // customizations as unseen.
    needsToSeeCustomizationsFromPlayerProfile =
        reader.GetBool(NEEDS_TO_SEE_CUSTOMIZATIONS_FROM_PLAYER_PROFILE_KEY, true);
}

void TBXPlayerProfileManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetBool(HAS_INTERACTED_WITH_PLAYER_PROFILE_KEY, hasInteractedWithPlayerProfile);
    writer.SetBool(HAS_SEEN_PLAYER_PROFILE_GAME_HIGHLIGHTS_KEY, hasSeenPlayerProfileGameHighlights);
    writer.SetBool(NEEDS_TO_SEE_CUSTOMIZATIONS_FROM_PLAYER_PROFILE_KEY,
                   needsToSeeCustomizationsFromPlayerProfile);
}

KVT::Audio::TBXPlayerProfileAudioHooks* TBXPlayerProfileManager::GetAudioHooks() {
    auto* core = KVT::Audio::KVTCoreAudioHooks::instance();
    auto* hooks = core ? core->GetSubHooks<KVT::Audio::TBXPlayerProfileAudioHooks>() : nullptr;
    if (!hooks) KVT::Common::KVTLogger::LogError("Player Profile | audio hooks are not defined.");
    return hooks;
}

bool TBXPlayerProfileManager::HasNewlyUnlockedCosmetics() const {
    // Calling an empty std::function throws, so an unset test is caught before the call.
    const auto isNew = [](const std::function<bool()>& test) { return test && test(); };
    return isNew(cosmeticBadgeTests.offlineAvatars) || isNew(cosmeticBadgeTests.onlineAvatarHats) ||
           isNew(cosmeticBadgeTests.emotes);
}

void TBXPlayerProfileManager::LoadFirebaseRemoteCallback(
    const std::function<bool(std::string_view, bool)>& getBool) {
    // Without a getter both switches keep their values and the report card is not told.
    if (!getBool) return;
    firebaseAppShowsPlayerProfile =
        getBool(KEY_FIREBASE_PLAYER_PROFILE, defaultInAppPlayerProfileValue());
    firebaseSkipFirstLevelUpIfGoalsWillLevel =
        getBool(KEY_FIREBASE_SKIP_FIRST_LEVEL_UP_IF_GOALS_WILL_LEVEL,
                defaultSkipFirstLevelUpIfGoalsWillLevelValue());
    if (reportCardManager) reportCardManager->LoadFirebaseRemoteCallback(getBool);
}

}  // namespace TBX::Profile
