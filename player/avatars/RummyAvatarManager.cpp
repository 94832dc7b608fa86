/*
 * Holds the user's chosen picture avatar, composed online avatar and name, and finds the pictures
 * for seats, bots and opponents. Catalogue entries come from the options object; unlocked avatars
 * are PNG files in a folder of their own, listed in the saved data. Composed avatars are rendered
 * on demand and cached per seat by a hash of their parts. Screens, sprites and seats are reached
 * through optional service functions, which are tested before use. LoadMyData replaces the state
 * from storage, SaveMyData writes it back, and the setters refresh the user's seat after a change.
 */
#include "player/avatars/RummyAvatarManager.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"
#include "competition/services/TBXILeaguesManager.h"
#include "competition/services/TBXISpecialOpponentManager.h"
#include "content/localization/LocKeyNames.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredRange.h"
#include "game/bots/data/RummyBotDefinition.h"
#include "online/TBXIOnlineGameManager.h"
#include "platform/prefs/KVTFileIO.h"
#include "player/avatars/RummyRegionDetector.h"
#include "player/profile/TBXPlayerProfileManager.h"

namespace Rummy::Avatars {

using KVT::Common::KVTLogger;
using TBX::Avatars::TBXOnlineAvatarData;

namespace {

// Drops null and inactive entries, then sorts the rest. The null test has to come first because
// the comparison reads both entries. The sort is stable, so entries with equal display order keep
// their catalogue order.
template <typename Source>
RummyCustomizationOptions::List SortedActive(const Source& source) {
    RummyCustomizationOptions::List out;
    for (const auto& d : source) {
        if (d && d->_isActive) out.push_back(d);
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a->DisplayOrder() < b->DisplayOrder();
    });
    return out;
}

// Stored list entries are few; a longer text is not one of ours.
constexpr std::size_t kMaxPersistedListLength = 64 * 1024;

// A leagues participant's picture: its definition's own sprite (its leagues
// bundle picture, the special opponent's portrait), else the picture the
// avatar services find under its sprite name.
std::shared_ptr<Engine::Texture> LeaguesParticipantPicture(
    const TBX::Leagues::TBXLeaguesParticipantDefinition& definition,
    const RummyAvatarServices& services) {
    // The cast only drops const: the caller gets the shared texture itself, so drawing into it
    // would change it for everyone who holds it.
    if (const auto sprite = definition.GetAvatarSprite(); sprite && sprite->GetTexture())
        return std::const_pointer_cast<Engine::Texture>(sprite->GetTexture());
    return services.spriteByName ? services.spriteByName(definition.GetAvatarSpriteName())
                                 : nullptr;
}

}  // namespace

// ---- Persisted picture avatars ----

RummyPersistedAvatarDefinition::RummyPersistedAvatarDefinition(std::int32_t id, std::int32_t order,
                                                               std::filesystem::path path)
    : pngFullPath(std::move(path)) {
    // The name is built from the id, so id 42 gives "persisted_avatar_42". The entry is active
    // from the start; its picture is not read until GetOrLoadTexture asks for it.
    _uniqueId = id;
    name = "persisted_avatar_" + std::to_string(id);
    _displayOrder = order;
    _isDefault = false;
    _isActive = true;
}

std::shared_ptr<Engine::Texture> RummyPersistedAvatarDefinition::GetOrLoadTexture() {
    // The file is read at most once after a successful load. A missing file or a failed load
    // leaves the cache empty, so the next call tries again.
    if (cachedTexture) return cachedTexture;
    std::error_code ec;
    // The error code overload keeps a file system error from throwing; it then counts as a missing
    // file.
    if (pngFullPath.empty() || !std::filesystem::exists(pngFullPath, ec)) return nullptr;
    cachedTexture = Engine::Texture::LoadFile(pngFullPath);
    return cachedTexture;
}

// ---- Catalogue ----

std::shared_ptr<const TBXAvatarDefinition> RummyCustomizationOptions::FindFlagAvatarDefinitionById(
    std::int32_t id) const {
    for (const auto& d : flagAvatarDefinitions) {
        if (d && d->UniqueId() == id) return d;
    }
    return nullptr;
}

std::shared_ptr<const TBXAvatarDefinition> RummyCustomizationOptions::FindAvatarDefinitionById(
    std::int32_t id) const {
    // Flags are searched only for ids in their own range. An id in that range without a flag still
    // goes on to the picture avatars, so both lists can answer it.
    if (id >= FLAG_AVATAR_ID_MIN && id <= FLAG_AVATAR_ID_MAX) {
        if (auto flag = FindFlagAvatarDefinitionById(id)) return flag;
    }
    for (const auto& d : avatarDefinitions) {
        if (d && d->UniqueId() == id) return d;
    }
    return nullptr;
}

const RummyCustomizationOptions::List& RummyCustomizationOptions::GetAvatars() {
    // Sorted once and then reused. While the cached list is set, entries added or switched on or
    // off later do not show in it.
    if (!cachedSortedUserDefinitions) cachedSortedUserDefinitions = SortedActive(avatarDefinitions);
    return *cachedSortedUserDefinitions;
}

const RummyCustomizationOptions::List& RummyCustomizationOptions::GetAvatarFlags() {
    // Cached like the picture avatars, so flags have to be loaded before the first call.
    if (!cachedSortedFlagDefinitions)
        cachedSortedFlagDefinitions = SortedActive(flagAvatarDefinitions);
    return *cachedSortedFlagDefinitions;
}

std::string RummyCustomizationOptions::GetFlagCountryNameKey(const TBXAvatarDefinition* flag) {
    // The key is the prefix followed directly by the flag's name; no flag gives an empty key.
    return flag ? std::string(WORLD_CUP_COUNTRY_NAME_PREFIX) + flag->name : std::string();
}

std::optional<KVT::Content::LocString> RummyCustomizationOptions::GetFlagCountryNameLocString(
    const TBXAvatarDefinition* flag) {
    using KVT::Content::LocKey;
    if (!flag) return std::nullopt;
    const std::string key = GetFlagCountryNameKey(flag);
    // The name is looked up by its hash. The membership test must come before the cast below,
    // because a cast would accept a number that belongs to no key.
    const std::int32_t value = KVT::Content::HashLocKeyName(LocKey::Type::Game, key);
    if (!KVT::Content::IsLocKeyMember(LocKey::Type::Game, value)) {
        KVTLogger::LogWarning("No LocKey.Game entry found for flag avatar key '" + key +
                              "' (uniqueId " + std::to_string(flag->UniqueId()) + ")");
        return std::nullopt;
    }
    return KVT::Content::LocString(static_cast<LocKey::Game>(value));
}

// ---- Manager ----

RummyAvatarManager::RummyAvatarManager(RummyCustomizationOptions& argOptions,
                                       std::filesystem::path argFilesFolder,
                                       RummyAvatarServices argServices)
    : options(argOptions),
      filesFolder(std::move(argFilesFolder)),
      services(std::move(argServices)) {}

void RummyAvatarManager::SetUsersCurrAvatarId(std::int32_t id) {
    // Choosing the same avatar again does not redraw the seat.
    if (id == usersCurrAvatarId) return;
    usersCurrAvatarId = id;
    // Called after the id is stored, so a refresh that asks the manager sees the new avatar.
    if (services.refreshUserSeat) services.refreshUserSeat();
}

void RummyAvatarManager::SetUsersOnlineAvatarData(const TBXOnlineAvatarData& data) {
    // When the ids match nothing changes, and a stored text kept by LoadMyData stays as well.
    if (usersOnlineAvatarData.DoIdsMatch(&data)) return;
    usersOnlineAvatarData = data;
    storedOnlineAvatarText.reset();  // the user's new choice is saved from now on
    if (services.refreshUserSeat) services.refreshUserSeat();
}

std::shared_ptr<Engine::Texture> RummyAvatarManager::GetRelaxedAvatarForUniqueId(
    std::int32_t spriteId) const {
    return services.spriteById ? services.spriteById(spriteId, AVATAR_RELAXED) : nullptr;
}
std::shared_ptr<Engine::Texture> RummyAvatarManager::GetRelaxedAvatarForShortenedUniqueId(
    std::int32_t id) const {
    // An id whose full form a 32-bit number cannot hold names no picture.
    const std::int64_t full = std::int64_t{id} + relaxedAvatarSpriteIDOffset;
    // The sum is made in 64 bits so that it cannot overflow. A total of 2147483648, one above the
    // 32-bit maximum, gives no picture instead of wrapping to a negative id.
    if (full < std::numeric_limits<std::int32_t>::min() ||
        full > std::numeric_limits<std::int32_t>::max())
        return nullptr;
    return GetRelaxedAvatarForUniqueId(static_cast<std::int32_t>(full));
}
std::shared_ptr<Engine::Texture> RummyAvatarManager::GetLeaguesAvatarForUniqueId(
    std::int32_t spriteId) const {
    return services.spriteById ? services.spriteById(spriteId, AVATAR_LEAGUES) : nullptr;
}

std::shared_ptr<Engine::Sprite> RummyAvatarManager::GetRelaxedBotAvatar(
    std::int32_t spriteId) const {
    auto texture = GetRelaxedAvatarForUniqueId(spriteId);
    // A missing picture gives no sprite at all, so callers test the result and not the sprite's
    // texture. Each successful call makes a new sprite around the texture.
    if (!texture) return nullptr;
    return std::make_shared<Engine::Sprite>(Engine::Sprite::FromTexture(std::move(texture)));
}

std::shared_ptr<Engine::Texture> RummyAvatarManager::GetAvatarForBotDefinition(
    const Rummy::Bots::RummyBotDefinition& bot) {
    const auto sprite = bot.GetAvatar();
    // The seats take the whole picture. The texture is the shared one the
    // picture source loaded (as a mutable texture), not a copy.
    return sprite ? std::const_pointer_cast<Engine::Texture>(sprite->GetTexture()) : nullptr;
}

std::shared_ptr<Engine::Texture> RummyAvatarManager::GetAvatarForUniqueBotId(
    std::int32_t botId,
    const std::vector<std::shared_ptr<const Rummy::Bots::RummyBotDefinition>>& bots) const {
    // The given bots come before the leagues. A bot that matches but has no picture ends the
    // search with null; the leagues are not asked.
    for (const auto& bot : bots) {
        if (bot && bot->GetUniqueId() == botId) return GetAvatarForBotDefinition(*bot);
    }
    using TBX::Leagues::TBXILeaguesManager;
    // Tested before instance() is used, here and in the other leagues lookups below, because the
    // pointer is then used without a null test.
    if (!TBXILeaguesManager::IsLeaguesEnabled()) return nullptr;
    const auto participant =
        TBXILeaguesManager::instance()->FindParticipantDefinitionFromConfig(botId);
    return participant ? LeaguesParticipantPicture(*participant, services) : nullptr;
}

std::shared_ptr<Engine::Texture> RummyAvatarManager::FindAvatarForPlayerUsedInLeaguesGames(
    int seat) const {
    // Seat 0 is the user, whose picture comes from the chosen avatar even when leagues are off.
    if (seat == 0) return GetRelaxedAvatarForShortenedUniqueId(usersCurrAvatarId);
    using TBX::Leagues::TBXILeaguesManager;
    if (!TBXILeaguesManager::IsLeaguesEnabled()) return nullptr;
    const auto* player = TBXILeaguesManager::instance()->GetActiveLeaguesPlayer(seat);
    if (!player || !player->participantDefinition) return nullptr;
    return LeaguesParticipantPicture(*player->participantDefinition, services);
}

std::shared_ptr<Engine::Texture> RummyAvatarManager::GetAppUserOnlineAvatarSpriteOrDefaultAvatar() {
    // Uses the cache of seat 0. Errors are asked for as null, not as an empty picture, because an
    // empty picture would hide the fallback. That fallback is the offset itself, the full form of
    // shortened id 0.
    if (auto rendered = RenderOnlineAvatarForData(usersOnlineAvatarData, 0, false)) return rendered;
    return services.spriteById ? services.spriteById(relaxedAvatarSpriteIDOffset, AVATAR_APP_USER)
                               : nullptr;
}

bool RummyAvatarManager::IsSpecialOpponentSeat(int seat) {
    using TBX::Leagues::TBXILeaguesManager;
    if (!TBXILeaguesManager::IsLeaguesEnabled()) return false;
    const TBXILeaguesManager& leagues = *TBXILeaguesManager::instance();
    if (!leagues.isSpecialOpponentCapabilityEnabled()) return false;
    const auto* special = leagues.specialOpponentManager();
    // The index alone is not enough: the current deal must also have a special opponent
    // definition.
    return special && special->GetSpecialOpponentIndexInMatch() == seat &&
           special->GetSpecialOpponentDefinitionFromCurrentDeal() != nullptr;
}

std::int32_t RummyAvatarManager::GetWorldCupOpponentFlagId() const {
    // Without a country service the detector is given an empty code.
    const bool europe = RummyRegionDetector::IsUserInEurope(
        services.deviceCountryCode ? services.deviceCountryCode() : std::string());
    std::int32_t flag = europe ? RummyCustomizationOptions::FLAG_AVATAR_ID_USA
                               : RummyCustomizationOptions::FLAG_AVATAR_ID_GERMANY;
    // Keeps the opponent from showing the user's own flag. A user in Europe meets USA, but one who
    // has chosen USA meets Germany; elsewhere it is the other way round.
    if (usersCurrAvatarId == flag) {
        flag = flag == RummyCustomizationOptions::FLAG_AVATAR_ID_USA
                   ? RummyCustomizationOptions::FLAG_AVATAR_ID_GERMANY
                   : RummyCustomizationOptions::FLAG_AVATAR_ID_USA;
    }
    return flag;
}

std::string RummyAvatarManager::GetFlagCountryName(std::int32_t flagId) const {
    const auto flag = options.FindFlagAvatarDefinitionById(flagId);
    // An unknown id gives a null flag, which passes through as no text, so the result is an empty
    // string.
    const auto name = RummyCustomizationOptions::GetFlagCountryNameLocString(flag.get());
    return name ? name->Get() : std::string();
}

std::shared_ptr<Engine::Texture> RummyAvatarManager::GetUserAvatarFromIndex(int index) const {
    if (index < 0 || !services.allPlayerAvatarIds) return nullptr;
    // Kept in a local list so that the size test and the access below see the same ids.
    const std::vector<std::int32_t> ids = services.allPlayerAvatarIds();
    if (static_cast<std::size_t>(index) >= ids.size()) return nullptr;
    // These ids are used as they are, without the offset added for shortened ids.
    return GetRelaxedAvatarForUniqueId(ids[static_cast<std::size_t>(index)]);
}

void RummyAvatarManager::SetTemporaryOnlineAvatarForPlayer(TBXOnlineAvatarData data, int seat) {
    // Nothing is stored as the user's choice; only the seat's cached render changes. Rendering the
    // user's own avatar for that seat later has a different hash and draws it again.
    auto sprite = RenderOnlineAvatarForData(std::move(data), seat, false);
    // A failed render leaves the seat as it was, frame included.
    if (!sprite) return;
    if (services.setSeatSpecialOpponentFrame) services.setSeatSpecialOpponentFrame(seat, false);
    if (services.showSeatAvatar) services.showSeatAvatar(seat, sprite);
}

std::vector<std::shared_ptr<const TBXAvatarDefinition>>
RummyAvatarManager::GetOfflineAvatarDefinitions() {
    // A copy, so that the unlocked avatars are not added to the cached catalogue list.
    std::vector<std::shared_ptr<const TBXAvatarDefinition>> out = options.GetAvatars();
    if (persistedUnlockedAvatars.empty()) return out;
    out.insert(out.end(), persistedUnlockedAvatars.begin(), persistedUnlockedAvatars.end());
    // Sorts both sources together. With equal order the catalogue entry stays ahead: catalogue
    // orders 1 and 3 with unlocked orders 2 and 3 give 1, 2, 3 from the catalogue, then 3
    // unlocked.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a->DisplayOrder() < b->DisplayOrder();
    });
    return out;
}

int RummyAvatarManager::IndexOfAvatar(
    const std::vector<std::shared_ptr<const KVTAvatarDefinition>>& list, std::int32_t id) {
    const auto at = std::find_if(list.begin(), list.end(),
                                 [id](const auto& a) { return a && a->UniqueId() == id; });
    if (at != list.end()) return static_cast<int>(at - list.begin());
    KVT::Common::KVTLogger::Log(
        "Unable to find avatar definition for users currently selected id: " + std::to_string(id));
    // An id that is not found gives the first position, also for an empty list, so callers must
    // make sure that there is an entry before using it.
    return 0;
}

std::shared_ptr<const TBXAvatarDefinition> RummyAvatarManager::GetOfflineAvatarDefinition() const {
    // The catalogue is asked first, so it wins when an unlocked avatar has the same id.
    if (auto d = options.FindAvatarDefinitionById(usersCurrAvatarId)) return d;
    return FindPersistedAvatarDefinitionById(usersCurrAvatarId);
}

std::shared_ptr<RummyPersistedAvatarDefinition>
RummyAvatarManager::FindPersistedAvatarDefinitionById(std::int32_t id) const {
    for (const auto& d : persistedUnlockedAvatars) {
        if (d->UniqueId() == id) return d;
    }
    return nullptr;
}

std::filesystem::path RummyAvatarManager::AvatarsDir() const {
    return filesFolder / PERSISTED_UNLOCKED_AVATARS_DIR;
}

// Accepts digits and minus signs followed by ".png": "12.png" and "-3.png" pass, while ".png",
// "a1.png" and "../5.png" do not. Without slashes or further dots in the stem, the name cannot
// lead out of the avatars folder.
bool RummyAvatarManager::IsPersistedAvatarFileName(std::string_view name) {
    constexpr std::string_view ext = ".png";
    if (name.size() <= ext.size() || name.substr(name.size() - ext.size()) != ext) return false;
    const std::string_view stem = name.substr(0, name.size() - ext.size());
    return std::all_of(stem.begin(), stem.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

void RummyAvatarManager::RemovePersistedAvatar(std::int32_t id) {
    // Runs backwards so that erasing an entry does not move those still to be visited. It goes
    // through the whole list, so every entry with the id is removed.
    for (auto i = persistedUnlockedAvatars.size(); i-- > 0;) {
        auto& d = persistedUnlockedAvatars[i];
        if (d->UniqueId() != id) continue;
        // Copied first, because `d` refers into the vector and is not valid after the erase.
        const std::filesystem::path path = d->GetPngFullPath();
        d->Cleanup();
        persistedUnlockedAvatars.erase(persistedUnlockedAvatars.begin() + static_cast<long>(i));
        // Only our own files in our own folder are ever deleted.
        std::error_code ec;
        if (!path.empty() && IsPersistedAvatarFileName(path.filename().string()) &&
            path.parent_path() == AvatarsDir() && std::filesystem::exists(path, ec)) {
            std::filesystem::remove(path, ec);
        }
    }
}

void RummyAvatarManager::UnlockAvatar(std::int32_t id, const Engine::Texture* texture,
                                      std::int32_t displayOrder) {
    // Replaces an earlier unlocked avatar with the same id. The new entry is listed only after its
    // file has been written; the choice reaches storage with the next SaveMyData.
    if (!texture) {
        KVTLogger::LogError("UnlockAvatar called with null texture for id " + std::to_string(id));
        return;
    }
    // A square picture with the source centred on transparent pixels.
    const int w = texture->Width();
    const int h = texture->Height();
    // The longer side sets the size. A 100 by 60 picture gives a 100 by 100 square with ox 0 and
    // oy 20, so it fills rows 20 to 79. With an odd difference the spare row or column goes after
    // the picture.
    const int s = std::max(w, h);
    Engine::Texture square(s, s);
    square.Fill(Engine::Color32{0, 0, 0, 0});
    const int ox = (s - w) / 2;
    const int oy = (s - h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) square.SetPixel(ox + x, oy + y, texture->GetPixel(x, y));
    }
    const std::vector<std::uint8_t> bytes = square.EncodePng();
    // Tested before the old avatar is removed, so a failed encoding leaves that one in place.
    if (bytes.empty()) return;
    // Has to come before the write: the old file usually has the same name, and removing it
    // afterwards would delete the new picture.
    RemovePersistedAvatar(id);
    std::error_code ec;
    // An error here is not tested, because the write below then fails and is logged.
    std::filesystem::create_directories(AvatarsDir(), ec);
    const std::filesystem::path path = AvatarsDir() / (std::to_string(id) + ".png");
    if (!KVT::Platform::WriteFileAtomically(
             path.string(),
             std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
             .ok()) {
        KVTLogger::LogError("UnlockAvatar could not write " + path.string());
        return;
    }
    persistedUnlockedAvatars.push_back(
        std::make_shared<RummyPersistedAvatarDefinition>(id, displayOrder, path));
}

// Returns the seat's cached picture when the parts are unchanged, otherwise renders a new one.
// `data` is a copy, so resolving its definitions does not touch the caller's. Each seat has its
// own renderer and last picture, and a change at one seat leaves the others cached.
std::shared_ptr<Engine::Texture> RummyAvatarManager::RenderOnlineAvatarForData(
    TBXOnlineAvatarData data, int seat, bool returnEmptyOnError) {
    auto& slot = onlineAvatars[seat];
    if (!slot) slot = std::make_unique<CachedOnlineAvatar>(services.componentLoader);
    auto& catalogue = options.onlineAvatarDefinitions;
    // Must come before the hash, which is made from the resolved definitions and not from the ids.
    data.ResolveDefinitions(catalogue);
    const std::string hash = data.GetHashFromComponentDefinitions();
    // The sprite is tested too, since a new slot has none whatever its hash says.
    if (slot->sprite && hash == slot->lastRenderedHash) return slot->sprite;
    slot->renderer.SetComponentsFromAvatarData(data);
    auto rendered = slot->renderer.RenderAvatarIfNeeded(true);
    if (!rendered) {
        // Leaves the seat's earlier sprite and hash in the cache; only the caller learns of the
        // failure.
        if (!returnEmptyOnError) return nullptr;
        auto empty = std::make_shared<Engine::Texture>(1, 1, "avatar_empty");
        empty->Fill(Engine::Color32{0, 0, 0, 0});
        slot->sprite = std::move(empty);
        // Cleared so that the empty picture does not pass for a finished render; the next call
        // with a non-empty hash tries again.
        slot->lastRenderedHash.clear();
        return slot->sprite;
    }
    slot->renderer.Cleanup();
    slot->sprite = std::move(rendered);
    // Set only after a successful render, together with the sprite, so the two always describe the
    // same avatar.
    slot->lastRenderedHash = hash;
    return slot->sprite;
}

void RummyAvatarManager::UnloadCachedOnlineAvatars() {
    for (auto& [seat, cached] : onlineAvatars) {
        if (!cached) continue;
        cached->renderer.Cleanup();
        // Drops only the cache's hold. A seat that still shows the texture keeps it alive through
        // its own shared pointer.
        cached->sprite.reset();
    }
    onlineAvatars.clear();
}

// ---- Hats and names ----

std::string RummyAvatarManager::GetAvatarHatNameFromHatID(std::int32_t hatId) {
    for (const auto& hat : options.onlineAvatarDefinitions.GetHats(false)) {
        if (hat->UniqueId() == hatId) return hat->name;
    }
    // Also stands for "not found", which EquippedAvatarWithRewardedHat relies on.
    return std::string(NO_HAT_EQUIPPED_NAME);
}

void RummyAvatarManager::EquippedAvatarWithRewardedHat(std::int32_t hatId) {
    TBXOnlineAvatarData data = usersOnlineAvatarData;
    // A hat that the catalogue does not have is ignored and the user keeps the present one.
    // Otherwise only the hat changes in the copy, and the setter stores it and refreshes the seat.
    if (GetAvatarHatNameFromHatID(hatId) != NO_HAT_EQUIPPED_NAME) data.hatId = hatId;
    SetUsersOnlineAvatarData(data);
}

void RummyAvatarManager::ReplaceRewardHatWithNonRewardHat() {
    if (usersOnlineAvatarData.hatId == TBXOnlineAvatarData::UNSET_COMPONENT_ID) return;
    for (const auto& hat : options.onlineAvatarDefinitions.GetHats(false)) {
        if (hat->UniqueId() != usersOnlineAvatarData.hatId) continue;
        if (hat->isUnlockableReward()) {
            // Written directly and not through the setter, so the seat is not refreshed here.
            usersOnlineAvatarData.hatId = TBXOnlineAvatarData::UNSET_COMPONENT_ID;
            // Otherwise the next save would write the kept text again, and the hat with it.
            storedOnlineAvatarText.reset();
        }
        // Ids are taken as unique, so the search ends at the match. A hat that is not in the
        // catalogue stays on.
        return;
    }
}

// ---- "New" badges ----

bool RummyAvatarManager::HasOfflineAvatarDefinitionsNeededToBeBadged() {
    // No badge is shown while the profile screen cannot be opened, since the user could not go
    // there to clear it.
    if (!TBX::Profile::TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable() ||
        !services.definitionNeedsToBeSeen)
        return false;
    // Includes the unlocked avatars, so a newly unlocked one can raise the badge.
    for (const auto& d : GetOfflineAvatarDefinitions()) {
        if (d && services.definitionNeedsToBeSeen(d->UniqueId())) return true;
    }
    return false;
}

bool RummyAvatarManager::HasOnlineAvatarHatsNeededToBeBadged() {
    if (!TBX::Profile::TBXPlayerProfileManager::Static_IsPlayerProfileScreenViewable() ||
        !services.definitionNeedsToBeSeen)
        return false;
    for (const auto& hat : options.onlineAvatarDefinitions.GetHats(false)) {
        if (services.definitionNeedsToBeSeen(hat->UniqueId())) return true;
    }
    return false;
}

// ---- The composed-avatar editor and online play ----

TBXIOnlineAvatarEditor* RummyAvatarManager::GetOrCreateAvatarSelectorController(
    TBXIOnlineAvatarEditor* existing) {
    // Hands an existing editor back untouched; only ShowOnlineAvatarSelectorView sets it up.
    if (existing) return existing;
    TBXIOnlineAvatarEditor* made =
        services.createOnlineAvatarEditor ? services.createOnlineAvatarEditor() : nullptr;
    if (!made) KVTLogger::LogError("[Avatar] No composed-avatar editor screen to open");
    return made;
}

// Opens the editor with the user's present avatar, or sets up an existing one again. Both handlers
// dismiss the editor and end with onSelectorDismissed; only Done stores an avatar and calls
// onNewAvatarSelected before that. Null means that there was no editor, and then neither callback
// runs.
TBXIOnlineAvatarEditor* RummyAvatarManager::ShowOnlineAvatarSelectorView(
    std::function<void()> onNewAvatarSelected, std::function<void()> onSelectorDismissed,
    TBXIOnlineAvatarEditor* existing, bool showCloseButton) {
    const auto log = [this](const std::string& event,
                            const std::map<std::string, std::string>& parameters) {
        if (services.logAnalyticsEvent) services.logAnalyticsEvent(event, parameters);
    };
    log("AvatarSelectorPopupShown", {});
    TBXIOnlineAvatarEditor* editor = GetOrCreateAvatarSelectorController(existing);
    selector = editor;
    if (!editor) return nullptr;
    // The handlers hold plain pointers to the manager and the editor, so both must still exist
    // when a button is pressed.
    editor->SetOnBackButtonPressed([this, editor, log, onSelectorDismissed] {
        log("AvatarSelectionPopupClosed", {});
        editor->Dismiss();
        // Another editor may have been opened since; its pointer must not be cleared by this one.
        if (selector == editor) selector = nullptr;
        if (onSelectorDismissed) onSelectorDismissed();
    });
    editor->SetOnDoneButtonPressed([this, editor, log, onNewAvatarSelected,
                                    onSelectorDismissed](const TBXOnlineAvatarData& avatar) {
        editor->Dismiss();
        if (selector == editor) selector = nullptr;
        // The flag and the avatar are stored before the callbacks run, so a callback that starts
        // an online game already finds the new choice.
        needsToSelectOnlineAvatar = false;
        SetUsersOnlineAvatarData(avatar);
        if (services.playNextButtonSound) services.playNextButtonSound();
        log("AvatarSelectionPopupClicked", {{"popup_option", "parameter_AvatarPopupClicked"}});
        if (onNewAvatarSelected) onNewAvatarSelected();
        if (onSelectorDismissed) onSelectorDismissed();
    });
    editor->SetSelections(usersOnlineAvatarData, options.onlineAvatarDefinitions);
    editor->SetCloseButtonVisible(showCloseButton);
    // An existing editor is taken to be on screen already.
    if (!existing) editor->Show();
    return editor;
}

// True means that the editor was asked for and onCompleted is not called. The online game then
// starts from the dismissal callback, which follows Done and the back button alike. False means
// that an avatar was already chosen, and onCompleted has run.
bool RummyAvatarManager::NeedsToCreateOnlineAvatarAfterFTUE(
    const std::function<void()>& onCompleted) {
    if (needsToSelectOnlineAvatar) {
        ShowOnlineAvatarSelectorView(
            {}, [] { StartOnlineGame("MPFTUE"); }, nullptr, false);
        return true;
    }
    if (onCompleted) onCompleted();
    return false;
}

void RummyAvatarManager::StartOnlineGame(const std::string& location) {
    // Does nothing when there is no online game manager.
    if (auto* online = TBX::Online::TBXIOnlineGameManager::instance())
        online->OnPlayerInitiatesOnlineGameThroughUI(location);
}

// Keeps ASCII letters, digits and spaces, up to 16. "Ann-Marie 12345678901" becomes "AnnMarie
// 1234567": 8 letters, a space and 7 digits. Other characters are dropped byte by byte, so a UTF-8
// letter with an accent disappears whole.
std::string RummyAvatarManager::FilterNameInput(std::string_view typed) {
    constexpr std::size_t kMaxLength = 16;
    std::string out;
    for (char c : typed) {
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
        if (ok && out.size() < kMaxLength) out += c;
    }
    return out;
}

bool RummyAvatarManager::IsNameInputSubmittable(std::string_view text) {
    // Empty text and text of blanks alone are refused. Blanks around a name are allowed and are
    // not trimmed here.
    return text.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

// ---- Persistence ----

void RummyAvatarManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetInt(USERS_CURR_AVATAR_ID_KEY, usersCurrAvatarId);
    writer.SetString(USERS_CURRENT_NAME_KEY, usersCurrentName);
    writer.SetBool(NEEDS_TO_SELECT_ONLINE_AVATAR_KEY, needsToSelectOnlineAvatar);
    // A stored avatar that the catalogue did not know is written back, not the unset data held in
    // its place, so saving does not lose it.
    const std::string avatarText =
        storedOnlineAvatarText ? *storedOnlineAvatarText : usersOnlineAvatarData.ToString();
    writer.SetString(USERS_ONLINE_AVATAR_DATA_KEY, avatarText);
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const auto& d : persistedUnlockedAvatars) {
        nlohmann::ordered_json e;
        e["id"] = d->UniqueId();
        e["displayOrder"] = d->DisplayOrder();
        // Only the file name is saved. LoadMyData joins it to the current folder, so the files
        // folder may move between runs.
        e["file"] = d->GetPngFullPath().filename().string();
        entries.push_back(std::move(e));
    }
    nlohmann::ordered_json list;
    list["entries"] = std::move(entries);
    writer.SetString(PERSISTED_UNLOCKED_AVATARS_KEY, list.dump());
}

std::string RummyAvatarManager::DefaultName() {
    return std::string(TBX::Leagues::TBXILeaguesManager::HUMAN_PLAYER_DEFAULT_NAME);
}

// Replaces the whole state and may be called again. Damaged parts are handled one by one: a bad
// id, avatar part or list entry falls back or is skipped while the rest still loads. The fields
// are set directly, so no seat is refreshed here.
void RummyAvatarManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    // Avatar ids are never negative: a damaged one gives the default avatar.
    usersCurrAvatarId = reader.GetInt(USERS_CURR_AVATAR_ID_KEY, DEFAULT_AVATAR_ID);
    if (!KVT::Common::StoredInRange(USERS_CURR_AVATAR_ID_KEY, usersCurrAvatarId, 0,
                                    std::numeric_limits<std::int32_t>::max()))
        usersCurrAvatarId = DEFAULT_AVATAR_ID;
    usersCurrentName =
        reader.GetString(USERS_CURRENT_NAME_KEY, DefaultName()).value_or(DefaultName());
    needsToSelectOnlineAvatar = reader.GetBool(NEEDS_TO_SELECT_ONLINE_AVATAR_KEY, true);

    auto& catalogue = options.onlineAvatarDefinitions;
    // Reset first, so that text which is missing or not valid leaves an unset avatar and not the
    // one from an earlier load.
    usersOnlineAvatarData = TBXOnlineAvatarData();
    storedOnlineAvatarText.reset();
    if (auto text = reader.GetString(USERS_ONLINE_AVATAR_DATA_KEY, std::nullopt)) {
        TBXOnlineAvatarData parsed = TBXOnlineAvatarData::AvatarDataFromString(*text, &catalogue);
        // Component ids are never below "unset": such a part is reset to
        // unset, and the other parts are kept.
        bool repaired = false;
        // Pairs each stored name with the address of its field, so the loop corrects `parsed` in
        // place.
        const std::pair<const char*, std::int32_t*> parts[] = {
            {"UsersOnlineAvatar.base", &parsed.baseId},
            {"UsersOnlineAvatar.hairstyle", &parsed.hairstyleId},
            {"UsersOnlineAvatar.hairColor", &parsed.hairColorId},
            {"UsersOnlineAvatar.overlay", &parsed.overlayId},
            {"UsersOnlineAvatar.hat", &parsed.hatId}};
        for (const auto& [name, id] : parts) {
            // Kept because the next statement overwrites the field, and the comparison after it
            // needs the old value.
            const std::int32_t stored = *id;
            *id = KVT::Common::StoredClamp(name, stored, TBXOnlineAvatarData::UNSET_COMPONENT_ID,
                                           std::numeric_limits<std::int32_t>::max());
            repaired = repaired || *id != stored;
        }
        if (parsed.IsValid(catalogue)) {
            usersOnlineAvatarData = parsed;
        } else if (!text->empty()) {
            // Keep the stored choice: a later build's catalogue may know its parts.
            storedOnlineAvatarText = repaired ? parsed.ToString() : *text;
            KVTLogger::LogWarning("[Avatar] Stored composed avatar not in the catalogue: " + *text);
        }
    }

    // Clears the earlier list, so a second load does not add the same avatars again.
    for (auto& d : persistedUnlockedAvatars) d->Cleanup();
    persistedUnlockedAvatars.clear();
    const std::string payload = reader.GetString(PERSISTED_UNLOCKED_AVATARS_KEY, "").value_or("");
    // Having no unlocked avatars is normal, so this is not logged.
    if (payload.empty()) return;
    // A text above 65536 bytes is not parsed at all. It becomes a discarded value, as broken JSON
    // does, and both are logged below.
    const nlohmann::json json = payload.size() <= kMaxPersistedListLength
                                    ? nlohmann::json::parse(payload, nullptr, false)
                                    : nlohmann::json(nlohmann::json::value_t::discarded);
    // An iterator is asked for only when the value is an object; anything else gets end() and is
    // refused by the test below.
    const auto entries = json.is_object() ? json.find("entries") : json.end();
    if (json.is_discarded() || !json.is_object() || entries == json.end() || !entries->is_array()) {
        KVTLogger::LogError("Failed to parse persisted unlocked avatars payload: " + payload);
        return;
    }
    for (const auto& e : *entries) {
        if (!e.is_object()) continue;
        const auto id = e.find("id");
        const auto order = e.find("displayOrder");
        const auto file = e.find("file");
        // The id and the file are required; a missing display order counts as 0.
        if (id == e.end() || !id->is_number_integer() || file == e.end() || !file->is_string()) {
            continue;
        }
        const std::string name = file->get<std::string>();
        // The name comes from stored text, so it is tested before it is joined to the folder.
        if (!IsPersistedAvatarFileName(name)) {
            KVTLogger::LogWarning("[Avatar] Refused persisted avatar file name: " + name);
            continue;
        }
        const std::filesystem::path path = AvatarsDir() / name;
        std::error_code ec;
        // An avatar whose file is gone is left out, and so the next save drops it from the list.
        if (!std::filesystem::exists(path, ec)) continue;
        const std::int32_t orderValue =
            order != e.end() && order->is_number_integer() ? order->get<std::int32_t>() : 0;
        persistedUnlockedAvatars.push_back(std::make_shared<RummyPersistedAvatarDefinition>(
            id->get<std::int32_t>(), orderValue, path));
    }
}

void RummyAvatarManager::MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                                               KVT::Common::KVTIStorageReader& previousData) {
    MergeNewDataFromCloud(newData, &previousData);
}

// Takes over only what changed in the cloud since the previous copy, so a local choice survives an
// unchanged cloud. With a previous id of 5, a cloud id of 5 leaves a local 9 alone, while a cloud
// id of 7 replaces it. Only the avatar id and the name are merged here.
void RummyAvatarManager::MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                                               KVT::Common::KVTIStorageReader* previousData) {
    std::int32_t newId = newData.GetInt(USERS_CURR_AVATAR_ID_KEY, 0);
    const std::string newName = newData.GetString(USERS_CURRENT_NAME_KEY, "").value_or("");
    const std::int32_t prevId =
        previousData ? previousData->GetInt(USERS_CURR_AVATAR_ID_KEY, 0) : 0;
    // Without previous data, id 0 and the default name stand in for it, so a cloud copy holding
    // just those changes nothing.
    const std::string prevName =
        previousData ? previousData->GetString(USERS_CURRENT_NAME_KEY, "").value_or("")
                     : DefaultName();
    // A cloud id the load would refuse changes nothing here either.
    const bool newIdValid = KVT::Common::StoredInRange(USERS_CURR_AVATAR_ID_KEY, newId, 0,
                                                       std::numeric_limits<std::int32_t>::max());
    if (newIdValid && newId != prevId) SetUsersCurrAvatarId(newId);
    if (newName != prevName) SetUsersCurrentName(newName);
}

}  // namespace Rummy::Avatars
