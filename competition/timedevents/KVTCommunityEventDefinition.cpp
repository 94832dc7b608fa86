/*
 * Turns two JSON texts, one for the config and one for the variants, into the checked rules of a
 * community event. Each text comes from the ad parameters or, failing that, from the copy cached
 * by the last successful parse, and that copy is what the storage methods keep.
 * AttemptToGetAdParamsUpdatedDefinition drives the flow: it copies the current definition, applies
 * the variants and then the config to the copy, and hands it out only if IsValid accepts it. The
 * local helpers report bad input by throwing ParseError, which the two update methods catch, log
 * and turn into false.
 */
#include "competition/timedevents/KVTCommunityEventDefinition.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "foundations/json/KVTJson.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/base/services/KVTIAdManager.h"

namespace KVT::TimedEvents {

using Common::KVTJsonValue;
using Common::KVTLogger;
using System::DateTime;

namespace {

// The JSON accessors' failure, with the reader's message.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Names the JSON type for error texts. The integer test must come before the general number test,
// because an integer passes both and would otherwise be reported as Double.
const char* TypeName(const KVTJsonValue& value) {
    if (value.is_number_integer()) return "Int64";
    if (value.is_number()) return "Double";
    if (value.is_string()) return "String";
    if (value.is_boolean()) return "Boolean";
    if (value.is_array()) return "List";
    if (value.is_object()) return "Dictionary";
    return "Null";
}

// Returns a reference into the object, so the result lives only as long as the parsed document. A
// key that is present with a null value passes here and is left to the caller's type check.
const KVTJsonValue& Required(const KVTJsonValue& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end())
        throw ParseError(Common::Format("Key '{0}' is not in dictionary", key));
    return *found;
}

// The caller works out whether the value fits; this only builds the message and throws. The caller
// can therefore add conditions beyond the type, as the rewards check does with emptiness.
void ExpectType(const KVTJsonValue& value, const char* key, bool fits, const char* wanted) {
    if (!fits)
        throw ParseError(
            Common::Format("Dictionary value for '{0}' is of type '{1}', not of type '{2}'", key,
                           TypeName(value), wanted));
}

// An integer narrowed to 32 bits; one that does not fit is refused.
std::int32_t Narrow(const KVTJsonValue& value, const char* key) {
    // Read at 64 bits first so the range can be tested before the cast: 2147483647 passes, while
    // 2147483648 throws instead of wrapping to a negative number.
    const auto wide = value.get<std::int64_t>();
    if (wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max())
        throw ParseError(Common::Format("Integer for '{0}' does not fit 32 bits", key));
    return static_cast<std::int32_t>(wide);
}

// A number written with a fraction is not an integer here, so 5.0 is refused where 5 is accepted.
bool IsInteger(const KVTJsonValue& value) {
    return value.is_number_integer();
}

std::int32_t RequiredInt(const KVTJsonValue& object, const char* key) {
    const auto& value = Required(object, key);
    ExpectType(value, key, IsInteger(value), "Int64");
    return Narrow(value, key);
}

std::string RequiredString(const KVTJsonValue& object, const char* key) {
    const auto& value = Required(object, key);
    ExpectType(value, key, value.is_string(), "String");
    return value.get<std::string>();
}

// Absent, null and empty dates are tested before the type so that they share one message; only
// then does another type, such as a number, reach ExpectType.
DateTime RequiredDate(const KVTJsonValue& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null() ||
        (found->is_string() && found->get<std::string>().empty()))
        throw ParseError(Common::Format("Date string for '{0}' is empty or null", key));
    ExpectType(*found, key, found->is_string(), "String");
    const auto date = KVTCommunityEventDefinition::ParseDate(found->get<std::string>());
    if (!date)
        throw ParseError(Common::Format("Date string not in correct format for key '{0}'", key));
    return *date;
}

std::vector<std::int32_t> RequiredIntList(const KVTJsonValue& object, const char* key) {
    const auto found = object.find(key);
    // An absent key, a value that is not a list and an empty list fail alike, so callers can rely
    // on at least one element.
    if (found == object.end() || !found->is_array() || found->empty())
        throw ParseError(Common::Format("List for '{0}' is empty or null", key));
    std::vector<std::int32_t> list;
    for (const auto& item : *found) {
        if (!IsInteger(item))
            throw ParseError(
                Common::Format("List for '{0}' has an item of an incorrect type", key));
        list.push_back(Narrow(item, key));
    }
    return list;
}

// Optional members keep the old value when absent or of another type.
void OptionalInt(const KVTJsonValue& object, const char* key, std::int32_t& out) {
    const auto found = object.find(key);
    // Leniency covers only absence and type. An integer outside 32 bits still throws from Narrow
    // and fails the whole config.
    if (found != object.end() && IsInteger(*found)) out = Narrow(*found, key);
}

void OptionalIntList(const KVTJsonValue& object, const char* key, std::vector<std::int32_t>& out) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array() || found->empty()) return;
    // Collected in a local list so that one item of the wrong type leaves the old list whole: [10,
    // "x", 30] changes nothing, not even the first element.
    std::vector<std::int32_t> list;
    for (const auto& item : *found) {
        if (!IsInteger(item)) return;
        list.push_back(Narrow(item, key));
    }
    out = std::move(list);
}

// Without an ad manager the result is empty, the same as for an unset parameter, and the caller
// then falls back to its cached text.
std::string AdParam(const char* format, const std::string& eventId) {
    auto* ads = Common::KVTIAdManager::instance();
    return ads ? ads->GetAdParamString(Common::Format(format, eventId), "") : std::string();
}

// Equal neighbours fail as well: 10, 20, 30 passes, but 10, 20, 20 and 0, 10 do not. An empty list
// fails, which keeps the front() call valid.
bool StrictlyIncreasingFromAboveZero(const std::vector<std::int32_t>& values) {
    if (values.empty() || values.front() <= 0) return false;
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] <= values[i - 1]) return false;
    return true;
}

}  // namespace

// Reads month/day/year. "3/14/2025" gives the parts 3, 14 and 2025, passed on as year 2025, month
// 3, day 14. Leading zeros are optional.
std::optional<DateTime> KVTCommunityEventDefinition::ParseDate(std::string_view text) {
    int parts[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        // The last part runs to the end of the text, so in "3/14/2025/1" it is "2025/1", which the
        // full-length test below rejects.
        const std::size_t slash = i < 2 ? text.find('/', start) : text.size();
        if (slash == std::string_view::npos) return std::nullopt;
        const std::string_view part = text.substr(start, slash - start);
        const auto result = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
        // from_chars stops at the first character it cannot use and still reports success, so the
        // end pointer must be compared too; otherwise "14x" would count as 14.
        if (part.empty() || result.ec != std::errc() || result.ptr != part.data() + part.size())
            return std::nullopt;
        start = slash + 1;
    }
    return DateTime::TryCreate(parts[2], parts[0], parts[1]);
}

std::string KVTCommunityEventDefinition::GetSaveLoadPrefix() const {
    return Common::Format(COMMUNITY_EVENT_PREFIX, eventId);
}

// Restores only the raw texts, with a missing one becoming empty. Nothing is parsed here; the
// tiers, dates and variants follow when an updated definition is built from these texts.
void KVTCommunityEventDefinition::LoadMyData(Common::KVTIStorageReader& reader) {
    lastAdParamsConfigString =
        reader.GetString(AD_PARAMS_CONFIG_STRING_SAVE_KEY, std::string()).value_or(std::string());
    lastAdParamsVariantsString =
        reader.GetString(AD_PARAMS_VARIANTS_ARRAY_SAVE_KEY, std::string()).value_or(std::string());
}

void KVTCommunityEventDefinition::SaveMyData(Common::KVTIStorageWriter& writer) {
    if (!lastAdParamsConfigString.empty())
        writer.SetString(AD_PARAMS_CONFIG_STRING_SAVE_KEY, lastAdParamsConfigString);
    if (!lastAdParamsVariantsString.empty())
        writer.SetString(AD_PARAMS_VARIANTS_ARRAY_SAVE_KEY, lastAdParamsVariantsString);
}

// Drops the texts but leaves the values already parsed. Until new texts are applied, an update
// that finds no ad parameter has nothing to fall back on and yields no definition.
void KVTCommunityEventDefinition::ClearAdParamsCache() {
    lastAdParamsConfigString.clear();
    lastAdParamsVariantsString.clear();
}

KVTCommunityEventDefinition::CommunityEventGoal KVTCommunityEventDefinition::GetGoalType() const {
    // Both branches give Wins, so any other stored value also reads as Wins.
    return goalType == CommunityEventGoal::Wins ? goalType : CommunityEventGoal::Wins;
}

// Members are written while the text is read, so a false return can leave this object partly
// changed. Call it on a copy that can be thrown away, as AttemptToGetAdParamsUpdatedDefinition
// does.
bool KVTCommunityEventDefinition::AttemptUpdateConfig(std::string_view text) {
    if (text.empty()) return false;
    const auto parsed = Common::ParseJsonSafely(text);
    if (!parsed || !parsed->is_object()) return false;
    const auto& json = *parsed;
    try {
        OptionalInt(json, "minVersion", minimumVersionCode);
        if (const auto found = json.find("bucket"); found != json.end() && found->is_string())
            requiredBucket = found->get<std::string>();
        OptionalInt(json, "serverID", serverEventId);
        if (const auto found = json.find("usesSharedPlatform");
            found != json.end() && found->is_boolean())
            usesSharedPlatform = found->get<bool>();
        // Unlike the other optional values, the day counts go back to 1 first, so a config that
        // omits them does not inherit those of an earlier one.
        eventBeforePlayableDayCount = 1;
        eventAfterPlayableDayCount = 1;
        OptionalInt(json, "beforePlayableDayCount", eventBeforePlayableDayCount);
        OptionalInt(json, "afterPlayableDayCount", eventAfterPlayableDayCount);
        std::int32_t goal = static_cast<std::int32_t>(goalType);
        OptionalInt(json, "goalType", goal);
        // Only the number for Wins is taken over; another number is ignored without failing the
        // config.
        if (goal == static_cast<std::int32_t>(CommunityEventGoal::Wins))
            goalType = CommunityEventGoal::Wins;
        OptionalIntList(json, "helperThresholds", helperThresholdPerDay);
        OptionalIntList(json, "helperTiers", helperRankingTiers);
        startDate = RequiredDate(json, "startDate");
        endDate = RequiredDate(json, "endDate");
        const auto tiers = RequiredIntList(json, "tierRequirements");
        // Equal dates are refused too, so the end must be later than the start.
        if (endDate <= startDate) throw ParseError("End date is before start date");
        tierRequirements.clear();
        for (const auto count : tiers) tierRequirements.emplace_back(count);
    } catch (const std::exception& error) {
        KVTLogger::LogErrorFormat(
            "Couldn't parse adparam config dictionary for {0}. \n Error: {1} \n\n Dictionary "
            "String: {2}",
            eventId, std::string(error.what()), std::string(text));
        return false;
    }
    // Cached only after the whole text was read, so a failing text never replaces the last one
    // that parsed.
    lastAdParamsConfigString = std::string(text);
    return true;
}

bool KVTCommunityEventDefinition::AttemptUpdateVariants(std::string_view text) {
    if (text.empty()) return false;
    // Built apart and swapped in at the end. On failure the current variants stay as they were,
    // and definitions sharing the old list never see it change.
    auto list = std::make_shared<std::vector<KVTCommunityEventVariant>>();
    try {
        std::string jsonError;
        const auto parsed = Common::ParseJsonSafely(text, &jsonError);
        if (!parsed) throw ParseError(jsonError);
        if (!parsed->is_object()) throw ParseError("The variants text is not a dictionary");
        // The outer key is ignored; a variant is identified by its own "ID" member.
        for (const auto& [name, value] : parsed->items()) {
            (void)name;
            if (!value.is_object()) throw ParseError("A variant is not a dictionary");
            KVTCommunityEventVariant variant;
            variant.variantId = RequiredString(value, "ID");
            variant.displayName = RequiredString(value, "name");
            const auto& rewards = Required(value, "rewards");
            ExpectType(rewards, "rewards", rewards.is_array() && !rewards.empty(), "List");
            for (const auto& tier : rewards) {
                if (!tier.is_array() || tier.empty())
                    throw ParseError(Common::Format("Variant '{0}' has a tier without rewards",
                                                    variant.variantId));
                KVTCommunityEventTierRewards group;
                for (const auto& item : tier) {
                    if (!item.is_object())
                        throw ParseError(Common::Format(
                            "Variant '{0}' has non-dictionaries in one of its rewards lists",
                            variant.variantId));
                    KVTCommunityEventTierReward reward;
                    reward.rewardID = RequiredInt(item, "resourceID");
                    reward.type = static_cast<KVTVisualCustomizationRewardType>(
                        RequiredInt(item, "resourceType"));
                    // The path is optional: if it is absent or not a string, the reward keeps its
                    // default and the variant is still accepted.
                    if (const auto path = item.find("resourcePath");
                        path != item.end() && path->is_string())
                        reward.optionalResourcesPathName = path->get<std::string>();
                    group.tierRewards.push_back(std::move(reward));
                }
                variant.tierRewards.push_back(std::move(group));
            }
            list->push_back(std::move(variant));
        }
    } catch (const std::exception& error) {
        KVTLogger::LogErrorFormat(
            "Couldn't parse adparam variants dictionary for {0}. \n Error: {1} \n\n Dictionary "
            "String: "
            "{2}",
            eventId, std::string(error.what()), std::string(text));
        return false;
    }
    variants = std::move(list);
    lastAdParamsVariantsString = std::string(text);
    return true;
}

// Checks the combined result of both texts and logs the first rule broken. The emptiness checks
// come first so that an empty list gets its own message rather than the one about ordering.
bool KVTCommunityEventDefinition::IsValid() const {
    const auto fail = [this](const char* message) {
        KVTLogger::LogErrorFormat(message, eventId);
        return false;
    };
    if (Variants().empty()) return fail("Trying to build event '{0}' without variants");
    if (tierRequirements.empty())
        return fail("Trying to build event '{0}' without tier requirements");
    if (helperThresholdPerDay.empty())
        return fail("Trying to build event '{0}' without helper thresholds");
    if (helperRankingTiers.empty())
        return fail("Trying to build event '{0}' without helper ranking tiers");
    if (serverEventId < 1) return fail("Trying to build event '{0}' with an invalid server ID");
    if (minimumVersionCode < 0)
        return fail("Trying to build event '{0}' with an invalid version number");
    if (eventBeforePlayableDayCount < 0)
        return fail("Trying to build event '{0}' with an invalid before playable day count");
    if (eventAfterPlayableDayCount < 0)
        return fail("Trying to build event '{0}' with an invalid after playable day count");
    // The order is checked only when both dates are set; a default DateTime counts as unset and
    // passes.
    if (startDate != DateTime() && endDate != DateTime() && !(endDate > startDate))
        return fail("Trying to build event '{0}' with invalid dates");
    if (!StrictlyIncreasingFromAboveZero(helperThresholdPerDay))
        return fail("Trying to build event '{0}' with invalid helper thresholds");
    std::vector<std::int32_t> requirements;
    for (const auto& tier : tierRequirements) requirements.push_back(tier.requirementCount);
    if (!StrictlyIncreasingFromAboveZero(requirements))
        return fail("Trying to build event '{0}' with invalid tier requirements");
    // Config and variants arrive separately, so their tier counts can be compared only here: three
    // tier requirements need exactly three reward groups in every variant.
    for (const auto& variant : Variants())
        if (variant.tierRewards.size() != tierRequirements.size())
            return fail("Trying to build event '{0}' with inconsistent tier counts");
    return true;
}

std::shared_ptr<KVTCommunityEventDefinition>
KVTCommunityEventDefinition::AttemptToGetAdParamsUpdatedDefinition(bool tryUpdateVariants,
                                                                   bool useAdParams) const {
    // The copy starts from the current values, so optional keys missing from the config keep them.
    // Dates and day counts are not copied because AttemptUpdateConfig sets them or fails.
    auto updated = std::make_shared<KVTCommunityEventDefinition>();
    updated->eventId = eventId;
    updated->lastAdParamsConfigString = lastAdParamsConfigString;
    updated->lastAdParamsVariantsString = lastAdParamsVariantsString;
    updated->serverEventId = serverEventId;
    updated->goalType = goalType;
    updated->usesSharedPlatform = usesSharedPlatform;
    // Shares the list instead of copying it, which works because AttemptUpdateVariants replaces
    // the pointer and leaves the list's contents alone.
    updated->variants = variants;
    updated->tierRequirements = tierRequirements;
    updated->helperThresholdPerDay = helperThresholdPerDay;
    updated->helperRankingTiers = helperRankingTiers;
    updated->requiredBucket = requiredBucket;
    updated->minimumVersionCode = minimumVersionCode;
    updated->automaticallyActivatesFakeServer = automaticallyActivatesFakeServer;
    const auto choose = [this, useAdParams](const char* key, const std::string& last) {
        if (!useAdParams) return last;
        const std::string remote = AdParam(key, eventId);
        // The cached text stands in only for an empty parameter. A remote text that is present but
        // fails to parse ends the update with nullptr.
        return remote.empty() ? last : remote;
    };
    if (tryUpdateVariants &&
        !updated->AttemptUpdateVariants(choose(AD_PARAMS_VARIANT, lastAdParamsVariantsString)))
        return nullptr;
    if (!updated->AttemptUpdateConfig(choose(AD_PARAMS_CONFIG, lastAdParamsConfigString)))
        return nullptr;
    return updated->IsValid() ? updated : nullptr;
}

}  // namespace KVT::TimedEvents
