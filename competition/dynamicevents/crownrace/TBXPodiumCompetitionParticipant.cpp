/*
 * Holds the state of the race's entrants, the rivals and the player: scores, last seen ranks,
 * titles, pictures, and how these are ordered, stored and merged with cloud data. Both kinds reach
 * the game through the event they entered, so that link has to be set before data is generated or
 * loaded; without it they work with an empty access and fall back to defaults. A rival keeps its
 * own score and raises it through its tracker, while the player's score is read from the event.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionParticipant.h"

#include <limits>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEventDefinition.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionGameAccess.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionProgressArchive.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionRandom.h"
#include "content/assets/cardgame/TBXAssetBundleAssetManager.h"
#include "content/localization/KVTLocalization.h"
#include "engine/render/Sprite.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace TBX::DynamicEvent::PodiumCompetition {

namespace {

using Participant = TBXPodiumCompetitionParticipant;
constexpr std::int64_t kLargestInt = std::numeric_limits<std::int32_t>::max();

// A participant's ranks among the field (0 before the first seen) and its
// collection amounts, none below 0 and at most the largest int (where the
// race's own sums stop).
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXPodiumCompetitionParticipant",
    {{Participant::KEY_LAST_SCREEN_VIEWED_COLLECTION_AMOUNT, 0, kLargestInt},
     {Participant::KEY_LAST_SCREEN_VIEWED_RANK, 0,
      TBXPodiumCompetitionProgressArchive::MAX_TOTAL_PARTICIPANTS},
     {TBXPodiumCompetitionParticipantBot::KEY_COLLECTION_AMOUNT, 0, kLargestInt},
     {TBXPodiumCompetitionParticipantHuman::KEY_LAST_BANNER_VIEWED_RANK, 0,
      TBXPodiumCompetitionProgressArchive::MAX_TOTAL_PARTICIPANTS},
     {TBXPodiumCompetitionParticipantHuman::KEY_LAST_COLLECTION_INCREMENT, 0, kLargestInt}}};

// A missing key reads as 0, and a stored value outside the key's range is pulled to the nearest
// bound, so a stored -5 becomes 0.
std::int32_t Read(const KVT::Common::KVTIStorageReader& reader, std::string_view key) {
    return kStoredKeys.Clamp(key, reader.GetInt(key, 0));
}

// The static object lets Access() hand out a reference that stays valid; callers still have to
// test each function in it before calling.
const TBXPodiumCompetitionGameAccess& NoAccess() {
    static const TBXPodiumCompetitionGameAccess none;
    return none;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Every participant

const std::set<std::int32_t>& TBXPodiumCompetitionParticipant::titleBlacklist() {
    // Title ids that the random draw for rivals skips.
    static const std::set<std::int32_t> blacklist{15,  36,  44,  66,  76,  77,  110, 115,
                                                  148, 150, 160, 163, 180, 184, 196};
    return blacklist;
}

const TBXPodiumCompetitionGameAccess& TBXPodiumCompetitionParticipant::Access() const {
    return enteredEvent && enteredEvent->access ? *enteredEvent->access : NoAccess();
}

// True when this entrant ranks ahead of the other. The higher score wins; on a tie the player
// leads a rival, except at 0, where the rival leads. At 40 each, the player gets true and the
// rival false; at 0 each, it is the reverse. The two directions must never both be true, or
// sorting with this would break.
bool TBXPodiumCompetitionParticipant::CompareTo(
    const TBXPodiumCompetitionParticipant& other) const {
    const std::int32_t mine = GetCollectionAmount();
    const std::int32_t theirs = other.GetCollectionAmount();
    if (mine != theirs) return mine > theirs;
    if (IsHuman() != other.IsHuman()) return IsHuman() ? mine != 0 : mine == 0;
    if (IsHuman()) return false;
    // Tied rivals are ordered by their displayed title, so the order can change with the language.
    // Equal titles put neither one ahead.
    return GetSelectedProgressionTitle() < other.GetSelectedProgressionTitle();
}

void TBXPodiumCompetitionParticipant::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetInt(KEY_LAST_SCREEN_VIEWED_COLLECTION_AMOUNT, lastScreenViewedCollectionAmount);
    writer.SetInt(KEY_LAST_SCREEN_VIEWED_RANK, lastScreenViewedRank);
}

void TBXPodiumCompetitionParticipant::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    lastScreenViewedCollectionAmount = Read(reader, KEY_LAST_SCREEN_VIEWED_COLLECTION_AMOUNT);
    lastScreenViewedRank = Read(reader, KEY_LAST_SCREEN_VIEWED_RANK);
}

std::shared_ptr<TBXPodiumCompetitionParticipant>
TBXPodiumCompetitionParticipant::MergeNewDataFromCloud(
    const std::shared_ptr<TBXPodiumCompetitionParticipant>& self,
    const std::shared_ptr<TBXPodiumCompetitionParticipant>&,
    const TBXPodiumCompetitionParticipant*) {
    // By default the local entrant stays and the cloud's data is ignored; rivals override this.
    return self;
}

void TBXPodiumCompetitionParticipant::UpdateLastScreenViewedValues() {
    // Takes the score and rank as they stand now, so the rank has to be up to date before this is
    // called.
    lastScreenViewedCollectionAmount = GetCollectionAmount();
    lastScreenViewedRank = rank;
}

std::string TBXPodiumCompetitionParticipant::GetRankTextForRank(std::int32_t rank) {
    return TBXPodiumCompetitionEventDefinition::GetRankOrdinalString(rank);
}

// ---------------------------------------------------------------------------------------
// Rival

void TBXPodiumCompetitionParticipantBot::GenerateBotData(
    std::unique_ptr<TBXPodiumCompetitionScoreTracker> tracker) {
    // Takes ownership of the tracker. Calling this again keeps an existing title but draws a new
    // picture whenever a catalogue is available.
    scoreTracker = std::move(tracker);
    GenerateTitle();
    GenerateAvatar();
}

void TBXPodiumCompetitionParticipantBot::GenerateTitle() {
    if (titleData) return;
    const auto& access = Access();
    if (!access.titlesInUse) return;
    const auto titles = access.titlesInUse();
    if (titles.empty()) return;
    auto& random = access.Random();
    // The number of draws is limited so that the loop ends even if every title in use is on the
    // skip list.
    for (int draw = 0; draw < MAX_TITLE_DRAWS; ++draw) {
        // The size itself is passed as the upper bound, which relies on that bound being left out
        // of the draw: with 5 titles the index must be 0 to 4.
        const auto& title = titles[static_cast<std::size_t>(
            RandomIntInRange(random, 0, static_cast<std::int32_t>(titles.size())))];
        if (!titleBlacklist().contains(title.titleID)) {
            titleData = title;
            return;
        }
    }
    // Reached when each draw hit a skipped id; the first title is taken without testing it, so the
    // rival still gets one.
    titleData = titles.front();
}

void TBXPodiumCompetitionParticipantBot::GenerateAvatar() {
    const auto& access = Access();
    auto* catalogue = access.Avatars();
    // Without a catalogue the present picture, if there is one, is left as it is.
    if (!catalogue) return;
    auto& random = access.Random();
    Avatars::TBXOnlineAvatarData avatar;
    avatar.GenerateRandomizedAvatarWithRecentSpecialOpponents(
        *catalogue,
        [&random](std::int32_t low, std::int32_t high) {
            return RandomIntInRange(random, low, high);
        },
        nullptr);
    cachedAvatarData = avatar;
}

void TBXPodiumCompetitionParticipantBot::AttemptToRunScoreUpdate(
    KVT::System::DateTime start, KVT::System::DateTime now, KVT::System::DateTime end,
    const TBXPodiumCompetitionParticipant& human) {
    if (!scoreTracker) return;
    auto& random = Access().Random();
    // The tracker decides whether an update is due before it is run, and both steps draw from the
    // same random source.
    if (!scoreTracker->IsReadyToRunScoreUpdate(start, now, end, human, *this, random)) return;
    const std::int32_t value = scoreTracker->RunScoreUpdate(start, now, end, *this, random);
    // A rival's score never falls here: at 30, a tracker value of 25 leaves 30, while 34 raises
    // it.
    collectionAmount = std::max(collectionAmount, value);
}

std::string TBXPodiumCompetitionParticipantBot::GetSelectedProgressionTitle() const {
    // No title gives an empty text. A title without a translation shows its raw id text instead.
    if (!titleData || titleData->maleTitleID.empty()) return {};
    std::string text;
    if (KVT::Content::KVTLocalization::TryGetStringFromLoc(titleData->maleTitleID, text, false))
        return text;
    return titleData->maleTitleID;
}

void TBXPodiumCompetitionParticipantBot::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    TBXPodiumCompetitionParticipant::SaveMyData(writer);
    writer.SetInt(KEY_COLLECTION_AMOUNT, collectionAmount);
    // Title, picture and tracker are written only when present; loading treats a missing title or
    // picture as none.
    if (titleData) writer.SetInt(BOT_TITLE_ID_KEY, titleData->titleID);
    if (cachedAvatarData) writer.SetString(AVATAR_DATA_KEY, cachedAvatarData->ToString());
    if (scoreTracker) writer.SaveMyDataWithPrefix(*scoreTracker, PREFIX_SCORE_TRACKER);
}

void TBXPodiumCompetitionParticipantBot::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    TBXPodiumCompetitionParticipant::LoadMyData(reader);
    collectionAmount = Read(reader, KEY_COLLECTION_AMOUNT);
    // The title lookup and the picture catalogue both come from the entered event, so the event
    // must be linked before loading or both stay empty.
    const auto& access = Access();
    titleData.reset();
    if (reader.HasKey(BOT_TITLE_ID_KEY) && access.titleWithId)
        titleData = access.titleWithId(reader.GetInt(BOT_TITLE_ID_KEY, 0));
    cachedAvatarData.reset();
    const std::string avatarText =
        reader.GetString(AVATAR_DATA_KEY, std::string()).value_or(std::string());
    if (auto* catalogue = access.Avatars(); catalogue && !avatarText.empty()) {
        auto parsed = Avatars::TBXOnlineAvatarData::AvatarDataFromString(avatarText, catalogue);
        // A picture that does not fit the current catalogue is dropped, and GetAvatar() then shows
        // the fallback.
        if (parsed.IsValid(*catalogue)) cachedAvatarData = parsed;
    }
    // A tracker is created even if none was stored, so a loaded rival always has one and can take
    // part in score updates.
    scoreTracker = std::make_unique<TBXPodiumCompetitionScoreTracker>();
    reader.LoadMyDataWithPrefix(*scoreTracker, PREFIX_SCORE_TRACKER);
}

std::shared_ptr<TBXPodiumCompetitionParticipant>
TBXPodiumCompetitionParticipantBot::MergeNewDataFromCloud(
    const std::shared_ptr<TBXPodiumCompetitionParticipant>& self,
    const std::shared_ptr<TBXPodiumCompetitionParticipant>& cloud,
    const TBXPodiumCompetitionParticipant* previousCloud) {
    // A null cloud entrant, or one that is not a rival, leaves the local one in place.
    auto* cloudBot = dynamic_cast<TBXPodiumCompetitionParticipantBot*>(cloud.get());
    if (!cloudBot) return self;
    const auto* previousBot =
        dynamic_cast<const TBXPodiumCompetitionParticipantBot*>(previousCloud);
    // Comparing optionals makes two untitled rivals equal, while a titled and an untitled one
    // differ.
    const auto titleId = [](const TBXPodiumCompetitionParticipantBot& bot) {
        return bot.titleData ? std::optional<std::int32_t>(bot.titleData->titleID) : std::nullopt;
    };
    const bool sameTracker =
        scoreTracker && cloudBot->scoreTracker
            ? scoreTracker->Cloud_IsSameTracker(
                  *cloudBot->scoreTracker, previousBot ? previousBot->scoreTracker.get() : nullptr)
            : scoreTracker == nullptr && cloudBot->scoreTracker == nullptr;
    // A different title or tracker means the two are not the same rival, so their scores must not
    // be mixed. The cloud's rival replaces this one whole, taking over the local seen rank and the
    // local event link, which Access() needs.
    if (titleId(*this) != titleId(*cloudBot) || !sameTracker) {
        cloudBot->lastScreenViewedRank = lastScreenViewedRank;
        cloudBot->enteredEvent = enteredEvent;
        return cloud;
    }
    // For the same rival the higher score is kept, so 20 here and 35 in the cloud gives 35.
    collectionAmount = std::max(collectionAmount, cloudBot->collectionAmount);
    cachedAvatarData = cloudBot->cachedAvatarData;
    if (scoreTracker && cloudBot->scoreTracker) {
        const auto& chosen = scoreTracker->Cloud_GetScoreTrackerToUse(
            *cloudBot->scoreTracker, previousBot ? previousBot->scoreTracker.get() : nullptr);
        // The address tells whether the local tracker was chosen; if not, the chosen one's
        // contents are copied in and the cloud's object stays untouched.
        if (&chosen != scoreTracker.get()) *scoreTracker = chosen;
    }
    return self;
}

// ---------------------------------------------------------------------------------------
// Player

std::int32_t TBXPodiumCompetitionParticipantHuman::GetCollectionAmount() const {
    // The score lives in the event and is therefore not stored with the player; without an event
    // it is 0.
    return enteredEvent ? enteredEvent->collectionAmount : 0;
}

void TBXPodiumCompetitionParticipantHuman::UpdateLastScreenViewedValues() {
    TBXPodiumCompetitionParticipant::UpdateLastScreenViewedValues();
    // Seeing the race screen also counts as having seen the banner's rank, so both start from the
    // same value afterwards.
    lastBannerViewedRank = rank;
}

std::string TBXPodiumCompetitionParticipantHuman::GetSelectedProgressionTitle() const {
    const auto& access = Access();
    return access.playerSelectedTitleText ? access.playerSelectedTitleText() : std::string();
}

void TBXPodiumCompetitionParticipantHuman::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    TBXPodiumCompetitionParticipant::SaveMyData(writer);
    writer.SetInt(KEY_LAST_BANNER_VIEWED_RANK, lastBannerViewedRank);
    writer.SetInt(KEY_LAST_COLLECTION_INCREMENT, lastCollectionIncrement);
}

void TBXPodiumCompetitionParticipantHuman::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    TBXPodiumCompetitionParticipant::LoadMyData(reader);
    lastBannerViewedRank = Read(reader, KEY_LAST_BANNER_VIEWED_RANK);
    lastCollectionIncrement = Read(reader, KEY_LAST_COLLECTION_INCREMENT);
}

}  // namespace TBX::DynamicEvent::PodiumCompetition

namespace TBX::DynamicEvent::PodiumCompetition {

namespace {
// The app-user avatar every participant without a picture of its own shows.
constexpr int FALLBACK_AVATAR_ID = 1001;

// Can return null when there is no asset manager, so users of GetAvatar() must be ready for a null
// sprite.
std::shared_ptr<Engine::Sprite> FallbackAvatar() {
    auto* assets = Assets::TBXAssetBundleAssetManager::instance();
    return assets ? assets->GetOrCreateSpriteById(
                        FALLBACK_AVATAR_ID,
                        Assets::TBXAssetBundleAssetManager::APP_USER_AVATAR_ASSET_BUNDLE_TYPE, true)
                  : nullptr;
}
}  // namespace

std::shared_ptr<Engine::Sprite> TBXPodiumCompetitionParticipantBot::GetAvatar() const {
    const auto& access = Access();
    // The renderer gets the participant id negated, 7 as -7. If it returns no sprite, the shared
    // fallback is used.
    if (cachedAvatarData && access.renderAvatar)
        if (auto sprite = access.renderAvatar(-participantId(), *cachedAvatarData)) return sprite;
    return FallbackAvatar();
}

std::shared_ptr<Engine::Sprite> TBXPodiumCompetitionParticipantHuman::GetAvatar() const {
    const auto& access = Access();
    // The fallback covers both a game that supplies no picture function and a function that
    // returns null.
    if (access.playerAvatar)
        if (auto sprite = access.playerAvatar()) return sprite;
    return FallbackAvatar();
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
