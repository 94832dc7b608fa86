/*
 * Makes rewards from a type and a resource id, both kept as text, and turns them into
 * customization options on request. CreateReward and ParseRewardKey both end in FindOrMake, which
 * searches the shared cache before it builds a reward. The numbers are checked late, in
 * GetCorrespondingCustomizationOption, so a reward with an unusable type or id can exist and be
 * cached. SetRewardStatus then logs the failure and changes nothing.
 */
#include "meta/rewards/KVTDynamicReward.h"

#include <charconv>

#include "foundations/logging/KVTLogger.h"
#include "game/base/customization/KVTCustomizationOptions.h"

namespace KVT::Common {

namespace {

// The whole text must be one number: "12" and "-1" pass, while "", "12x", " 12" and "+12" fail. On
// failure the value of out is not to be used.
bool ParseInt(std::string_view text, std::int32_t& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::vector<std::shared_ptr<KVTDynamicReward>>& KVTDynamicReward::cachedRewards() {
    // Built at the first call, so it does not depend on the order in which statics are set up. The
    // shared pointers keep each reward alive after its callers let go.
    static std::vector<std::shared_ptr<KVTDynamicReward>> cache;
    return cache;
}

std::string KVTDynamicReward::EnumToString(KVTVisualCustomizationRewardType type) {
    return std::to_string(static_cast<std::int32_t>(type));
}

std::shared_ptr<KVTDynamicReward> KVTDynamicReward::FindReward(std::string_view type,
                                                               std::string_view resourceId) {
    // Type and id are compared as text, so "0" and "00" count as different types.
    for (const auto& reward : cachedRewards())
        if (reward->_rewardType == type && reward->_resourceId == resourceId) return reward;
    return nullptr;
}

std::shared_ptr<KVTDynamicReward> KVTDynamicReward::FindOrMake(std::string type,
                                                               std::string resourceId) {
    // The lookup must come before the moves below, which empty both strings.
    if (auto found = FindReward(type, resourceId)) return found;
    auto reward = std::make_shared<KVTDynamicReward>();
    reward->Init(std::move(type), std::move(resourceId));
    cachedRewards().push_back(reward);
    return reward;
}

std::shared_ptr<KVTDynamicReward> KVTDynamicReward::CreateReward(
    KVTVisualCustomizationRewardType type, const std::string& resourceId) {
    return FindOrMake(EnumToString(type), resourceId);
}

std::shared_ptr<KVTDynamicReward> KVTDynamicReward::ParseRewardKey(std::string_view key) {
    if (!SupportsRewardKey(key)) {
        KVTLogger::LogError("KVTDynamicReward, save prefix is not present.");
        return nullptr;
    }
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Splits at each "%" and keeps empty parts. DYNAMICREWARD%0%12 has its splitters at 13 and 15,
    // giving "DYNAMICREWARD", "0" and "12". An id that itself holds "%" makes a fourth part and is
    // refused below.
    for (;;) {
        const std::size_t at = key.find(SPLITTER, start);
        parts.push_back(key.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    if (parts.size() != 3) {
        KVTLogger::LogError("KVTDynamicReward does not have the correct number of params.");
        return nullptr;
    }
    return FindOrMake(std::string(parts[1]), std::string(parts[2]));
}

void KVTDynamicReward::Init(std::string type, std::string resourceId) {
    _rewardType = std::move(type);
    _resourceId = std::move(resourceId);
    // The key is derived here, so changing the type or the id by another way would leave it stale.
    _rewardKey = BuildRewardKey(_rewardType, _resourceId);
}

std::string KVTDynamicReward::BuildRewardKey(std::string_view type, std::string_view resourceId) {
    std::string key(SAVE_PREFIX);
    key += SPLITTER;
    key += type;
    key += SPLITTER;
    key += resourceId;
    return key;
}

std::shared_ptr<KVTResourceDefinition> KVTDynamicReward::GetCorrespondingCustomizationOption()
    const {
    std::int32_t type = 0, id = 0;
    if (!ParseInt(_rewardType, type)) {
        KVTLogger::LogError("KVTDynamicReward, Reward type is not an int.");
        return nullptr;
    }
    // Checked before the cast, so that the switch sees a number from -1 to 2; a type of "3" ends
    // here.
    if (type < -1 || type > 2) {
        KVTLogger::LogError("KVTDynamicReward, Reward type is not defined.");
        return nullptr;
    }
    if (!ParseInt(_resourceId, id)) {
        KVTLogger::LogError("KVTDynamicReward, only supports int resource ids at this time.");
        return nullptr;
    }
    // Without options the three known kinds give none and log nothing here; SetRewardStatus logs
    // the failed lookup.
    const KVTCustomizationOptions* options = GameOptions();
    switch (static_cast<KVTVisualCustomizationRewardType>(type)) {
        case KVTVisualCustomizationRewardType::CardBack:
            return options ? options->GetCardBackForId(id) : nullptr;
        case KVTVisualCustomizationRewardType::Background:
            return options ? options->GetBackgroundForId(id) : nullptr;
        case KVTVisualCustomizationRewardType::CardFace:
            return options ? options->GetCardFaceForId(id) : nullptr;
        case KVTVisualCustomizationRewardType::None:
            break;
    }
    KVTLogger::LogError("KVTDynamicReward, unsupported reward type.");
    return nullptr;
}

void KVTDynamicReward::SetRewardStatus(bool unlocked) {
    if (auto option = GetCorrespondingCustomizationOption()) {
        option->SetIsActive(unlocked);
        return;
    }
    KVTLogger::LogError(
        "KVTDynamicReward, unable to set reward status (failed to retrieve resource definition).");
}

}  // namespace KVT::Common
