/*
 * Keeps which permanent rewards are unlocked and which options are still to be seen, as two flag
 * maps that are parsed from and written to stored texts. Loading fills the maps first, then reads
 * the reward assets once, then applies the flags to the rewards. The ways to unlock, by key,
 * dynamic reward, card back, cloud merge or restore link, all meet in UnlockReward, which updates
 * both maps and shows the option. Asset rewards are found in rewardDefinitions, while dynamic ones
 * are made again from their stored keys.
 */
#include "meta/rewards/KVTVisualCustomizationUnlockableRewards.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogExcerpt.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTUrlEncode.h"
#include "foundations/util/KVTUtil.h"
#include "platform/crypto/KVTCrypto.h"

namespace KVT::Common {

namespace {

// Compares the number, not the text: "1" and "01" are true, while "0", "2", "true", "1 " and the
// empty text are false.
bool IsOne(std::string_view value) {
    std::int32_t n = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, n);
    return ec == std::errc() && ptr == end && n == 1;
}

// The empty text counts as blank. The unsigned char matters because isspace is undefined for
// negative values.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// A file that cannot be opened gives the empty text, which LoadRewardAssets then reports as having
// no "rewards" list.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<KVTVisualCustomizationReward> CardBackRewardFromJson(const std::string& type,
                                                                     const std::string& text) {
    // None tells MakeReward to try the next factory. Past this line a missing rewardKey or
    // cardBackId throws, and LoadRewardAssets leaves the entry out; the three box texts may be
    // absent and become empty.
    if (type != "KVTCardBackReward") return nullptr;
    const auto j = nlohmann::json::parse(text);
    auto reward = std::make_shared<KVTCardBackReward>();
    reward->_rewardKey = j.at("rewardKey").get<std::string>();
    reward->_cardBackId = j.at("cardBackId").get<std::int32_t>();
    reward->messageBoxImageName = j.value("messageBoxImageName", std::string());
    reward->titleString = j.value("titleString", std::string());
    reward->mainTextString = j.value("mainTextString", std::string());
    return reward;
}

}  // namespace

// These characters have a role in the texts: "," parts the entries, "=" ends a key, and "|" parts
// the keys of a restore text. The "%" of the dynamic keys is allowed.
bool IsStorableRewardKey(std::string_view key) {
    return !key.empty() && key.find_first_of(",=|") == std::string_view::npos;
}

KVTCustomizationOptions* KVTVisualCustomizationReward::GameOptions() {
    // The registered instance may be absent or another kind of store; the cast gives null for
    // both.
    auto* store = dynamic_cast<KVTVisualCustomizationUnlockableRewards*>(
        KVTIVisualCustomizationUnlockableRewards::instance());
    return store ? store->Options() : nullptr;
}

KVTVisualCustomizationUnlockableRewards::KVTVisualCustomizationUnlockableRewards(Settings settings)
    : settings_(std::move(settings)) {
    // Put in front, so the type "KVTCardBackReward" is answered here before a factory from the
    // settings is asked.
    settings_.assetFactories.insert(settings_.assetFactories.begin(), &CardBackRewardFromJson);
}

// [SECTION] rewards

void KVTVisualCustomizationUnlockableRewards::UnlockReward(KVTVisualCustomizationReward& reward) {
    unlockableRewards.Set(reward.rewardKey(), true);
    // With an option the mark goes under kind and id, such as "CardBack:3". A reward that has no
    // resource definition but answers an id itself gets the plain mark "3".
    if (const auto option = reward.GetCorrespondingCustomizationOption())
        UpdateRewardNeedsToBeSeenStatus(*option, true);
    else if (const auto id = reward.CorrespondingOptionUniqueId())
        UpdateRewardNeedsToBeSeenStatus(*id, true);
    reward.SetRewardStatus(true);
}

bool KVTVisualCustomizationUnlockableRewards::UnlockRewardWithKey(const std::string& rewardKey) {
    // Searches the reward definitions alone and does not parse dynamic keys; an unknown key
    // returns false and changes nothing.
    auto reward = GetRewardDefinition(rewardKey);
    if (!reward) return false;
    UnlockReward(*reward);
    return true;
}

void KVTVisualCustomizationUnlockableRewards::AttemptToUnlockDynamicReward(
    KVTVisualCustomizationRewardType type, const std::string& resourceId) {
    // CreateReward always returns a reward, so the result can be dereferenced. The flag is stored
    // under the reward's key, from which LoadMyData makes the reward again.
    UnlockReward(*KVTDynamicReward::CreateReward(type, resourceId));
}

bool KVTVisualCustomizationUnlockableRewards::AttemptToUnlockCardBackReward(
    const std::string& rewardKey, bool showMessage) {
    return AttemptToUnlockCardBackReward(GetRewardDefinition<KVTCardBackReward>(rewardKey),
                                         showMessage);
}

bool KVTVisualCustomizationUnlockableRewards::AttemptToUnlockCardBackReward(
    const std::shared_ptr<KVTCardBackReward>& reward, bool showMessage) {
    // The reward is null when the key is unknown or belongs to another kind. An unlocked reward
    // stops here, so its box is not shown twice and its option is not marked to be seen again.
    if (!reward || IsRewardUnlocked(*reward)) return false;
    // The message comes before UnlockReward, so a handler in showCardBackMessage still finds the
    // reward locked.
    if (showMessage) {
        if (showCardBackMessage)
            showCardBackMessage(*reward);
        else
            reward->ShowCardBackRewardMessagebox();
    }
    UnlockReward(*reward);
    return true;
}

// [SECTION] stored texts and saving

void KVTVisualCustomizationUnlockableRewards::ParseRewards(std::string_view text,
                                                           KVTRewardFlags& map) {
    try {
        std::size_t start = 0;
        // With "a=1,b=0" the comma is at 3 and the next item starts at 4. The "<=" admits one last
        // empty item after a trailing comma or for an empty text; it has no "=" and is skipped.
        while (start <= text.size()) {
            const std::size_t comma = text.find(',', start);
            const std::string_view item =
                text.substr(start, comma == std::string_view::npos ? comma : comma - start);
            const std::size_t equals = item.find('=');
            // An item without "=" or with an empty key is dropped. Add keeps the first value of a
            // repeated key, so "a=1,a=0" leaves a set.
            if (equals != std::string_view::npos && equals > 0)
                map.Add(std::string(item.substr(0, equals)), IsOne(item.substr(equals + 1)));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
    } catch (const std::exception& e) {
        KVTLogger::LogErrorFormat("Error trying to parse unlockable rewards: {0}",
                                  std::string(e.what()));
    }
}

void KVTVisualCustomizationUnlockableRewards::LoadRewardAssets() {
    // Set before reading, so a missing folder is not tried again at the next load.
    assetsLoaded_ = true;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and ec is tested after it.
    for (const auto& entry : std::filesystem::directory_iterator(settings_.rewardsFolder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) {
        KVTLogger::LogWarningFormat("No reward assets: {0}", settings_.rewardsFolder.string());
        return;
    }
    // A directory lists its files in no fixed order. Sorting settles which file wins when two use
    // the same key, since the first one read keeps it.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Parsing without exceptions turns broken JSON into a value that is not an object, so it
        // takes the same path as a file without a list.
        const auto doc = nlohmann::json::parse(ReadFile(file), nullptr, false);
        const auto list = doc.is_object() ? doc.find("rewards") : doc.end();
        if (list == doc.end() || !list->is_array()) {
            // A file of only rewards that run out is the other store's.
            if (!doc.is_object() || !doc.contains("expiringRewards"))
                KVTLogger::LogErrorFormat("{0}: no \"rewards\" list", file.filename().string());
            continue;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const auto& entry = (*list)[i];
            const std::string where =
                file.filename().string() + ": rewards[" + std::to_string(i) + "]";
            Reward reward;
            // Caught per entry, so a bad entry is left out and the ones after it still load.
            try {
                reward = MakeReward(entry.at("type").get<std::string>(), entry.dump());
            } catch (const std::exception& e) {
                KVTLogger::LogErrorFormat("{0}: left out: {1}", where, std::string(e.what()));
                continue;
            }
            // This test must stay first, because the later ones read the reward's key.
            if (!reward) {
                KVTLogger::LogErrorFormat("{0}: left out: no reward kind of this type", where);
            } else if (!IsStorableRewardKey(reward->rewardKey())) {
                KVTLogger::LogErrorFormat(
                    "{0}: left out: the key \"{1}\" is empty or holds \",\", \"=\" or \"|\"", where,
                    reward->rewardKey());
            } else if (GetRewardDefinition(reward->rewardKey())) {
                KVTLogger::LogErrorFormat("{0}: left out: the key \"{1}\" is taken", where,
                                          reward->rewardKey());
            } else {
                rewardDefinitions.push_back(std::move(reward));
            }
        }
    }
}

KVTVisualCustomizationUnlockableRewards::Reward KVTVisualCustomizationUnlockableRewards::MakeReward(
    const std::string& type, const std::string& json) const {
    // The first factory that returns a reward wins, so the order of the list matters. An exception
    // from a factory ends the search and reaches the caller.
    for (const auto& factory : settings_.assetFactories)
        if (Reward reward = factory(type, json)) return reward;
    return nullptr;
}

void KVTVisualCustomizationUnlockableRewards::LoadMyData(KVTIStorageReader& reader) {
    // Both texts are parsed before the rewards are touched, because the statuses below are read
    // from the maps. A missing text counts as empty.
    ParseRewards(reader.GetString(UNLOCKABLE_REWARDS_KEY, std::string()).value_or(std::string()),
                 unlockableRewards);
    ParseNeedsToBeSeenRewards(
        reader.GetString(NEEDS_TO_BE_SEEN_REWARDS_KEY, std::string()).value_or(std::string()),
        rewardsWhichNeedToBeSeen);
    // The assets are read from their files once; a later load applies the
    // flags to the same rewards.
    if (!assetsLoaded_) LoadRewardAssets();
    // Runs for locked rewards too, so an option without a set flag is hidden.
    for (const auto& reward : rewardDefinitions) reward->SetRewardStatus(IsRewardUnlocked(*reward));
    for (const auto& [key, unlocked] : unlockableRewards.entries())
        if (KVTDynamicReward::SupportsRewardKey(key))
            if (auto reward = KVTDynamicReward::ParseRewardKey(key))
                reward->SetRewardStatus(unlocked);
}

void KVTVisualCustomizationUnlockableRewards::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetString(UNLOCKABLE_REWARDS_KEY, unlockableRewards.ToStoredText());
    writer.SetString(NEEDS_TO_BE_SEEN_REWARDS_KEY, rewardsWhichNeedToBeSeen.ToStoredText());
}

void KVTVisualCustomizationUnlockableRewards::MergeNewDataFromCloud(KVTIStorageReader& newData,
                                                                    KVTIStorageReader&) {
    // Parsed into a map of its own: ParseRewards keeps entries already present, so a local a=0
    // would block an a=1 from the cloud.
    KVTRewardFlags cloud;
    ParseRewards(newData.GetString(UNLOCKABLE_REWARDS_KEY, std::string()).value_or(std::string()),
                 cloud);
    for (const auto& [key, unlocked] : cloud.entries()) {
        // A merge adds unlocks and takes none away; a=0 in the cloud leaves a local a=1 as it is.
        if (!unlocked) continue;
        auto reward = GetRewardDefinition(key);
        // Rewards already unlocked are passed over, or their options would be marked to be seen
        // again.
        if (reward && !IsRewardUnlocked(*reward)) UnlockReward(*reward);
    }
}

// [SECTION] the restore link

bool KVTVisualCustomizationUnlockableRewards::AttemptRewardRestoreAFromUrl(
    const std::string& code, const std::string& hash) {
    // The checksum is taken over the URL-decoded code, so a link's hash must be made from the
    // Base64 text and not from its escaped form.
    const std::string decoded = UrlDecode(code);
    if (settings_.restoreSalt.empty()) {
        KVTLogger::LogError("Rewards restore refused: no restore salt is configured");
        return false;
    }
    // A checksum, compared exactly (lower-case hexadecimal).
    if (KVTUtil::CalcMD5(decoded + settings_.restoreSalt) != hash) {
        KVTLogger::LogErrorFormat(
            "Rewards restore hash code does not match. Rewards restore code = {0}, restore hash = "
            "{1}.",
            LogExcerpt(decoded), LogExcerpt(hash));
        return true;
    }
    // The layers come off in order: Base64, then gzip, with the output limited to 65536 bytes. A
    // failure of either leaves no text, so one test covers both.
    const auto bytes = Platform::Base64Decode(decoded);
    const auto text =
        bytes ? Platform::GzipDecompress(*bytes, MAX_RESTORE_TEXT_BYTES) : std::nullopt;
    if (!text) {
        KVTLogger::LogErrorFormat(
            "Rewards restore code is not a Base64 gzip text of at most {0} bytes. Rewards restore "
            "code = {1}.",
            std::to_string(MAX_RESTORE_TEXT_BYTES), LogExcerpt(decoded));
        return false;
    }
    if (IsBlank(*text)) {
        KVTLogger::LogErrorFormat(
            "Rewards restore string empty after decompression. Rewards restore code = {0}, restore "
            "hash = {1}.",
            LogExcerpt(decoded), LogExcerpt(hash));
        return true;
    }
    std::size_t start = 0;
    // "A|B" gives the keys A and B. Empty parts, as in "A||B", are skipped, and an unknown key is
    // logged without stopping the ones after it.
    while (start <= text->size()) {
        const std::size_t bar = text->find('|', start);
        const std::string part =
            text->substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!part.empty()) {
            if (auto reward = GetRewardDefinition(part))
                UnlockReward(*reward);
            else
                KVTLogger::LogError("Rewards restore: could not find reward for key \"" + part +
                                    "\". Skipping...");
        }
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return true;
}

// [SECTION] options still to be seen

std::string KVTVisualCustomizationUnlockableRewards::SeenMarkKey(
    KVTVisualCustomizationRewardType type, std::int32_t uniqueId) {
    using T = KVTVisualCustomizationRewardType;
    // Card back 3 gives "CardBack:3", while an option of type None gives "3", the same key the
    // overloads taking a plain id use. These words are part of the saved text, so changing one
    // loses the marks stored under it.
    const std::string id = std::to_string(uniqueId);
    switch (type) {
        case T::CardBack:
            return "CardBack:" + id;
        case T::Background:
            return "Background:" + id;
        case T::CardFace:
            return "CardFace:" + id;
        case T::None:
            break;
    }
    return id;
}

bool KVTVisualCustomizationUnlockableRewards::DoesDefinitionNeedToBeSeen(
    const KVTResourceDefinition& definition) const {
    const std::string key = SeenMarkKey(RewardTypeOfOption(definition), definition.UniqueId());
    // Contains is asked first because Get answers false for an absent key as well. With "3=1" and
    // "CardBack:3=0" stored, card back 3 counts as seen, while background 3, having no mark of its
    // own, still needs to be seen.
    if (rewardsWhichNeedToBeSeen.Contains(key)) return rewardsWhichNeedToBeSeen.Get(key);
    return DoesDefinitionNeedToBeSeen(definition.UniqueId());
}

void KVTVisualCustomizationUnlockableRewards::UpdateRewardNeedsToBeSeenStatus(
    const KVTResourceDefinition& definition, bool needsToBeSeen) {
    // Writes the mark under the option's own key and leaves a mark under the bare id alone, since
    // other kinds with that id may still rely on it.
    rewardsWhichNeedToBeSeen.Set(SeenMarkKey(RewardTypeOfOption(definition), definition.UniqueId()),
                                 needsToBeSeen);
}

}  // namespace KVT::Common
