#pragma once
// The game's avatar manager: the user's picture avatar, name and composed
// avatar, the catalogue of picture and flag avatars, flags the user picked
// kept as PNG files, the per-seat render cache of composed avatars, and the
// avatar pictures of the computer opponents.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/assets/KVTAsset.h"
#include "content/localization/LocString.h"
#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/core/KVTISaveable.h"
#include "game/bots/data/TBXIBotAvatarSource.h"
#include "player/avatars/TBXCustomizationOptions.h"
#include "player/avatars/TBXIAvatarManager.h"
#include "player/avatars/TBXIOnlineAvatarEditor.h"
#include "player/avatars/TBXOnlineAvatarRenderer.h"

namespace Rummy::Bots {
class RummyBotDefinition;
}

namespace Rummy::Avatars {

using KVT::Avatars::KVTAvatarDefinition;
using TBX::Avatars::TBXAvatarDefinition;

// The handle of a persisted avatar's picture. The definition owns the
// texture: unloading the handle lets go of it without destroying it (only the
// definition's Cleanup does).
class RummyPersistedAvatarAsset : public KVT::Assets::KVTAsset<Engine::Texture> {
public:
    explicit RummyPersistedAvatarAsset(std::shared_ptr<Engine::Texture> texture)
        : KVTAsset(std::move(texture)) {}
    std::string ToString() const override {
        return "[RummyPersistedAvatarAsset-Loaded:" + LoadedText(isLoaded()) + "]";
    }

protected:
    void PerformMemoryCleanup() override {}
};

// A picture avatar that exists only as a PNG file the game wrote.
class RummyPersistedAvatarDefinition : public TBXAvatarDefinition {
public:
    RummyPersistedAvatarDefinition(std::int32_t id, std::int32_t order, std::filesystem::path path);
    // The decoded PNG, read once; none when the file is missing or undecodable.
    std::shared_ptr<Engine::Texture> GetOrLoadTexture();
    // A handle over that picture; none when there is no picture.
    std::unique_ptr<RummyPersistedAvatarAsset> GetAvatarAsset() {
        auto texture = GetOrLoadTexture();
        return texture ? std::make_unique<RummyPersistedAvatarAsset>(std::move(texture)) : nullptr;
    }
    const std::filesystem::path& GetPngFullPath() const { return pngFullPath; }
    void Cleanup() { cachedTexture.reset(); }

private:
    std::filesystem::path pngFullPath;
    std::shared_ptr<Engine::Texture> cachedTexture;
};

// The game's customization catalogue: the card game's, with the flag
// avatars of world-cup games and their own sorted list.
class RummyCustomizationOptions : public TBX::Common::TBXCustomizationOptions {
public:
    using TBXCustomizationOptions::TBXCustomizationOptions;
    static constexpr std::int32_t FLAG_AVATAR_ID_MIN = 900;
    static constexpr std::int32_t FLAG_AVATAR_ID_MAX = 947;
    static constexpr std::int32_t FLAG_AVATAR_ID_USA = 944;
    static constexpr std::int32_t FLAG_AVATAR_ID_GERMANY = 914;
    static constexpr std::string_view WORLD_CUP_COUNTRY_NAME_PREFIX = "WORLD_CUP_COUNTRY_NAME_";
    using List = std::vector<std::shared_ptr<const TBXAvatarDefinition>>;

    List flagAvatarDefinitions;

    // A flag's id finds the flag first, then the picture avatars.
    std::shared_ptr<const TBXAvatarDefinition> FindAvatarDefinitionById(std::int32_t id) const;
    std::shared_ptr<const TBXAvatarDefinition> FindFlagAvatarDefinitionById(std::int32_t id) const;
    // Active entries by display order (equal orders as listed), built once.
    const List& GetAvatars() override;
    const List& GetAvatarFlags();
    // The cached flag list itself, for the picker that moves the region's flag first.
    List& GetAvatarFlagsForReordering() {
        GetAvatarFlags();
        return *cachedSortedFlagDefinitions;
    }
    // "WORLD_CUP_COUNTRY_NAME_" + the flag's name; empty without a flag.
    static std::string GetFlagCountryNameKey(const TBXAvatarDefinition* flag);
    // The game text of that key; none (logged) when the game's texts have no
    // such key, and none without a flag.
    static std::optional<KVT::Content::LocString> GetFlagCountryNameLocString(
        const TBXAvatarDefinition* flag);

private:
    std::optional<List> cachedSortedFlagDefinitions;
};

using TBX::Avatars::TBXIOnlineAvatarEditor;

// The online side of the avatar manager, as online play reaches it.
class TBXIAvatarManagerOnline {
public:
    virtual ~TBXIAvatarManagerOnline() = default;
    virtual const TBX::Avatars::TBXOnlineAvatarData& GetAppUsersAvatarDataForOnline() const = 0;
    virtual void SetUsersOnlineAvatarData(const TBX::Avatars::TBXOnlineAvatarData& data) = 0;
    virtual bool NeedsToCreateOnlineAvatarAfterFTUE(const std::function<void()>& onCompleted) = 0;
    virtual void UnloadCachedOnlineAvatars() = 0;
};

// What the manager reaches of the rest of the app; missing parts switch off.
struct RummyAvatarServices {
    // A sprite picture by id and asset type ("AVATAR_RELAXED", "AVATAR_LEAGUES").
    std::function<std::shared_ptr<Engine::Texture>(std::int32_t, std::string_view)> spriteById;
    // Seat 0 and the round results show the new avatar.
    std::function<void()> refreshUserSeat;
    std::function<std::string()> deviceCountryCode;
    // A picture by its sprite name (a leagues participant's).
    std::function<std::shared_ptr<Engine::Texture>(const std::string&)> spriteByName;
    TBX::Avatars::TBXAvatarTextureLoader componentLoader;
    // The permanent rewards store's test whether the option with this unique
    // id still carries its "new" badge.
    std::function<bool(std::int32_t)> definitionNeedsToBeSeen;
    // The game manager's ids of the avatars players may have.
    std::function<std::vector<std::int32_t>()> allPlayerAvatarIds;
    // A seat's HUD picture and its special-opponent frame.
    std::function<void(int, const std::shared_ptr<Engine::Texture>&)> showSeatAvatar;
    std::function<void(int, bool)> setSeatSpecialOpponentFrame;
    // The composed-avatar editor screen, made when asked; none when the
    // build has no such screen.
    std::function<TBXIOnlineAvatarEditor*()> createOnlineAvatarEditor;
    // An analytics event with its parameters.
    std::function<void(const std::string&, const std::map<std::string, std::string>&)>
        logAnalyticsEvent;
    std::function<void()> playNextButtonSound;
    // The picture-avatar picker, opened by the app; none when it cannot be.
    std::function<KVT::UI::KVTAvatarSelectorControllerV2*()> showAvatarSelectorView;
    // Every seat shows its picture again (the table, the HUD, the results).
    std::function<void()> updateAllAvatars;
    // The computer players' definitions of the game logic.
    std::function<std::vector<std::shared_ptr<const Rummy::Bots::RummyBotDefinition>>()>
        botDefinitions;
};

class RummyAvatarManager : public TBX::Avatars::TBXIAvatarManager,
                           public KVT::Common::KVTICloudSaveable,
                           public TBXIAvatarManagerOnline,
                           public TBX::Bots::TBXIBotAvatarSource {
public:
    static constexpr std::int32_t DEFAULT_AVATAR_ID = 0;
    static constexpr std::string_view USERS_CURR_AVATAR_ID_KEY = "UsersCurrAvatarID";
    static constexpr std::string_view USERS_CURRENT_NAME_KEY = "UsersCurrentName";
    static constexpr std::string_view NEEDS_TO_SELECT_ONLINE_AVATAR_KEY = "NeedsToSelectAvatar";
    static constexpr std::string_view USERS_ONLINE_AVATAR_DATA_KEY = "UsersOnlineAvatar";
    static constexpr std::string_view PERSISTED_UNLOCKED_AVATARS_KEY = "PersistedUnlockedAvatars";
    static constexpr std::string_view PERSISTED_UNLOCKED_AVATARS_DIR = "unlocked_avatars";
    static constexpr std::string_view AVATAR_RELAXED = "AVATAR_RELAXED";
    static constexpr std::string_view AVATAR_LEAGUES = "AVATAR_LEAGUES";
    static constexpr std::string_view AVATAR_APP_USER = "AVATAR_APP_USER";

    RummyAvatarManager(RummyCustomizationOptions& argOptions, std::filesystem::path argFilesFolder,
                       RummyAvatarServices argServices);

    // The user's identity.
    std::int32_t GetUsersCurrAvatarId() const override { return usersCurrAvatarId; }
    void SetUsersCurrAvatarId(std::int32_t id) override;
    const std::string& GetUsersCurrentName() const override { return usersCurrentName; }
    void SetUsersCurrentName(std::string name) override { usersCurrentName = std::move(name); }
    // The app's picker and seat refresh; none and nothing without them.
    KVT::UI::KVTAvatarSelectorControllerV2* ShowAvatarSelectorView() override {
        return services.showAvatarSelectorView ? services.showAvatarSelectorView() : nullptr;
    }
    void UpdateAllAvatars() override {
        if (services.updateAllAvatars) services.updateAllAvatars();
    }
    const TBX::Avatars::TBXOnlineAvatarData& GetUsersOnlineAvatarData() const {
        return usersOnlineAvatarData;
    }
    void SetUsersOnlineAvatarData(const TBX::Avatars::TBXOnlineAvatarData& data) override;
    bool NeedsToSelectOnlineAvatar() const { return needsToSelectOnlineAvatar; }
    // What online play sends as the user's composed avatar.
    const TBX::Avatars::TBXOnlineAvatarData& GetAppUsersAvatarDataForOnline() const override {
        return usersOnlineAvatarData;
    }
    TBX::Avatars::TBXOnlineAvatarDefinitions& GetOnlineAvatarDefinitions() {
        return options.onlineAvatarDefinitions;
    }

    // Pictures.
    std::shared_ptr<Engine::Texture> GetRelaxedAvatarForUniqueId(std::int32_t spriteId) const;
    std::shared_ptr<Engine::Texture> GetRelaxedAvatarForShortenedUniqueId(std::int32_t id) const;
    // What turns a short picture id into its relaxed sprite id.
    std::int32_t GetRelaxedAvatarSpriteIDOffset() const { return relaxedAvatarSpriteIDOffset; }
    std::shared_ptr<Engine::Texture> GetLeaguesAvatarForUniqueId(std::int32_t spriteId) const;
    // The pictures of the seats the game keeps as an array: none here.
    std::vector<std::shared_ptr<Engine::Texture>> GetAllPlayerAvatars() const override {
        return {};
    }
    // The user's composed avatar as last rendered for seat 0, else the
    // app user's default picture.
    std::shared_ptr<Engine::Texture> GetAppUserOnlineAvatarSpriteOrDefaultAvatar();
    // The person's seat in a leagues game shows the chosen picture; another
    // seat the active leagues participant's picture; none without leagues.
    std::shared_ptr<Engine::Texture> FindAvatarForPlayerUsedInLeaguesGames(int seat) const;
    // The relaxed picture of a sprite id, as the bot definitions ask for it
    // once the app has registered this manager as their avatar source.
    std::shared_ptr<Engine::Sprite> GetRelaxedBotAvatar(std::int32_t spriteId) const override;
    // A computer opponent's picture: the definition's own (`GetAvatar`).
    static std::shared_ptr<Engine::Texture> GetAvatarForBotDefinition(
        const Rummy::Bots::RummyBotDefinition& bot);
    std::shared_ptr<Engine::Texture> GetAvatarForUniqueBotId(
        std::int32_t botId,
        const std::vector<std::shared_ptr<const Rummy::Bots::RummyBotDefinition>>& bots) const;
    // The same over the game logic's computer players.
    std::shared_ptr<Engine::Texture> GetAvatarForUniqueBotId(std::int32_t botId) const override {
        return GetAvatarForUniqueBotId(
            botId, services.botDefinitions
                       ? services.botDefinitions()
                       : std::vector<std::shared_ptr<const Rummy::Bots::RummyBotDefinition>>{});
    }
    std::int32_t GetWorldCupOpponentFlagId() const;
    // The game text of the country of the flag with this id; empty when no
    // flag has the id or the game's texts lack its name (logged).
    std::string GetFlagCountryName(std::int32_t flagId) const;
    // Whether the seat wears the special-opponent frame: leagues on with
    // their special-opponent capability, the seat is the special
    // opponent's seat of the current match, and the current deal has a
    // special opponent.
    static bool IsSpecialOpponentSeat(int seat);
    // The relaxed picture of the game manager's avatar id at the index
    // (no offset added); none outside the list.
    std::shared_ptr<Engine::Texture> GetUserAvatarFromIndex(int index) const;
    // A seat's composed avatar while online play matches players: shown on
    // the HUD without a special-opponent frame, not stored on the player.
    void SetTemporaryOnlineAvatarForPlayer(TBX::Avatars::TBXOnlineAvatarData data, int seat);

    // Choosable picture avatars: the catalogue's plus the persisted ones.
    std::vector<std::shared_ptr<const TBXAvatarDefinition>> GetOfflineAvatarDefinitions();
    std::shared_ptr<const TBXAvatarDefinition> GetOfflineAvatarDefinition() const;
    // The position of the user's avatar among the choosable ones, where the
    // avatar selectors start.
    int GetAvatarOffsetIndex() {
        const auto list = GetOfflineAvatarDefinitions();
        return IndexOfAvatar({list.begin(), list.end()}, usersCurrAvatarId);
    }
    // The position of the first avatar with the id; 0, logged, when none has it.
    static int IndexOfAvatar(const std::vector<std::shared_ptr<const KVTAvatarDefinition>>& list,
                             std::int32_t id);

    // Keeps the picture as a selectable avatar: a square PNG in "unlocked_avatars".
    void UnlockAvatar(std::int32_t id, const Engine::Texture* texture, std::int32_t displayOrder);
    const std::vector<std::shared_ptr<RummyPersistedAvatarDefinition>>&
    GetPersistedUnlockedAvatarDefinitions() const {
        return persistedUnlockedAvatars;
    }
    std::shared_ptr<RummyPersistedAvatarDefinition> FindPersistedAvatarDefinitionById(
        std::int32_t id) const;

    // The equipped hat for analytics: "None" without a hat or catalogue entry.
    static constexpr std::string_view NO_HAT_EQUIPPED_NAME = "None";
    std::string GetAvatarHatNameFromHatID(std::int32_t hatId);
    std::string GetCurrentlyEquippedAvatarHat() {
        return GetAvatarHatNameFromHatID(usersOnlineAvatarData.hatId);
    }
    void PopulatePlayerData(std::map<std::string, std::string>* data) {
        if (data) (*data)["parameter_avatar_hat"] = GetCurrentlyEquippedAvatarHat();
    }
    // Puts a rewarded hat on the user's composed avatar (a hat missing from the
    // catalogue leaves the hat as it was).
    void EquippedAvatarWithRewardedHat(std::int32_t hatId) override;
    // Takes a hat that is an unlockable reward off the user's composed avatar.
    void ReplaceRewardHatWithNonRewardHat();

    // "New" badges, only while the profile screen is offered: a choosable
    // picture avatar, or a hat of the catalogue, the player has not seen yet.
    bool HasOfflineAvatarDefinitionsNeededToBeBadged();
    bool HasOnlineAvatarHatsNeededToBeBadged();

    // The composed-avatar editor: the given one, or a new one from the app's
    // screens (none, logged, without such a screen).
    TBXIOnlineAvatarEditor* GetOrCreateAvatarSelectorController(TBXIOnlineAvatarEditor* existing);
    // Shows the editor on the user's composed avatar; done stores the new
    // avatar. The editor is pushed as a view only when none was given.
    TBXIOnlineAvatarEditor* ShowOnlineAvatarSelectorView(std::function<void()> onNewAvatarSelected,
                                                         std::function<void()> onSelectorDismissed,
                                                         TBXIOnlineAvatarEditor* existing,
                                                         bool showCloseButton);
    // Before the first online game: opens the editor (without a close
    // button) and starts the game from "MPFTUE" once it closes, answering
    // true; with an avatar already confirmed runs `onCompleted`, false.
    bool NeedsToCreateOnlineAvatarAfterFTUE(const std::function<void()>& onCompleted) override;
    // Asks the online layer for a game from the location, when there is one.
    static void StartOnlineGame(const std::string& location);
    // The editor in use (owned by the UI); none once it has closed.
    TBXIOnlineAvatarEditor* selector = nullptr;

    // The name-entry box: letters A-Z and a-z, digits and the space, at most 16
    // characters; other typed characters are dropped.
    static std::string FilterNameInput(std::string_view typed);
    // Blank or empty text cannot be submitted.
    static bool IsNameInputSubmittable(std::string_view text);

    // A seat's composed avatar, rendered once per component combination.
    std::shared_ptr<Engine::Texture> RenderOnlineAvatarForData(
        TBX::Avatars::TBXOnlineAvatarData data, int seat, bool returnEmptyOnError);
    // Releases every seat's component textures and picture (the art style changed).
    void UnloadCachedOnlineAvatars() override;

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                               KVT::Common::KVTIStorageReader& previousData) override;
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                               KVT::Common::KVTIStorageReader* previousData);
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }

    // A stored file name the manager reads or deletes: digits and '-' with ".png".
    static bool IsPersistedAvatarFileName(std::string_view name);

private:
    struct CachedOnlineAvatar {
        explicit CachedOnlineAvatar(const TBX::Avatars::TBXAvatarTextureLoader& loader)
            : renderer(loader) {}
        std::string lastRenderedHash;
        TBX::Avatars::TBXOnlineAvatarRenderer renderer;
        std::shared_ptr<Engine::Texture> sprite;
    };

    std::filesystem::path AvatarsDir() const;
    void RemovePersistedAvatar(std::int32_t id);

    RummyCustomizationOptions& options;
    std::filesystem::path filesFolder;
    RummyAvatarServices services;

    std::int32_t usersCurrAvatarId = DEFAULT_AVATAR_ID;
    std::string usersCurrentName = "YOU";
    bool needsToSelectOnlineAvatar = true;
    TBX::Avatars::TBXOnlineAvatarData usersOnlineAvatarData;
    // The stored text as loaded: written back unchanged until the user sets a
    // new composed avatar, so a component missing from this build's catalogue
    // does not erase the stored choice.
    std::optional<std::string> storedOnlineAvatarText;
    std::int32_t relaxedAvatarSpriteIDOffset = 1000;
    std::vector<std::shared_ptr<RummyPersistedAvatarDefinition>> persistedUnlockedAvatars;
    std::map<int, std::unique_ptr<CachedOnlineAvatar>> onlineAvatars;
};

}  // namespace Rummy::Avatars
